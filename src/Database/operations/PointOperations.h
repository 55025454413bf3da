// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"

struct PointContent : InputRecord {
    int id_point = 0; // out for an add
    std::u16string name;
    std::u16string note;
    int id_record = 0; // out
    UserFieldValues values;
    // Out of a change: whether the file holds the point; nothing is written when it does not.
    bool exists = false;
};

// A new point with its user-field values; raises event 1.
class CAddPointOperation final : public TOperation<PointContent> {
public:
    void Add(IDatabase& database);
};

// Name, note and user-field values of a point; raises event 1. A point not in the file is not written.
class CChangePointOperation final : public TOperation<PointContent> {
public:
    void Update(IDatabase& database) override;
};
