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
};

class CAddFamilyOperation final : public TOperation<FamilyContent> {
public:
    void Add(IDatabase& database);
};

class CChangeFamilyOperation final : public TOperation<FamilyContent> {
public:
    void Update(IDatabase& database) override;
};
