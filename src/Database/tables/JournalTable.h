// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/Columns.h"
#include "Database/tables/InspectFields.h"
#include "Database/tables/Table.h"

// Joins the shared inspection figures and note with the two keys that only the table's row needs.
// Both keys can be unset, which Select reads as no filter, while the inherited figures are plain
// values and never choose rows.
struct JournalRow : InspectFields {
    RowKey<int> id_journal;
    RowKey<int> id_family;

    static constexpr auto Columns() {
        using R = JournalRow;
        // The inherited members give pointers typed on the base that declares them: &R::date is a
        // member pointer of InspectNumbers, not of JournalRow. Col and whatever reads the tuple
        // must accept that.
        return std::make_tuple(
            Col(u"id_journal", &R::id_journal), Col(u"id_family", &R::id_family), Col(u"date", &R::date),
            Col(u"frame", &R::frame), Col(u"strength", &R::strength), Col(u"is_queen_bee", &R::is_queen_bee),
            Col(u"wax", &R::wax), Col(u"ambrosia", &R::ambrosia), Col(u"evacuation", &R::evacuation),
            Col(u"dieting", &R::dieting), Col(u"disease", &R::disease), Col(u"note", &R::note),
            Col(u"id_record", &R::id_record));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
    }
};

// The inspections; an update never changes an inspection's family.
class CJournalTable final : public TTable<JournalRow> {
public:
    CJournalTable() : TTable(u"journal") {}
    void Update(IDatabase& database) override;
    IResult* Select(IDatabase& database) override;
    void Insert(IDatabase& database) override;
    void Delete(IDatabase& database) override;
};
