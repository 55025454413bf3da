// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/changes/ChangeReplay.h"

#include "Database/AbandonedWork.h"
#include "Database/DatabaseError.h"
#include "Database/ErrorBox.h"
#include "Database/changes/ChangeRecorder.h"

#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <vector>

namespace {
// Plays recorded row changes on a database, last to first to undo them or first to last to do them
// again. Run checks that the moved AUTOINCREMENT counters stand where the recording expects them,
// turns each change into statements on one row that also compare its old values, and sets the
// counters at the end. A row that no longer matches gives a conflict, other SQLite errors a
// failure. Either one stops the replay with the earlier steps still written, and no transaction is
// opened here, so the caller needs one to take them back.
constexpr char16_t kSourceFile[] = u"Database\\changes\\ChangeReplay";
constexpr char16_t kFunction[] = u"ReplayChanges";
constexpr int kPrepareLine = 1;
constexpr int kStepLine = 2;

using Kind = CRowImages::Kind;
using Result = ReplayOutcome::Result;
using Reason = ReplayConflict::Reason;

// Makes a name an SQL identifier; a quote inside is doubled, so a"b becomes "a""b" and stays one
// name.
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

// A table's columns and which of them, if any, is its rowid (an INTEGER PRIMARY KEY).
struct TableShape {
    std::vector<std::string> columns;
    int rowidColumn = -1;
};

enum class Statement { Insert, Delete, Update };

// What a step of the replay came to.
struct Step {
    Result result = Result::Applied;
    Reason reason = Reason::RowChanged;
};

// One replay on one handle. Shapes and row statements are cached by table, so many changed rows of
// a table share one prepared statement; the table definitions must therefore stay as they are
// during the run. The recorded changes are held by reference and must outlive the object.
class CReplay {
public:
    // The statement list sits behind a shared pointer so that the lambda has its own hold on it
    // and can finalize the statements without reading this object.
    CReplay(sqlite3* handle, const RecordedChanges& changes)
        : m_handle(handle), m_changes(changes), m_prepared(std::make_shared<std::vector<sqlite3_stmt*>>()),
          m_finalizeIfAbandoned([prepared = m_prepared] {
              for (sqlite3_stmt* statement : *prepared)
                  sqlite3_finalize(statement);
          }) {}
    ~CReplay() {
        for (sqlite3_stmt* statement : *m_prepared)
            sqlite3_finalize(statement);
    }
    CReplay(const CReplay&) = delete;
    CReplay& operator=(const CReplay&) = delete;

    ReplayOutcome Run(ReplayDirection direction);

private:
    Step Apply(const CRowImages::Change& change, ReplayDirection direction);
    Step Insert(std::string_view table, std::int64_t rowid, const CRowImages::Values& values);
    Step Delete(std::string_view table, std::int64_t rowid, const CRowImages::Values& values);
    Step Update(std::string_view table, std::int64_t rowid, const CRowImages::Values& from,
                const CRowImages::Values& to);
    Step Counters(ReplayDirection direction, const SequenceTable& counters);

    // The statement of that kind for the table, prepared on first use; nullptr after a reported failure or
    // when the table's columns are not those of the values (shapeMatches false).
    sqlite3_stmt* StatementFor(Statement kind, std::string_view table, int columns, bool& shapeMatches);
    sqlite3_stmt* Prepare(const std::string& sql);
    const TableShape* ShapeOf(std::string_view table);
    // Binds the values but the rowid column's from index first on; gives the next free index.
    int Bind(sqlite3_stmt* statement, int first, const CRowImages::Values& values, int rowidColumn);
    // Steps a statement that writes; false after a failure, reported.
    bool Execute(sqlite3_stmt* statement, bool constraintIsConflict, bool& conflict);
    Step Failure();

