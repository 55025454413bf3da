// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWindowFixture.h"
#include "core/Text.h"
#include "grid/host/EditorFormWindow.h"
#include "journal/history/JournalHistory.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/journal/Navigation.h"

namespace {
constexpr int kUndo = CJournalWin::kUndoCommand;
constexpr int kRedo = CJournalWin::kRedoCommand;

class UndoWindowTest : public JournalWindowTest {
protected:
    bool FamilyShown(int id_family) { return TreeView().Tree().FindItem({KIND_FAMILY, id_family}) != 0; }
    void CtrlKey(int key, unsigned more = 0) {
        platform::test::Key(key, 0, platform::MOD_CTRL | more);
        platform::test::Pump();
    }
    std::u16string Tooltip(int id) { return Journal().Toolbar().TooltipOf(id); }
};
} // namespace

// A family deleted from the tree comes back with its inspections by Ctrl+Z, goes again by Ctrl+Y and by
// Ctrl+Shift+Z; the toolbar's undo and redo are enabled while there is something to undo or redo and name it.
TEST_F(UndoWindowTest, CtrlZBringsBackADeletedFamilyAndTheToolbarNamesTheChange) {
    SeedJournal();
    OpenJournal();
    CJournalToolbar& toolbar = Journal().Toolbar();
    EXPECT_FALSE(toolbar.IsButtonEnabled(kUndo));
    EXPECT_FALSE(toolbar.IsButtonEnabled(kRedo));
    EXPECT_EQ(Tooltip(kUndo), u"Нечего отменять (изменения хранятся, только пока Velmor открыт)");

    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 2});
    const auto inspections = GetInspectModel()->GetInspectionsOfFamily(2);
    ASSERT_FALSE(inspections.empty());
    script.QueueAnswer(platform::IDYES);
    platform::test::Key(platform::VK_DELETE);
    platform::test::Pump();
    ASSERT_FALSE(FamilyShown(2));
    EXPECT_TRUE(toolbar.IsButtonEnabled(kUndo));
    EXPECT_FALSE(toolbar.IsButtonEnabled(kRedo));
    EXPECT_EQ(Tooltip(kUndo), u"Отменить: удаление семьи «Birch»");
    EXPECT_EQ(Tooltip(kRedo), u"Нечего повторять");
    SaveShot("undo-after-delete.png");

    CtrlKey('Z');
    EXPECT_TRUE(FamilyShown(2));
    EXPECT_EQ(GetPointFamilyModel()->GetFamily(2).name, u"Birch");
    EXPECT_EQ(GetInspectModel()->GetInspectionsOfFamily(2).size(), inspections.size());
    EXPECT_FALSE(toolbar.IsButtonEnabled(kUndo));
    EXPECT_TRUE(toolbar.IsButtonEnabled(kRedo));
    EXPECT_EQ(Tooltip(kRedo), u"Повторить: удаление семьи «Birch»");
    SaveShot("undo-after-ctrl-z.png");

    CtrlKey('Y');
    EXPECT_FALSE(FamilyShown(2));
    CtrlKey('Z');
    EXPECT_TRUE(FamilyShown(2));
    CtrlKey('Z', platform::MOD_SHIFT);
    EXPECT_FALSE(FamilyShown(2));

    // The toolbar's button does what Ctrl+Z does.
    const platform::Rect undo = toolbar.GetButtonRect(kUndo);
    ClickAt(toolbar, {(undo.left + undo.right) / 2, (undo.top + undo.bottom) / 2});
    platform::test::Pump();
    EXPECT_TRUE(FamilyShown(2));
    EXPECT_TRUE(script.Boxes().size() == 1u); // the delete question alone
}

// While a form has the keyboard, Ctrl+Z belongs to the typing: it never undoes the stored change behind it.
TEST_F(UndoWindowTest, CtrlZInAFormBeingTypedLeavesTheJournalAlone) {
    SeedJournal();
    OpenJournal();
    GetPointFamilyModel()->RenamePoint(1, u"Renamed");
    ASSERT_TRUE(GetJournalHistory()->CanUndo());
    Journal().SendMsg(UM_NAVIGATE, NAV_ADD_INSPECT, 1);
    platform::test::Pump();
    ASSERT_NE(dynamic_cast<CEditorFormWindow*>(platform::Window::FocusedWindow()), nullptr);
    platform::test::Type(u"12");
    CtrlKey('Z');
    EXPECT_EQ(GetPointFamilyModel()->GetPoint(1).name, u"Renamed");
    EXPECT_TRUE(GetJournalHistory()->CanUndo());
    SaveShot("undo-form-keeps-ctrl-z.png");
}
