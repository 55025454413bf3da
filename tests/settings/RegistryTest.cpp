// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Registry.h"

#include "SettingsTestSupport.h"
#include "core/Text.h"
#include "platform/Printers.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Checks that settings survive the way into the store file and back, and that the default printer
// is one of those listed. The registry tests put a SettingsSandbox in place before they read or
// write, which moves the store file into a directory of its own and so keeps the user's settings
// out of reach. This key is the one most of the reads and writes share.
constexpr char16_t kKey[] = u"Software\\Velmor\\FamilyViewSettings";

TEST(Registry, ValuesKeepEveryCharacterAndTheirExactName) {
    SettingsSandbox sandbox;
    EXPECT_EQ(platform::RegistryLocation::StoreFile(), sandbox.Path() / "config" / "Velmor" / "Velmor.conf");
    // The texts hold characters that a settings file may use for itself or drop: line breaks,
    // commas, blanks at the ends, separators, quotes and backslashes.
    const std::u16string texts[] = {
        u"Улей\n|1|exist,Дадан|2|add", u"  blanks around  ", u"a=b;c#d", u"\"quoted\"", u"back\\slash", u""};
    for (const std::u16string& text : texts) {
        platform::WriteRegistryValue(text, kKey, u"list value");
        EXPECT_EQ(platform::ReadRegistryValue(u"list value", kKey), text) << text::ToUtf8(text);
    }
    // Names differ by case. A missing value reads as an empty text, so a reader cannot tell it
    // from one stored empty.
    EXPECT_EQ(platform::ReadRegistryValue(u"List Value", kKey), u"");
    EXPECT_EQ(platform::ReadRegistryValue(u"list value", u"Software\\Velmor\\PointViewSettings"), u"");
    EXPECT_EQ(platform::ReadRegistryValue(u"list value", u"Software\\Nobody"), u"");
}

TEST(Registry, HandEditedValuesWithCommasReadAsWritten) {
    SettingsSandbox sandbox;
    // The file is written directly here, so its folder has to be made first.
    std::filesystem::create_directories(sandbox.Path() / "config" / "Velmor");
    // The key's first part is the section, and the rest, joined with the value's name, is the
    // entry.
    WriteFileBytes(
        platform::RegistryLocation::StoreFile(),
        "[Software]\nVelmor\\FamilyViewSettings\\check_note=a,b\nVelmor\\FamilyViewSettings\\bees=7\n");
    EXPECT_EQ(platform::ReadRegistryValue(u"check_note", kKey), u"a,b");
    EXPECT_EQ(platform::ReadRegistryValue(u"bees", kKey), u"7");
}

TEST(Registry, TheLocationHookIsUndoneWithItsScope) {
    // Taken before the sandbox exists, so it is the location to return to. Only paths are
    // compared; nothing is written there.
    const std::filesystem::path user = platform::RegistryLocation::StoreFile();
    {
        SettingsSandbox sandbox;
        EXPECT_NE(platform::RegistryLocation::StoreFile(), user);
    }
    EXPECT_EQ(platform::RegistryLocation::StoreFile(), user);
}

TEST(Printers, TheDefaultPrinterIsOneOfThePrintersOrNone) {
    const std::vector<std::u16string> printers = platform::PrinterNames();
    const std::u16string chosen = platform::DefaultPrinterName();
    // A machine without a default printer passes too.
    EXPECT_TRUE(chosen.empty() || std::find(printers.begin(), printers.end(), chosen) != printers.end());
}

} // namespace
