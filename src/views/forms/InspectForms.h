// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/InspectModel.h"
#include "views/forms/AddChangeView.h"

#include <optional>
#include <vector>

// What the add and change forms of an inspection share: the fixed rows 2 to 11 (date, frames,
// strength, queen, and the switched wax, bee bread, extracted honey, feeding, disease and note), the
// housings section (row 12, whose button adds a housing block), the inspections' user fields from row
// 13 and one block of rows per housing: a section n x 256 with the housing's name and a button that
// removes the block (after asking), then honey n x 256 + 1, brood + 2, open brood + 3, sealed brood +
// 4 and marketable honey + 5. The record view settings (event 8) and the housings (event 5) rebuild it.
class CAddChangeInspectView : public CAddChangeView {
public:
    enum Row : int {
        kDateRow = 2,
        kFrameRow = 3,
        kStrengthRow = 4,
        kQueenRow = 5,
        kWaxRow = 6,
        kAmbrosiaRow = 7,
        kEvacuationRow = 8,
        kDietingRow = 9,
        kDiseaseRow = 10,
        kNoteRow = 11,
        kHousingsRow = 12,
        kUserFieldRow = 13,
    };
    // Rows of the n-th housing block (n from 1): BlockRow(n, 0) is its section.
    static constexpr int kBlockStride = 256;
    enum BlockRow : int {
        kBlockHoney = 1,
        kBlockBrood,
        kBlockOpenBrood,
        kBlockSealedBrood,
        kBlockGoodsHoney
    };
    static constexpr int BlockRow(int n, int row) { return n * kBlockStride + row; }

    // The housing of a block: a stored housing, or (id 0) one named only in the inspection, or (id 0
    // with its types) a new housing that the save stores with the inspection.
    struct HousingBlock {
        int id_housing = 0;
        std::u16string name;
        std::optional<HousingInfo> created;
    };
    const std::vector<HousingBlock>& Blocks() const { return m_blocks; }

protected:
    CAddChangeInspectView(NavigationState* state, FormKind kind);

    void AddRows() override;
    Owned<ISetting> Switches() override;
    void OnSectionButton(int id) override;

    void SetBlocks(std::vector<HousingBlock> blocks) { m_blocks = std::move(blocks); }
    // The rows' inspection of the family, and the rows of its housing blocks.
    InspectInfo RowsAsInspect(int id_family) const;
    std::vector<InspectHousingInfo> RowsAsHousings() const;
    // The new housings of the blocks, by their place among the housing rows.
    std::vector<NewHousing> NewHousings() const;
    // Fills the values and the housing blocks from a stored inspection.
    void LoadInspect(int id_journal);

private:
    void AddBlock(int n, const HousingBlock& block);
    void AddHousingBlock();
    void RemoveBlock(int n);

    std::vector<HousingBlock> m_blocks;
};

// An inspection of the family that is the record id.
class CAddInspectView : public CAddChangeInspectView {
public:
    explicit CAddInspectView(NavigationState* state);

protected:
    CAddInspectView(NavigationState* state, FormKind kind);
    void LoadValues() override { SetBlocks({}); }
    ChangeResult Store() override;
    bool RecordExists() const override { return FamilyExists(RecordId()); }
};

// A new inspection of the family that is the record id, starting as a copy of its latest one: the
// figures, choices, user fields and hives with their figures, dated today, without its note; the caret
// waits in the first figure. Nothing is stored until Save.
class CRepeatInspectView final : public CAddInspectView {
public:
    explicit CRepeatInspectView(NavigationState* state);

protected:
    void LoadValues() override;
    int StartRow() const override { return kFrameRow; }
};

class CChangeInspectView final : public CAddChangeInspectView {
public:
    explicit CChangeInspectView(NavigationState* state);

protected:
    void LoadValues() override;
    ChangeResult Store() override;
    bool RecordExists() const override;
};
