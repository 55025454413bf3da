// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotPath.h"
#include "SettingsWindowFixture.h"
#include "backup/BackupPolicy.h"
#include "backup/JournalBackups.h"
#include "core/EventManager.h"
#include "core/Text.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "platform/controls/ListBox.h"
#include "settings/window/ContentSettings.h"
#include "settings/window/SettingsWin.h"
#include "views/journal/JournalWin.h"
#include "visual/LanguageText.h"
#include "visual/controls/ListState.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Drives the backups page in an open settings window with simulated clicks and keys, and checks
// what it shows against the copies, the stores and the saved policy. Time stands still until a
// test sets now, which gives each copy a known moment. Where a test needs copies, it makes them
// before opening the page; answers to message boxes are queued before the click that raises them.
// The last suite repeats one scene in two languages to take pictures. The constant is the page's
// row in the settings list, and OpenBackupsPage asserts it against the entry's name.
constexpr int kBackupsItem = 5;

// Subscribed for exactly its own lifetime, because the event manager is handed a bare pointer that
// must not be called once the object is gone.
struct ReloadCounter : ISubscriber {
    ReloadCounter() { GetEventManager()->Subscribe(this, EVENT_JOURNAL_RELOADED); }
    ~ReloadCounter() { GetEventManager()->Unsubscribe(this, EVENT_JOURNAL_RELOADED); }
    void OnEvent() override { ++heard; }
    int heard = 0;
};

class BackupsPageTest : public SettingsWindowTest {
protected:
    explicit BackupsPageTest(const std::u16string& language = {}) : SettingsWindowTest(language) {
        // The lambda reads now at each call, so assigning to now moves the clock for the copies
        // that follow.
        GetJournalBackups()->SetClock([this] { return now; });
    }

    // Copies made by hand at these moments, the journal holding one more point before each.
    void MakeCopies(const std::vector<LocalStamp>& moments) {
        for (const LocalStamp& moment : moments) {
            now = moment;
            // The day goes into the name, so the points tell which copy is loaded: 14 December
            // gives "Point 14".
            Sql(u"INSERT INTO points(name, note, id_record) VALUES ('Point " +
                text::FromInt(static_cast<int>(moment.day)) + u"', '', 0)");
            // A fatal assertion here ends only this helper, not the test that called it.
            ASSERT_FALSE(GetJournalBackups()->BackUpNow().file.empty());
        }
    }

    void OpenBackupsPage() {
        OpenSettings();
        SelectItem(kBackupsItem);
        ASSERT_EQ(List().EntryOf(kBackupsItem).name, LanguageText(text_id::kBackups));
    }

    platform::ListBox& CopiesList() { return dynamic_cast<platform::ListBox&>(WindowOf(u"list_copies")); }
    std::vector<std::u16string> ListedCopies() {
        std::vector<std::u16string> entries;
        for (int i = 0; i < CopiesList().GetCount(); ++i)
            entries.push_back(CopiesList().GetItemText(i));
        return entries;
    }
    void ClickCopy(int index) {
        const platform::Rect item = CopiesList().GetItemRect(index);
        // The click lands 20 from the row's left edge and halfway down it. Index 0 is the newest
        // copy.
        ClickAt(CopiesList(), {item.left + 20, (item.top + item.bottom) / 2});
    }
    bool RestoreEnabled() { return WindowOf(u"button_restore").IsEnabled(); }

    LocalStamp now{2026, 12, 15, 9, 30, 0};
};

std::vector<std::u16string> StoredPointNames() {
    std::vector<std::u16string> names;
    // Reads the model in memory and not the database, so a row added with Sql appears only after
    // the stores are loaded again.
    for (const auto& [id_point, point] : GetPointFamilyModel()->GetPoints())
        names.push_back(point.name);
    return names;
}

} // namespace

