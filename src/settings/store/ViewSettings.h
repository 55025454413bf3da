// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store/SettingsWithUserColumn.h"

// The column switches and user columns of the points table.
class CPointViewSettings final : public CSettingsWithUserColumn {
public:
    CPointViewSettings();

protected:
    int GetTableKind() const override { return 1; }
    UserListRect GetUserListRect() const override { return {10, 70, 260, 400}; }
};

// The column switches and user columns of the families table; the frame column goes with the bees,
// brood and wax columns.
class CFamilyViewSettings final : public CSettingsWithUserColumn {
public:
    CFamilyViewSettings();

    void SetValue(const std::u16string& name, const std::u16string& value) override;

protected:
    AttributeMap GetAttributes() override;
    int GetTableKind() const override { return 2; }
    UserListRect GetUserListRect() const override { return {10, 150, 260, 395}; }
};

// The column switches and user columns of the inspections table.
class CRecordViewSettings final : public CSettingsWithUserColumn {
public:
    CRecordViewSettings();

protected:
    int GetTableKind() const override { return 3; }
    UserListRect GetUserListRect() const override { return {10, 150, 260, 395}; }
};
