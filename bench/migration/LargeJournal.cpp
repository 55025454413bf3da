// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargeJournal.h"

#include "Database/Database.h"
#include "LegacyJournal.h"
#include "core/Text.h"

namespace {

// Rows 1..count of a generated sequence, for INSERT ... SELECT.
std::u16string Sequence(int count) {
    // The recursion adds rows while i is below count, so 3 gives 1, 2, 3. The first row comes
    // without a test, so a count of 0 still gives one row.
    return u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           text::FromInt(count) + u") ";
}

} // namespace

// Fills each table with one INSERT over a counted sequence, so the values follow from the row
// number and the same size gives the same rows. One transaction spans the whole build, which
// spares a commit per statement.
void WriteLargeJournal020(const std::filesystem::path& file, const LargeJournalSize& size) {
    // The tables are created anew, so a file from an earlier run has to go; a missing one is no
    // error.
    std::filesystem::remove(file);
    Owned<IDatabase> journal(new CDatabase(file.u16string()));
    journal->Open();
    journal->ExecRequest(u"BEGIN TRANSACTION;");
    legacy::CreateTables020(*journal);
    legacy::AddHousingTypes(*journal, 10);
    const std::u16string points = text::FromInt(size.points);
    const std::u16string families = text::FromInt(size.families);
    const std::u16string housings = text::FromInt(size.housings);
    journal->ExecRequest(Sequence(size.points) + u"INSERT INTO points(id_point, name, note) "
                                                 u"SELECT i, 'Point ' || i, 'by the lime trees' FROM n;");
    // The remainder plus one keeps the point within 1..points: with 200 points, family 199 goes to
    // point 200 and family 200 to point 1.
    journal->ExecRequest(Sequence(size.families) +
                         u"INSERT INTO families(id_family, name, id_point, type, note) "
                         u"SELECT i, 'Family ' || i, 1 + i % " +
                         points + u", i % 3, 'calm, good honey flow' FROM n;");
    // Housing types run from 0 to 9 by the remainder, so the 10 here goes with the 10 passed to
    // AddHousingTypes.
    journal->ExecRequest(
        Sequence(size.housings) +
        u"INSERT INTO housings(id_housing, name, id_family, type_housing, type_frame, is_delete) "
        u"SELECT i, 'Hive ' || i, 1 + i % " +
        families + u", i % 10, i % 3, 0 FROM n;");
    journal->ExecRequest(
        Sequence(size.inspections) +
        u"INSERT INTO journal(id_journal, id_family, date, frame, strength, is_queen_bee, note) "
        u"SELECT i, 1 + i % " +
        families + u", '07.05.2010 00:00:00', 8 + i % 4, 5 + i % 5, 1, 'queen seen' FROM n;");
    // The integer division groups consecutive rows under one inspection: with 4 housings each,
    // rows 1 to 4 belong to inspection 1 and rows 5 to 8 to inspection 2. The product is computed
    // as an int, so the sizes must keep it in range; the defaults give 1600000.
    journal->ExecRequest(
        Sequence(size.inspections * size.housingsPerInspection) +
        u"INSERT INTO inspect(id_journal, id_housing, honey, brood, open_brood, close_brood, "
        u"goods_honey) SELECT 1 + (i - 1) / " +
        text::FromInt(size.housingsPerInspection) + u", 1 + i % " + housings +
        u", i % 20, i % 9, i % 5, i % 4, i % 7 FROM n;");
    journal->ExecRequest(u"END TRANSACTION;");
}
