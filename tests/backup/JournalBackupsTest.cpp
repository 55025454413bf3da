// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupFixture.h"
#include "backup/BackupPolicy.h"
#include "core/EventManager.h"
#include "core/Text.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"

namespace fs = std::filesystem;

namespace {

// Drives the journal's backups as the running program does: settings are written to the registry,
// points are added through the store, and the clock is moved by hand. Adding a point can trigger
// the day's automatic copy, while copies by hand, at exit and restores are called directly.
// Results are read from three sides: the files in the folders, the loaded stores and the message
// boxes the script recorded. Settings must be chosen before the write that should obey them.
void Choose(const char16_t* valueName, const std::u16string& value) {
    platform::WriteRegistryValue(value, kBackupSettingsKey, valueName);
}

// Reads the points held in memory, not those in the file, so a restore that forgot to load the
// stores again would show here.
std::vector<std::string> StoredPointNames() {
    std::vector<std::string> names;
    for (const auto& [id_point, point] : GetPointFamilyModel()->GetPoints())
        names.push_back(text::ToUtf8(point.name));
    return names;
}

// Counts one event for as long as it lives. It unsubscribes when it goes out of scope, before the
// fixture destroys the event manager, so no dangling subscriber is left there.
struct EventCounter : ISubscriber {
    explicit EventCounter(int id) : id(id) { GetEventManager()->Subscribe(this, id); }
    ~EventCounter() { GetEventManager()->Unsubscribe(this, id); }
    void OnEvent() override { ++heard; }
    int id;
    int heard = 0;
};

} // namespace

TEST_F(BackupTest, EachCopyAlsoGoesToTheOtherFolderAndAMissingOneIsToldOnce) {
    fs::create_directory("stick");
    Choose(kBackupOtherFolderValue, text::FromUtf8((workDir.Path() / "stick").string()));
    // Two days and no months: of the copies from the 10th to the 13th, only those of the 12th and
    // 13th remain.
    Choose(kBackupDailyValue, u"2");
    Choose(kBackupMonthlyValue, u"0");
    // The first write of each new day makes a copy, so four days give four copies in each folder
    // before old ones expire.
    for (int day = 10; day <= 13; ++day) {
        now = {2026, 12, day, 8, 0, 0};
        AddPoint(u"Point " + text::FromInt(day));
    }
    // Both folders keep the two newest days; each copy is whole in both.
    EXPECT_EQ(CopyNames(),
              (std::vector<std::string>{"Journal-2026-12-13-080000.db", "Journal-2026-12-12-080000.db"}));
    EXPECT_EQ(CopyNames("stick"), CopyNames());
    EXPECT_EQ(ReadFileBytes("stick/Journal-2026-12-13-080000.db"),
              ReadFileBytes("backups/Journal-2026-12-13-080000.db"));
    EXPECT_TRUE(script.Boxes().empty());

    // The stick is pulled out: copies go on beside the journal, and one box says so for the whole run.
    fs::remove_all("stick");
    for (int day = 14; day <= 16; ++day) {
        now = {2026, 12, day, 8, 0, 0};
        AddPoint(u"Point " + text::FromInt(day));
    }
    EXPECT_EQ(CopyNames().front(), "Journal-2026-12-16-080000.db");
    // Three copies missed the other folder, but only the first miss opened a box.
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_NE(script.Boxes().front().text.find(text::FromUtf8((workDir.Path() / "stick").string())),
              std::u16string::npos);
    // The missing folder is not created again, as that would put copies where the stick is
    // normally mounted.
    EXPECT_FALSE(fs::exists("stick"));
}

TEST_F(BackupTest, WithAutomaticCopiesOffOnlyACopyByHandIsMade) {
    Choose(kBackupEnabledValue, u"unchecked");
    AddPoint(u"Linden Grove");
    Backups().AtExit();
    EXPECT_FALSE(fs::exists("backups"));
    const CopyMade made = Backups().BackUpNow();
    ASSERT_FALSE(made.file.empty());
    // The time in the name is the fixture's starting clock, 09:30:00.
    EXPECT_EQ(CopyNames(), std::vector<std::string>{"Journal-2026-12-15-093000.db"});
    EXPECT_EQ(PointNames(made.file), std::vector<std::string>{"Linden Grove"});
}

