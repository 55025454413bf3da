// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

// Carries one queen between the caller and CQueenBeeTable. The two RowKey fields serve as filters
// as well as values, and a non-empty name can choose rows for Delete. The mother link is a plain
// number, so no operation selects by it from the record.
struct QueenBeeRow {
    RowKey<int> id_queen_bee;
    std::u16string name;
    std::u16string description;
    std::u16string fert;
    // 0 stands for no mother; Delete writes the same value when it clears a link.
    int id_parent_queen_bee = 0;
    RowKey<int> id_family;
    std::int64_t date = 0;
    bool is_dead = false;
    int breed = 0;

    // Names and members are paired by hand, so an entry's order has no bearing on the order in
    // which the statements bind their values.
    static constexpr auto Columns() {
        using R = QueenBeeRow;
        return std::make_tuple(Col(u"id_queen_bee", &R::id_queen_bee), Col(u"name", &R::name),
                               Col(u"description", &R::description), Col(u"fert", &R::fert),
                               Col(u"id_parent_queen_bee", &R::id_parent_queen_bee),
                               Col(u"id_family", &R::id_family), Col(u"date", &R::date),
                               Col(u"is_dead", &R::is_dead), Col(u"breed", &R::breed));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

// Update leaves family and mother alone; Delete also clears the mother link of the daughters.
class CQueenBeeTable final : public TTable<QueenBeeRow> {
public:
    CQueenBeeTable() : TTable(u"queen_bee") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;
};
