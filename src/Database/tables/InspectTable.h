// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/Table.h"

// Describes one housing's figures within one inspection, as the record that CInspectTable's
// statements read from. Only id_journal is a RowKey, so it alone can be unset and widen Select to
// the whole table. The housing fields merely complete the match in Update.
struct InspectRow {
    RowKey<int> id_journal;
    // 0 means the housing has no id, which makes Update match by name_housing instead.
    int id_housing = 0;
    std::u16string name_housing;
    int honey = 0;
    int brood = 0;
    int open_brood = 0;
    int close_brood = 0;
    int goods_honey = 0;

    // Pairs each SQL column name with its member. The names must stay equal to those in the
    // statements, which are written out separately.
    static constexpr auto Columns() {
        return std::make_tuple(
            Col(u"id_journal", &InspectRow::id_journal), Col(u"id_housing", &InspectRow::id_housing),
            Col(u"name_housing", &InspectRow::name_housing), Col(u"honey", &InspectRow::honey),
            Col(u"brood", &InspectRow::brood), Col(u"open_brood", &InspectRow::open_brood),
            Col(u"close_brood", &InspectRow::close_brood), Col(u"goods_honey", &InspectRow::goods_honey));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

// Delete takes the rows of one inspection: a record without id_journal deletes nothing.
class CInspectTable final : public TTable<InspectRow> {
public:
    CInspectTable() : TTable(u"inspect") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;
};