TEST_F(BackupTest, AnAutomaticCopyThatFailsIsToldOnceAndTheWritesGoOn) {
    // A plain file holds the name of the folder, so the folder cannot be made and each copy fails.
    WriteFileBytes("backups", "a file where the folder should be");
    AddPoint(u"Linden Grove");
    // A new day makes another automatic copy due; with the one at exit there are several failures
    // but a single box.
    now.day = 16;
    AddPoint(u"Heath");
    Backups().AtExit();
    EXPECT_EQ(PointNames(), (std::vector<std::string>{"Linden Grove", "Heath"}));
    ASSERT_EQ(script.Boxes().size(), 1u);
    // A search backwards from position 0 can match only at the start, so this asks whether the box
    // begins with the first 20 characters of the text.
    EXPECT_EQ(script.Boxes().front().text.rfind(GetText(text_id::kAutomaticBackupFailed).substr(0, 20), 0),
              0u);
    // By hand, each failure is the caller's to tell.
    EXPECT_TRUE(Backups().BackUpNow().file.empty());
    // The failure comes back in the result, and the count of boxes plays no part.
    EXPECT_FALSE(Backups().BackUpNow().failure.empty());
}

TEST_F(BackupTest, ARestoreKeepsTheJournalAsACopyAndLoadsTheStoresAgain) {
    AddPoint(u"Linden Grove");
    const CopyMade early = Backups().BackUpNow();
    ASSERT_FALSE(early.file.empty());
    AddPoint(u"Heath");
    AddPoint(u"Meadow");
    // Subscribed after the points are added, so it hears only the restores.
    EventCounter reloaded(EVENT_JOURNAL_RELOADED);

    // Moves the clock so that the copy of the present journal gets a name of its own, 094500.
    now.minute = 45;
    const RestoreDone done = Backups().Restore(early.file);
    ASSERT_TRUE(done.restored) << text::ToUtf8(done.failure);
    EXPECT_EQ(PointNames(), std::vector<std::string>{"Linden Grove"});
    // The file and the stores are checked apart: replacing the file alone would leave the old
    // points in memory.
    EXPECT_EQ(StoredPointNames(), std::vector<std::string>{"Linden Grove"});
    EXPECT_EQ(reloaded.heard, 1);
    EXPECT_EQ(IntegrityCheck("Journal.db"), "ok");
    // The journal as it was is a copy of its own, and restoring it undoes the restore.
    EXPECT_EQ(done.keptJournal.filename(), "Journal-2026-12-15-094500.db");
    EXPECT_EQ(PointNames(done.keptJournal), (std::vector<std::string>{"Linden Grove", "Heath", "Meadow"}));
    // The kept journal is now the newest copy of the day, yet the older copy just restored from
    // must not be cleared away.
    EXPECT_TRUE(fs::exists(early.file));
    now.minute = 50;
    ASSERT_TRUE(Backups().Restore(done.keptJournal).restored);
    EXPECT_EQ(StoredPointNames(), (std::vector<std::string>{"Linden Grove", "Heath", "Meadow"}));
    EXPECT_EQ(reloaded.heard, 2);
    // After a restore the journal equals an existing copy, so nothing is waiting to be backed up.
    EXPECT_FALSE(Backups().ChangedSinceCopy());
}

TEST_F(BackupTest, ADamagedCopyIsNotRestoredAndTheJournalStaysAsItWas) {
    FillJournal(50);
    const CopyMade copy = Backups().BackUpNow();
    ASSERT_FALSE(copy.file.empty());
    DamageTablePage(copy.file, "points");
    // Written after the copy, so a restore that went through would lose this point and the
    // comparison below would notice.
    AddPoint(u"Linden Grove");
    const std::vector<std::string> before = PointNames();

    now.minute = 45;
    const RestoreDone done = Backups().Restore(copy.file);
    EXPECT_FALSE(done.restored);
    EXPECT_FALSE(done.failure.empty());
    // The copy is refused before the journal is touched.
    EXPECT_EQ(PointNames(), before);
    EXPECT_EQ(CopyNames().size(), 1u); // no copy of the journal was needed
}