    sqlite3* m_handle;
    const RecordedChanges& m_changes;
    std::shared_ptr<std::vector<sqlite3_stmt*>> m_prepared;
    CUndoIfAbandoned m_finalizeIfAbandoned;
    std::map<std::string, TableShape, std::less<>> m_shapes;
    std::map<std::pair<std::string, Statement>, sqlite3_stmt*, std::less<>> m_statements;
    std::vector<CRowImages::Value> m_values;
};

Step CReplay::Failure() {
    ShowDatabaseError(CSQLiteError(kSourceFile, kFunction, kStepLine, m_handle).FormatText());
    return {Result::Failed};
}

sqlite3_stmt* CReplay::Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    // When NextRequestFails says yes, nothing is prepared and the failure path runs with a null
    // statement, which sqlite3_finalize accepts.
    if (CRequestFault::NextRequestFails() ||
        sqlite3_prepare_v2(m_handle, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) !=
            SQLITE_OK) {
        sqlite3_finalize(statement);
        ShowDatabaseError(CSQLiteError(kSourceFile, kFunction, kPrepareLine, m_handle).FormatText());
        return nullptr;
    }
    // Listed at once, so that statements which never enter m_statements, such as those for
    // table_info and the counters, are finalized too.
    m_prepared->push_back(statement);
    return statement;
}

const TableShape* CReplay::ShapeOf(std::string_view table) {
    if (const auto found = m_shapes.find(table); found != m_shapes.end())
        return &found->second;
    sqlite3_stmt* info = Prepare("PRAGMA table_info(" + Quoted(table) + ");");
    if (!info)
        return nullptr;
    TableShape shape;
    int keyColumns = 0;
    int keyColumn = -1;
    bool integerKey = false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(info)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info, 2));
        // Field 5 is the column's place in the primary key, 0 when it is not part of it. With
        // several key columns keyColumn ends at the last one, but it is used only when there is
        // exactly one.
        if (sqlite3_column_int(info, 5) > 0) {
            ++keyColumns;
            keyColumn = static_cast<int>(shape.columns.size());
            integerKey = type && sqlite3_stricmp(type, "INTEGER") == 0;
        }
        shape.columns.emplace_back(name ? name : "");
    }
    if (step != SQLITE_DONE) {
        Failure();
        return nullptr;
    }
    // SQLite makes a column the rowid only when it is the whole key and its type is the word
    // INTEGER; a key declared INT stays an ordinary column.
    shape.rowidColumn = keyColumns == 1 && integerKey ? keyColumn : -1;
    return &m_shapes.emplace(std::string(table), std::move(shape)).first->second;
}

sqlite3_stmt* CReplay::StatementFor(Statement kind, std::string_view table, int columns, bool& shapeMatches) {
    shapeMatches = true;
    const auto key = std::make_pair(std::string(table), kind);
    if (const auto found = m_statements.find(key); found != m_statements.end())
        return found->second;
    const TableShape* shape = ShapeOf(table);
    if (!shape)
        return nullptr;
    if (static_cast<int>(shape->columns.size()) != columns) {
        shapeMatches = false;
        return nullptr;
    }
    // Parameter 1 is the rowid; the other columns follow in order, the rowid column left out.
    std::string names, values, assignments, checks;
    int parameter = 2;
    // For points, with id_point as the rowid and three other columns, others is 3. An update sets
    // name, note and id_record from ?2 to ?4 and compares their old values with ?5 to ?7; a delete
    // compares with ?2 to ?4.
    const int others = columns - (shape->rowidColumn >= 0 ? 1 : 0);
    for (int c = 0; c < columns; ++c) {
        if (c == shape->rowidColumn)
            continue;
        const std::string column = Quoted(shape->columns[static_cast<std::size_t>(c)]);
        names += "," + column;
        values += ",?" + std::to_string(parameter);
        assignments += (assignments.empty() ? "" : ",") + column + "=?" + std::to_string(parameter);
        // IS and not =, because NULL = NULL is not true in SQL and a row with a NULL in it would
        // never match.
        checks +=
            " AND " + column + " IS ?" + std::to_string(parameter + (kind == Statement::Update ? others : 0));
        ++parameter;
    }
    const std::string name = Quoted(table);
    std::string sql;
    switch (kind) {
    case Statement::Insert:
        sql = "INSERT INTO " + name + "(rowid" + names + ") VALUES(?1" + values + ");";
        break;
    case Statement::Delete:
        sql = "DELETE FROM " + name + " WHERE rowid=?1" + checks + ";";
        break;
    case Statement::Update:
        sql = others == 0 ? "SELECT 1 WHERE 0;" // nothing but the rowid: no update keeps it
                          : "UPDATE " + name + " SET " + assignments + " WHERE rowid=?1" + checks + ";";
        break;
    }
    sqlite3_stmt* statement = Prepare(sql);
    if (statement)
        m_statements.emplace(key, statement);
    return statement;
}

