// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleForm.h"

#include "grid/editor/ComboBoxItem.h"
#include "grid/editor/EditItem.h"
#include "grid/editor/EditorDrawer.h"
#include "grid/editor/HeaderItem.h"
#include "grid/editor/SectionItem.h"

#include <algorithm>
#include <iterator>

namespace {

// The position in this array fixes the key of a breed in the list, so inserting one in the middle
// renumbers those after it.
const char16_t* const kBreeds[] = {u"Carniolan",     u"Italian",    u"Caucasian",        u"Buckfast",
                                   u"Dark European", u"Carpathian", u"Ukrainian steppe", u"Far Eastern"};

} // namespace

// The items are handed over as unique_ptr, so the two pointers in the result own nothing and hold
// only as long as the form keeps those items.
SampleForm BuildSampleForm(CEditorDrawer& form, IWnd* target) {
    SampleForm sample;
    form.AddItem(std::make_unique<CHeaderItem>(u"Inspection of family 12"));
    form.AddItem(std::make_unique<CEditItem>(u"Frames of brood", ROW_NUMBER, EDIT_NUMBER, u"8"));
    form.AddItem(std::make_unique<CEditItem>(u"Honey, kg", ROW_REAL, EDIT_REAL, u"12.5"));
    form.AddItem(
        std::make_unique<CEditItem>(u"Note", ROW_TEXT, EDIT_TEXT, u"Calm colony, queen seen on frame 4"));
    form.AddItem(std::make_unique<CEditItem>(u"Queen marked", ROW_CHECK, EDIT_CHECKBOX, u"+"));
    form.AddItem(std::make_unique<CEditItem>(u"Date of inspection", ROW_DATE, EDIT_DATE, u"14.09.2024"));
    sample.list = form.AddItem(std::make_unique<CComboBoxItem>(u"Breed", ROW_LIST));
    // Keys count from 1 and the array from 0: key 1 is Carniolan, key 8 Far Eastern.
    for (int key = 1; key <= static_cast<int>(std::size(kBreeds)); ++key)
        sample.list->AddChoice(key, kBreeds[key - 1]);
    sample.list->AddFirstChoice(u"Unknown");
    sample.section = form.AddItem(std::make_unique<CSectionItem>(u"Housings", ROW_SECTION, target));
    sample.section->AttachButton(u"Add");
    return sample;
}

// The id must be in the form, since the search result is dereferenced without a check. A row that
// is not a CEditItem makes the cast throw std::bad_cast.
CEditItem& SampleRowOf(const CEditorDrawer& form, SampleRow id) {
    const auto& items = form.Items();
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const auto& row) { return row->Id() == id; });
    return dynamic_cast<CEditItem&>(**found);
}
