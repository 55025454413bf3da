// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"

// What CDeleteOperation deletes.
enum DeleteKind : int { DELETE_POINT = 1, DELETE_FAMILY = 2, DELETE_INSPECTION = 3, DELETE_QUEEN_BEE = 4 };

struct DeleteContent : InputRecord {
    int kind = 0;
    int id = 0;
};

// Deletes one entity with its own rows: a point's or inspection's values, a family's honey
// extractions and values, an inspection's per-housing rows, a queen bee's mother links.
// Runs inside the caller's transaction and opens none of its own.
class CDeleteOperation final : public TOperation<DeleteContent> {
public:
    void Delete(IDatabase& database) override;
};