TEST_F(BackupsPageTest, TheListShowsEachCopyNewestFirstAndBackUpNowAddsOne) {
    MakeCopies({{2026, 10, 31, 18, 0, 0}, {2026, 12, 13, 17, 0, 0}, {2026, 12, 14, 18, 5, 9}});
    platform::WriteRegistryValue(u"2", kBackupSettingsKey, kBackupDailyValue);
    OpenBackupsPage();
    const std::u16string daily = LanguageText(text_id::kBackupDaily),
                         monthly = LanguageText(text_id::kBackupMonthly);
    std::vector<std::u16string> entries = ListedCopies();
    ASSERT_EQ(entries.size(), 3u);
    // rfind with start 0 can match only at the beginning, so this asks whether the entry starts
    // with the moment of the copy.
    EXPECT_EQ(entries[0].rfind(u"14.12.2026 18:05:09", 0), 0u) << text::ToUtf8(entries[0]);
    EXPECT_NE(entries[0].find(daily), std::u16string::npos);
    EXPECT_NE(entries[0].find(LanguageText(text_id::kKilobytes)), std::u16string::npos);
    EXPECT_EQ(entries[1].rfind(u"13.12.2026 17:00:00", 0), 0u);
    EXPECT_EQ(entries[2].rfind(u"31.10.2026 18:00:00", 0), 0u);
    EXPECT_NE(entries[2].find(monthly), std::u16string::npos);
    EXPECT_FALSE(RestoreEnabled());

    ClickCopy(2);
    EXPECT_TRUE(RestoreEnabled());
    now = {2026, 12, 15, 9, 30, 0};
    ClickControl(u"button_now");
    // Two days are kept: the 13th goes, October's stays as its month's copy, and stays selected.
    entries = ListedCopies();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].rfind(u"15.12.2026 09:30:00", 0), 0u);
    EXPECT_EQ(entries[1].rfind(u"14.12.2026 18:05:09", 0), 0u);
    EXPECT_EQ(ListState::Parse(Control(u"list_copies").GetValue()).Selected(), entries[2]);
    // One row came in at the top and one left from the middle, so October is at index 2 as before;
    // the text comparison above shows that it is the same copy.
    EXPECT_EQ(CopiesList().GetCurSel(), 2);
    EXPECT_TRUE(RestoreEnabled());
    EXPECT_TRUE(script.Boxes().empty());
    // Nothing to apply: the list and the buttons are no settings.
    EXPECT_FALSE(Settings().ApplyButton().IsEnabled());
}

// The journal window is open on the points table while a copy is restored from the settings window.
// The views of this branch do not answer the reload event yet: the test checks that the event fires
// once and that the stores equal the restored file, which is what a view refilling on it shows.
TEST_F(BackupsPageTest, ARestoreWithWindowsOpenReloadsTheStoresFromTheRestoredFile) {
    MakeCopies({{2026, 12, 14, 18, 0, 0}});
    Sql(u"INSERT INTO points(name, note, id_record) VALUES ('Typed after the copy', '', 0)");
    ReloadStores();
    OpenJournal();
    // Built after ReloadStores, so it counts only events fired from here on.
    ReloadCounter reloaded;
    OpenBackupsPage();
    ClickCopy(0);

    // The clock moves to 10:00 so that the copy taken of the current journal has its own stamp,
    // which the second message and the new top row show.
    now = {2026, 12, 15, 10, 0, 0};
    script.QueueAnswer(platform::IDOK); // the question
    ClickControl(u"button_restore");

    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].style, platform::MB_OKCANCEL | platform::MB_ICONQUESTION);
    EXPECT_NE(script.Boxes()[0].text.find(u"14.12.2026 18:00"), std::u16string::npos);
    EXPECT_EQ(script.Boxes()[1].style, platform::MB_OK | platform::MB_ICONINFORMATION);
    EXPECT_NE(script.Boxes()[1].text.find(u"15.12.2026 10:00"), std::u16string::npos);
    EXPECT_EQ(reloaded.heard, 1);
    EXPECT_EQ(StoredPointNames(), std::vector<std::u16string>{u"Point 14"});
    // The journal as it was is the newest copy in the list now.
    const std::vector<std::u16string> entries = ListedCopies();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].rfind(u"15.12.2026 10:00:00", 0), 0u);
    EXPECT_TRUE(Journal().Exists());
}

TEST_F(BackupsPageTest, CancellingTheQuestionRestoresNothing) {
    MakeCopies({{2026, 12, 14, 18, 0, 0}});
    Sql(u"INSERT INTO points(name, note, id_record) VALUES ('Kept', '', 0)");
    ReloadStores();
    OpenBackupsPage();
    ClickCopy(0);
    script.QueueAnswer(platform::IDCANCEL);
    ClickControl(u"button_restore");
    EXPECT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(StoredPointNames(), (std::vector<std::u16string>{u"Point 14", u"Kept"}));
    // Still one copy: the current journal is saved as an extra copy only when the question is
    // answered with OK.
    EXPECT_EQ(ListedCopies().size(), 1u);
}

