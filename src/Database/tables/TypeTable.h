// SPDX-License-Identifier: GPL-3.0-or-later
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

// The built-in types every journal has: housing types 0 to 7 and frame types 0 to 6, stored without a
// name and shown by their language texts. The types the user adds come after them.
inline constexpr int kLastBuiltInHousingType = 7;
inline constexpr int kLastBuiltInFrameType = 6;

// A type list: the insert chooses the key itself, after the built-in types and after every type a
// housing refers to (a housing keeps the id of a deleted type, and must not take a new one's name).
class CTypeTable : public TTable<TypeRow> {
public:
    CTypeTable(std::u16string name, std::u16string_view housingColumn, int lastBuiltIn)
        : TTable(std::move(name)), m_housingColumn(housingColumn), m_lastBuiltIn(lastBuiltIn) {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;

    // Whether the table should get its built-in rows: it holds no type and the journal no housing. A new
    // journal gets them as an upgraded one has them, and no hive that already holds one of their ids,
    // untyped, takes a type it never had.
    bool NeedsBuiltInTypes(IDatabase& database);
    // Adds the built-in rows: ids 0 to the last built-in one, no name.
    void AddBuiltInTypes(IDatabase& database);

private:
    std::u16string_view m_housingColumn; // the housings' column that refers to these types
    int m_lastBuiltIn;
};

class CTypeHousingsTable final : public CTypeTable {
public:
    CTypeHousingsTable() : CTypeTable(u"type_housing", u"type_housing", kLastBuiltInHousingType) {}
};

class CTypeFrameTable final : public CTypeTable {
public:
    CTypeFrameTable() : CTypeTable(u"type_frame", u"type_frame", kLastBuiltInFrameType) {}
};
