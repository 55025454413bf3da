#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

struct FieldValuesRow {
    int id_record = -1; // -1, not 0, is "no filter": record number 0 can be addressed
    std::u16string name;
    std::u16string value;
    int type = 1;

    void Assign(std::u16string_view column, const std::u16string& text) {
        AssignColumn(*this, column, text, Col(u"id_record", &FieldValuesRow::id_record),
                     Col(u"name", &FieldValuesRow::name), Col(u"value", &FieldValuesRow::value),
                     Col(u"type", &FieldValuesRow::type));
    }
};

class CFieldValuesTable final : public TTable<FieldValuesRow> {
public:
    CFieldValuesTable() : TTable(u"field_values") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;

    // The highest record number in use, 0 for an empty table.
    int MaxRecordNumber(IDatabase& database);
};
