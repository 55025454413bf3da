// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/operations/UserFieldValues.h"
#include "Database/tables/Columns.h"
#include "Database/tables/InspectFields.h"

#include <cstdint>
#include <vector>

// The figures of one housing in one inspection, as the inspection operations take them.
struct InspectHousingRow {
    int id_housing = 0;
    std::u16string name_housing;
    int honey = 0;
    int brood = 0;
    int open_brood = 0;
    int close_brood = 0;
    int goods_honey = 0;
};

// id_record is out: the record the inspection's user field values were written under.
struct InspectContent : InputRecord, InspectFields {
    int id_journal = 0; // out for an add
    int id_family = 0;  // not used by a change: an inspection keeps its family
    UserFieldValues values;
    std::vector<InspectHousingRow> housings;
    // Out of a change: whether the file holds the inspection; nothing is written when it does not.
    bool exists = false;
};

class CAddInspectOperation final : public TOperation<InspectContent> {
public:
    void Add(IDatabase& database);
};

// Rewrites an inspection; its per-housing rows are replaced, not merged. An inspection not in the file
// is not written.
class CChangeInspectOperation final : public TOperation<InspectContent> {
public:
    void Update(IDatabase& database) override;
};

// One per-housing row with the housing's current name, or the stored name when no housing matches.
struct InspectHousingRecord {
    int id_journal = 0;
    int id_housing = 0; // the housing's, which the join lists after inspect's: 0 when none matched
    std::u16string name;
    int honey = 0;
    int brood = 0;
    int open_brood = 0;
    int close_brood = 0;
    int goods_honey = 0;
    std::u16string name_housing; // as stored in inspect
    std::u16string housing_name; // the matched housing's current name

    static constexpr auto Columns() {
        using R = InspectHousingRecord;
        return std::make_tuple(Col(u"id_journal", &R::id_journal), Col(u"id_housing", &R::id_housing),
                               Col(u"name_housing", &R::name_housing), Col(u"honey", &R::honey),
                               Col(u"brood", &R::brood), Col(u"open_brood", &R::open_brood),
                               Col(u"close_brood", &R::close_brood), Col(u"goods_honey", &R::goods_honey),
                               Col(u"name", &R::housing_name));
    }
    void Assign(std::u16string_view column, const std::u16string& value) {
        AssignByName(*this, column, value);
        if (column == u"id_housing" || column == u"name" || column == u"name_housing")
            Complete();
    }
    // Called once every column is read.
    void Complete() { name = id_housing != 0 ? housing_name : name_housing; }
};

struct GetInspectContent : InputRecord {
    RowKey<int> id_journal; // unset: every inspection
};

// The per-housing rows of an inspection joined with their housings.
class CGetInspectOperation final : public TOperation<GetInspectContent> {
public:
    i_content* NewContent() override { return new TContent<InspectHousingRecord>(); }
    IResult* Select(IDatabase& database) override;

    // The statement Select runs.
    static std::u16string SelectText(RowKey<int> id_journal);
};
