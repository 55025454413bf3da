// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/host/CellGridWindow.h"
#include "journal/command/YardRoundCommand.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Static.h"
#include "views/forms/NumberRange.h"
#include "views/journal/Navigation.h"
#include "views/right/ViewJournal.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The yard round of a point (the record id): one row per family and one column per inspection figure
// the inspection settings switch on, typed like a spreadsheet, each row starting from the family's
// latest inspection or empty (the inspection settings' round switch). Under it the hives of the family
// the cursor is on, with their figures, in a second grid of their own, so the family grid stays one
// row per family and the cursor runs straight down it; the date of the round sits beside. A family
// whose row or hives were typed in is touched; "Save the round" checks every touched figure against
// its range and stores the touched families' inspections in one command. A refused save keeps the
// grids as typed and names the family whose inspection could not be stored. Cancel stores nothing.
class CYardRoundView final : public CEmptyViewJournal {
public:
    static constexpr int kFamilyGridId = 0x3040;
    static constexpr int kHiveGridId = 0x3041;
    static constexpr int kDatePickerId = 0x3042;
    static constexpr int kSaveButton = 14090;
    static constexpr int kCancelButton = 14091;

    // The columns: the family's name, then the figures (ids of the grid's columns).
    enum Column : int {
        kNameColumn = 14100,
        kFrameColumn,
        kStrengthColumn,
        kQueenColumn,
        kWaxColumn,
        kAmbrosiaColumn,
        kEvacuationColumn,
        kDietingColumn,
        kDiseaseColumn,
        kNoteColumn,
        kHiveNameColumn = 14120,
        kHoneyColumn,
        kBroodColumn,
        kOpenBroodColumn,
        kSealedBroodColumn,
        kGoodsHoneyColumn,
    };
    static constexpr int kHiveFigures = 5;

    explicit CYardRoundView(NavigationState* state);
    ~CYardRoundView() override;

    void Activate() override { WriteState(VIEW_YARD_ROUND, false); }
    bool Accepts(int, int, int action) override { return action == NAV_YARD_ROUND; }

    CCellGridWindow& FamilyGrid() { return m_families; }
    CCellGridWindow& HiveGrid() { return m_hives; }
    platform::DatePicker& DatePicker() { return m_date; }
    // The inspections a save would store now, in the families' order.
    std::vector<RoundInspection> TouchedInspections() const;
    // Runs the save as the button does.
    void SaveRound();

protected:
    void OnCreate() override;
    void OnSize(int width, int height) override;
    void OnFocus(bool gained) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    struct Hive {
        int id_housing = 0;
        std::u16string name;
        std::array<std::u16string, kHiveFigures> figures;
    };
    struct Family {
        int id_family = 0;
        std::u16string name;
        std::vector<Hive> hives;
        InspectInfo base; // what the figures the settings hide store: the latest inspection's, or 0
        bool touched = false;
        bool prefilled = false;
    };

    void Load();
    void FillFamilies();
    void FillHives();
    // Takes a hive grid cell's new value into its family.
    void TakeHiveCell(int hiveRowId);
    // The first typed figure that does not fit, said with its family and column, the cursor put there.
    bool FiguresFit();
    void ShowRefusal(std::size_t touchedIndex);
    Family* FamilyOfRow(int rowId);

    std::vector<Family> m_rows; // row id n is m_rows[n - 1]
    int m_shownHivesOf = 0;     // the row whose hives the hive grid shows
    CCellGridWindow m_families;
    CCellGridWindow m_hives;
    platform::Static m_hivesLabel;
    platform::Static m_dateLabel;
    platform::DatePicker m_date;
};
