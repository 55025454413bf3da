// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"

#include "grid/editor/SectionItem.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"
#include "views/dialogs/AddHousingDialog.h"
#include "views/journal/JournalTreeView.h"
#include "views/right/ViewJournal.h"
#include "views/tables/ViewTable.h"

#include <algorithm>

namespace {
// The pointer is borrowed from the form's own list of rows, and null means that the form has no
// such row. Callers check it before use.
const CEditorItem* RowWithId(CAddChangeView& form, int rowId) {
    const auto& rows = form.Form().Items();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [rowId](const auto& row) { return row->Id() == rowId; });
    return found == rows.end() ? nullptr : found->get();
}
} // namespace

CAddChangeView& FormTest::Form() {
    auto* form = dynamic_cast<CAddChangeView*>(Current());
    EXPECT_NE(form, nullptr) << "no form is shown";
    return *form;
}

void FormTest::ChooseFromTreeMenu(TreeItemKey key, int command) {
    CNavigationWin& tree = TreeView().Tree();
    const platform::Rect item = tree.GetItemRect(tree.FindItem(key));
    // An item that has no visible place in the tree gives an empty rectangle, and there would be
    // nothing to click.
    ASSERT_FALSE(item.IsEmpty());
    const platform::Point at{item.left + 10, (item.top + item.bottom) / 2};
    // The choice is queued before the click, so that it is waiting when the menu opens.
    script.QueueMenuChoice(command);
    platform::test::RightDown(tree, at);
    platform::test::RightUp(tree, at);
    platform::test::Pump();
}

void FormTest::ClickTableButton(int id) {
    platform::Button* button = Table().Strip().Find(id);
    ASSERT_NE(button, nullptr);
    ClickAt(*button, {10, 10});
}

void FormTest::ClickTableRow(int index) {
    CViewTable& table = Table();
    CTableDrawer& drawer = table.GridWindow().Grid().Drawer();
    // Rows are 42 high and start below the band; 21 more reaches the middle of a row. Index 2 is
    // therefore clicked at 105 below the band.
    ClickAt(table.GridWindow(), {20, drawer.BandHeight() + 42 * index + 21});
}

void FormTest::ClickRow(int rowId) {
    platform::test::Pump(); // the rows stand where the last paint put them
    CAddChangeView& form = Form();
    const CEditorItem* row = RowWithId(form, rowId);
    ASSERT_NE(row, nullptr) << "no row " << rowId;
    ASSERT_FALSE(row->IsHidden()) << "row " << rowId << " is hidden";
    CFormWindow& window = form.FormWindow();
    // A row outside the visible part is scrolled into view first, as the wheel would.
    if (row->GetTop() < 0 || row->GetTop() + row->GetHeight() > window.VisibleArea().Height()) {
        // The pump repaints the form, so that GetTop below gives the place after scrolling rather
        // than the old one.
        window.FocusRow(rowId);
        platform::test::Pump();
    }
    // Three quarters across falls into the right half, where the control is. The click goes 6
    // below the top edge, so it also hits the first line of a tall row.
    const int x = row->GetWidth() * 3 / 4;
    ClickAt(window, {x, row->GetTop() + 6});
    // Stops here if the click went elsewhere, before a caller types into the wrong row.
    ASSERT_EQ(FocusedRowId(), rowId);
}

void FormTest::ClickFormButton(int id) {
    platform::Button* button = Form().FormWindow().Strip().Find(id);
    ASSERT_NE(button, nullptr);
    ClickAt(*button, {10, 10});
}

void FormTest::ClickSectionButton(int rowId) {
    platform::test::Pump();
    CAddChangeView& form = Form();
    const auto* section = dynamic_cast<const CSectionItem*>(RowWithId(form, rowId));
    ASSERT_NE(section, nullptr) << "no section " << rowId;
    // The button takes up the right end of the row, so half its width in from the edge is its
    // middle.
    const int x = section->GetWidth() - CSectionItem::kButtonWidth / 2;
    const int y = section->GetTop() + section->GetHeight() / 2;
    ClickAt(form.FormWindow(), {x, y});
    platform::test::Pump();
}

// On a text row that did not have the focus, the click selects the old text and the typing
// replaces it. On a row already focused, the text goes in at the caret instead.
void FormTest::TypeInto(int rowId, const std::u16string& text) {
    ClickRow(rowId);
    platform::test::Type(text);
    platform::test::Pump();
}

void FormTest::ExpectBrowsingView() {
    // Waits on the queue instead of looking once, since the view may change only after further
    // messages. A failure is noted but the test runs on.
    EXPECT_TRUE(platform::test::PumpUntil([this] { return dynamic_cast<CViewTable*>(Current()) != nullptr; }))
        << "the form did not return to a table";
}

int FormTest::FocusedRowId() {
    // 0 stands for no focused row, which is why it must not be used as the id of a row.
    const CEditorItem* focused = Form().Form().FocusedItem();
    return focused ? focused->Id() : 0;
}

void ChooseHousingPage(CAddHousingDialog& dialog, int page) {
    const platform::Rect tab = dialog.Tabs().GetItemRect(page);
    platform::test::Click(dialog.Tabs(), {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    platform::test::Pump();
}

void TypeHousingName(CAddHousingDialog& dialog, const std::u16string& name) {
    // The click gives the name field the focus; the keys typed next go to whatever window has it.
    platform::test::Click(dialog.NameEdit(), {5, 5});
    platform::test::Type(name);
    platform::test::Pump();
}

int ClickHousingOk(CAddHousingDialog& dialog) {
    platform::test::Click(dialog.OkButton(), {5, 5});
    platform::test::Pump();
    return platform::IDCANCEL; // used only when the click did not end the dialog
}
