// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lineage/pages/DialogWnd.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Static.h"

#include <cstdint>

// The page that adds a queen bee (with the colony and the mother picked in the dialog's tree, each
// taken when its box is ticked) or changes the one shown. The colony's box is ticked while a colony is
// picked, until the user ticks or clears it; a line under the mother says how she is picked.
class CQueenEditPage : public CDialogWnd {
public:
    enum class Mode { Add, Change };
    enum ControlId : int {
        kNameId = 1101,
        kDateId,
        kBreedId,
        kAliveId,
        kFertId,
        kDescriptionId,
        kTakeFamilyId,
        kTakeMotherId,
    };

    explicit CQueenEditPage(Mode mode) : CDialogWnd(Area::Right), m_mode(mode) {}

    bool Open(platform::Window& parent) override;
    void SetId(int id_queen_bee) override;
    void SetParam(TreePick pick) override;
    // A queen bee needs a name.
    bool CanApply() const override;
    bool Apply() override;

    int PickedFamily() const { return m_pickedFamily; }
    int PickedMother() const { return m_pickedMother; }

    platform::Edit& Name() { return m_name; }
    platform::DatePicker& Date() { return m_date; }
    platform::ComboBox& Breed() { return m_breed; }
    platform::CheckBox& Alive() { return m_alive; }
    platform::Edit& Fert() { return m_fert; }
    platform::Edit& Description() { return m_description; }
    platform::CheckBox& TakeFamily() { return m_takeFamily; }
    platform::CheckBox& TakeMother() { return m_takeMother; }

protected:
    void PaintPage(platform::Canvas& canvas, const platform::Rect& area) override;
    // A change of the name is passed on to the dialog, whose complete button follows CanApply; a click
    // on the colony's box leaves the box as the user set it.
    void OnCommand(int id, int code, platform::Window* from) override;

private:
    Mode m_mode;
    int m_pickedFamily = 0;
    int m_pickedMother = 0;
    bool m_familyBoxSet = false;
    // The queen bee's stored breed when the list does not offer it: the choice after the listed breeds.
    int m_unlistedBreed = 0;
    // The shown queen bee's date, written back unless the user picks another day.
    std::int64_t m_storedDate = 0;
    bool m_dateChanged = false;
    platform::Edit m_name;
    platform::DatePicker m_date;
    platform::ComboBox m_breed;
    platform::CheckBox m_alive;
    platform::Edit m_fert;
    platform::Edit m_description;
    platform::CheckBox m_takeFamily;
    platform::CheckBox m_takeMother;
};
