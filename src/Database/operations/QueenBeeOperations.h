// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"

#include <vector>

struct DetachQueenBeesContent : InputRecord {
    std::vector<int> families;
};

// Every queen bee of the families loses her family, in a few statements over sets of ids.
class CDetachQueenBeesOperation final : public TOperation<DetachQueenBeesContent> {
public:
    void Delete(IDatabase& database) override;
};

// Which link CChangeQueenBeeLinkOperation sets.
enum QueenBeeLink : int { QUEEN_LINK_NONE = 0, QUEEN_LINK_FAMILY = 1, QUEEN_LINK_MOTHER = 2 };

struct ChangeQueenBeeLinkContent : InputRecord {
    int id_queen_bee = 0;
    int id_family = 0;
    int id_parent_queen_bee = 0;
    int kind = 0;
};

// Sets a queen bee's family or mother.
class CChangeQueenBeeLinkOperation final : public TOperation<ChangeQueenBeeLinkContent> {
public:
    void Update(IDatabase& database) override;
};
