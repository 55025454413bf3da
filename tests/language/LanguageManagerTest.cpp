// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageManager.h"

#include "SettingsTestSupport.h"
#include "core/SettingsKeys.h"
#include "language/LanguageFolder.h"
#include "platform/Registry.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Runs CLanguageManager on small language files written into a sandbox folder, which the fixture
// holds anew for each test. A test writes its files, takes a manager for the sandbox's Lang
// folder, calls Init where texts are wanted, and then compares what the getters return. Between
// them the tests fix how keys and sections are matched, how escapes, encodings and overlong values
// are read, and when a text comes from the default language instead.
class LanguageManagerTest : public testing::Test {
protected:
    // Puts the section header in front, so the entries passed in belong to [Strings] until they
    // open a section of their own, as one test does to add constants. The file is that of the
    // default language, from which missing texts are taken.
    void WriteDefault(const std::string& strings) const {
        sandbox.WriteLanguage("Русский.lng", "[Strings]\n" + strings);
    }
    CLanguageManager Manager() const { return CLanguageManager(sandbox.Path() / "Lang"); }

    SettingsSandbox sandbox;
};

TEST_F(LanguageManagerTest, TextsAreFoundByTheirEightDigitKeyOnly) {
    // The short key stands first, so a lookup that compared keys as numbers would find "short key"
    // for id 7.
    WriteDefault("7=short key\n00000007=seven\n00008193=style\n");
    CLanguageManager manager = Manager();
    manager.Init();
    EXPECT_EQ(manager.GetText(7), u"seven");
    EXPECT_EQ(manager.GetText(8193), u"style");
    EXPECT_EQ(manager.GetText(8), u"");
}

TEST_F(LanguageManagerTest, SectionsAndKeysIgnoreCaseAndBlanksAroundThem) {
    WriteDefault("");
    // Takes the place of the empty default file written just before. The same key under [other]
    // comes first and must be passed over. Blanks around the value go, the carriage return with
    // them, while the one inside "one two" stays. The lone semicolon is a value here, not the
    // start of a comment.
    sandbox.WriteLanguage("Русский.lng", "[other]\n00000001=wrong\n[ sTRINGS ]\n  00000001 =   one two  \r\n"
                                         "[$constants]\nSeparator = ;\n");
    CLanguageManager manager = Manager();
    manager.Init();
    EXPECT_EQ(manager.GetText(1), u"one two");
    EXPECT_EQ(manager.GetConstant(u"SEPARATOR"), u";");
    EXPECT_EQ(manager.GetConstant(u"missing"), u"");
}

// Texts are not read from disk one by one, yet a file changed while the program runs is read anew.
TEST_F(LanguageManagerTest, ALanguageFileChangedOnDiskIsReadAnew) {
    WriteDefault("00000001=one\n00000002=first\n");
    CLanguageManager manager = Manager();
    manager.Init();
    EXPECT_EQ(manager.GetText(1), u"one");
    const std::filesystem::path file = sandbox.WriteLanguage("Русский.lng", "[Strings]\n00000001=two\n");
    // Two writes in quick succession can get the same time stamp on a coarse file clock. Moving
    // the time on by a second makes the change visible in the stamp whatever the clock's step.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
    EXPECT_EQ(manager.GetText(1), u"two");
    EXPECT_EQ(manager.GetText(2), u"");
    std::filesystem::remove(file);
    // The removed file was that of the default language itself, so there is nothing left to fall
    // back on and the text is empty, not the one read earlier.
    EXPECT_EQ(manager.GetText(1), u"");
}

TEST_F(LanguageManagerTest, EscapesBecomeLineBreaksScanningLeftToRight) {
    struct Case {
        const char* stored;
        std::u16string expected;
    };
    // Only \n and \r are escapes; a doubled backslash is not. In A\\nB the first backslash is
    // followed by another backslash and stays, then the second one joins the n to make a line
    // break. \t and a backslash at the end of the text stay as they are.
    const Case cases[] = {
        {R"(A\nB)", u"A\nB"},  {R"(A\\nB)", u"A\\\nB"}, {R"(A\rB)", u"A\rB"},
        {R"(A\tB)", u"A\\tB"}, {R"(A\)", u"A\\"},       {R"(\r\n)", u"\r\n"},
    };
    std::string strings;
    // Seven zeros and one digit make the eight-digit key, which works for up to nine cases. The 6
    // in both loops has to follow the size of the array.
    for (int i = 0; i < 6; ++i)
        strings += "0000000" + std::to_string(i + 1) + "=" + cases[i].stored + "\n";
    WriteDefault(strings);
    CLanguageManager manager = Manager();
    manager.Init();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(manager.GetText(static_cast<TextId>(i + 1)), cases[i].expected) << cases[i].stored;
}

TEST_F(LanguageManagerTest, MissingOrEmptyTextsComeFromTheDefaultLanguage) {
    WriteDefault("00000001=один\n00000002=два\n00000003=три\n");
    // Covers the three states of a text: id 1 is translated, id 2 is there but empty, id 3 is
    // absent. The last two must give the same fallback.
    sandbox.WriteLanguage("English.lng", "[Strings]\n00000001=one\n00000002=\n");
    CLanguageManager manager = Manager();
    manager.Init();
    ASSERT_TRUE(manager.SelectLanguage(u"English"));
    EXPECT_EQ(manager.GetText(1), u"one");
    EXPECT_EQ(manager.GetText(2), u"два");
    EXPECT_EQ(manager.GetText(3), u"три");
    EXPECT_EQ(manager.GetText(1, u"Русский"), u"один");
    // A language that has no file is answered from the default language, not with an empty text.
    EXPECT_EQ(manager.GetText(1, u"Nowhere"), u"один");
    EXPECT_EQ(manager.GetText(4), u"");
}

