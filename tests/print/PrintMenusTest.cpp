// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfTools.h"
#include "PrintFixture.h"
#include "ScreenshotPath.h"
#include "app/JournalPlugins.h"
#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"
#include "lineage/manager/QueenBeeManagerDialog.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/journal/Navigation.h"
#include "views/journal/NavigationWin.h"
#include "views/tables/ViewTable.h"

namespace fs = std::filesystem;

namespace {

// Drives the print and PDF menus of the journal window through simulated mouse input, as a user
// would. Each test opens the journal, queues the coming answers in the script (menu choice, file
// name, print answer) and only then clicks, because the click handles the menu and what follows
// from it before it returns. The test then checks what the script recorded and, for a PDF, often
// the text that PdfText reads back. The window runs in English, so titles are compared as literal
// texts.
class PrintMenus : public PrintTest {
protected:
    PrintMenus() : PrintTest(u"English") {}

    // Right-presses the table's first row, as the user does to open its menu.
    void RightClickFirstRow() {
        CGridWindow& grid = Table().GridWindow();
        // The band's height plus 10 puts the press below the headings and inside the first row.
        const int y = grid.Grid().Drawer().BandHeight() + 10;
        platform::test::RightDown(grid, {30, y});
        platform::test::RightUp(grid, {30, y});
        platform::test::Pump();
    }

    // Right-presses the tree item.
    void RightClickTreeItem(TreeItemKey key) {
        CNavigationWin& tree = TreeView().Tree();
        const platform::Rect item = tree.GetItemRect(tree.FindItem(key));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on without a click having been made.
        ASSERT_FALSE(item.IsEmpty());
        const platform::Point point{item.left + 10, (item.top + item.bottom) / 2};
        platform::test::RightDown(tree, point);
        platform::test::RightUp(tree, point);
        platform::test::Pump();
    }
};

} // namespace

TEST_F(PrintMenus, TheTablesMenuSavesTheTableShownAsPdf) {
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    // The name is given without an extension on purpose; the file is looked for under
    // "families.pdf" below.
    const fs::path file = fs::absolute("families");
    script.QueueMenuChoice(text_id::kSavePdfMenu);
    script.QueueFileAnswer(file);
    RightClickFirstRow();
    EXPECT_EQ(script.MenusShown(), 1);
    ASSERT_EQ(script.FileQuestions().size(), 1u);
    // The suggestion is the table's title with the colon, which Windows does not allow in file
    // names, turned into an underscore.
    EXPECT_EQ(script.FileQuestions().front().suggestion.filename(), "Colonies_ Linden Grove.pdf");
    // The extension the kind offers is added to a name typed without one.
    const fs::path pdf = fs::absolute("families.pdf");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Colonies: Linden Grove"), std::string::npos) << text;
    EXPECT_NE(text.find("Amber"), std::string::npos) << text;
    // The fixture moved this colony to point 3, so finding it here would mean that the table is
    // not limited to point 1.
    EXPECT_EQ(text.find("Медуница"), std::string::npos) << text;
    // The right press selected the row under it.
    ASSERT_NE(Table().GridWindow().SelectedRow(), nullptr);
}

TEST_F(PrintMenus, PrintingStartsOnThePrinterOfTheSettingsWithAPreviewOfEveryPage) {
    platform::WriteRegistryValue(u"Office Laser", kMainSettingsKey, kPrinterValueName);
    // 80 more colonies make the table too long for a single page, which the check for two or more
    // pages below relies on.
    AddFamilies(1, 80);
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    script.QueueMenuChoice(text_id::kPrintMenu);
    // Answers the print dialog with yes; the record's printed flag shows it afterwards.
    script.QueuePrintAnswer(true);
    RightClickFirstRow();
    ASSERT_EQ(script.Prints().size(), 1u);
    const auto& print = script.Prints().front();
    EXPECT_EQ(print.printer, u"Office Laser");
    EXPECT_EQ(print.title, u"Colonies: Linden Grove");
    EXPECT_TRUE(print.printed);
    ASSERT_GE(print.pages.size(), 2u);
    // The pages are also saved as pictures, numbered from 1, so that they can be looked at after
    // the run.
    for (std::size_t page = 0; page < print.pages.size(); ++page)
        EXPECT_TRUE(print.pages[page].SavePng(
            ScreenshotPath("preview-families-" + std::to_string(page + 1) + ".png")));
    // A4 at the preview's resolution, on its side for the table's many columns: 11.69 by 8.27 inches.
    EXPECT_NEAR(print.pages.front().Width(), 1169, 1);
    EXPECT_NEAR(print.pages.front().Height(), 827, 1);

    // Closed without printing: nothing goes to the printer.
    script.QueueMenuChoice(text_id::kPrintMenu);
    // No print answer is queued this time, which leaves the preview unprinted. The script records
    // it nevertheless, so there are two prints and the last one has printed unset.
    RightClickFirstRow();
    ASSERT_EQ(script.Prints().size(), 2u);
    EXPECT_FALSE(script.Prints().back().printed);
}

