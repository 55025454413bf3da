// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Checks the language files shipped with the sources, not samples made for a test. ShippedFolder
// gives their folder from a path fixed at build time, so the tests run from any working directory.
// Two tests read through CLanguageManager, without calling Init first; the one that looks for gaps
// reads the files directly.
std::filesystem::path ShippedFolder() {
    return std::filesystem::path(VELMOR_SOURCE_DIR) / "Lang";
}

TEST(ShippedLanguageFiles, BothLanguagesAreListed) {
    CLanguageManager manager(ShippedFolder());
    std::vector<std::u16string> languages = manager.GetLanguages();
    std::sort(languages.begin(), languages.end());
    EXPECT_EQ(languages, (std::vector<std::u16string>{u"English", u"Русский"}));
}

TEST(ShippedLanguageFiles, EveryRequestedIdHasATextInEachLanguage) {
    // Each file is read on its own, so a gap in English is not hidden by the fallback to Russian.
    for (const char* file : {"Русский.lng", "English.lng"}) {
        const std::filesystem::path path = ShippedFolder() / std::filesystem::u8path(file);
        for (const text_id::Range& range : text_id::kRequestedTextIds) {
            for (TextId id = range.first; id <= range.last; ++id) {
                std::u16string key = text::FromInt(id);
                // Pads the id with zeros to the eight digits of the file's keys: 257 becomes
                // 00000257. An id of nine digits would make the count wrap round and the insert
                // throw.
                key.insert(0, 8 - key.size(), u'0');
                EXPECT_FALSE(platform::ReadIniString(path, u"Strings", key, 999).empty())
                    << file << ": no text for id " << id;
            }
        }
    }
}

TEST(ShippedLanguageFiles, EnglishTextsAreEnglish) {
    CLanguageManager manager(ShippedFolder());
    EXPECT_EQ(manager.GetText(text_id::kHousingTypeBase, u"English"), u"Dadant");
    EXPECT_EQ(manager.GetText(text_id::kHousingTypeBase, u"Русский"), u"Дадан");
    EXPECT_EQ(manager.GetText(text_id::kMonthBase + 11, u"English"), u"December");
    // Holds only if the line break escape in the stored text has been turned into a real one.
    EXPECT_NE(manager.GetText(text_id::kDefaultsQuestion, u"English").find(u'\n'), std::u16string::npos);
}

} // namespace
