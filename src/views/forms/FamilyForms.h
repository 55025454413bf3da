// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "views/forms/AddChangeView.h"

// What the add and change forms of a family share: name (row 2), type (row 3, switch "check_type"),
// note (row 4, switch "check_note") and the families' user fields from row 6; the family view settings
// (event 7) rebuild them.
class CAddChangeFamilyView : public CAddChangeView {
public:
    static constexpr int kNameRow = 2;
    static constexpr int kTypeRow = 3;
    static constexpr int kNoteRow = 4;
    static constexpr int kUserFieldRow = 6;
    static constexpr int kFamilyTypes = text_id::kFamilyTypeCount;

protected:
    CAddChangeFamilyView(NavigationState* state, FormKind kind);

    void AddRows() override;
    Owned<ISetting> Switches() override;
    // The rows' family at the point.
    FamilyInfo RowsAsFamily(int id_point) const;
};

// Saving opens the add-inspection form for the new family.
class CAddFamilyView final : public CAddChangeFamilyView {
public:
    explicit CAddFamilyView(NavigationState* state);

protected:
    void LoadValues() override {}
    ChangeResult Store() override;
    bool RecordExists() const override { return PointExists(RecordId()); }
};

class CChangeFamilyView final : public CAddChangeFamilyView {
public:
    explicit CChangeFamilyView(NavigationState* state);

protected:
    void LoadValues() override;
    ChangeResult Store() override;
    bool RecordExists() const override { return FamilyExists(RecordId()); }
};
