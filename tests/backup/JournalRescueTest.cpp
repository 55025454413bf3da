// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/JournalRescue.h"

#include "BackupFixture.h"
#include "Database/DatabaseManager.h"
#include "app/Application.h"
#include "app/Shutdown.h"
#include "backup/BackupTexts.h"
#include "backup/DatabaseCopy.h"
#include "core/Text.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"

namespace fs = std::filesystem;

namespace {

// A journal of the given points on the file, nothing open, nothing loaded.
void WriteJournal(const std::vector<std::u16string>& points) {
    GetDatabaseManager()->Init();
    {
        JournalConnection database;
        // Clears the points of an earlier call, so the table holds exactly the given names.
        database->ExecRequest(u"DELETE FROM points;");
        // The names are pasted between single quotes, so they must not contain one.
        for (const std::u16string& name : points)
            database->ExecRequest(u"INSERT INTO points(name, note, id_record) VALUES ('" + name +
                                  u"', '', 0);");
        // Pages enough for the table to have a page of its own beyond the schema's.
        database->ExecRequest(
            u"INSERT INTO field_values SELECT 1, 'Filler', printf('%.3000c', 'f'), 1 FROM points;");
    }
    // The connection above ends with its block, before its manager goes. With nothing open, the
    // file can then be copied or damaged directly.
    DestroyDatabaseManager();
}

// A sound copy of the journal as it is now, made at that moment.
fs::path CopyJournal(const LocalStamp& made) {
    fs::create_directories("backups");
    const fs::path copy = NewCopyPath("backups", "Journal", made);
    // EXPECT and not ASSERT, because a fatal check can only stand in a function that returns
    // nothing.
    EXPECT_TRUE(CopyDatabase("Journal.db", copy, CopyTarget::NewFile).done);
    return copy;
}

// Looks in the working directory itself, where a damaged journal is set aside next to the new one.
std::vector<fs::path> DamagedFilesKept() {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator("."))
        if (entry.path().filename().string().starts_with("Journal-damaged-"))
            kept.push_back(entry.path());
    return kept;
}

// Starts each test with a damaged journal and two sound copies, and with no database manager or
// stores alive, as at the start of the program.
class JournalRescueTest : public testing::Test {
protected:
    // The number of points tells the states apart: one in the older copy, two in the newest, three
    // in the journal before the damage. What a test finds afterwards shows which file was
    // restored.
    JournalRescueTest() {
        WriteJournal({u"Linden Grove"});
        older = CopyJournal({2026, 12, 1, 18, 0, 0});
        WriteJournal({u"Linden Grove", u"Heath"});
        newest = CopyJournal({2026, 12, 14, 18, 0, 0});
        WriteJournal({u"Linden Grove", u"Heath", u"Meadow"});
        DamageTablePage("Journal.db", "points");
        damagedBytes = ReadFileBytes("Journal.db");
    }

    const platform::DialogScript::AskedBox& OnlyBox() const {
        EXPECT_EQ(script.Boxes().size(), 1u);
        return script.Boxes().front();
    }

    // Declared first, so the working directory exists before the registry path is formed and
    // before the constructor writes files.
    TempWorkDir workDir;
    platform::RegistryLocation registry{workDir.Path() / "config"};
    platform::DialogScript script;
    fs::path older, newest;
    std::string damagedBytes;
};

} // namespace

TEST_F(JournalRescueTest, ADamagedJournalIsRestoredFromTheNewestSoundCopyAndKeptBesideIt) {
    // Guards the setup: without real damage the rest would prove nothing.
    ASSERT_NE(IntegrityCheck("Journal.db"), "ok");
    DamageTablePage(newest, "points"); // the newest copy is damaged too: the one before it is restored
    // Queued before the check starts, since the box is answered while the call runs.
    script.QueueAnswer(platform::IDYES);

    EXPECT_TRUE(CheckJournalAtStart("Journal.db"));

    const platform::DialogScript::AskedBox& box = OnlyBox();
    EXPECT_EQ(box.style, platform::MB_YESNO | platform::MB_ICONERROR);
    EXPECT_NE(box.text.find(ShownPath("Journal.db")), std::u16string::npos) << text::ToUtf8(box.text);
    // The date of the older copy: the damaged newest one was already passed over when the question
    // was asked.
    EXPECT_NE(box.text.find(u"01.12.2026 18:00"), std::u16string::npos) << text::ToUtf8(box.text);
    EXPECT_EQ(IntegrityCheck("Journal.db"), "ok");
    EXPECT_EQ(PointNames(), std::vector<std::string>{"Linden Grove"});
    const std::vector<fs::path> kept = DamagedFilesKept();
    ASSERT_EQ(kept.size(), 1u);
    // The damaged file is set aside byte for byte, so whatever can still be read from it is not
    // lost.
    EXPECT_EQ(ReadFileBytes(kept.front()), damagedBytes);
    // The box names the file under which the damaged journal is kept.
    EXPECT_NE(box.text.find(text::FromUtf8(kept.front().filename().string())), std::u16string::npos);
    EXPECT_FALSE(fs::exists("Journal.db.partial"));
}

