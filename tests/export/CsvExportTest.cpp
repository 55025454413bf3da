// SPDX-License-Identifier: GPL-3.0-or-later
#include "../app/OrdinaryUser.h"
#include "CsvReadBack.h"
#include "TempWorkDir.h"
#include "core/Text.h"
#include "export/CsvFile.h"
#include "export/IsoDate.h"
#include "export/TableCsv.h"
#include "grid/table/TableDrawer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct HostileCell {
    const char* name;
    std::u16string shown; // the cell's text as the table shows it
    std::string read;     // what a spreadsheet reads back, UTF-8
};

std::vector<HostileCell> HostileCells() {
    std::u16string longNote;
    std::string longRead;
    for (int i = 0; i < 5000; ++i) {
        longNote += u"Улей \"" + text::FromInt(i) + u"\", рамки; мёд\n";
        longRead += "Улей \"" + std::to_string(i) + "\", рамки; мёд\n";
    }
    return {
        {"plain", u"Home apiary", "Home apiary"},
        {"empty", u"", ""},
        {"quotes", u"He said \"swarm!\"", "He said \"swarm!\""},
        {"a lone quote", u"\"", "\""},
        {"comma", u"brood, honey", "brood, honey"},
        {"semicolon", u"brood; honey", "brood; honey"},
        {"line feed", u"first line\nsecond line", "first line\nsecond line"},
        {"carriage return and line feed", u"a\r\nb", "a\r\nb"},
        {"spaces kept", u"  spaced  ", "  spaced  "},
        {"Cyrillic", u"Пасека «Липовая», ёлки", "Пасека «Липовая», ёлки"},
        {"a pair of surrogates", u"bee 🐝", "bee 🐝"},
        {"an unpaired high surrogate", std::u16string(u"x") + char16_t(0xD800) + u"y", "x\xEF\xBF\xBDy"},
        {"an unpaired low surrogate at the end", std::u16string(u"x") + char16_t(0xDC01), "x\xEF\xBF\xBD"},
        {"a formula-like text stays text", u"=1+2", "=1+2"},
        {"a very long note", longNote, longRead},
    };
}

// Writes what the writer makes of the cells, one row.
std::string Written(const std::function<void(CCsvWriter&)>& write) {
    std::string out;
    CCsvWriter writer([&out](std::string_view bytes) {
        out += bytes;
        return true;
    });
    write(writer);
    writer.Flush();
    return out;
}

} // namespace

// A table with hostile texts in every kind of column, saved and read back by Python's csv module: the
// same captions, the same cells in the same order, dates as ISO 8601, the file valid UTF-8 with a BOM.
TEST(TableCsv, ReadsBackAsExactlyTheCellsShown) {
    TempWorkDir dir;
    CTableDrawer table;
    table.AddColumn(u"Note, \"quoted\"; caption", 1, COLUMN_TEXT);
    table.AddColumn(u"Дата осмотра", 2, COLUMN_DATE);
    table.AddColumn(u"Frames", 3, COLUMN_INTEGER);
    table.LayoutColumns();
    const std::vector<HostileCell> cells = HostileCells();
    const std::u16string dates[] = {u"05.06.2024", u"01.05.2023 31.12.2024 ", u"", u"not a date 1.2.2024"};
    const std::string isoDates[] = {"2024-06-05", "2023-05-01 2024-12-31 ", "", "not a date 1.2.2024"};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto row = table.CreateRow(static_cast<int>(i + 1), 0);
        row->AddCell(*table.Headers()[0], cells[i].shown);
        row->AddCell(*table.Headers()[1], dates[i % 4]);
        row->AddCell(*table.Headers()[2], text::FromInt(static_cast<int>(i) - 3));
        table.AppendRow(std::move(row));
    }
    table.SortRows(3, true); // as the user sorted it: the file keeps the order shown

    ASSERT_TRUE(ExportTableCsv(table, "table.csv").done);
    const CsvReadBack back = ReadCsvBack("table.csv");
    ASSERT_TRUE(back.read);
    EXPECT_TRUE(back.byteOrderMark);
    ASSERT_EQ(back.rows.size(), cells.size() + 1);
    EXPECT_EQ(back.rows[0],
              (std::vector<std::string>{"Note, \"quoted\"; caption", "Дата осмотра", "Frames"}));
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const std::size_t i = cells.size() - 1 - r; // descending by the frames
        SCOPED_TRACE(cells[i].name);
        EXPECT_EQ(back.rows[r + 1], (std::vector<std::string>{cells[i].read, isoDates[i % 4],
                                                              std::to_string(static_cast<int>(i) - 3)}));
    }
}

