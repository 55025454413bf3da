// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JournalWindowFixture.h"
#include "views/forms/AddChangeView.h"

#include <string>

class CAddHousingDialog;

// The journal window with the forms plugged in, driven as a user drives it: clicks on the table's
// buttons and the form's rows, keys typed into the focused row, save and cancel clicked.
class FormTest : public JournalWindowTest {
protected:
    explicit FormTest(const std::u16string& language = {}) : JournalWindowTest(language) {}

    // The current right-hand view as a form; fails the test when it is none.
    CAddChangeView& Form();
    template <class View> View* CurrentAs() { return dynamic_cast<View*>(Current()); }

    // Opens the tree's context menu on the item and chooses the command.
    void ChooseFromTreeMenu(TreeItemKey key, int command);
    // Clicks a button of the current table's strip (add 12321, change 12323).
    void ClickTableButton(int id);
    // Clicks the table's row at an index.
    void ClickTableRow(int index);
    // Clicks the control half of the form's row, which focuses it.
    void ClickRow(int rowId);
    // Clicks save or cancel below the form.
    void ClickFormButton(int id);
    // Clicks the push button of a section row.
    void ClickSectionButton(int rowId);
    // Focuses the row by clicking it, then types the text into it.
    void TypeInto(int rowId, const std::u16string& text);
    // Waits until the browsing view has come back (or the test fails).
    void ExpectBrowsingView();

    // The value the row of the current form holds, as save reads it.
    std::u16string RowValue(int rowId) { return Form().Form().ItemValue(rowId); }
    int FocusedRowId();
};

// Drives the add-housing dialog of a script: picks the page by clicking its tab, types the name.
void ChooseHousingPage(CAddHousingDialog& dialog, int page);
void TypeHousingName(CAddHousingDialog& dialog, const std::u16string& name);
// Clicks OK and answers as the dialog then stands (IDOK when it ended itself).
int ClickHousingOk(CAddHousingDialog& dialog);
