// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWindowFixture.h"
#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "settings/store/Setting.h"
#include "settings/store/SettingsManager.h"
#include "settings/window/SettingsWin.h"
#include "views/journal/JournalWin.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {

using Names = std::vector<std::u16string>;

// Works the settings window as a user does, by mouse and keyboard, and checks the list, the page,
// the buttons and the registry against each other. A change goes from a control into the group's
// pending values, which enables apply and marks the caption; apply then writes it to the registry,
// while closing drops it. Tests therefore compare what the page shows with what StoredFamilySwitch
// reads. Item numbers are rows of the list as shown, so they hold only while no heading is folded.
constexpr int kJournalItem = 0;
constexpr int kFamilyItem = 2;
constexpr int kMainItem = 4;

// Reads the registry directly, past the settings objects, so a pending value cannot pass for a
// stored one.
std::u16string StoredFamilySwitch(const char16_t* name) {
    return platform::ReadRegistryValue(name, kFamilyViewSettingsKey);
}

} // namespace

// Checks the window before anything is selected, then walks the focus round by Tab alone.
TEST_F(SettingsWindowTest, OpensWithTheGroupsListedAndAnEmptyPageAndTabCyclesThroughEveryPart) {
    CSettingsWin& settings = OpenSettings();
    EXPECT_EQ(settings.GetText(), LanguageText(text_id::kSettingsTitle));
    const Names groups = {LanguageText(text_id::kJournal),
                          LanguageText(text_id::kPointViewSettings),
                          LanguageText(text_id::kFamilyViewSettings),
                          LanguageText(text_id::kRecordViewSettings),
                          LanguageText(text_id::kSettingsHeader),
                          LanguageText(text_id::kBackups)};
    EXPECT_EQ(ItemNames(), groups);
    // -1 means that no item is selected, which goes with the empty page.
    EXPECT_EQ(List().GetCurSel(), -1);
    EXPECT_TRUE(Page().Controls().empty());
    EXPECT_FALSE(settings.ApplyButton().IsEnabled());

    // Tab on the window reaches the list, which selects the first group and shows its page.
    settings.SetFocus();
    // The focus starts on the window itself, so this first Tab shows which part comes first.
    PressTab();
    EXPECT_EQ(FocusedPart(), u"list");
    EXPECT_EQ(List().GetCurSel(), 0);
    EXPECT_EQ(Page().ShownGroup(), GetSettingsManager()->GetAllSettings().front());

    // The page's enabled controls in name order (the add and delete buttons start disabled, labels
    // take no focus), then close (apply is disabled), defaults and the list again.
    Names cycle;
    // A round has eight stops: five page controls, close, defaults and the list. The ninth press
    // shows that it starts over at combo_style.
    for (int i = 0; i < 9; ++i) {
        PressTab();
        cycle.push_back(FocusedPart());
    }
    EXPECT_EQ(cycle, (Names{u"combo_style", u"edit_typef", u"edit_typeh", u"list_typef", u"list_typeh",
                            u"close", u"defaults", u"list", u"combo_style"}));
}

// Goes through the list by its own count, so a page added later is checked too.
TEST_F(SettingsWindowTest, EveryPageIsHeadedByItsOwnNameAndShowsEveryControlWhole) {
    OpenSettings();
    for (int item = 0; item < List().GetCount(); ++item) {
        SelectItem(item);
        const std::u16string name = List().EntryOf(item).name;
        SCOPED_TRACE(text::ToUtf8(name));
        // Entries below a heading carry their name in static_header1, top-level ones in
        // static_header.
        const bool view = Page().ShownGroup() && !List().EntryOf(item).topLevel;
        EXPECT_EQ(Control(view ? u"static_header1" : u"static_header").GetValue(), name);
        // Page and controls are both taken in screen coordinates, so their edges compare directly;
        // a control may touch the page's edge but not cross it.
        const platform::Rect page = Page().GetScreenRect();
        for (IControl* control : Page().Controls()) {
            const platform::Rect shown = dynamic_cast<platform::Window*>(control)->GetScreenRect();
            EXPECT_TRUE(shown.left >= page.left && shown.right <= page.right && shown.top >= page.top &&
                        shown.bottom <= page.bottom)
                << text::ToUtf8(control->GetName());
        }
    }
}

