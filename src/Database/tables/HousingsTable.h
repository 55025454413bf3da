// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

struct HousingsRow {
    RowKey<int> id_housing;
    std::u16string name;
    RowKey<int> id_family; // family 0 lists the free housings
    int type_housing = 0;
    int type_frame = 0;
    bool is_delete = false;

    static constexpr auto Columns() {
        return std::make_tuple(
            Col(u"id_housing", &HousingsRow::id_housing), Col(u"name", &HousingsRow::name),
            Col(u"id_family", &HousingsRow::id_family), Col(u"type_housing", &HousingsRow::type_housing),
            Col(u"type_frame", &HousingsRow::type_frame), Col(u"is_delete", &HousingsRow::is_delete));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

// Housings are never removed: Delete marks them, and Select never returns a marked one.
class CHousingsTable final : public TTable<HousingsRow> {
public:
    CHousingsTable() : TTable(u"housings") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    // Inserts in a transaction of its own ("SET_HOUSING"), so it must not run inside another one.
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;

    // The insert and its key read, for a caller that already holds a transaction.
    void InsertWithinTransaction(IDatabase& database);
};

inline constexpr char16_t kSetHousingTransaction[] = u"SET_HOUSING";
