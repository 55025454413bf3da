// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/QueenBeeForms.h"

#include "FormFixture.h"
#include "core/CaseFold.h"
#include "core/Date.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "visual/LanguageText.h"

#include <algorithm>

using Queen = CAddChangeQueenBeeView;

namespace {
constexpr int kAddQueenBeeCommand = 8; // the family's context menu entry

// Returns 0 when no queen bee has the name, so callers rule out 0 before they use the id. Should
// two share a name, the first in the container's order is returned.
int QueenNamed(const std::u16string& name) {
    const auto queens = GetQueenBeeModel()->GetQueenBees();
    const auto found = std::find_if(queens.begin(), queens.end(),
                                    [&](const auto& entry) { return entry.second.name == name; });
    return found == queens.end() ? 0 : found->first;
}
} // namespace

TEST_F(FormTest, AddQueenBeeStartsAliveWithBreedZeroFirstAndIsStoredForTheFamily) {
    SeedJournal();
    OpenJournal();
    ExpandPoint(1);
    // The menu is opened on family 2, and that is the number RecordId() gives on the add form: the
    // family the queen will belong to, since she has no id of her own before Save.
    ChooseFromTreeMenu({KIND_FAMILY, 2}, kAddQueenBeeCommand);
    ASSERT_NE(CurrentAs<CAddQueenBeeView>(), nullptr);
    EXPECT_EQ(TreeView().State().viewCode, 13);
    EXPECT_EQ(Form().RecordId(), 2);
    EXPECT_EQ(RowValue(Queen::kLivingRow), u"+");
    EXPECT_EQ(RowValue(Queen::kBreedRow), u"0");
    EXPECT_EQ(FocusedRowId(), Queen::kNameRow);

    platform::test::Type(u"Bella");
    platform::test::Key(platform::VK_TAB); // the calendar: a day on
    platform::test::Key(platform::VK_RIGHT);
    // The day is read back from the row rather than spelled out, so the stored date is compared
    // with what the form showed, whatever day the calendar began on.
    const std::u16string day = RowValue(Queen::kDateRow);
    platform::test::Key(platform::VK_TAB); // the breed list: the first after "not given"
    platform::test::Key(platform::VK_DOWN);
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"mated");
    // Two Tabs, because one stop lies between the mating text and the description; it is passed
    // without a key that would change it.
    platform::test::Key(platform::VK_TAB);
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"gentle");
    ClickFormButton(CFormWindow::kSaveButton);
    ExpectBrowsingView();

    const int id = QueenNamed(u"Bella");
    ASSERT_NE(id, 0);
    const QueenBeeInfo queen = GetQueenBeeModel()->GetQueenBee(id);
    EXPECT_FALSE(queen.is_dead);
    EXPECT_EQ(queen.id_family, 2);
    EXPECT_EQ(queen.fert, u"mated");
    EXPECT_EQ(queen.description, u"gentle");
    EXPECT_EQ(queen.date, ParseDate(day));
    // The breeds after the first go by their names, whatever their keys.
    int first = 1;
    // Finds the key whose case-folded caption sorts lowest, which is the entry one Down from the
    // top must have picked. Key 0 is left out because it is pinned first whatever its caption.
    // With equal captions the strict comparison keeps the lower key.
    for (int key = 2; key < Queen::kBreeds; ++key)
        if (FoldCase(LanguageText(text_id::kBreedBase + key)) <
            FoldCase(LanguageText(text_id::kBreedBase + first)))
            first = key;
    EXPECT_EQ(queen.breed, first);
}

TEST_F(FormTest, QueenBeeSavedUntickedIsDeadAndTheChangeFormShowsTheStoredValues) {
    SeedJournal();
    OpenJournal();
    ExpandPoint(1);
    ChooseFromTreeMenu({KIND_FAMILY, 1}, kAddQueenBeeCommand);
    platform::test::Type(u"Old Mary");
    // The row starts at "+", so one click unticks it. The row speaks of living while the store
    // keeps is_dead, so "-" must come back as true.
    ClickRow(Queen::kLivingRow);
    EXPECT_EQ(RowValue(Queen::kLivingRow), u"-");
    ClickFormButton(CFormWindow::kSaveButton);
    ExpectBrowsingView();
    const int id = QueenNamed(u"Old Mary");
    ASSERT_NE(id, 0);
    EXPECT_TRUE(GetQueenBeeModel()->GetQueenBee(id).is_dead);

    // The queen bee views ask for the change form as the journal window's navigation.
    const int seeded = QueenNamed(u"Queen A");
    // Here the message carries the queen's own id, where the add form was given a family's.
    Journal().SendMsg(UM_NAVIGATE, NAV_CHANGE_QUEEN_BEE, seeded);
    platform::test::Pump();
    ASSERT_NE(CurrentAs<CChangeQueenBeeView>(), nullptr);
    EXPECT_EQ(TreeView().State().viewCode, 14);
    EXPECT_EQ(Form().Form().ItemCaption(1), LanguageText(text_id::kChangeQueenBee));
    EXPECT_EQ(RowValue(Queen::kNameRow), u"Queen A");
    EXPECT_EQ(RowValue(Queen::kDateRow), u"20.04.2023");
    EXPECT_EQ(RowValue(Queen::kBreedRow), u"1");
    EXPECT_EQ(RowValue(Queen::kLivingRow), u"+");
    TypeInto(Queen::kDescriptionRow, u"calm");
    // The seeded queen is alive, so this click marks her dead. Breed, family and date are not
    // touched in the form and must survive the save unchanged.
    ClickRow(Queen::kLivingRow);
    ClickFormButton(CFormWindow::kSaveButton);
    ExpectBrowsingView();
    const QueenBeeInfo queen = GetQueenBeeModel()->GetQueenBee(seeded);
    EXPECT_TRUE(queen.is_dead);
    EXPECT_EQ(queen.description, u"calm");
    EXPECT_EQ(queen.breed, 1);
    EXPECT_EQ(queen.id_family, 1);
    EXPECT_EQ(queen.date, ParseDate(u"20.04.2023"));
}
