// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/JournalCsv.h"

#include "CsvReadBack.h"
#include "Database/DatabaseManager.h"
#include "TempWorkDir.h"
#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Expected titles and list entries are looked up through GetText instead of being spelled out,
// then converted because the file is read back as UTF-8.
std::string Utf8Text(TextId id) {
    return text::ToUtf8(GetText(id));
}

// Runs a statement with texts bound to its ?s, on the file Velmor created.
void Sql(const std::string& sql, const std::vector<std::string>& texts = {}) {
    // Every call opens and closes its own connection. A failed ASSERT leaves only this function,
    // so the caller goes on to its next statement.
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open("Journal.db", &handle), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // No pointer for the rest of the text is passed, so only the first statement in it would be
    // run: each call must hold just one.
    ASSERT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    // SQLite counts parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it keep its own copy of
    // the text.
    for (std::size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(statement, static_cast<int>(i + 1), texts[i].c_str(), -1, SQLITE_TRANSIENT);
    // An INSERT returns no rows, so one step must finish it; a broken constraint would show here.
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sql;
    // The statement has to go first, because sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(statement);
    sqlite3_close(handle);
}

// These texts hold what a CSV field must quote or keep intact: commas, quotes, line breaks of both
// kinds, a semicolon and characters beyond ASCII. The inserts and the expected rows use the same
// constants.
constexpr char kHomeName[] = "Home, \"Lime\" apiary";
constexpr char kPointNote[] = "by the lime trees;\nnorth side";
constexpr char kColonyName[] = "Колония; №1";
constexpr char kInspectionNote[] = "Calm, \"good\" 🐝\r\nqueen seen";

// Two apiaries, a colony in each, two inspections (the first with two hives), a queen bee and her
// daughter, and a user field of every table, with hostile texts in the names and notes.
void WriteJournal() {
    // Bringing the manager up and down again leaves a journal with its tables in place, which the
    // inserts below then fill through their own connections.
    GetDatabaseManager()->Init();
    DestroyDatabaseManager();
    // The last value, id_record, ties a row to its user field values; the second apiary has none.
    Sql("INSERT INTO points(id_point, name, note, id_record) VALUES (1, ?, ?, 10), (2, 'Far', NULL, NULL)",
        {kHomeName, kPointNote});
    // Type 99 is deliberately outside the language's list of colony types.
    Sql("INSERT INTO families(id_family, name, id_point, type, note, id_record) VALUES (1, ?, 1, 2, '', 20), "
        "(2, 'B', 2, 99, NULL, NULL)",
        {kColonyName});
    // The number in front picks the table: 1 for apiaries, 2 for colonies, 3 for inspections. The
    // one at the end is the kind of value; 5 is a date, so its value is expected in ISO form.
    Sql("INSERT INTO user_fields VALUES (1, 'Altitude', 2), (2, 'Origin', 1), (3, 'Mites', 2), (3, 'Treated, "
        "on', 5)");
    // Records 10, 20 and 30 belong to the first apiary, the first colony and the first inspection.
    // The value under record 0 must not appear in any row.
    Sql("INSERT INTO field_values VALUES (10, 'Altitude', '250', 2), (20, 'Origin', 'Карпатка', 1), "
        "(30, 'Mites', '3', 2), (30, 'Treated, on', '02.05.2025', 5), (0, 'Altitude', 'nobody''s', 2)");
    Sql("INSERT INTO housings(id_housing, name, id_family, type_housing, type_frame, is_delete) VALUES "
        "(1, 'Hive 1', 1, 0, 0, 0), (2, 'Hive \"2\"', 1, 0, 0, 0)");
    // The second inspection has id_record 0 and no hives, so both its user fields and its hive
    // figures must come out empty.
    Sql("INSERT INTO journal(id_journal, id_family, date, frame, strength, is_queen_bee, wax, ambrosia, "
        "evacuation, "
        "dieting, disease, note, id_record) VALUES (1, 1, '01.05.2025 00:00:00', 8, 7, 1, 1, 0, 5, 0, 3, ?, "
        "30), "
        "(2, 2, '03.06.2025 00:00:00', 4, 3, 0, 0, 0, 0, 0, 0, NULL, 0)",
        {kInspectionNote});
    // Both rows belong to inspection 1, one for each hive. The fourth and fifth values change
    // places in the export: 4, 3 is read back as "3", "4", and 5, 6 as "6", "5".
    Sql("INSERT INTO inspect VALUES (1, 1, NULL, 4, 3, 1, 2, 0), (1, 2, NULL, 5, 6, 2, 3, 1)");
    // The mother is dead and has neither a colony nor a mother of her own; the daughter points to
    // her and lives in colony 1. Between them they cover filled and empty links.
    Sql("INSERT INTO queen_bee(id_queen_bee, name, description, id_family, id_parent_queen_bee, date, breed, "
        "fert, "
        "is_dead) VALUES (1, 'Mother', NULL, NULL, NULL, '01.06.2023 00:00:00', 1, 'mated', 1), "
        "(2, 'Daughter', 'calm, \"gentle\"', 1, 1, '15.06.2024 00:00:00', 2, NULL, 0)");
}

// The checks are EXPECT because the fatal kind cannot be used in a function that returns a value.
// After a failed read the caller still gets rows, perhaps none, so tests check the size before
// they index further rows.
Rows Read(const fs::path& file) {
    const CsvReadBack back = ReadCsvBack(file);
    EXPECT_TRUE(back.read) << file;
    EXPECT_TRUE(back.byteOrderMark) << file;
    return back.rows;
}

struct JournalCsv : testing::Test {
    // Members are constructed before this body runs, so the temporary directory is in place when
    // the journal and the output folder are created under relative names.
    JournalCsv() {
        WriteJournal();
        fs::create_directory("out");
    }
    TempWorkDir dir;
};

} // namespace