TEST(CsvWriter, QuotesOnlyWhatNeedsItAndEndsRowsWithCarriageReturnLineFeed) {
    EXPECT_EQ(Written([](CCsvWriter& w) {
                  w.Cell("a");
                  w.Cell("b c");
                  w.Cell("");
                  w.EndRow();
                  w.Cell("x\"y");
                  w.Cell("1;2");
                  w.Cell("l1\nl2");
                  w.EndRow();
              }),
              "a,b c,\r\n\"x\"\"y\",\"1;2\",\"l1\nl2\"\r\n");
}

// Bytes that are no UTF-8 (a file written by another program may hold them) become U+FFFD each.
TEST(CsvWriter, ReplacesInvalidUtf8) {
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"valid two, three and four bytes", "ё€🐝", "ё€🐝"},
        {"a lone continuation byte", "a\x80z", "a" + r + "z"},
        {"an overlong slash", "\xC0\xAF", r + r},
        {"an encoded surrogate", "\xED\xA0\x80", r + r + r},
        {"a cut sequence at the end", "a\xE2\x82", "a" + r + r},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"0xFF", "\xFF", r},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written([&](CCsvWriter& w) { w.Cell(c.in); }), c.out);
    }
}

TEST(IsoDate, TurnsTheStoredAndShownDaysIntoIsoAndLeavesOtherTextsAlone) {
    EXPECT_EQ(IsoDate("07.03.2025 00:00:00"), "2025-03-07");
    EXPECT_EQ(IsoDate("2025-03-07"), "2025-03-07");
    EXPECT_EQ(IsoDate(""), "");
    EXPECT_EQ(IsoDate("7.3.2025"), "7.3.2025");
    EXPECT_EQ(IsoDates(u"07.03.2025 08.04.2026 "), u"2025-03-07 2026-04-08 ");
    EXPECT_EQ(IsoDates(u"107.03.20251"), u"107.03.20251");
}

// A file that cannot be made or finished leaves nothing under its final name, nor a temporary file.
TEST(CsvFile, AFailureLeavesNoFileBehind) {
    TempWorkDir dir;
    {
        CCsvFile file("missing-folder/table.csv");
        ASSERT_TRUE(file.OpenFailure());
        EXPECT_NE(file.OpenFailure()->failure.find(u"missing-folder/table.csv"), std::u16string::npos);
    }
    // The final name taken by a folder: the rename fails after the whole file was written.
    fs::create_directory("taken.csv");
    {
        CCsvFile file("taken.csv");
        ASSERT_FALSE(file.OpenFailure());
        file.Writer().Cell("cell");
        file.Writer().EndRow();
        const ExportResult result = file.Commit();
        EXPECT_FALSE(result.done);
        EXPECT_NE(result.failure.find(u"taken.csv"), std::u16string::npos);
    }
    EXPECT_TRUE(fs::is_directory("taken.csv"));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
    // A file that is there already is replaced only when the new one is whole.
    std::ofstream("old.csv") << "old";
    {
        CCsvFile file("old.csv");
        file.Writer().Cell("new");
        EXPECT_EQ(std::ifstream("old.csv").rdbuf()->sgetc(), 'o');
        ASSERT_TRUE(file.Commit().done);
    }
    const CsvReadBack back = ReadCsvBack("old.csv");
    ASSERT_TRUE(back.read);
    EXPECT_EQ(back.rows, (std::vector<std::vector<std::string>>{{"new"}}));
}

// A folder the user cannot write into: the reason names the file and the system's words.
TEST(CsvFile, AnUnwritableFolderIsSaidAndGetsNoFile) {
    TempWorkDir dir;
    fs::create_directory("out");
    fs::permissions("out", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    std::optional<ExportResult> failure;
    {
        const OrdinaryUser user;
        failure = CCsvFile("out/points.csv").OpenFailure();
    }
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->failure.find(u"out/points.csv"), std::u16string::npos)
        << text::ToUtf8(failure->failure);
    EXPECT_NE(failure->failure.find(text::FromUtf8(std::strerror(EACCES))), std::u16string::npos);
    EXPECT_TRUE(fs::is_empty("out"));
}
