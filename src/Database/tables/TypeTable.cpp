#include "Database/tables/TypeTable.h"

#include "core/Text.h"

#include <limits>

void CTypeTable::Update(IDatabase& database) {
    Run(database, u"UPDATE ", u" SET name=? WHERE id_type=?", {record.name, record.id_type});
    record.Reset();
}

IResult* CTypeTable::Select(IDatabase& database) {
    if (record.id_type.IsSet())
        return SelectWhere(database, u" WHERE id_type=?", {record.id_type});
    return SelectWhere(database, u"", {});
}

void CTypeTable::Insert(IDatabase& database) {
    const RowSet maximum = Run(database, u"SELECT MAX(id_type) as id_type FROM ", u"");
    if (database.LastRequestFailed()) {
        record.id_type = 0; // no key was read, so none may be claimed
        return;
    }
    const bool empty = maximum.empty() || maximum.front().empty() || maximum.front().front().second.empty();
    const int highest = empty ? -1 : text::LeadingInt(maximum.front().front().second);
    // A type id is an int. Past the largest one (a foreign file's larger ids read as it) there is no
    // next id: the insert tries the largest, and the key refuses it when it is taken.
    record.id_type = highest == std::numeric_limits<int>::max() ? highest : highest + 1;
    Run(database, u"INSERT INTO ", u"(id_type, name) VALUES(?, ?)", {record.id_type, record.name});
}

void CTypeTable::Delete(IDatabase& database) {
    if (record.id_type.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE id_type=?", {record.id_type});
    record.Reset();
}