TEST_F(JournalCsv, WritesEveryTableWithTitlesTextsIsoDatesAndUserFields) {
    std::vector<fs::path> written;
    const ExportResult result = ExportJournalCsv("Journal.db", {}, "out", &written);
    // An empty scope stands for the whole journal.
    ASSERT_TRUE(result.done) << text::ToUtf8(result.failure);
    EXPECT_EQ(written, (std::vector<fs::path>{"out/points.csv", "out/families.csv", "out/inspections.csv",
                                              "out/queen-bees.csv"}));
    using namespace text_id;
    const std::string no = Utf8Text(kNumberColumn), apiary = Utf8Text(kColumnBase),
                      note = Utf8Text(kColumnBase + 1), colony = Utf8Text(kColumnBase + 2);
    // The user field comes after the table's own columns, titled with its name, and stays empty
    // for an apiary without a value.
    EXPECT_EQ(
        Read("out/points.csv"),
        (Rows{{no, apiary, note, "Altitude"}, {"1", kHomeName, kPointNote, "250"}, {"2", "Far", "", ""}}));
    // A colony type the language's list does not know stays its number.
    EXPECT_EQ(Read("out/families.csv"),
              (Rows{{no, apiary, colony, Utf8Text(kColumnBase + 3), note, "Origin"},
                    {"1", kHomeName, kColonyName, Utf8Text(kFamilyTypeBase + 2), "", "Карпатка"},
                    {"2", "Far", "B", "99", "", ""}}));
    const Rows inspections = Read("out/inspections.csv");
    // Titles, two rows for the inspection with two hives and one for the inspection without.
    ASSERT_EQ(inspections.size(), 4u);
    // The user fields stand between the inspection's own columns and the six of the hive, which
    // makes 21 columns in all.
    const std::vector<std::string> titles = {no,
                                             apiary,
                                             colony,
                                             Utf8Text(kColumnBase + 12),
                                             Utf8Text(kColumnBase + 4),
                                             Utf8Text(kColumnBase + 5),
                                             Utf8Text(kColumnBase + 10),
                                             Utf8Text(kColumnBase + 8),
                                             Utf8Text(kColumnBase + 13),
                                             Utf8Text(kColumnBase + 14),
                                             Utf8Text(kColumnBase + 15),
                                             Utf8Text(kColumnBase + 16),
                                             note,
                                             "Mites",
                                             "Treated, on",
                                             Utf8Text(kColumnBase + 17),
                                             Utf8Text(kColumnBase + 7),
                                             Utf8Text(kColumnBase + 6),
                                             Utf8Text(kColumnBase + 18),
                                             Utf8Text(kColumnBase + 19),
                                             Utf8Text(kColumnBase + 20)};
    EXPECT_EQ(inspections[0], titles);
    // The 15 columns that describe the inspection itself. They are repeated in the row of each of
    // its hives.
    const std::vector<std::string> first = {"1",
                                            kHomeName,
                                            kColonyName,
                                            "2025-05-01",
                                            "8",
                                            "7",
                                            Utf8Text(kQueenFlagBase + 1),
                                            "1",
                                            "0",
                                            "5",
                                            "0",
                                            Utf8Text(kDiseaseBase + 3),
                                            kInspectionNote,
                                            "3",
                                            "2025-05-02"};
    // Builds a whole expected row by adding one hive's six figures to a copy of the shared
    // columns.
    auto hive = [&first](std::vector<std::string> figures) {
        std::vector<std::string> row = first;
        row.insert(row.end(), figures.begin(), figures.end());
        return row;
    };
    EXPECT_EQ(inspections[1], hive({"Hive 1", "3", "4", "1", "2", "0"}));
    EXPECT_EQ(inspections[2], hive({"Hive \"2\"", "6", "5", "2", "3", "1"}));
    // An inspection without hives is one row with empty hive figures; record 0 holds no values.
    EXPECT_EQ(inspections[3], (std::vector<std::string>{"2",
                                                        "Far",
                                                        "B",
                                                        "2025-06-03",
                                                        "4",
                                                        "3",
                                                        Utf8Text(kQueenFlagBase),
                                                        "0",
                                                        "0",
                                                        "0",
                                                        "0",
                                                        Utf8Text(kDiseaseBase),
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        ""}));
    const Rows queens = Read("out/queen-bees.csv");
    ASSERT_EQ(queens.size(), 3u);
    // Column 7 is the mother's number and column 8 her name, as the daughter's row below shows
    // with "1" and "Mother".
    EXPECT_EQ(queens[0][7], Utf8Text(kMotherNumberColumn));
    // The entry at offset 8 is the text for a dead queen, the one at 7 for a living one. The five
    // empty cells are the description, the mother's number and name, the apiary and the colony.
    EXPECT_EQ(queens[1],
              (std::vector<std::string>{"1", "Mother", "2023-06-01", Utf8Text(kBreedBase + 1), "mated",
                                        Utf8Text(kQueenBeeTextBase + 8), "", "", "", "", ""}));
    EXPECT_EQ(queens[2], (std::vector<std::string>{"2", "Daughter", "2024-06-15", Utf8Text(kBreedBase + 2),
                                                   "", Utf8Text(kQueenBeeTextBase + 7), "calm, \"gentle\"",
                                                   "1", "Mother", kHomeName, kColonyName}));
}

