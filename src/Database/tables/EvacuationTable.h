// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

// Holds one evacuation row and the table class that works on it. Columns ties column names to
// fields, Assign uses that list to fill a row from result text, and the table's methods take their
// keys and values from the same record.
struct EvacuationRow {
    // Unset differs from holding a value: Select and Delete leave an unset key out of their
    // conditions.
    RowKey<std::int64_t> date;
    RowKey<int> id_family;
    int honey = 0;
    std::u16string plant;

    static constexpr auto Columns() {
        return std::make_tuple(Col(u"date", &EvacuationRow::date),
                               Col(u"id_family", &EvacuationRow::id_family),
                               Col(u"honey", &EvacuationRow::honey), Col(u"plant", &EvacuationRow::plant));
    }
    // Matching is by name, so the order of the result's columns does not matter. The text "12" for
    // honey gives 12, and NULL gives 0.
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

class CEvacuationTable final : public TTable<EvacuationRow> {
public:
    CEvacuationTable() : TTable(u"evacuation") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;
};
