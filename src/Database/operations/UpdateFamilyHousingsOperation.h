// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"
#include "Database/tables/RowKey.h"

#include <vector>

struct UpdateFamilyHousingsContent : InputRecord {
    RowKey<int> id_housing;
    RowKey<int> old_id_family;
    int new_id_family = 0;
};

// Moves one housing (id_housing set) or every housing of the old family to the new family.
class CUpdateFamilyHousingsOperation final : public TOperation<UpdateFamilyHousingsContent> {
public:
    void Update(IDatabase& database) override;
};

struct FreeHousingsContent : InputRecord {
    std::vector<int> families;
};

// Frees every housing of the families (family 0), as CUpdateFamilyHousingsOperation run for each family
// would, in a few statements.
class CFreeHousingsOperation final : public TOperation<FreeHousingsContent> {
public:
    void Update(IDatabase& database) override;
};
