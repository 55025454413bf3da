// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CComboBoxItem;
class CEditItem;
class CEditorDrawer;
class CSectionItem;
class IWnd;

// The rows of the sample inspection form: a title and one row of every kind.
enum SampleRow : int {
    ROW_NUMBER = 2,
    ROW_REAL = 3,
    ROW_TEXT = 4,
    ROW_CHECK = 5,
    ROW_DATE = 6,
    ROW_LIST = 7,
    ROW_SECTION = 8,
};

struct SampleForm {
    CComboBoxItem* list = nullptr;
    CSectionItem* section = nullptr;
};

// Adds the sample rows to the form; the section's push button posts its command to target.
SampleForm BuildSampleForm(CEditorDrawer& form, IWnd* target);
// The editable row with the id.
CEditItem& SampleRowOf(const CEditorDrawer& form, SampleRow id);
