// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/EditorDrawer.h"

#include "EditorTestSupport.h"
#include "grid/editor/ComboBoxItem.h"
#include "grid/editor/EditItem.h"
#include "grid/editor/HeaderItem.h"
#include "grid/editor/SectionItem.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Title, a text row (2), a hidden number row (3), a section without button (4), a check box (5) and
// a section with a button (6).
struct FormFixture {
    // The order matters: the row is hidden before the layout so that it takes no height, and the
    // tops are set afterwards, because they add up the laid out heights.
    FormFixture() {
        form.AddItem(std::make_unique<CHeaderItem>(u"Family"));
        // AddItem takes over the row and hands back a plain pointer to it. The fixture's pointers
        // are therefore borrowed and end with ClearItems.
        text = form.AddItem(std::make_unique<CEditItem>(u"Name", 2, EDIT_TEXT, u"Linden"));
        hidden = form.AddItem(std::make_unique<CEditItem>(u"Frames", 3, EDIT_NUMBER, u"10"));
        form.AddItem(std::make_unique<CSectionItem>(u"Notes", 4, nullptr));
        check = form.AddItem(std::make_unique<CEditItem>(u"Wintered", 5, EDIT_CHECKBOX, u"+"));
        section = form.AddItem(std::make_unique<CSectionItem>(u"Housings", 6, nullptr));
        section->AttachButton(u"Add");
        hidden->SetHidden(true);
        form.LayoutItems(400);
        // Stacks the rows from 0 downwards, which gives FocusAt positions to compare its point
        // with.
        int y = 0;
        for (const auto& row : form.Items()) {
            row->SetTop(y);
            y += row->GetHeight();
        }
    }
    bool Tab(int modifiers = 0) { return form.HandleKey(VK_TAB, modifiers, u'\t'); }

    CEditorDrawer form;
    CEditItem* text;
    CEditItem* hidden;
    CEditItem* check;
    CSectionItem* section;
};

} // namespace

TEST(EditorDrawer, AHiddenRowTakesNoPlaceButKeepsItsValue) {
    FormFixture f;
    EXPECT_EQ(f.hidden->GetHeight(), 0);
    int sum = 0;
    for (const auto& row : f.form.Items())
        sum += row->GetHeight();
    EXPECT_EQ(f.form.TotalHeight(), sum);
    EXPECT_EQ(f.form.ItemValue(3), u"10");
    f.hidden->SetHidden(false);
    // Showing the row again restores its height without another call to LayoutItems.
    EXPECT_GT(f.hidden->GetHeight(), 0);
}

TEST(EditorDrawer, ValuesAndCaptionsComeFromTheLastRowWithTheId) {
    FormFixture f;
    // A second row with id 2 is allowed; the later one answers for both value and caption.
    f.form.AddItem(std::make_unique<CEditItem>(u"Second name", 2, EDIT_TEXT, u"Acacia"));
    EXPECT_EQ(f.form.ItemValue(2), u"Acacia");
    EXPECT_EQ(f.form.ItemCaption(2), u"Second name");
    EXPECT_EQ(f.form.ItemValue(5), u"+");
    // An id that no row has gives empty text rather than a failure.
    EXPECT_EQ(f.form.ItemValue(99), u"");
    EXPECT_EQ(f.form.ItemCaption(99), u"");
    auto* list = f.form.AddItem(std::make_unique<CComboBoxItem>(u"Breed", 7));
    list->AddChoice(4, u"Buckfast");
    list->AddFirstChoice(u"Unknown");
    // A list's value is the number of the chosen entry, not its text. The first choice counts as 0
    // and is selected at the start.
    EXPECT_EQ(f.form.ItemValue(7), u"0");
    // SelectChoice takes the entry's number, 4 here, not its position in the list.
    list->SelectChoice(4);
    EXPECT_EQ(f.form.ItemValue(7), u"4");
}

TEST(EditorDrawer, TabVisitsVisibleFocusableRowsAndLeavesTheFormAfterTheLast) {
    FormFixture f;
    EXPECT_EQ(f.form.FocusedItem(), nullptr);
    // The title, the hidden row and the section without a button are passed over. The null is the
    // step after the last row: Tab is still handled there but leaves no row focused, and the next
    // Tab starts again at the top.
    const CEditorItem* expected[] = {f.text, f.check, f.section, nullptr, f.text};
    for (const CEditorItem* row : expected) {
        EXPECT_TRUE(f.Tab());
        EXPECT_EQ(f.form.FocusedItem(), row);
    }
    // Focus has come round to the text row, so its control is active and the check box has been
    // switched off.
    EXPECT_TRUE(f.text->Control().IsActive());
    EXPECT_FALSE(f.check->Control().IsActive());
}

TEST(EditorDrawer, CtrlTabGoesBackwardsAndSkipsHiddenRowsToo) {
    FormFixture f;
    // With no row focused, going backwards starts at the last row.
    const CEditorItem* expected[] = {f.section, f.check, f.text, nullptr, f.section};
    for (const CEditorItem* row : expected) {
        EXPECT_TRUE(f.Tab(MOD_CTRL));
        EXPECT_EQ(f.form.FocusedItem(), row);
    }
}

TEST(EditorDrawer, KeysOtherThanTabThatNoRowTakesAreDropped) {
    FormFixture f;
    // No row has the focus yet, so there is none to offer the key to.
    EXPECT_FALSE(f.form.HandleKey(VK_DOWN, 0));
    f.Tab();
    f.Tab(); // the check box
    // A refused key leaves the focus where it was.
    EXPECT_FALSE(f.form.HandleKey(VK_ESCAPE, 0, 27));
    EXPECT_EQ(f.form.FocusedItem(), f.check);
    // Space toggles the check box, whose value turns from "+" to "-".
    EXPECT_TRUE(f.form.HandleKey(VK_SPACE, 0, u' '));
    EXPECT_EQ(f.form.ItemValue(5), u"-");
}

TEST(EditorDrawer, FocusAtFocusesTheRowUnderThePointOnly) {
    FormFixture f;
    f.form.FocusAt(f.text->GetTop() + 2);
    EXPECT_EQ(f.form.FocusedItem(), f.text);
    f.form.FocusAt(f.text->GetTop()); // the border line between rows
    EXPECT_EQ(f.form.FocusedItem(), f.text);
    // A point below the last row leaves the focus alone instead of clearing it.
    f.form.FocusAt(f.form.TotalHeight() + 50);
    EXPECT_EQ(f.form.FocusedItem(), f.text);
    f.form.FocusAt(f.check->GetTop() + 2);
    EXPECT_EQ(f.form.FocusedItem(), f.check);
    EXPECT_FALSE(f.text->Control().IsActive());
    f.form.FocusAt(5); // the title cannot take the focus but the point is on it
    EXPECT_EQ(f.form.FocusedItem(), f.form.Items().front().get());
}

TEST(EditorDrawer, ClearingDestroysTheRowsAndTheFocus) {
    FormFixture f;
    f.Tab();
    // Destroys the rows, so from here on the fixture's row pointers must not be used, only the
    // form itself.
    f.form.ClearItems();
    EXPECT_EQ(f.form.FocusedItem(), nullptr);
    EXPECT_TRUE(f.form.Items().empty());
    // Tab counts as handled even when the form is empty.
    EXPECT_TRUE(f.Tab());
    EXPECT_EQ(f.form.FocusedItem(), nullptr);
}