TEST_F(BackupsPageTest, OpenFolderShowsTheBackupsFolderInTheFileManager) {
    OpenBackupsPage();
    ClickControl(u"button_folder");
    ASSERT_EQ(script.OpenedFolders().size(), 1u);
    EXPECT_EQ(fs::path(script.OpenedFolders().front()), fs::current_path() / "backups");
    // No copy was made in this test, so the folder must be there even before the first one.
    EXPECT_TRUE(fs::is_directory("backups"));
}

TEST_F(BackupsPageTest, TheSettingsAreAppliedAndACountOutsideItsRangeWaits) {
    OpenBackupsPage();
    EXPECT_EQ(Control(u"check_backup").GetValue(), u"checked");
    EXPECT_EQ(Control(u"edit_daily").GetValue(), u"10");
    EXPECT_EQ(Control(u"edit_monthly").GetValue(), u"12");

    ClickControl(u"edit_daily");
    // The field starts with "10": End puts the caret behind it, two Backspaces empty it, and the 0
    // typed next is outside the range. Apply stays off while the field does not validate.
    platform::test::Key(platform::VK_END);
    platform::test::Key(platform::VK_BACK);
    platform::test::Key(platform::VK_BACK);
    platform::test::Type(u"0");
    EXPECT_FALSE(Control(u"edit_daily").Validate());
    EXPECT_FALSE(Settings().ApplyButton().IsEnabled());
    platform::test::Key(platform::VK_BACK);
    platform::test::Type(u"3");
    ClickControl(u"edit_folder");
    platform::test::Type(u"/media/stick");
    ClickControl(u"check_backup");
    ASSERT_TRUE(Settings().ApplyButton().IsEnabled());
    ClickButton(Settings().ApplyButton());

    const BackupPolicy policy = ReadBackupPolicy();
    EXPECT_FALSE(policy.automatic);
    EXPECT_EQ(policy.keep.daily, 3);
    EXPECT_EQ(policy.keep.monthly, 12);
    EXPECT_EQ(policy.otherFolder, fs::path("/media/stick"));
    EXPECT_FALSE(Settings().ApplyButton().IsEnabled());
}

namespace {
class BackupsPageShots : public BackupsPageTest, public testing::WithParamInterface<const char16_t*> {
protected:
    // GetParam is static and its value is set before the fixture is built, so the language can
    // already be passed to the base constructor.
    BackupsPageShots() : BackupsPageTest(GetParam()) {}
};
} // namespace

TEST_P(BackupsPageShots, ThePageWithItsCopies) {
    MakeCopies({{2026, 9, 30, 19, 12, 40},
                {2026, 10, 31, 18, 0, 5},
                {2026, 11, 30, 20, 41, 0},
                {2026, 12, 13, 17, 2, 33},
                {2026, 12, 14, 18, 5, 9}});
    OpenBackupsPage();
    // Three days kept: the older copies are their months'.
    ClickControl(u"edit_daily");
    platform::test::Key(platform::VK_END);
    platform::test::Key(platform::VK_BACK);
    platform::test::Key(platform::VK_BACK);
    platform::test::Type(u"3");
    ClickButton(Settings().ApplyButton());
    SelectItem(kBackupsItem);
    ClickCopy(1);
    platform::test::Pump();
    // The std::u16string makes this a comparison of text; two bare char16_t pointers would be
    // compared by address.
    const std::string language = GetParam() == std::u16string(u"English") ? "en" : "ru";
    ASSERT_TRUE(
        platform::SaveScreenshot(Settings(), ScreenshotPath("settings-" + language + "-backups.png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, BackupsPageShots, testing::Values(u"Русский", u"English"),
                         [](const auto& info) {
                             // A test name suffix may hold only ASCII letters, digits and
                             // underscores, so it is chosen by index and not taken from the
                             // Cyrillic parameter. Index 0 must stay the Russian entry of Values.
                             return std::string(info.index == 0 ? "Russian" : "English");
                         });
