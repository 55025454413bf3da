// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvReadBack.h"
#include "JournalWindowFixture.h"
#include "core/Date.h"
#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewInspect.h"
#include "views/tables/ViewTable.h"
#include "visual/LanguageText.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kExportCsvItem = 13312;

// The grid's captions and cells as the user sees them, in UTF-8, dates ISO as the export writes them.
std::vector<std::vector<std::string>> Shown(CGridWindow& grid) {
    const CTableDrawer& drawer = grid.Grid().Drawer();
    std::vector<std::vector<std::string>> rows(1);
    for (const auto& header : drawer.Headers())
        rows[0].push_back(text::ToUtf8(header->text));
    for (const auto& row : drawer.Rows()) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (const auto& header : drawer.Headers())
            cells.push_back(text::ToUtf8(drawer.CellText(*row, header->id)));
    }
    return rows;
}

// A right press on the grid's row at an index.
void RightClickRow(CGridWindow& grid, int index) {
    const platform::Point point{20, grid.Grid().Drawer().BandHeight() + 42 * index + 21};
    platform::test::RightDown(grid, point);
    platform::test::RightUp(grid, point);
    platform::test::Pump();
}

void ClickToolbarButton(CJournalWin& journal, int command) {
    const platform::Rect button = journal.Toolbar().GetButtonRect(command);
    platform::test::Click(journal.Toolbar(),
                          {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    platform::test::Pump();
}

} // namespace

// "Export to CSV…" from a table's menu saves exactly what the table shows, in its order; the grid of an
// inspection's hives has the menu too.
TEST_F(JournalWindowTest, TheTableMenuSavesTheTableShownAsCsv) {
    SeedJournal();
    Sql(u"UPDATE points SET note = 'by the river, \"north\"; 2 km\nfrom the road' WHERE id_point = 1");
    ReloadStores();
    OpenJournal();
    CViewTable& points = Table();
    script.QueueMenuChoice(kExportCsvItem);
    script.QueueFileAnswer(workDir.Path() / "apiaries.csv");
    RightClickRow(points.GridWindow(), 1);
    EXPECT_EQ(script.MenusShown(), 1);
    // The row under the pointer is the selected one, as with a left click.
    ASSERT_NE(points.GridWindow().SelectedRow(), nullptr);
    EXPECT_EQ(points.GridWindow().SelectedRow()->id, 70000);
    ASSERT_EQ(script.FileQuestions().size(), 1u);
    EXPECT_EQ(script.FileQuestions()[0].caption, LanguageText(text_id::kSaveTableCsv));
    EXPECT_EQ(script.FileQuestions()[0].suggestion.filename(), "points.csv");
    CsvReadBack back = ReadCsvBack(workDir.Path() / "apiaries.csv");
    ASSERT_TRUE(back.read);
    EXPECT_TRUE(back.byteOrderMark);
    EXPECT_EQ(back.rows, Shown(points.GridWindow()));
    EXPECT_EQ(back.rows[1][1], "by the river, \"north\"; 2 km\nfrom the road");

    // The menu key opens it too; dismissed, it asks nothing.
    script.QueueMenuChoice(0);
    platform::test::Key(platform::VK_APPS);
    platform::test::Pump();
    EXPECT_EQ(script.MenusShown(), 2);
    EXPECT_EQ(script.FileQuestions().size(), 1u);

    // The hives of the selected inspection, and the inspections with their dates as ISO 8601.
    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 1});
    auto* inspections = dynamic_cast<CViewInspect*>(Current());
    ASSERT_NE(inspections, nullptr);
    inspections->StartPicker().SetTime(ParseDate(u"01.05.2024"));
    inspections->EndPicker().SetTime(ParseDate(u"15.05.2024"));
    platform::test::Click(inspections->ApplyPeriodButton(), {10, 10});
    platform::test::Pump();
    script.QueueMenuChoice(kExportCsvItem);
    script.QueueFileAnswer(workDir.Path() / "inspections.csv");
    RightClickRow(inspections->GridWindow(), 1);
    back = ReadCsvBack(workDir.Path() / "inspections.csv");
    ASSERT_EQ(back.rows.size(), 3u);
    EXPECT_EQ(back.rows[1][0], "2024-05-01");
    EXPECT_EQ(back.rows[2][0], "2024-05-15");
    std::vector<std::vector<std::string>> shown = Shown(inspections->GridWindow());
    shown[1][0] = "2024-05-01";
    shown[2][0] = "2024-05-15";
    EXPECT_EQ(back.rows, shown);

    ASSERT_EQ(inspections->HousingGrid().Grid().Drawer().Rows().size(), 2u);
    script.QueueMenuChoice(kExportCsvItem);
    script.QueueFileAnswer(workDir.Path() / "hives.csv");
    RightClickRow(inspections->HousingGrid(), 0);
    EXPECT_EQ(script.FileQuestions().back().suggestion.filename(), "hives.csv");
    back = ReadCsvBack(workDir.Path() / "hives.csv");
    EXPECT_EQ(back.rows, Shown(inspections->HousingGrid()));
    SaveShot("table-export-hives.png");
}

// A file the table cannot be written to is said in a box; no file appears.
TEST_F(JournalWindowTest, ATableThatCannotBeSavedIsSaidInABox) {
    SeedJournal();
    OpenJournal();
    script.QueueMenuChoice(kExportCsvItem);
    script.QueueFileAnswer(workDir.Path() / "no-such-folder" / "points.csv");
    RightClickRow(Table().GridWindow(), 0);
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_NE(script.Boxes()[0].text.find(u"no-such-folder/points.csv"), std::u16string::npos);
    EXPECT_FALSE(fs::exists(workDir.Path() / "no-such-folder"));
}

// The toolbar's export writes every table of the journal into the folder picked and says where.
TEST_F(JournalWindowTest, TheToolbarExportsTheJournalIntoAFolder) {
    SeedJournal();
    CJournalWin& journal = OpenJournal();
    EXPECT_TRUE(journal.Toolbar().IsButtonEnabled(CJournalWin::kExportCsvCommand));
    EXPECT_EQ(journal.Toolbar().TooltipOf(CJournalWin::kExportCsvCommand),
              LanguageText(text_id::kExportJournalCsv));
    fs::create_directory(workDir.Path() / "export");
    script.QueueFileAnswer(workDir.Path() / "export");
    script.QueueAnswer(platform::IDOK);
    ClickToolbarButton(journal, CJournalWin::kExportCsvCommand);
    ASSERT_EQ(script.FileQuestions().size(), 1u);
    EXPECT_EQ(script.FileQuestions()[0].caption, LanguageText(text_id::kJournalCsvFolder));
    for (const char* name : {"points.csv", "families.csv", "inspections.csv", "queen-bees.csv"})
        EXPECT_TRUE(ReadCsvBack(workDir.Path() / "export" / name).read) << name;
    EXPECT_EQ(ReadCsvBack(workDir.Path() / "export" / "points.csv").rows.size(), 3u);
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_NE(script.Boxes()[0].text.find(text::FromUtf8((workDir.Path() / "export").string())),
              std::u16string::npos);

    // Cancelled, nothing happens; a folder that is gone is said.
    script.QueueFileAnswer(std::nullopt);
    ClickToolbarButton(journal, CJournalWin::kExportCsvCommand);
    EXPECT_EQ(script.Boxes().size(), 1u);
    script.QueueFileAnswer(workDir.Path() / "gone");
    ClickToolbarButton(journal, CJournalWin::kExportCsvCommand);
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_NE(script.Boxes()[1].text.find(u"gone"), std::u16string::npos);
    SaveShot("journal-toolbar-export.png");
}
