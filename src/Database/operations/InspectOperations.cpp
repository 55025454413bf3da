// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/InspectOperations.h"

#include "Database/operations/StoredRecord.h"
#include "Database/tables/InspectTable.h"
#include "Database/tables/JournalTable.h"

namespace {
// Writes and reads inspections, each kept as one journal row plus one inspect row per housing.
// User-field values are written first, because the journal row stores their record number; the
// journal row comes before the housing rows, which need its id_journal. A change keeps the journal
// id but writes the housing rows anew. The read joins those rows with housings.
void InsertHousingRows(IDatabase& database, int id_journal, const std::vector<InspectHousingRow>& rows) {
    for (const InspectHousingRow& row : rows) {
        CInspectTable inspect;
        auto& r = inspect.record;
        r.id_journal = id_journal;
        r.id_housing = row.id_housing;
        r.name_housing = row.name_housing;
        r.honey = row.honey;
        r.brood = row.brood;
        r.open_brood = row.open_brood;
        r.close_brood = row.close_brood;
        r.goods_honey = row.goods_honey;
        inspect.Insert(database);
    }
}

// The content's figures with the record its user field values were written under.
void CopyFigures(const InspectContent& content, JournalRow& row, int id_record) {
    // Copies just the InspectFields part. That part includes the content's own id_record, so the
    // number in use has to be set after this line, not before it.
    static_cast<InspectFields&>(row) = content;
    row.id_record = id_record;
}
} // namespace

void CAddInspectOperation::Add(IDatabase& database) {
    const int record = AddFieldValues(database, USER_FIELDS_INSPECTION, content.values);
    CJournalTable journal;
    journal.record.id_family = content.id_family;
    CopyFigures(content, journal.record, record);
    journal.Insert(database);
    content.id_journal = journal.record.id_journal;
    content.id_record = record;
    InsertHousingRows(database, content.id_journal, content.housings);
}

void CChangeInspectOperation::Update(IDatabase& database) {
    const std::optional<JournalRow> stored =
        StoredRow<JournalRow>(database, u"journal", u"id_journal", content.id_journal);
    content.exists = stored.has_value();
    if (!stored)
        return;
    const int record = UpdateFieldValues(database, USER_FIELDS_INSPECTION, stored->id_record, content.values);
    CJournalTable journal;
    journal.record.id_journal = content.id_journal;
    CopyFigures(content, journal.record, record);
    journal.Update(database);
    content.id_record = record;

    CInspectTable inspect;
    inspect.record.id_journal = content.id_journal;
    // The old rows must go before the new ones are inserted, or both sets would remain. With three
    // housings stored and two given, two are left; an empty list leaves none.
    inspect.Delete(database);
    InsertHousingRows(database, content.id_journal, content.housings);
}

std::u16string CGetInspectOperation::SelectText(RowKey<int> id_journal) {
    // The left join keeps a row whose housing no longer exists. If inspect holds housing 7 and
    // housings has no such row, the joined id_housing is NULL and reads as 0, which makes
    // InspectHousingRecord fall back to the stored name.
    const std::u16string join =
        u"SELECT * FROM inspect LEFT JOIN housings ON inspect.id_housing=housings.id_housing";
    return id_journal.IsSet() ? RenderSql(join + u" WHERE id_journal=?", {id_journal}) : join;
}

IResult* CGetInspectOperation::Select(IDatabase& database) {
    return BuildResult(*this, database.ExecRequest(SelectText(content.id_journal)));
}
