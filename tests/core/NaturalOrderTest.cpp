// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NaturalOrder.h"

#include "core/Text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The texts sorted by their keys, equal keys by the texts themselves.
std::vector<std::u16string> NaturallySorted(std::vector<std::u16string> texts) {
    // Each key is built into a fresh string, so nothing of another text's key can precede it.
    const auto key = [](const std::u16string& text) {
        std::u16string built;
        AppendNaturalKey(text, built);
        return built;
    };
    std::sort(texts.begin(), texts.end(), [&](const std::u16string& a, const std::u16string& b) {
        const std::u16string ka = key(a), kb = key(b);
        // std::sort is not stable, so texts with equal keys could otherwise end up in either
        // order. Comparing the texts settles it: "Hive 007" goes before "Hive 7" because '0' is
        // less than '7'.
        return ka != kb ? ka < kb : a < b;
    });
    return texts;
}

// One UTF-8 string makes a failed comparison readable. The separator follows every text, so an
// empty one still shows: "", "0", "a" become " | 0 | a | ".
std::string Joined(const std::vector<std::u16string>& texts) {
    std::string joined;
    for (const std::u16string& text : texts)
        joined += text::ToUtf8(text) + " | ";
    return joined;
}

} // namespace

TEST(NaturalOrderTest, NamesSortAsAPersonReadsThem) {
    const struct {
        const char* what;
        std::vector<std::u16string> expected;
    } cases[] = {
        {"numbers by value", {u"Colony 2", u"Colony 12", u"Colony 100"}},
        {"leading zeros by value, then by text", {u"Hive 007", u"Hive 7", u"Hive 08", u"Hive 10"}},
        {"letters without regard to case", {u"amber", u"Birch", u"clover", u"Dandelion"}},
        {"a name before its longer form", {u"Heath", u"heath 2", u"Heath east"}},
        {"Cyrillic without case, ё beside е", {u"Елена", u"ёлка", u"Жук", u"яблоня 3", u"Яблоня 20"}},
        {"numbers before letters, spaces before both", {u"Row", u"Row 5", u"Row5", u"RowA"}},
        {"a number longer than 64 bits", {u"Q 99999999999999999999", u"Q 100000000000000000000"}},
        {"empty first", {u"", u"0", u"a"}},
    };
    for (const auto& c : cases) {
        // The input is made from the expected list itself: A B C D is reversed to D C B A and then
        // rotated to C B A D. The rotation needs at least one entry in the list.
        std::vector<std::u16string> shuffled = c.expected;
        std::reverse(shuffled.begin(), shuffled.end());
        std::rotate(shuffled.begin(), shuffled.begin() + 1, shuffled.end());
        EXPECT_EQ(Joined(NaturallySorted(shuffled)), Joined(c.expected)) << c.what;
    }
}