int CReplay::Bind(sqlite3_stmt* statement, int first, const CRowImages::Values& values, int rowidColumn) {
    values.Read(m_values);
    const bool utf16 = m_changes.rows.Utf16Text();
    int index = first;
    for (std::size_t c = 0; c < m_values.size(); ++c) {
        // This value already went in as parameter 1. StatementFor leaves the same column out; if
        // the two differed, the values after it would land one place off.
        if (static_cast<int>(c) == rowidColumn)
            continue;
        const CRowImages::Value& value = m_values[c];
        const auto size = static_cast<int>(value.bytes.size());
        switch (value.type) {
        case CRowImages::Type::Null:
            sqlite3_bind_null(statement, index);
            break;
        case CRowImages::Type::Integer:
            sqlite3_bind_int64(statement, index, value.integer);
            break;
        case CRowImages::Type::Real:
            sqlite3_bind_double(statement, index, value.real);
            break;
        case CRowImages::Type::Text:
            // The text goes back in the encoding it was recorded in. Both calls take the size in
            // bytes, and SQLITE_STATIC makes no copy, so the bytes must stay in place until the
            // step.
            if (utf16)
                sqlite3_bind_text16(statement, index, value.bytes.data(), size, SQLITE_STATIC);
            else
                sqlite3_bind_text(statement, index, value.bytes.data(), size, SQLITE_STATIC);
            break;
        case CRowImages::Type::Blob:
            sqlite3_bind_blob(statement, index, value.bytes.data(), size, SQLITE_STATIC);
            break;
        }
        ++index;
    }
    return index;
}

bool CReplay::Execute(sqlite3_stmt* statement, bool constraintIsConflict, bool& conflict) {
    const int step = sqlite3_step(statement);
    // Reset at once, since the cached statement is bound again for the next row. After a failed
    // step the reset reports the same error, so the handle still has it for Failure.
    sqlite3_reset(statement);
    conflict = false;
    if (step == SQLITE_DONE || step == SQLITE_ROW)
        return true;
    // The low byte is the primary code. The extended code for a taken primary key, 1555, is 6 *
    // 256 + 19, and 1555 & 0xFF gives 19, SQLITE_CONSTRAINT.
    if (constraintIsConflict && (step & 0xFF) == SQLITE_CONSTRAINT) {
        conflict = true;
        return true;
    }
    return false;
}

Step CReplay::Insert(std::string_view table, std::int64_t rowid, const CRowImages::Values& values) {
    bool shapeMatches = true;
    sqlite3_stmt* statement = StatementFor(Statement::Insert, table, values.Count(), shapeMatches);
    // A null statement means one of two things: a failure already shown to the user, or a table
    // whose column count is no longer the recorded one, which is a conflict.
    if (!statement)
        return shapeMatches ? Step{Result::Failed} : Step{Result::Conflict, Reason::TableChanged};
    sqlite3_bind_int64(statement, 1, rowid);
    Bind(statement, 2, values, m_shapes.find(table)->second.rowidColumn);
    bool taken = false;
    // A row that already holds this rowid breaks a constraint. That is an expected answer here, so
    // it becomes a conflict without an error box; Delete and Update pass false and report a
    // constraint as a failure.
    if (!Execute(statement, true, taken))
        return Failure();
    return taken ? Step{Result::Conflict, Reason::IdTaken} : Step{};
}

