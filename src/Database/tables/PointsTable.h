// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

// Holds one point's values together with id_point, the one field that decides whether Select reads
// a single row or all of them.
struct PointsRow {
    RowKey<int> id_point;
    // Also a second condition in Delete when it is not empty.
    std::u16string name;
    int id_record = 0;
    std::u16string note;

    // Each entry ties a column name to its member; a renamed column must change here and in the
    // SQL texts alike.
    static constexpr auto Columns() {
        return std::make_tuple(Col(u"id_point", &PointsRow::id_point), Col(u"name", &PointsRow::name),
                               Col(u"id_record", &PointsRow::id_record), Col(u"note", &PointsRow::note));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

class CPointsTable final : public TTable<PointsRow> {
public:
    CPointsTable() : TTable(u"points") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;
};