// A colony's export holds its apiary, itself, its inspections and its queen bees; a file gets the one
// table the scope names.
TEST_F(JournalCsv, AScopeWritesWhatBelongsToItsApiaryOrColony) {
    // The sizes below count the title row, so 2 means a single record. Colony 2 lies in apiary 2,
    // which is why "Far" is the one apiary written.
    ASSERT_TRUE(ExportJournalCsv("Journal.db", {ExportScope::Of::Family, 2}, "out").done);
    const Rows points = Read("out/points.csv");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1][1], "Far");
    EXPECT_EQ(Read("out/families.csv").size(), 2u);
    EXPECT_EQ(Read("out/inspections.csv").size(), 2u);
    // Colony 2 has no queen bee, yet the file is written with its titles.
    EXPECT_EQ(Read("out/queen-bees.csv").size(), 1u);

    // The scope also picks the table: an apiary gives its colonies, a colony its inspections, and
    // an empty scope the list of apiaries.
    ASSERT_TRUE(ExportScopeTableCsv("Journal.db", {ExportScope::Of::Point, 1}, "colonies.csv").done);
    const Rows colonies = Read("colonies.csv");
    ASSERT_EQ(colonies.size(), 2u);
    EXPECT_EQ(colonies[1][2], kColonyName);
    ASSERT_TRUE(ExportScopeTableCsv("Journal.db", {ExportScope::Of::Family, 1}, "inspections.csv").done);
    // Colony 1 has one inspection, but its two hives make two rows below the titles.
    EXPECT_EQ(Read("inspections.csv").size(), 3u);
    ASSERT_TRUE(ExportScopeTableCsv("Journal.db", {}, "apiaries.csv").done);
    EXPECT_EQ(Read("apiaries.csv").size(), 3u);
}

// Each refusal says what is wrong in plain words, and writes no file.
TEST_F(JournalCsv, RefusesABadJournalNumberOrFolderPlainly) {
    // This file exists but is no database, so it must be refused for its content and not as
    // missing. The last check of the test sees that it still begins as written here.
    std::ofstream("notes.txt") << "not a journal, just notes\n";
    fs::create_directory("folder.db");
    const struct {
        const char* name;
        fs::path journal;
        ExportScope scope;
        fs::path folder;
        TextId reason;
    } cases[] = {
        {"a missing journal", "Missing.db", {}, "out", text_id::kNoJournal},
        {"a folder for a journal", "folder.db", {}, "out", text_id::kNoJournal},
        {"a text file", "notes.txt", {}, "out", text_id::kNotAJournal},
        {"an unknown apiary", "Journal.db", {ExportScope::Of::Point, 3}, "out", text_id::kNoSuchPoint},
        {"an unknown colony", "Journal.db", {ExportScope::Of::Family, -1}, "out", text_id::kNoSuchFamily},
        {"a missing folder", "Journal.db", {}, "nowhere", text_id::kNoSuchFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportResult result = ExportJournalCsv(c.journal, c.scope, c.folder);
        EXPECT_FALSE(result.done);
        std::u16string start = GetText(c.reason);
        // The reason may hold a %s that the message fills in, so only the part before it is
        // compared. Without a %s, find gives npos and the whole text is kept.
        start = start.substr(0, start.find(u"%s"));
        EXPECT_NE(result.failure.find(start), std::u16string::npos) << text::ToUtf8(result.failure);
        // The folder is shared by all the cases, so it is checked after each one, including the
        // case that names another folder.
        EXPECT_TRUE(fs::is_empty("out"));
    }
    EXPECT_EQ(std::ifstream("notes.txt").rdbuf()->sgetc(), 'n');
}
