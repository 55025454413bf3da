// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"

struct FieldValuesContent : InputRecord {
    int id_record = 0; // in and out
    int itable = 0;
    UserFieldValues values;
};

// Writes the user-field values of one point, family or inspection under its record number.
class CFieldValuesOperation final : public TOperation<FieldValuesContent> {
public:
    // Values of a new record: a fresh record number when there are values, else 0.
    void Add(IDatabase& database);
    // Updates the values the record has, inserts the others; values not in the map are kept.
    void Update(IDatabase& database) override;

private:
    int DeclaredType(IDatabase& database, const std::u16string& name) const;
    void InsertValue(IDatabase& database, const std::u16string& name, const std::u16string& value);
};
