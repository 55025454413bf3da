// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/PointFamilyModel.h"
#include "views/forms/AddChangeView.h"

// What the add and change forms of a point share: name (row 2), note (row 3, switch "check_note") and
// the points' user fields from row 5; the point view settings (event 6) rebuild them.
class CAddChangePointView : public CAddChangeView {
public:
    static constexpr int kNameRow = 2;
    static constexpr int kNoteRow = 3;
    static constexpr int kUserFieldRow = 5;

protected:
    CAddChangePointView(NavigationState* state, FormKind kind);

    void AddRows() override;
    Owned<ISetting> Switches() override;
    PointInfo RowsAsPoint() const;
};

class CAddPointView final : public CAddChangePointView {
public:
    explicit CAddPointView(NavigationState* state);

protected:
    void LoadValues() override {}
    ChangeResult Store() override;
};

class CChangePointView final : public CAddChangePointView {
public:
    explicit CChangePointView(NavigationState* state);

protected:
    void LoadValues() override;
    ChangeResult Store() override;
    bool RecordExists() const override { return PointExists(RecordId()); }
};
