// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

// Carries one row of families both ways: its fields are the values to write, while id_family and
// id_point, once set, also choose the rows to select. An unset key still converts to 0, so Insert
// stores id_point 0 and Update looks for id_family 0.
struct FamiliesRow {
    RowKey<int> id_family;
    std::u16string name;
    RowKey<int> id_point;
    std::u16string note;
    int type = 0;
    int id_record = 0;

    // The SQL texts name their columns by hand, so a new field needs an entry here and a place in
    // Insert and Update.
    static constexpr auto Columns() {
        return std::make_tuple(Col(u"id_family", &FamiliesRow::id_family), Col(u"name", &FamiliesRow::name),
                               Col(u"id_point", &FamiliesRow::id_point), Col(u"note", &FamiliesRow::note),
                               Col(u"type", &FamiliesRow::type), Col(u"id_record", &FamiliesRow::id_record));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

class CFamiliesTable final : public TTable<FamiliesRow> {
public:
    CFamiliesTable() : TTable(u"families") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;
};
