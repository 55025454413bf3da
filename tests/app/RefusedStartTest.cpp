// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"
#include "Database/DatabaseManager.h"
#include "core/Text.h"
#include "OrdinaryUser.h"
#include "TempWorkDir.h"
#include "app/Run.h"
#include "platform/DialogScript.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "language/TextIds.h"
#include "core/SettingsKeys.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

// A journal with every table and one point, written the way Velmor writes it.
void WriteJournal() {
    GetDatabaseManager()->Init();
    {
        JournalConnection database;
        database->ExecRequest(u"INSERT INTO points(name, note) VALUES('Home apiary', 'by the lime trees');");
    }
    DestroyDatabaseManager();
}

// True while another connection holds a lock that keeps writers out.
bool JournalLockedElsewhere() {
    sqlite3* handle = nullptr;
    sqlite3_open_v2("Journal.db", &handle, SQLITE_OPEN_READWRITE, nullptr);
    const bool locked = sqlite3_exec(handle, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_BUSY;
    sqlite3_exec(handle, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    return locked;
}

// The sqlite3 shell, another program, holding the journal in a transaction begun with `begin`.
std::unique_ptr<ChildProcess> ShellHolding(const std::string& begin) {
    const std::string shell = FindProgram("sqlite3");
    if (shell.empty())
        return nullptr;
    auto holder = std::make_unique<ChildProcess>(shell, std::vector<std::string>{"Journal.db"});
    holder->Write(begin + "\n");
    return WaitFor(JournalLockedElsewhere) ? std::move(holder) : nullptr;
}

// What lies beside the journal under its name: the file itself and any journal or probe file.
std::set<std::string> JournalEntries() {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        const std::string name = entry.path().filename().string();
        if (name.find("Journal.db") != std::string::npos)
            names.insert(name);
    }
    return names;
}

struct UnusableJournal {
    const char* name;
    TextId reason;
    // Makes the journal unusable; returns the other program that keeps it so, if any.
    std::function<std::unique_ptr<ChildProcess>()> prepare;
    bool asOrdinaryUser = false;
    bool needsOtherProgram = false;
};

const UnusableJournal kUnusableJournals[] = {
    {"PlainText", text_id::kJournalNotADatabase,
     [] {
         WriteFileBytes("Journal.db", "Spring check: 12 colonies, all queen-right\n");
         return nullptr;
     }},
    {"DamagedDatabase", text_id::kJournalNotADatabase,
     [] {
         WriteJournal();
         std::string bytes = ReadFileBytes("Journal.db");
         bytes.replace(100, 3000, std::string(3000, '\xAB')); // the schema page, overwritten
         WriteFileBytes("Journal.db", bytes);
         return nullptr;
     }},
    {"FolderUnderTheName", text_id::kJournalNotAFile,
     [] {
         fs::create_directory("Journal.db");
         return nullptr;
     }},
    {"Unreadable", text_id::kJournalUnreadable,
     [] {
         WriteJournal();
         fs::permissions("Journal.db", fs::perms::none);
         return nullptr;
     },
     true},
    {"ReadOnlyFile", text_id::kJournalReadOnly,
     [] {
         WriteJournal();
         fs::permissions("Journal.db",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return nullptr;
     },
     true},
    {"FolderNotWritable", text_id::kJournalFolderNotWritable,
     [] {
         WriteJournal();
         fs::permissions("Journal.db", fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                          fs::perms::others_exec));
         fs::permissions(".", fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write |
                                                 fs::perms::others_write));
         return nullptr;
     },
     true},
    {"NoJournalInAFolderNotWritable", text_id::kJournalFolderNotWritable,
     [] {
         fs::permissions(".", fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write |
                                                 fs::perms::others_write));
         return nullptr;
     },
     true},
    {"IdsBeyondWhatVelmorKeepsApart", text_id::kJournalIdsBeyondRange,
     [] {
         WriteJournal();
         {
             JournalConnection database;
             database->ExecRequest(u"INSERT INTO points(id_point, name) VALUES(3000000000, 'North'), "
                                   u"(3000000001, 'South');");
         }
         DestroyDatabaseManager();
         return nullptr;
     }},
    {"LockedByAnotherProgram", text_id::kJournalLocked,
     [] {
         WriteJournal();
         return ShellHolding("BEGIN EXCLUSIVE;");
     },
     false, true},
    {"HeldForWritingByAnotherProgram", text_id::kJournalLocked,
     [] {
         WriteJournal();
         return ShellHolding("BEGIN IMMEDIATE;");
     },
     false, true},
};

class RefusedStartTest : public ::testing::TestWithParam<UnusableJournal> {
protected:
    TempWorkDir workDir;
    platform::RegistryLocation registry{workDir.Path() / "config"};
    platform::DialogScript script;

    RefusedStartTest() {
        // An ordinary user must reach the folder; what it may do there is up to each case.
        fs::permissions(workDir.Path(), fs::perms::all);
    }

    int RunAs(bool ordinaryUser) {
        if (!ordinaryUser)
            return RunVelmor();
        OrdinaryUser user;
        return RunVelmor();
    }
};

} // namespace

TEST_P(RefusedStartTest, OneMessageNamesThePathAndTheReasonAndTheJournalStaysAsItWas) {
    const UnusableJournal& journal = GetParam();
    const std::unique_ptr<ChildProcess> otherProgram = journal.prepare();
    if (journal.needsOtherProgram && !otherProgram)
        GTEST_SKIP() << "the sqlite3 shell is needed to hold the journal from another process";
    const bool isFile = fs::is_regular_file("Journal.db");
    const std::string bytesBefore = isFile ? ReadFileBytes("Journal.db") : std::string();
    const std::set<std::string> entriesBefore = JournalEntries();

    EXPECT_EQ(RunAs(journal.asOrdinaryUser), kExitStartRefused);

    ASSERT_EQ(script.Boxes().size(), 1u);
    const platform::DialogScript::AskedBox& box = script.Boxes().front();
    const std::u16string path = text::FromUtf8((fs::current_path() / "Journal.db").string());
    EXPECT_NE(box.text.find(path), std::u16string::npos) << text::ToUtf8(box.text);
    EXPECT_NE(box.text.find(GetText(journal.reason)), std::u16string::npos) << text::ToUtf8(box.text);
    EXPECT_NE(box.text.find(GetText(text_id::kJournalLeftUnchanged)), std::u16string::npos);
    EXPECT_EQ(box.caption, GetText(text_id::kMainTitle));
    EXPECT_EQ(box.style, platform::MB_OK | platform::MB_ICONERROR);
    EXPECT_EQ(JournalEntries(), entriesBefore);
    if (isFile) {
        EXPECT_EQ(ReadFileBytes("Journal.db"), bytesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(EachWayAJournalCannotBeUsed, RefusedStartTest,
                         ::testing::ValuesIn(kUnusableJournals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RefusedStartLanguage, TheMessageSpeaksTheUsersLanguage) {
    TempWorkDir workDir;
    platform::RegistryLocation registry{workDir.Path() / "config"};
    platform::WriteRegistryValue(u"English", kMainSettingsKey, kLanguageValueName);
    platform::DialogScript script;
    WriteFileBytes("Journal.db", "not a journal");

    EXPECT_EQ(RunVelmor(), kExitStartRefused);

    ASSERT_EQ(script.Boxes().size(), 1u);
    const std::u16string& text = script.Boxes().front().text;
    EXPECT_EQ(text.rfind(u"Velmor cannot work with this journal:", 0), 0u) << text::ToUtf8(text);
    EXPECT_NE(text.find(u"The file is not a journal database, or it is damaged."), std::u16string::npos);
}