TEST_F(LanguageManagerTest, OnlyNamesEndingInLowerCaseLngAreLanguages) {
    // Only the first name counts. x.lng.lng is left out although it ends in .lng, and a bare .lng
    // has no language name before the ending.
    for (const char* name : {"Deutsch.lng", "Deutsch.LNG", "x.lng.lng", "x.lng.bak", "notes.txt", ".lng"})
        sandbox.WriteLanguage(name, "");
    CLanguageManager manager = Manager();
    EXPECT_EQ(manager.GetLanguages(), std::vector<std::u16string>{u"Deutsch"});
    // The default language is a fixed name: it is reported even though no file for it exists here.
    EXPECT_EQ(manager.GetDefaultLanguage(), u"Русский");
}

TEST_F(LanguageManagerTest, WithoutTheFolderEverythingIsEmpty) {
    CLanguageManager manager = Manager();
    // Asked before Init on purpose: the default name already stands at that point.
    EXPECT_EQ(manager.GetCurrentLanguage(), u"Русский");
    manager.Init();
    EXPECT_TRUE(manager.GetLanguages().empty());
    EXPECT_EQ(manager.GetText(257), u"");
    EXPECT_EQ(manager.GetConstant(u"x"), u"");
}

TEST_F(LanguageManagerTest, Utf16FilesWithByteOrderMarkAreRead) {
    const std::u16string content = u"[Strings]\r\n00000257=Пасіка\r\n";
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : content) {
        // Low byte first, to agree with the mark FF FE: П, which is U+041F, is written as 1F 04.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    sandbox.WriteLanguage("Русский.lng", bytes);
    CLanguageManager manager = Manager();
    manager.Init();
    EXPECT_EQ(manager.GetText(257), u"Пасіка");
}

TEST_F(LanguageManagerTest, Utf8FilesMayStartWithAByteOrderMark) {
    // The mark touches the opening bracket, so unless it is dropped the section header is not
    // recognised and the text is not found.
    sandbox.WriteLanguage("Русский.lng", "\xEF\xBB\xBF[Strings]\n00000257=Пасека\n");
    CLanguageManager manager = Manager();
    manager.Init();
    EXPECT_EQ(manager.GetText(257), u"Пасека");
}

TEST_F(LanguageManagerTest, HostileFilesGiveCutOrFallbackTexts) {
    // Both values are longer than what is handed out: a text is cut to 999 characters, a constant
    // to 99.
    WriteDefault("00000001=" + std::string(5000, 'x') +
                 "\n00000002=fallback\n[$CONSTANTS]\nlong=" + std::string(300, 'c') + "\n");
    std::string binary;
    // As 37 is odd, the low byte runs through all 256 values before it repeats, so the file holds
    // zeros, line breaks and invalid UTF-8, sixteen times over.
    for (int i = 0; i < 4096; ++i)
        binary.push_back(static_cast<char>((i * 37) & 0xFF));
    sandbox.WriteLanguage("Binary.lng", binary);
    // The key appears before the first section and in a foreign one; neither may count as an entry
    // of [Strings].
    sandbox.WriteLanguage("NoStrings.lng", "00000002=outside any section\n[Other]\n00000002=other section\n");
    CLanguageManager manager = Manager();
    manager.Init();
    EXPECT_EQ(manager.GetText(1), std::u16string(999, u'x'));
    EXPECT_EQ(manager.GetConstant(u"long"), std::u16string(99, u'c'));
    EXPECT_EQ(manager.GetText(2, u"Binary"), u"fallback");
    EXPECT_EQ(manager.GetText(2, u"NoStrings"), u"fallback");
}

TEST_F(LanguageManagerTest, TheStoredChoiceIsUsedOnlyWhenItIsAListedLanguage) {
    WriteDefault("00000001=один\n");
    sandbox.WriteLanguage("English.lng", "[Strings]\n00000001=one\n");
    std::filesystem::create_directories(sandbox.Path() / "secret");
    // Lies beside the Lang folder, just where "../secret/x" with .lng added would lead from there.
    // The text "leak" would show that a stored name had been used as a path without being looked
    // up in the list.
    WriteFileBytes(sandbox.Path() / "secret" / "x.lng", "[Strings]\n00000001=leak\n");

    platform::WriteRegistryValue(u"English", kMainSettingsKey, kLanguageValueName);
    CLanguageManager english = Manager();
    english.Init();
    EXPECT_EQ(english.GetCurrentLanguage(), u"English");
    EXPECT_EQ(english.GetText(1), u"one");

    // A path, a language without a file, and a listed name in the wrong case: the comparison is
    // exact, so "english" does not select English.
    for (const std::u16string stored : {u"../secret/x", u"Deutsch", u"english"}) {
        platform::WriteRegistryValue(stored, kMainSettingsKey, kLanguageValueName);
        CLanguageManager manager = Manager();
        manager.Init();
        EXPECT_EQ(manager.GetCurrentLanguage(), u"Русский");
        EXPECT_EQ(manager.GetText(1), u"один");
    }
}

TEST_F(LanguageManagerTest, TheWorkingDirectoryFolderComesFirstThenTheShippedOne) {
    // Has to come before the write below: as long as the sandbox has no Lang folder, the shipped
    // one is found.
    EXPECT_EQ(FindLanguageFolder(), std::filesystem::path(VELMOR_SOURCE_DIR) / "Lang");
    sandbox.WriteLanguage("Local.lng", "");
    // The result is the relative path, so it holds only while the working directory stays the
    // same.
    EXPECT_EQ(FindLanguageFolder(), std::filesystem::path("Lang"));
}

} // namespace
