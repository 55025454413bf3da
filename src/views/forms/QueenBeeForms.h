// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/forms/AddChangeView.h"

// What the add and change forms of a queen bee share: name (row 2), emergence date (row 3), breed
// (row 4), mating status (row 5), the living box (row 6, "+" ticked) and description (row 7).
class CAddChangeQueenBeeView : public CAddChangeView {
public:
    static constexpr int kNameRow = 2;
    static constexpr int kDateRow = 3;
    static constexpr int kBreedRow = 4;
    static constexpr int kFertRow = 5;
    static constexpr int kLivingRow = 6;
    static constexpr int kDescriptionRow = 7;
    static constexpr int kBreeds = 34;

protected:
    CAddChangeQueenBeeView(NavigationState* state, FormKind kind);

    void AddRows() override;
    bool RowsSayDead() const;
};

// A new queen bee of the family (the record id) starts alive: the box is ticked.
class CAddQueenBeeView final : public CAddChangeQueenBeeView {
public:
    explicit CAddQueenBeeView(NavigationState* state);

protected:
    void LoadValues() override;
    ChangeResult Store() override;
    bool RecordExists() const override { return FamilyExists(RecordId()); }
};

class CChangeQueenBeeView final : public CAddChangeQueenBeeView {
public:
    explicit CChangeQueenBeeView(NavigationState* state);

protected:
    void LoadValues() override;
    ChangeResult Store() override;
    bool RecordExists() const override;
};
