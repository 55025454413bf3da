// SPDX-License-Identifier: GPL-3.0-or-later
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
