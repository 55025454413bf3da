// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/HeightIndex.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Appending one row at a time makes the index grow level by level, as it does when a table is
// filled.
CHeightIndex IndexOf(const std::vector<int>& heights) {
    CHeightIndex index;
    for (int height : heights)
        index.Append(height);
    return index;
}

// A node takes 100 entries, so 250 rows split into 100, 100 and 50, and the last node sums to 50 *
// 42 = 2100.
TEST(HeightIndexTest, TwoHundredFiftyRowsMakeARootOverThreeNodes) {
    const CHeightIndex index = IndexOf(std::vector<int>(250, 42));
    EXPECT_EQ(index.Depth(), 1);
    ASSERT_EQ(index.Root().children.size(), 3u);
    EXPECT_EQ(index.Root().children[0].children.size(), 100u);
    EXPECT_EQ(index.Root().children[1].children.size(), 100u);
    EXPECT_EQ(index.Root().children[2].children.size(), 50u);
    EXPECT_EQ(index.Root().children[2].sum, 50 * 42);
    EXPECT_EQ(index.Total(), 250 * 42);
}

// A row owns the offsets after its top up to and including its bottom. Offset 5460 is the border
// between rows 129 and 130 and goes to 129, whose top lies 42 above it; 5461 is the first offset
// of row 130. Offset 0 is the exception and belongs to row 0.
TEST(HeightIndexTest, TheTopOfARowLocatesTheRowAboveItsBorder) {
    const CHeightIndex index = IndexOf(std::vector<int>(250, 42));
    const auto atRow130 = index.Locate(130 * 42);
    ASSERT_TRUE(atRow130);
    EXPECT_EQ(atRow130->row, 129u);
    EXPECT_EQ(atRow130->top, -42);

    const auto inside = index.Locate(130 * 42 + 1);
    EXPECT_EQ(inside->row, 130u);
    EXPECT_EQ(inside->top, -1);
    EXPECT_EQ(index.Locate(0)->row, 0u);
    EXPECT_EQ(index.Locate(0)->top, 0);
}

TEST(HeightIndexTest, LocatingAndChangingHeightsAgreeWithAPlainWalk) {
    // The fixed seed makes every run use the same heights, changes and probes.
    std::mt19937 random(7);
    std::vector<int> heights(123457);
    for (int& height : heights)
        height = 3 + static_cast<int>(random() % 80);
    CHeightIndex index = IndexOf(heights);
    EXPECT_EQ(index.Depth(), 2);

    for (int change = 0; change < 50; ++change) {
        const std::size_t row = random() % heights.size();
        const int difference = static_cast<int>(random() % 40) - 20;
        // Skipping such changes keeps every height at 3 or more, so the remainder by heights[row]
        // further down never divides by zero.
        if (heights[row] + difference < 3)
            continue;
        heights[row] += difference;
        index.AddToRow(row, difference);
    }
    std::vector<int> tops(heights.size());
    for (std::size_t i = 1; i < heights.size(); ++i)
        tops[i] = tops[i - 1] + heights[i - 1];
    EXPECT_EQ(index.Total(), tops.back() + heights.back());
    for (int probe = 0; probe < 2000; ++probe) {
        const std::size_t row = random() % heights.size();
        EXPECT_EQ(index.TopOf(row), tops[row]);
        // The probe lies between top + 1 and top + height, the offsets that belong to this row
        // alone; the top itself would locate the row above.
        const int v = tops[row] + 1 + static_cast<int>(random() % heights[row]);
        const auto found = index.Locate(v);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->row, row);
        EXPECT_EQ(found->top, tops[row] - v);
    }
}

// 250,000 rows at the largest height a row may have: the sums pass the 32-bit range at row 214,748.
TEST(HeightIndexTest, RowsOfTenThousandPixelsAreFoundAndSummedPastTheIntRange) {
    constexpr std::size_t kRows = 250000;
    constexpr std::int64_t kHeight = 10000;
    CHeightIndex index = IndexOf(std::vector<int>(kRows, static_cast<int>(kHeight)));
    EXPECT_EQ(index.Depth(), 2);
    EXPECT_EQ(index.Total(), 2'500'000'000);

    // The expected top is the row's top minus the offset. For 2,147,483,647 that is 214,748 *
    // 10,000 - 2,147,483,647 = -3647. An offset beyond the end stays on the last row, so its
    // distance keeps growing.
    const struct {
        std::int64_t offset;
        std::size_t row;
        int top;
    } probes[] = {
        {0, 0, 0},
        {10000, 0, -10000},
        {10001, 1, -1},
        {2'147'483'647, 214748, -3647}, // the largest int
        {2'147'483'648, 214748, -3648},
        {2'147'490'001, 214749, -1},
        {2'499'990'001, 249999, -1},
        {2'500'000'000, 249999, -10000},
        {3'000'000'000, 249999, -500'010'000}, // beyond the last row
    };
    for (const auto& probe : probes) {
        const auto found = index.Locate(probe.offset);
        ASSERT_TRUE(found) << probe.offset;
        EXPECT_EQ(found->row, probe.row) << probe.offset;
        EXPECT_EQ(found->top, probe.top) << probe.offset;
    }
    for (std::size_t row : {std::size_t{1}, std::size_t{214748}, std::size_t{214749}, kRows - 1})
        EXPECT_EQ(index.TopOf(row), static_cast<std::int64_t>(row) * kHeight) << row;

    // Shrinking the last row leaves its own top alone, while the 3 pixels added to row 214,748
    // push it down to 2,499,990,003. With a height of 5000 its bottom is then at 2,499,995,003,
    // which is also the new total.
    index.AddToRow(kRows - 1, -5000);
    index.AddToRow(214748, 3);
    EXPECT_EQ(index.Total(), 2'500'000'000 - 5000 + 3);
    EXPECT_EQ(index.TopOf(kRows - 1), 2'499'990'003);
    EXPECT_EQ(index.Locate(2'499'995'003)->top, -5000);
}

// After Clear there is no row to locate, so even offset 0 gives no result. The depth stays 1
// although two rows would fit in a single node, and lookups must work through that extra level.
TEST(HeightIndexTest, ClearingKeepsTheDepthAndStillIndexesNewRows) {
    CHeightIndex index = IndexOf(std::vector<int>(250, 42));
    index.Clear();
    EXPECT_FALSE(index.Locate(0));
    EXPECT_EQ(index.Total(), 0);
    index.Append(10);
    index.Append(20);
    EXPECT_EQ(index.Depth(), 1);
    EXPECT_EQ(index.Locate(15)->row, 1u);
    EXPECT_EQ(index.TopOf(1), 10);
    // An offset beyond every row stays on the last one.
    EXPECT_EQ(index.Locate(1000)->row, 1u);
}

} // namespace