// The counterpart to the Tab round of the first test, where apply was disabled and skipped.
TEST_F(SettingsWindowTest, TabVisitsApplyWhileChangesWait) {
    OpenSettings();
    SelectItem(kFamilyItem);
    // The click also leaves the focus on check_note, so the walk begins with the control after it.
    ClickControl(u"check_note");
    ASSERT_TRUE(Settings().ApplyButton().IsEnabled());
    Names cycle;
    for (int i = 0; i < 6; ++i) {
        PressTab();
        cycle.push_back(FocusedPart());
    }
    // delete_column would come between check_wox and list_column_user by name, but Tab passes it
    // over.
    EXPECT_EQ(cycle,
              (Names{u"check_type", u"check_wox", u"list_column_user", u"apply", u"close", u"defaults"}));
    PressTab();
    EXPECT_EQ(FocusedPart(), u"list");
    PressTab();
    // The round enters the page at add_column, which sorts before the check boxes.
    EXPECT_EQ(FocusedPart(), u"add_column");
}

// Ties the controls made for a page to the group's descriptions: the same number, sorted by name,
// with ids in step.
TEST_F(SettingsWindowTest, EveryPageHoldsItsControlsInNameOrderWithIdsSixteenApart) {
    OpenSettings();
    ASSERT_EQ(List().GetCount(), 6);
    for (int item = 0; item < List().GetCount(); ++item) {
        SelectItem(item);
        ASSERT_EQ(Page().ShownGroup(), List().EntryOf(item).group);
        Names names;
        std::vector<int> ids, expectedIds;
        for (IControl* control : Page().Controls()) {
            names.push_back(control->GetName());
            ids.push_back(dynamic_cast<platform::Window*>(control)->GetId());
            // The size is read before the new id is added, so the ids run 8210, 8226, 8242 and so
            // on, starting again on each page.
            expectedIds.push_back(8210 + 16 * static_cast<int>(expectedIds.size()));
        }
        EXPECT_EQ(names.size(), Page().ShownGroup()->GetControls().size());
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
        EXPECT_EQ(ids, expectedIds);
    }
    SelectItem(kMainItem);
    EXPECT_EQ(Page().Controls().size(), 5u);
    EXPECT_EQ(Page().Controls().front()->GetName(), u"combo_lang");
}

// Pending changes belong to the group and not to the page shown, so they must still be there after
// a visit to another page.
TEST_F(SettingsWindowTest, AChangeEnablesApplyMarksTheCaptionAndSurvivesSwitchingPages) {
    CSettingsWin& settings = OpenSettings();
    SelectItem(kFamilyItem);
    EXPECT_EQ(Control(u"check_note").GetValue(), u"checked");
    EXPECT_FALSE(settings.ApplyButton().IsEnabled());

    ClickControl(u"check_note");
    EXPECT_EQ(Control(u"check_note").GetValue(), u"unchecked");
    EXPECT_TRUE(settings.ApplyButton().IsEnabled());
    EXPECT_EQ(settings.GetText(), LanguageText(text_id::kSettingsTitle) + u" *");

    // A dependent shows the group's reaction at once: the frame switch off takes bees, brood, wax.
    ClickControl(u"check_frame");
    for (const char16_t* dependent : {u"check_bees", u"check_brood", u"check_wox"})
        EXPECT_EQ(Control(dependent).GetValue(), u"unchecked");

    SelectItem(kJournalItem);
    // The journal page has no change of its own; apply stays enabled for the change on the family
    // page.
    EXPECT_TRUE(settings.ApplyButton().IsEnabled());
    SelectItem(kFamilyItem);
    EXPECT_EQ(Control(u"check_note").GetValue(), u"unchecked");
    EXPECT_EQ(Control(u"check_bees").GetValue(), u"unchecked");
    // The page shows the new value, yet the registry has not been written.
    EXPECT_EQ(StoredFamilySwitch(u"check_note"), u"");
}

