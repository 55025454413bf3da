// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"

#include <vector>

struct DeleteQBFamilyContent : InputRecord {
    std::vector<int> families;
};

// Every queen bee of the families loses her family, in a few statements over sets of ids.
class CDeleteQBFamilyOperation final : public TOperation<DeleteQBFamilyContent> {
public:
    void Delete(IDatabase& database) override;
};

// Which link CChangeQBParamOperation sets.
enum QueenBeeParam : int { QB_PARAM_NONE = 0, QB_PARAM_FAMILY = 1, QB_PARAM_MOTHER = 2 };

struct ChangeQBParamContent : InputRecord {
    int id_queen_bee = 0;
    int id_family = 0;
    int id_parent_queen_bee = 0;
    int kind = 0;
};

// Sets a queen bee's family or mother.
class CChangeQBParamOperation final : public TOperation<ChangeQBParamContent> {
public:
    void Update(IDatabase& database) override;
};
