// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/DeleteOperation.h"

#include <vector>

struct DeleteSetContent : InputRecord {
    int kind = 0; // DELETE_FAMILY or DELETE_INSPECTION
    std::vector<int> ids;
};

// Deletes many families or inspections with their own rows, leaving the file as CDeleteOperation run for
// each id in turn would, in a few statements over sets of ids: the rows of a point with thousands of
// families lie all over the file, and one statement per row took minutes. Runs inside the caller's
// transaction and opens none of its own.
class CDeleteSetOperation final : public TOperation<DeleteSetContent> {
public:
    void Delete(IDatabase& database) override;
};
