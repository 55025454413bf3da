// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotPath.h"
#include "SettingsWindowFixture.h"
#include "core/Text.h"
#include "platform/Font.h"
#include "platform/MessageBox.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "settings/store/Setting.h"
#include "settings/window/ColumnDialog.h"
#include "settings/window/SettingsWin.h"

// Every page and the column dialog in both shipped languages, written for a look by eye, and their
// labels measured against the room the layouts give them.
namespace {

// Saves pictures of the settings pages and the column dialog, once for each language, and measures
// their texts with the fonts named here. The language is the test parameter and goes both to the
// base fixture and into the picture names. Measuring uses EXPECT, so one run reports each text
// that is too wide, while a page picture that cannot be saved ends the test.
constexpr int kFamilyItem = 2;

// The control font, the header font and the room a check box's square and gap take.
const platform::Font& ControlFont() {
    // A local static is built at the first call, not during program start, and then shared by
    // reference.
    static const platform::Font font(u"MS Sans Serif", 14);
    return font;
}

// Measures the descriptions the group hands out, not the windows made from them. Kinds other than
// check boxes, buttons and statics are passed over.
void ExpectPageTextsFit(ISetting& group) {
    const platform::Font headerFont(u"MS Sans Serif", 16, platform::FW_BOLD);
    for (const ControlDescription& control : group.GetControls()) {
        SCOPED_TRACE(text::ToUtf8(control.name));
        if (control.type == u"check_box") {
            // With a font height of 16 the square and gap take 20, so a box 100 wide leaves 80 for
            // its text.
            const int box = ControlFont().Height() + 4;
            EXPECT_LE(ControlFont().Measure(control.text).width + box, control.width)
                << text::ToUtf8(control.text);
        } else if (control.type == u"button") {
            // Keeps 8 of the button's width free of text.
            EXPECT_LE(ControlFont().Measure(control.text).width + 8, control.width)
                << text::ToUtf8(control.text);
        } else if (control.type == u"static") {
            // A static with attributes counts as a header and is measured in the bold font.
            // Statics carry their text in value, where boxes and buttons use text.
            const bool header = !control.attributes.empty();
            const platform::Font& font = header ? headerFont : ControlFont();
            EXPECT_LE(font.Measure(control.value).width, control.width) << text::ToUtf8(control.value);
        }
    }
}

class SettingsShots : public SettingsWindowTest, public testing::WithParamInterface<const char16_t*> {
protected:
    // GetParam is static, so it can be read here although WithParamInterface, the second base, is
    // not built yet.
    SettingsShots() : SettingsWindowTest(GetParam()) {}

    // For English, "page2" gives "settings-en-page2.png"; another parameter gives "ru".
    std::string Name(const std::string& what) const {
        // The parameter is a pointer; comparing with a u16string compares the characters and not
        // the addresses.
        return "settings-" + std::string(GetParam() == std::u16string(u"English") ? "en" : "ru") + "-" +
               what + ".png";
    }
};

} // namespace

TEST_P(SettingsShots, EveryPageAndTheColumnDialog) {
    CSettingsWin& settings = OpenSettings();
    platform::test::Pump();
    ASSERT_TRUE(platform::SaveScreenshot(settings, ScreenshotPath(Name("opened"))));
    const platform::Font heading(u"Microsoft Sans Serif", 16, platform::FW_BOLD);
    const platform::Font entry(u"Microsoft Sans Serif", 14);
    for (int item = 0; item < List().GetCount(); ++item) {
        SelectItem(item);
        const SettingsListEntry& shown = List().EntryOf(item);
        // The name must leave 40 of the list's width free, in the bold font for top-level entries.
        EXPECT_LE((shown.topLevel ? heading : entry).Measure(shown.name).width + 40,
                  List().GetClientRect().Width());
        // Has to follow SelectItem, as ShownGroup is the page now selected.
        ExpectPageTextsFit(*Page().ShownGroup());
        ASSERT_TRUE(platform::SaveScreenshot(settings, ScreenshotPath(Name("page" + std::to_string(item)))));
    }

    SelectItem(kFamilyItem);
    // The dialog is measured and saved with a name typed, so its OK button is shown enabled.
    script.QueueDialog([&](platform::Window& shown) {
        auto& dialog = dynamic_cast<CColumnDialog&>(shown);
        platform::test::Pump(); // the name field takes the focus
        platform::test::Type(u"Temper");
        platform::test::Pump();
        for (platform::Static* label : {&dialog.NameLabel(), &dialog.TypeLabel()})
            EXPECT_LE(platform::Dialog::DialogFont().Measure(label->GetText()).width,
                      label->GetClientRect().Width());
        EXPECT_TRUE(platform::SaveScreenshot(shown, ScreenshotPath(Name("column-dialog"))));
        // No button was clicked, so this answer is what ends the dialog, and no column is added.
        return platform::IDCANCEL;
    });
    ClickControl(u"add_column");
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsShots, testing::Values(u"Русский", u"English"),
                         [](const auto& info) {
                             // Test names take ASCII letters, digits and underscores, so the
                             // Cyrillic parameter cannot serve as one. The index follows the order
                             // in Values: 0 is Russian.
                             return std::string(info.index == 0 ? "Russian" : "English");
                         });