TEST_F(PrintMenus, TheToolbarPrintsTheTableShownAndRestsWhileNoneIs) {
    CJournalWin& journal = OpenJournal();
    CJournalToolbar& toolbar = journal.Toolbar();
    ClickTreeItem({KIND_POINT, 1});
    ASSERT_TRUE(toolbar.IsButtonEnabled(CJournalToolbar::kPrintTableCommand));
    const platform::Rect button = toolbar.GetButtonRect(CJournalToolbar::kPrintTableCommand);
    // Clicks the middle of the button, wherever the toolbar has placed it.
    ClickAt(toolbar, {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    ASSERT_EQ(script.Prints().size(), 1u);
    EXPECT_EQ(script.Prints().front().title, u"Colonies: Linden Grove");
    // A form shows no table to print.
    journal.SendMsg(UM_NAVIGATE, NAV_ADD_FAMILY, 1);
    platform::test::Pump();
    EXPECT_FALSE(toolbar.IsButtonEnabled(CJournalToolbar::kPrintTableCommand));
}

TEST_F(PrintMenus, TheTreeOffersAFamilysColonyCardAndAPointsYardSheet) {
    OpenJournal();
    // The colony's item lies under its point, so the point is opened before the item is pressed;
    // RightClickTreeItem needs an item with a visible rectangle.
    ExpandPoint(1);
    const fs::path card = fs::absolute("card.pdf");
    script.QueueMenuChoice(text_id::kColonyCardPdf);
    script.QueueFileAnswer(card);
    RightClickTreeItem({KIND_FAMILY, 1});
    ASSERT_TRUE(fs::exists(card));
    EXPECT_NE(PdfText(card).find("Colony card: Amber"), std::string::npos);

    // The second half uses the same window and prints instead of saving, so the file from the
    // first half cannot satisfy its checks.
    script.QueueMenuChoice(text_id::kPrintYardSheet);
    RightClickTreeItem({KIND_POINT, 1});
    ASSERT_EQ(script.Prints().size(), 1u);
    EXPECT_EQ(script.Prints().front().title, u"Yard sheet: Linden Grove");
    EXPECT_FALSE(script.Prints().front().pages.empty());
    // The yard sheet lies on its side.
    EXPECT_GT(script.Prints().front().pages.front().Width(), script.Prints().front().pages.front().Height());
}

TEST_F(PrintMenus, TheQueenBeeManagerPrintsThePedigreeOfTheQueenShown) {
    OpenJournal();
    const fs::path pdf = fs::absolute("pedigree.pdf");
    script.QueueMenuChoice(text_id::kPedigreePdf);
    script.QueueFileAnswer(pdf);
    // These steps run when the manager is shown, so they are queued before the call below opens
    // it. The click inside them uses up the menu choice and the file answer queued above. A window
    // of another type makes the cast throw.
    script.QueueDialog([](platform::Window& shown) {
        auto& manager = dynamic_cast<CQueenBeeManagerDialog&>(shown);
        platform::Button& pedigree = manager.ButtonOf(CQueenBeeManagerDialog::kPedigreeId);
        EXPECT_TRUE(pedigree.IsEnabled());
        platform::test::Click(pedigree, {5, 5});
        platform::test::Pump();
        return 0;
    });
    JournalToolbarDialogs().queenBeeManager(static_cast<platform::Window&>(Journal()), 0, 1);
    EXPECT_EQ(script.MenusShown(), 1);
    EXPECT_EQ(script.FileQuestions().size(), 1u);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Pedigree: Queen A"), std::string::npos) << text;
    // Olga is queen 6, the oldest of the line and five generations above queen 1, so her name
    // shows that the pedigree reaches its far end.
    EXPECT_NE(text.find("Olga"), std::string::npos) << text;
}

TEST_F(PrintMenus, APdfThatCannotBeWrittenIsSaidSoAndLeavesNoFile) {
    OpenJournal();
    ExpandPoint(1);
    // The folder does not exist, so the write has to fail whatever rights the test runs with.
    const fs::path pdf = fs::absolute("no-such-folder") / "card.pdf";
    script.QueueMenuChoice(text_id::kColonyCardPdf);
    script.QueueFileAnswer(pdf);
    RightClickTreeItem({KIND_FAMILY, 1});
    ASSERT_EQ(script.Boxes().size(), 1u);
    std::u16string expected = GetText(text_id::kPdfNotWritten);
    // The expected message is built from the language text with the path put in for %s, so the
    // test does not depend on the wording.
    text::ReplaceFirst(expected, u"%s", pdf.u16string());
    EXPECT_EQ(script.Boxes().front().text, expected);
    // Checking the folder covers the file too, and shows that the failed save did not create the
    // folder on its way.
    EXPECT_FALSE(fs::exists(pdf.parent_path()));
}