Step CReplay::Delete(std::string_view table, std::int64_t rowid, const CRowImages::Values& values) {
    bool shapeMatches = true;
    sqlite3_stmt* statement = StatementFor(Statement::Delete, table, values.Count(), shapeMatches);
    if (!statement)
        return shapeMatches ? Step{Result::Failed} : Step{Result::Conflict, Reason::TableChanged};
    sqlite3_bind_int64(statement, 1, rowid);
    Bind(statement, 2, values, m_shapes.find(table)->second.rowidColumn);
    bool unused = false;
    if (!Execute(statement, false, unused))
        return Failure();
    // The rowid picks at most one row and the comparisons drop it when a value differs, so a count
    // of 0 means that the row is gone or was changed since.
    return sqlite3_changes(m_handle) == 1 ? Step{} : Step{Result::Conflict, Reason::RowChanged};
}

Step CReplay::Update(std::string_view table, std::int64_t rowid, const CRowImages::Values& from,
                     const CRowImages::Values& to) {
    bool shapeMatches = true;
    sqlite3_stmt* statement = StatementFor(Statement::Update, table, to.Count(), shapeMatches);
    if (!statement)
        return shapeMatches ? Step{Result::Failed} : Step{Result::Conflict, Reason::TableChanged};
    const int rowidColumn = m_shapes.find(table)->second.rowidColumn;
    sqlite3_bind_int64(statement, 1, rowid);
    // The inner call binds the new values from 2 on and returns the next free index, where the old
    // ones begin: 5 for a table with three columns besides the rowid.
    Bind(statement, Bind(statement, 2, to, rowidColumn), from, rowidColumn);
    bool unused = false;
    if (!Execute(statement, false, unused))
        return Failure();
    return sqlite3_changes(m_handle) == 1 ? Step{} : Step{Result::Conflict, Reason::RowChanged};
}

Step CReplay::Apply(const CRowImages::Change& change, ReplayDirection direction) {
    const bool back = direction == ReplayDirection::Back;
    switch (change.kind) {
    case Kind::Insert:
        // Undoing an insert deletes the row only if it still holds the inserted values; undoing a
        // delete puts the old values back under the old rowid.
        return back ? Delete(change.table, change.rowid, change.after)
                    : Insert(change.table, change.rowid, change.after);
    case Kind::Delete:
        return back ? Insert(change.table, change.rowid, change.before)
                    : Delete(change.table, change.rowid, change.before);
    case Kind::Update:
        break;
    }
    // From here on, from is what the row must hold now and to is what it gets, whichever way the
    // replay runs.
    const CRowImages::Values& from = back ? change.after : change.before;
    const CRowImages::Values& to = back ? change.before : change.after;
    const std::int64_t fromRowid = back ? change.newRowid : change.rowid;
    const std::int64_t toRowid = back ? change.rowid : change.newRowid;
    if (fromRowid == toRowid)
        return Update(change.table, fromRowid, from, to);
    // Update never writes the rowid, so a row that moved is deleted and inserted again: undoing a
    // move from 5 to 8 deletes row 8 and inserts row 5.
    const Step removed = Delete(change.table, fromRowid, from);
    return removed.result != Result::Applied ? removed : Insert(change.table, toRowid, to);
}

