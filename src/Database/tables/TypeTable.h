#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

struct TypeRow {
    RowKey<int> id_type;
    std::u16string name;

    static constexpr auto Columns() {
        return std::make_tuple(Col(u"id_type", &TypeRow::id_type), Col(u"name", &TypeRow::name));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

// A type list: the insert chooses the key itself, starting at 0.
class CTypeTable : public TTable<TypeRow> {
public:
    using TTable::TTable;
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;
};

class CTypeHousingsTable final : public CTypeTable {
public:
    CTypeHousingsTable() : CTypeTable(u"type_housing") {}
};

class CTypeFrameTable final : public CTypeTable {
public:
    CTypeFrameTable() : CTypeTable(u"type_frame") {}
};
