// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "grid/editor/ComboBoxItem.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "views/forms/FamilyForms.h"
#include "views/forms/FormTexts.h"
#include "views/forms/InspectForms.h"
#include "views/forms/QueenBeeForms.h"
#include "views/journal/JournalWin.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {
// Checks, form by form, that a list row can hold a value its list does not offer. ListRow finds a
// row by its id and gives null when there is none or when it is no list. Each case writes an odd
// value to the file and opens the change form twice: the first save changes another row and must
// keep the value, the second picks a listed choice and must store that. The cases share one open
// journal, so each reloads the stores after its update.
const CComboBoxItem* ListRow(CAddChangeView& form, int rowId) {
    const auto& rows = form.Form().Items();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [rowId](const auto& row) { return row->Id() == rowId; });
    return found == rows.end() ? nullptr : dynamic_cast<const CComboBoxItem*>(found->get());
}
} // namespace

// A list row whose stored value is none of its choices (a journal of another program, say) shows that
// value as a choice of its own and keeps it when the user saves a change of another row; the user may
// still pick a listed choice instead.
TEST_F(FormTest, AListRowKeepsAStoredValueItsListDoesNotOffer) {
    using Inspect = CAddChangeInspectView;
    using Queen = CAddChangeQueenBeeView;
    // One list row to try: sql stores the odd value, action and id open the form that shows it,
    // and stored reads the field back from the stores. otherRow is a row whose edit gives the save
    // something to change.
    struct Case {
        const char* what;
        const char16_t* sql;
        int value;
        int action;
        int id;
        int listRow;
        int otherRow;
        // A function and not a value, because it has to be read again after each of the two saves.
        std::function<int()> stored;
    };
    // No value here is a key of its list. The disease case uses a negative number, so such a value
    // need not lie beyond the list's end.
    const Case cases[] = {
        {"colony-type", u"UPDATE families SET type = 20 WHERE id_family = 1", 20, NAV_CHANGE_FAMILY, 1,
         CAddChangeFamilyView::kTypeRow, CAddChangeFamilyView::kNoteRow,
         [] { return GetPointFamilyModel()->GetFamily(1).type; }},
        {"queen-flag", u"UPDATE journal SET is_queen_bee = 7 WHERE id_journal = 1", 7, NAV_CHANGE_INSPECT, 1,
         Inspect::kQueenRow, Inspect::kFrameRow,
         [] { return GetInspectModel()->GetInspect(1).is_queen_bee; }},
        {"disease", u"UPDATE journal SET disease = -3 WHERE id_journal = 1", -3, NAV_CHANGE_INSPECT, 1,
         Inspect::kDiseaseRow, Inspect::kFrameRow, [] { return GetInspectModel()->GetInspect(1).disease; }},
        {"breed", u"UPDATE queen_bee SET breed = 40 WHERE id_queen_bee = 1", 40, NAV_CHANGE_QUEEN_BEE, 1,
         Queen::kBreedRow, Queen::kFertRow, [] { return GetQueenBeeModel()->GetQueenBee(1).breed; }},
    };
    // The type and disease rows depend on these settings. They are switched on before the journal
    // opens, so that the rows can take the focus and the arrow key.
    platform::WriteRegistryValue(u"checked", kFamilyViewSettingsKey, u"check_type");
    platform::WriteRegistryValue(u"checked", kRecordViewSettingsKey, u"check_diseases");
    SeedJournal();
    OpenJournal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sql(c.sql);
        ReloadStores();
        Journal().SendMsg(UM_NAVIGATE, c.action, c.id);
        platform::test::Pump();
        const CComboBoxItem* list = ListRow(Form(), c.listRow);
        ASSERT_NE(list, nullptr);
        // The row's value is the stored number itself, while the text the user sees for it comes
        // from UnlistedChoiceText.
        EXPECT_EQ(RowValue(c.listRow), text::FromInt(c.value));
        const auto& choices = list->List().Choices();
        EXPECT_EQ(choices.at(static_cast<std::size_t>(list->List().Selected())).text,
                  UnlistedChoiceText(c.value));
        Form().FormWindow().FocusRow(c.listRow);
        SaveShot(std::string("form-unlisted-") + c.what + ".png");
        // The edit is made elsewhere on purpose: saving it writes the whole record, and the list's
        // value must go through unchanged.
        TypeInto(c.otherRow, u"1");
        ClickFormButton(CFormWindow::kSaveButton);
        ExpectBrowsingView();
        EXPECT_EQ(c.stored(), c.value);

        // The choice before it is a listed one: picked, it is stored.
        Journal().SendMsg(UM_NAVIGATE, c.action, c.id);
        platform::test::Pump();
        // Focus is first put on another row, so that the list row is entered afresh before the
        // arrow key.
        ClickRow(c.otherRow);
        Form().FormWindow().FocusRow(c.listRow);
        platform::test::Key(platform::VK_UP);
        platform::test::Pump();
        const std::u16string picked = RowValue(c.listRow);
        // Without this check, an arrow key that did nothing would let the last comparison pass on
        // the old value.
        EXPECT_NE(picked, text::FromInt(c.value));
        ClickFormButton(CFormWindow::kSaveButton);
        ExpectBrowsingView();
        EXPECT_EQ(text::FromInt(c.stored()), picked);
    }
}
