// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

struct FieldValuesRow {
    RowKey<int> id_record;
    std::u16string name;
    std::u16string value;
    int type = 1;

    static constexpr auto Columns() {
        return std::make_tuple(Col(u"id_record", &FieldValuesRow::id_record),
                               Col(u"name", &FieldValuesRow::name), Col(u"value", &FieldValuesRow::value),
                               Col(u"type", &FieldValuesRow::type));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

class CFieldValuesTable final : public TTable<FieldValuesRow> {
public:
    CFieldValuesTable() : TTable(u"field_values") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;

    // A number for a new record's values that no value row, point, family or inspection holds (see
    // NewNumber); 0 when there is none.
    int NewRecordNumber(IDatabase& database);
};
