#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"

#include <vector>

struct UpdateFHContent : InputRecord {
    int id_housing = 0;
    int old_id_family = 0;
    int new_id_family = 0;
};

// Moves one housing (id_housing set) or every housing of the old family to the new family.
class CUpdateFHOperation final : public TOperation<UpdateFHContent> {
public:
    void Update(IDatabase& database) override;
};

struct FreeHousingsContent : InputRecord {
    std::vector<int> families;
};

// Frees every housing of the families (family 0), as CUpdateFHOperation run for each family would, in a
// few statements.
class CFreeHousingsOperation final : public TOperation<FreeHousingsContent> {
public:
    void Update(IDatabase& database) override;
};
