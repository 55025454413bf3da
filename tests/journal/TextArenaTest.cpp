// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/Arena.h"
#include "journal/stores/TextArena.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every kept text reads back as it was while thousands more fill block after block, long texts among them
// (some longer than a block); an empty text takes no room.
TEST(TextArenaTest, KeptTextsStayAsTheyWereWhileTheArenaGrows) {
    CTextArena arena;
    std::vector<std::u16string> texts;
    std::vector<std::u16string_view> kept;
    for (int i = 0; i < 5000; ++i) {
        std::u16string text(static_cast<std::size_t>(i % 7 == 0 ? 0 : 20 + i % 180),
                            static_cast<char16_t>(u'a' + i % 26));
        if (i % 997 == 0)
            text.assign(70000 + static_cast<std::size_t>(i), u'ё');
        if (i % 1499 == 0)
            text.assign(20000, u'z');
        texts.push_back(text);
        kept.push_back(arena.Keep(text));
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        ASSERT_EQ(kept[i], texts[i]) << i;
    EXPECT_EQ(arena.Keep(u""), std::u16string_view());

    arena.Clear();
    EXPECT_EQ(arena.Keep(u"Пасека у липы"), u"Пасека у липы");
}

// Runs grown one item at a time, interleaved as a load of rows in random order brings them: every run
// reads back whole and in order, whether it grew in place or had to be kept again.
TEST(TextArenaTest, RunsGrownItemByItemStayWholeWhateverTheOrder) {
    TArena<int, 64> arena;
    std::vector<std::span<const int>> runs(50);
    std::vector<std::vector<int>> expected(50);
    for (int step = 0; step < 2000; ++step) {
        const std::size_t run = static_cast<std::size_t>(step % 7 == 0 ? step % 50 : (step / 3) % 50);
        runs[run] = arena.Append(runs[run], step);
        expected[run].push_back(step);
    }
    for (std::size_t run = 0; run < runs.size(); ++run)
        ASSERT_EQ(std::vector<int>(runs[run].begin(), runs[run].end()), expected[run]) << run;
    const std::vector<int> many(40, 7); // longer than a quarter block: a block of its own
    const std::span<const int> kept = arena.Keep(many);
    EXPECT_EQ(std::vector<int>(kept.begin(), kept.end()), many);
}