// Follows one change through apply and checks that the page keeps the value it has just stored.
TEST_F(SettingsWindowTest, ApplyStoresThePendingChangesAndClearsTheMark) {
    CSettingsWin& settings = OpenSettings();
    SelectItem(kFamilyItem);
    ClickControl(u"check_note");
    ClickButton(settings.ApplyButton());
    EXPECT_EQ(StoredFamilySwitch(u"check_note"), u"unchecked");
    EXPECT_FALSE(settings.ApplyButton().IsEnabled());
    EXPECT_EQ(settings.GetText(), LanguageText(text_id::kSettingsTitle));
    EXPECT_EQ(Control(u"check_note").GetValue(), u"unchecked");
    // A disabled apply button takes no click.
    ClickButton(settings.ApplyButton());
    EXPECT_FALSE(settings.ApplyButton().IsEnabled());
}

// Both ways of closing run the same steps, so neither can store or keep a change the other drops.
TEST_F(SettingsWindowTest, ClosingDropsPendingChangesWhetherByButtonOrByCloseBox) {
    // The button comes first, the close box second; SCOPED_TRACE names the round in a failure.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "close button");
        CSettingsWin& settings = OpenSettings();
        SelectItem(kFamilyItem);
        ClickControl(u"check_note");
        ASSERT_TRUE(settings.ApplyButton().IsEnabled());
        if (closeBox)
            settings.Close();
        else
            ClickButton(settings.CloseButton());
        platform::test::Pump();
        EXPECT_FALSE(settings.Exists());
        EXPECT_EQ(StoredFamilySwitch(u"check_note"), u"");

        // Opens the same window object again, so the reference taken at the start of the round is
        // still good.
        OpenSettings();
        EXPECT_FALSE(settings.ApplyButton().IsEnabled());
        EXPECT_EQ(settings.GetText(), LanguageText(text_id::kSettingsTitle));
        SelectItem(kFamilyItem);
        EXPECT_EQ(Control(u"check_note").GetValue(), u"checked");
        // Leaves the window closed, so that the next round can open it from the launcher.
        ClickButton(settings.CloseButton());
    }
}

// Stores a value that differs from the default first; otherwise keeping and resetting would look
// the same.
TEST_F(SettingsWindowTest, DefaultsAskFirstAndCancelKeepsEverything) {
    CSettingsWin& settings = OpenSettings();
    SelectItem(kFamilyItem);
    ClickControl(u"check_note");
    ClickButton(settings.ApplyButton());
    ASSERT_EQ(StoredFamilySwitch(u"check_note"), u"unchecked");

    // The answer must wait in the script before the click, because the question is asked during
    // that click.
    script.QueueAnswer(platform::IDCANCEL);
    ClickButton(settings.DefaultsButton());
    // ASSERT guards the indexing of Boxes() below.
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].text, LanguageText(text_id::kDefaultsQuestion));
    EXPECT_EQ(script.Boxes()[0].caption,
              LanguageText(text_id::kMainTitle) + u": " + LanguageText(text_id::kSettingsTitle));
    EXPECT_EQ(script.Boxes()[0].style, platform::MB_OKCANCEL | platform::MB_ICONQUESTION);
    EXPECT_EQ(Control(u"check_note").GetValue(), u"unchecked");
    // Cancel leaves no pending change behind either.
    EXPECT_FALSE(settings.ApplyButton().IsEnabled());

    // OK shows the defaults at once but stores nothing until apply.
    script.QueueAnswer(platform::IDOK);
    ClickButton(settings.DefaultsButton());
    EXPECT_EQ(Control(u"check_note").GetValue(), u"checked");
    EXPECT_TRUE(settings.ApplyButton().IsEnabled());
    // Page and registry now differ: the default is shown, the earlier value is still stored.
    EXPECT_EQ(StoredFamilySwitch(u"check_note"), u"unchecked");
    ClickButton(settings.ApplyButton());
    EXPECT_EQ(StoredFamilySwitch(u"check_note"), u"checked");
}