TEST_F(JournalRescueTest, QuittingLeavesEveryFileAsItWas) {
    const std::string copyBytes = ReadFileBytes(newest);
    script.QueueAnswer(platform::IDNO);
    // False tells the caller not to go on with the start.
    EXPECT_FALSE(CheckJournalAtStart("Journal.db"));
    // Here the newest copy is sound, so it is the one offered.
    EXPECT_NE(OnlyBox().text.find(u"14.12.2026 18:00"), std::u16string::npos);
    EXPECT_EQ(ReadFileBytes("Journal.db"), damagedBytes);
    EXPECT_EQ(ReadFileBytes(newest), copyBytes);
    EXPECT_TRUE(DamagedFilesKept().empty());
}

TEST_F(JournalRescueTest, WithoutASoundCopyTheJournalMayBeOpenedAsItIs) {
    fs::remove_all("backups");
    // Both answers run on the same files, which works because neither of them changes the journal.
    for (const int answer : {platform::IDNO, platform::IDYES}) {
        // Drops the box of the round before, as OnlyBox expects exactly one.
        script.ClearBoxes();
        script.QueueAnswer(answer);
        // With nothing to restore, the answer alone decides whether the program opens the damaged
        // file.
        EXPECT_EQ(CheckJournalAtStart("Journal.db"), answer == platform::IDYES);
        EXPECT_NE(OnlyBox().text.find(GetText(text_id::kNoSoundCopy)), std::u16string::npos);
        EXPECT_EQ(ReadFileBytes("Journal.db"), damagedBytes);
    }
}

TEST_F(JournalRescueTest, ASoundJournalStartsWithoutAWord) {
    // The damaged file must go first, so that a new database is built instead of the broken one
    // being opened.
    fs::remove("Journal.db");
    WriteJournal({u"Linden Grove"});
    EXPECT_TRUE(CheckJournalAtStart("Journal.db"));
    // A journal that does not exist yet, as on a first start, is no damage and raises no question.
    EXPECT_TRUE(CheckJournalAtStart("missing.db"));
    EXPECT_TRUE(script.Boxes().empty());
}

// The program itself: the damage is found before the stores load, and they load the restored journal.
TEST_F(JournalRescueTest, TheProgramFindsTheDamageAtStartAndLoadsTheRestoredJournal) {
    script.QueueAnswer(platform::IDYES);
    CApplication* application = GetApplicationObject();
    EXPECT_TRUE(application->InitInstance());
    std::vector<std::u16string> names;
    for (const auto& [id_point, point] : GetPointFamilyModel()->GetPoints())
        names.push_back(point.name);
    // Two names, so the stores were filled from the newest copy; the damaged journal had three.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Linden Grove", u"Heath"}));
    EXPECT_EQ(DamagedFilesKept().size(), 1u);
    // The fixture knows nothing of the running program, so the test takes it down itself, the
    // application before the singletons.
    application->Release();
    DestroySingletons();
    platform::test::Pump();
}

// A file SQLite cannot open as a database at all (its header overwritten) is offered the restore too.
TEST_F(JournalRescueTest, AJournalWhoseHeaderIsGoneIsRestoredAtStart) {
    std::string bytes = damagedBytes;
    // SQLite files begin with a fixed text of 16 bytes. The replacement is just as long, so all
    // later bytes keep their place and only the header is wrong.
    bytes.replace(0, 16, "not a database!!");
    WriteFileBytes("Journal.db", bytes);
    script.QueueAnswer(platform::IDYES);
    CApplication* application = GetApplicationObject();
    EXPECT_TRUE(application->InitInstance());
    // Position 0 means the box opens with the text for a damaged journal, the same offer as for a
    // damaged page.
    EXPECT_EQ(OnlyBox().text.find(GetText(text_id::kJournalDamaged).substr(0, 10)), 0u);
    // Linden Grove and Heath, from the newest copy.
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().size(), 2u);
    application->Release();
    DestroySingletons();
    platform::test::Pump();
}
