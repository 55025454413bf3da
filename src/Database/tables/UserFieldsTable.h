// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

// A field is known by its itable and name together. The default itable 0 belongs to no list and
// makes Select and Delete work without a filter.
struct UserFieldsRow {
    int itable = 0; // 1 points, 2 families, 3 inspections
    std::u16string name;
    int type = 1;

    static constexpr auto Columns() {
        return std::make_tuple(Col(u"itable", &UserFieldsRow::itable), Col(u"name", &UserFieldsRow::name),
                               Col(u"type", &UserFieldsRow::type));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

// The current record serves as both filter and values, and every operation ends by resetting it.
// Fill it again before each call: a Delete on a freshly reset record empties the table.
class CUserFieldsTable final : public TTable<UserFieldsRow> {
public:
    CUserFieldsTable() : TTable(u"user_fields") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;

private:
    // Runs head with the itable (and name) filter; with itable 0 the whole table.
    RowSet RunFiltered(IDatabase& database, std::u16string_view head);
};
