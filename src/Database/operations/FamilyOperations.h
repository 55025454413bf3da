// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"

struct FamilyContent : InputRecord {
    int id_family = 0; // out for an add
    std::u16string name;
    int id_point = 0; // not used by a change: a family stays at its stored point
    int type = 0;
    std::u16string note;
    int id_record = 0; // out
    UserFieldValues values;
    // Out of a change: whether the file holds the family; nothing is written when it does not.
    bool exists = false;
};

class CAddFamilyOperation final : public TOperation<FamilyContent> {
public:
    void Add(IDatabase& database);
};

// Name, type, note and user-field values of a family; a family not in the file is not written.
class CChangeFamilyOperation final : public TOperation<FamilyContent> {
public:
    void Update(IDatabase& database) override;
};
