// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"

// What CRenameOperation renames.
enum RenameKind : int { RENAME_POINT = 1, RENAME_FAMILY = 2, RENAME_HOUSING = 3 };

struct RenameContent : InputRecord {
    // A RenameKind. The default 0 is none of them, so Update runs no statement until this is set.
    int kind = 0;
    // Key within the table that kind selects: an id_housing for RENAME_HOUSING, for example.
    int id = 0;
    std::u16string name;
};

class CRenameOperation final : public TOperation<RenameContent> {
public:
    void Update(IDatabase& database) override;
};