// Uses the names shown as the measure, comparing them with the full list taken at the start.
TEST_F(SettingsWindowTest, DoubleClickOnAHeadingHidesAndShowsItsEntries) {
    OpenSettings();
    const Names all = ItemNames();
    // The expected lists below index up to all[5].
    ASSERT_EQ(all.size(), 6u);
    DoubleClickItem(0);
    // Folding the first heading takes out entries 1 to 3, so rows 0, 1 and 2 now show what were
    // items 0, 4 and 5.
    EXPECT_EQ(ItemNames(), (Names{all[0], all[4], all[5]}));
    DoubleClickItem(0);
    EXPECT_EQ(ItemNames(), all);
    // An entry below a heading has no branch.
    DoubleClickItem(2);
    EXPECT_EQ(ItemNames(), all);
    // The other headings have no entries to hide.
    DoubleClickItem(4);
    EXPECT_EQ(ItemNames(), all);
    DoubleClickItem(5);
    EXPECT_EQ(ItemNames(), all);
}

// Each way of selecting must bring up the matching page, so the selection and ShownGroup are
// checked together.
TEST_F(SettingsWindowTest, ArrowKeysAndRightClicksInTheListShowPagesToo) {
    OpenSettings();
    // The click also gives the list the focus, without which the arrow key would go elsewhere.
    SelectItem(kJournalItem);
    platform::test::Key(platform::VK_DOWN);
    platform::test::Pump();
    EXPECT_EQ(List().GetCurSel(), 1);
    EXPECT_EQ(Page().ShownGroup(), List().EntryOf(1).group);
    EXPECT_EQ(Control(u"check_note").GetValue(), u"checked");

    const platform::Rect item = List().GetItemRect(kMainItem);
    // Press and release are sent at the same point inside the item, 5 below its top.
    platform::test::RightDown(List(), {item.left + 60, item.top + 5});
    platform::test::RightUp(List(), {item.left + 60, item.top + 5});
    platform::test::Pump();
    EXPECT_EQ(List().GetCurSel(), kMainItem);
    EXPECT_EQ(Page().ShownGroup(), List().EntryOf(kMainItem).group);
    // A press below the items changes nothing.
    ClickAt(List(), {60, List().GetClientRect().bottom - 5});
    EXPECT_EQ(List().GetCurSel(), kMainItem);
}