// The counters the changes moved end as the changes found them (back) or left them (again); the others, which
// writing rows with their own rowids may have moved, as they were before the replay.
Step CReplay::Counters(ReplayDirection direction, const SequenceTable& before) {
    const bool back = direction == ReplayDirection::Back;
    const SequenceTable& from = back ? m_changes.sequenceAfter : m_changes.sequenceBefore;
    const SequenceTable& to = back ? m_changes.sequenceBefore : m_changes.sequenceAfter;
    const SequenceTable now = ReadSequence(m_handle);
    std::set<std::string> names;
    // SQLite adds a counter when its table first needs one, so a name may be missing from some of
    // these four tables; the set gathers them all.
    for (const SequenceTable* table : {&from, &to, &before, &now})
        for (const SequenceEntry& entry : *table)
            names.insert(entry.name);
    for (const std::string& name : names) {
        const SequenceEntry* wanted = FindSequence(to, name);
        const SequenceEntry* found = FindSequence(from, name);
        // Moved means present on one side only, or different on both. If the recording took a
        // counter from 7 to 8, going back wants 7; an unmoved one gets its value from before the
        // replay.
        const bool moved = (wanted == nullptr) != (found == nullptr) || (wanted && !(*wanted == *found));
        if (!moved)
            wanted = FindSequence(before, name);
        const SequenceEntry* current = FindSequence(now, name);
        if ((wanted == nullptr && current == nullptr) || (wanted && current && *wanted == *current))
            continue;
        sqlite3_stmt* statement = nullptr;
        if (!wanted) {
            statement = Prepare("DELETE FROM sqlite_sequence WHERE name=?1;");
        } else if (current) {
            statement = Prepare("UPDATE sqlite_sequence SET rowid=?2, seq=?3 WHERE name=?1;");
        } else {
            statement = Prepare("INSERT INTO sqlite_sequence(name, rowid, seq) VALUES(?1, ?2, ?3);");
        }
        if (!statement)
            return {Result::Failed};
        sqlite3_bind_text(statement, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_STATIC);
        if (wanted) {
            sqlite3_bind_int64(statement, 2, wanted->rowid);
            sqlite3_bind_int64(statement, 3, wanted->seq);
        }
        bool unused = false;
        if (!Execute(statement, false, unused))
            return Failure();
    }
    return {};
}

ReplayOutcome CReplay::Run(ReplayDirection direction) {
    const bool back = direction == ReplayDirection::Back;
    // A counter the changes moved must still stand where they left it (back) or found it (again).
    const SequenceTable before = ReadSequence(m_handle);
    const SequenceTable& expected = back ? m_changes.sequenceAfter : m_changes.sequenceBefore;
    const SequenceTable& other = back ? m_changes.sequenceBefore : m_changes.sequenceAfter;
    for (const SequenceTable* table : {&expected, &other}) {
        for (const SequenceEntry& entry : *table) {
            const SequenceEntry* wanted = FindSequence(expected, entry.name);
            const SequenceEntry* changed = FindSequence(other, entry.name);
            const SequenceEntry* current = FindSequence(before, entry.name);
            const bool moved =
                (wanted == nullptr) != (changed == nullptr) || (wanted && !(*wanted == *changed));
            // If the recording took a counter from 7 to 8, undoing it needs 8 now; a 9 shows that
            // another row was added since, and the replay stops before it writes anything.
            const bool stands = (wanted == nullptr && current == nullptr) ||
                                (wanted && current && wanted->seq == current->seq);
            if (moved && !stands)
                return {Result::Conflict, {Reason::CounterChanged, 0, entry.name}};
        }
    }
    const CRowImages& rows = m_changes.rows;
    for (std::size_t i = 0; i < rows.Count(); ++i) {
        // Back visits three changes as 2, 1, 0. A row inserted and then updated must first get its
        // inserted values back, or the delete that undoes the insert would not match it.
        const std::size_t index = back ? rows.Count() - 1 - i : i;
        const CRowImages::Change change = rows.At(index);
        const Step step = Apply(change, direction);
        if (step.result != Result::Applied)
            return {step.result, {step.reason, index, std::string(change.table)}};
    }
    // Comes last because the inserts above may move counters; before was read ahead of them.
    const Step counters = Counters(direction, before);
    return {counters.result, {}};
}
} // namespace

ReplayOutcome ReplayChanges(IDatabase& database, const RecordedChanges& changes, ReplayDirection direction) {
    sqlite3* handle = database.IsOpen() ? database.Handle() : nullptr;
    if (!handle)
        return {ReplayOutcome::Result::Failed, {}};
    // The temporary finalizes its statements before the caller gets the outcome, so none is left
    // open when the transaction ends.
    return CReplay(handle, changes).Run(direction);
}