// Changes the language through the window itself, then checks the open window, the window opened
// again and a journal opened afterwards.
TEST_F(SettingsWindowTest, TheJournalToolbarOpensTheWindowAlsoAfterALanguageChange) {
    CSettingsWin& settings = OpenSettings();
    SelectItem(kMainItem);
    // Kept as a copy, since the same call gives another text once the language has changed.
    const std::u16string before = LanguageText(text_id::kSettingsTitle);
    // The list has the focus after the click: Tab reaches the language list, whose other entry the
    // arrow keys choose.
    PressTab();
    ASSERT_EQ(FocusedPart(), u"combo_lang");
    const std::u16string language = Control(u"combo_lang").GetValue();
    // From English the other entry lies below, otherwise above; the wrong key would leave the
    // value as it was.
    platform::test::Key(language == u"English" ? platform::VK_DOWN : platform::VK_UP);
    platform::test::Pump();
    ASSERT_NE(Control(u"combo_lang").GetValue(), language);
    ClickButton(settings.ApplyButton());
    EXPECT_NE(LanguageText(text_id::kSettingsTitle), before);
    // The caption, the buttons, the list and the open page follow the language at once.
    EXPECT_EQ(settings.GetText(), LanguageText(text_id::kSettingsTitle));
    EXPECT_EQ(settings.CloseButton().GetText(), LanguageText(text_id::kClose));
    EXPECT_EQ(ItemNames()[kMainItem], LanguageText(text_id::kSettingsHeader));
    EXPECT_EQ(ItemNames().back(), LanguageText(text_id::kBackups));
    EXPECT_EQ(Control(u"static_header").GetValue(), LanguageText(text_id::kSettingsHeader));
    EXPECT_EQ(Control(u"static_lang").GetValue(), LanguageText(text_id::kLanguageLabel));
    // The page and the registry must agree on the new language, which shows that apply stored it.
    EXPECT_EQ(Control(u"combo_lang").GetValue(),
              platform::ReadRegistryValue(u"combo_lang", kMainSettingsKey));
    ClickButton(settings.CloseButton());
    ASSERT_FALSE(settings.Exists());
    // Opened again, its pages speak it too.
    OpenSettings();
    SelectItem(kMainItem);
    EXPECT_EQ(Control(u"static_lang").GetValue(), LanguageText(text_id::kLanguageLabel));
    ClickButton(settings.CloseButton());
    ASSERT_FALSE(settings.Exists());

    // A journal window opened now speaks the new language, and its settings button still works.
    CJournalWin& journal = OpenJournal();
    EXPECT_EQ(journal.GetText(), LanguageText(text_id::kJournal));
    // The button is found by its command and clicked at its centre, in the toolbar's own
    // coordinates.
    const platform::Rect button = journal.Toolbar().GetButtonRect(CJournalWin::kSettingsCommand);
    ASSERT_FALSE(button.IsEmpty());
    ClickAt(journal.Toolbar(), {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    EXPECT_TRUE(platform::test::PumpUntil([&] { return settings.Exists(); }));
}

// Renders the list and samples single pixels, with positions worked out from the picture's size.
TEST_F(SettingsWindowTest, TheListDrawsThePictureBeforeHeadingsAndABulletBeforeEntriesInTheSelectionColour) {
    OpenSettings();
    SelectItem(kFamilyItem);
    // The expected heading colour is read from the picture itself and not written down here.
    const platform::Bitmap picture = platform::Bitmap::Load(134);
    ASSERT_FALSE(picture.IsNull());
    // Two rows of pixels stay free above and below the picture: a picture 16 high gives items 20
    // high.
    EXPECT_EQ(List().GetItemRect(0).Height(), picture.Height() + 4);
    const platform::Bitmap shown = platform::RenderWindow(List());
    ASSERT_FALSE(shown.IsNull());
    // Item rectangles are in the list's own coordinates, as its rendering is.
    const auto pixelAt = [&](int item, int x, int y) {
        const platform::Rect rect = List().GetItemRect(item);
        // Keeps the three colour bytes and drops the top byte, so that it plays no part in the
        // comparison.
        return shown.GetPixel(rect.left + x, rect.top + y) & 0xFFFFFFu;
    };
    const int cx = picture.Width() / 2, cy = picture.Height() / 2;
    // The picture starts 2 in from the item's left and top, so its centre is found at 2 + cx, 2 +
    // cy.
    EXPECT_EQ(pixelAt(0, 2 + cx, 2 + cy), picture.GetPixel(cx, cy) & 0xFFFFFFu);
    // For a picture 16 high this is row 9 of a 20-high item, close to the middle.
    const int bulletY = picture.Height() / 2 + 1;
    // An entry that is not selected has a black bullet; the same spot in the selected one has the
    // selection colour.
    EXPECT_EQ(pixelAt(1, 32, bulletY), 0x000000u);
    // Red is in the highest of the three bytes: 221 is DD, 165 is A5 and 54 is 36.
    EXPECT_EQ(pixelAt(kFamilyItem, 32, bulletY), 0xDDA536u); // RGB(221, 165, 54)
    // Left of the bullet the entry is plain white, so no picture is drawn there as it is for a
    // heading.
    EXPECT_EQ(pixelAt(1, 20, bulletY), 0xFFFFFFu);
}
