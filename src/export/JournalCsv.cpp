// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/JournalCsv.h"

#include "Database/JournalReader.h"
#include "core/Text.h"
#include "export/CsvFile.h"
#include "export/ExportTexts.h"
#include "export/IsoDate.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"

#include <charconv>
#include <map>
#include <span>

namespace fs = std::filesystem;

namespace {

using namespace text_id;

// How a stored value is written: as it is, as an ISO date, or as the language text of base + value
// (a value the language's list does not know as it is).
enum class Value { Plain, Date, Lookup };

// For a Lookup, base is the text id of code 0 and count the number of consecutive texts from
// there; Plain and Date use neither.
struct Column {
    TextId title;
    Value value = Value::Plain;
    TextId base = 0;
    int count = 0;
};

// The type number in user_fields that marks a date; CTableWriter writes such a field's values as
// ISO dates, and those of other types as they are.
constexpr int kUserFieldDate = 5;

// One exported table: its columns (user fields between leading and trailing), the statement's parts
// and the filters of a scope, where '#' stands for the apiary's or colony's number.
struct TableSpec {
    JournalTable table;
    const char* fileName;
    int userTable; // the user fields' table kind; 0: none
    // Values meet their columns by position only, so leading must list the same columns in the
    // same order as select, and trailing the same as trailer. A column added to one side alone
    // shifts the titles and formats of those after it.
    std::span<const Column> leading;
    std::span<const Column> trailing;
    const char* select;  // the leading columns
    const char* trailer; // the trailing columns, each after a comma
    // The aliases declared here (p, f, j, q and so on) are the ones select, trailer, record, the
    // filters and order refer to.
    const char* from;
    // Goes into the user fields' subqueries, so it may be empty only where userTable is 0.
    const char* record; // the record number the user fields hang on
    // Each filter holds exactly one '#': Statement replaces the first it finds, and
    // std::string::replace throws when there is none.
    const char* pointFilter;
    const char* familyFilter;
    const char* order;
};

constexpr Column kPointColumns[] = {{kNumberColumn}, {kColumnBase + 0}, {kColumnBase + 1}};
// The colony type is stored as a code and shown through the texts from kFamilyTypeBase on; the
// other columns go out as stored.
constexpr Column kFamilyColumns[] = {{kNumberColumn},
                                     {kColumnBase + 0},
                                     {kColumnBase + 2},
                                     {kColumnBase + 3, Value::Lookup, kFamilyTypeBase, kFamilyTypeCount},
                                     {kColumnBase + 1}};
// Thirteen columns for the thirteen expressions of the inspections' select; the user fields come
// after the note and before the hive columns.
constexpr Column kInspectionColumns[] = {{kNumberColumn},
                                         {kColumnBase + 0},
                                         {kColumnBase + 2},
                                         {kColumnBase + 12, Value::Date},
                                         {kColumnBase + 4},
                                         {kColumnBase + 5},
                                         {kColumnBase + 10, Value::Lookup, kQueenFlagBase, 4},
                                         {kColumnBase + 8},
                                         {kColumnBase + 13},
                                         {kColumnBase + 14},
                                         {kColumnBase + 15},
                                         {kColumnBase + 16, Value::Lookup, kDiseaseBase, 33},
                                         {kColumnBase + 1}};
// The trailing part of an inspection row, one column for each of the six expressions in the
// trailer.
constexpr Column kHiveColumns[] = {{kColumnBase + 17}, {kColumnBase + 7},  {kColumnBase + 6},
                                   {kColumnBase + 18}, {kColumnBase + 19}, {kColumnBase + 20}};
// The queen's own columns come first, then her mother's number and name, then the names of the
// apiary and the colony.
constexpr Column kQueenBeeColumns[] = {{kNumberColumn},
                                       {kQueenBeeTextBase + 9},
                                       {kQueenBeeTextBase + 4, Value::Date},
                                       {kQueenBeeTextBase + 5, Value::Lookup, kBreedBase, 34},
                                       {kQueenBeeTextBase + 6},
                                       // is_dead: 0 alive (text 9223), 1 dead (9224)
                                       {kQueenBeeTextBase + 10, Value::Lookup, kQueenBeeTextBase + 7, 2},
                                       {kQueenBeeTextBase + 11},
                                       {kMotherNumberColumn},
                                       {kMotherColumn},
                                       {kColumnBase + 0},
                                       {kColumnBase + 2}};

// The entries stand in the order of JournalTable's values, because SpecOf uses the value as an
// index; a new table needs its place in both. The LEFT JOINs keep a row whose colony, apiary, hive
// or mother is not found, with those columns empty. For a colony's scope the points table looks up
// the apiary the colony belongs to.
const TableSpec kTables[] = {
    {JournalTable::Points,
     "points.csv",
     1,
     kPointColumns,
     {},
     "p.id_point, p.name, p.note",
     "",
     "points p",
     "p.id_record",
     "p.id_point = #",
     "p.id_point = (SELECT id_point FROM families WHERE id_family = #)",
     "p.id_point"},
    {JournalTable::Families,
     "families.csv",
     2,
     kFamilyColumns,
     {},
     "f.id_family, p.name, f.name, f.type, f.note",
     "",
     "families f LEFT JOIN points p ON p.id_point = f.id_point",
     "f.id_record",
     "f.id_point = #",
     "f.id_family = #",
     "f.id_point, f.id_family"},
    {JournalTable::Inspections, "inspections.csv", 3, kInspectionColumns, kHiveColumns,
     "j.id_journal, p.name, f.name, j.date, j.frame, j.strength, j.is_queen_bee, j.wax, j.ambrosia, "
     "j.evacuation, j.dieting, j.disease, j.note",
     ", COALESCE(h.name, i.name_housing), i.brood, i.honey, i.open_brood, i.close_brood, i.goods_honey",
     "journal j LEFT JOIN families f ON f.id_family = j.id_family LEFT JOIN points p ON p.id_point = "
     "f.id_point "
     "LEFT JOIN inspect i ON i.id_journal = j.id_journal LEFT JOIN housings h ON h.id_housing = i.id_housing",
     "j.id_record", "f.id_point = #", "j.id_family = #", "j.id_journal"},
    {JournalTable::QueenBees,
     "queen-bees.csv",
     0,
     kQueenBeeColumns,
     {},
     "q.id_queen_bee, q.name, q.date, q.breed, q.fert, q.is_dead, q.description, m.id_queen_bee, m.name, "
     "p.name, f.name",
     "",
     "queen_bee q LEFT JOIN queen_bee m ON m.id_queen_bee = q.id_parent_queen_bee "
     "LEFT JOIN families f ON f.id_family = q.id_family LEFT JOIN points p ON p.id_point = f.id_point",
     "",
     "f.id_point = #",
     "q.id_family = #",
     "q.id_queen_bee"},
};

// The reference points into a constant table that lives as long as the program, so CTableWriter
// may keep it.
const TableSpec& SpecOf(JournalTable table) {
    return kTables[static_cast<int>(table)];
}

struct UserField {
    std::string name;
    int type;
};

// The order by rowid settles the order of the user columns: titles, bound names and subqueries all
// follow this one list. A table kind of 0 runs no query and gives an empty list.
std::vector<UserField> UserFieldsOf(CJournalReader& reader, int userTable) {
    std::vector<UserField> fields;
    if (userTable == 0)
        return fields;
    reader.Read("SELECT name, type FROM user_fields WHERE itable = " + std::to_string(userTable) +
                    " ORDER BY rowid",
                {}, [&fields](CJournalReader::Row row) {
                    // Stays 0 when the stored type does not start with a number, which makes the
                    // field a plain column.
                    int type = 0;
                    std::from_chars(row[1].data(), row[1].data() + row[1].size(), type);
                    fields.push_back({std::string(row[0]), type});
                    return true;
                });
    return fields;
}

// The user fields' names, bound to the statement's ?1, ?2, ...
std::vector<std::string> NamesOf(const std::vector<UserField>& fields) {
    std::vector<std::string> names;
    for (const UserField& field : fields)
        names.push_back(field.name);
    return names;
}

// Puts the SELECT together in the order CTableWriter lays out its columns: leading, one subquery
// per user field, trailing. Field names are not written into the text but numbered as parameters,
// so the names from NamesOf must be bound in the same order: the second field is "name = ?2".
std::string Statement(const TableSpec& spec, ExportScope scope, const std::vector<UserField>& fields) {
    std::string sql = std::string("SELECT ") + spec.select;
    // The record number 0 is no record: the values a file may hold under it are nobody's.
    for (std::size_t i = 0; i < fields.size(); ++i)
        sql += std::string(", (SELECT value FROM field_values WHERE id_record = ") + spec.record + " AND " +
               spec.record + " <> 0 AND name = ?" + std::to_string(i + 1) + " LIMIT 1)";
    // The trailer brings its own leading comma, so an empty one leaves no stray comma before FROM.
    sql += spec.trailer;
    sql += std::string(" FROM ") + spec.from;
    if (scope.of != ExportScope::Of::Journal) {
        // A whole number the program parsed itself: nothing from outside enters the statement.
        std::string filter = scope.of == ExportScope::Of::Point ? spec.pointFilter : spec.familyFilter;
        // For colony 7 the families' filter "f.id_family = #" becomes "f.id_family = 7".
        filter.replace(filter.find('#'), 1, std::to_string(scope.id));
        sql += " WHERE " + filter;
    }
    return sql + " ORDER BY " + spec.order;
}

std::string Utf8Text(TextId id) {
    return text::ToUtf8(GetText(id));
}

// Writes one table's rows as the reader hands them over.
class CTableWriter {
public:
    // Builds the list of column formats once, in the order of the statement's result. The loop
    // runs over m_fields because the parameter has been moved from by then. User fields are never
    // lookups, so their base of 0 is not used.
    CTableWriter(const TableSpec& spec, std::vector<UserField> fields)
        : m_spec(spec), m_fields(std::move(fields)) {
        for (const Column& column : m_spec.leading)
            AddColumn(column);
        for (const UserField& field : m_fields)
            m_columns.push_back({0, field.type == kUserFieldDate ? Value::Date : Value::Plain});
        for (const Column& column : m_spec.trailing)
            AddColumn(column);
    }

    // Walks the same three groups as the constructor, so that each title stands over its values.
    // User fields are titled with their stored names, the others with language texts.
    void WriteTitles(CCsvWriter& writer) const {
        for (const Column& column : m_spec.leading)
            writer.Cell(Utf8Text(column.title));
        for (const UserField& field : m_fields)
            writer.Cell(field.name);
        for (const Column& column : m_spec.trailing)
            writer.Cell(Utf8Text(column.title));
        writer.EndRow();
    }

    // Stops at the shorter of row and column list, so a difference in length cannot index past
    // either one.
    void WriteRow(CCsvWriter& writer, CJournalReader::Row row) const {
        for (std::size_t c = 0; c < row.size() && c < m_columns.size(); ++c)
            writer.Cell(Shown(m_columns[c], row[c]));
        writer.EndRow();
    }

private:
    // What a row needs to know of its column: how to write the value and, for a lookup, which list
    // of texts to use.
    struct Shape {
        TextId base;
        Value value;
    };

    // Loads a lookup's texts while the writer is built, so that rows only index a list. Columns
    // with the same base share one list, whose length comes from the first of them. A lookup needs
    // a count above 0: otherwise no list is made and m_texts.at in Shown throws.
    void AddColumn(const Column& column) {
        m_columns.push_back({column.base, column.value});
        if (column.value == Value::Lookup && !m_texts.contains(column.base))
            for (int i = 0; i < column.count; ++i)
                m_texts[column.base].push_back(Utf8Text(column.base + static_cast<TextId>(i)));
    }

    // Returns a view of the row's value, of a text in m_texts or of m_date. The next date
    // overwrites m_date, so the view must be used before the next call, as WriteRow does by
    // writing each cell at once.
    std::string_view Shown(const Shape& shape, std::string_view value) const {
        switch (shape.value) {
        case Value::Date:
            m_date = IsoDate(value);
            return m_date;
        case Value::Lookup: {
            int code = -1;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), code);
            const std::vector<std::string>& texts = m_texts.at(shape.base);
            // The whole value must be a number within the list. With the four queen texts "3"
            // gives the last one, while "4", "-1", "2x" and an empty value go out as stored.
            if (error == std::errc() && end == value.data() + value.size() && code >= 0 &&
                code < static_cast<int>(texts.size()))
                return texts[static_cast<std::size_t>(code)];
            return value;
        }
        case Value::Plain:
            break;
        }
        return value;
    }

    // Held by reference, so the spec must outlive the writer; those from SpecOf do.
    const TableSpec& m_spec;
    std::vector<UserField> m_fields;
    std::vector<Shape> m_columns;
    std::map<TextId, std::vector<std::string>> m_texts;
    // Backs the view Shown returns for a date; mutable because rows are written through const
    // methods.
    mutable std::string m_date;
};

// The journal opened for reading, and the scope checked against it.
ExportResult OpenJournal(CJournalReader& reader, const fs::path& journal, ExportScope scope) {
    using export_texts::Filled;
    using export_texts::PathText;
    // A file that is there but cannot be read is SQLite's to explain.
    std::error_code error;
    // The overload with an error code reports trouble through its result instead of throwing.
    const fs::file_type type = fs::status(journal, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::directory)
        return ExportResult::Failed(Filled(kNoJournal, PathText(journal)));
    if (!reader.IsJournal())
        return ExportResult::Failed(
            Filled(kNotAJournal, PathText(journal), text::FromUtf8(reader.Failure())));
    // The whole journal has no number to look up, so the check ends here.
    if (scope.of == ExportScope::Of::Journal)
        return {};
    const bool point = scope.of == ExportScope::Of::Point;
    bool found = false;
    const std::string id = std::to_string(scope.id);
    // One row is proof enough: the callback sets found and returns false, the negation of the
    // value just assigned.
    const bool read = reader.Read(point ? "SELECT 1 FROM points WHERE id_point = " + id
                                        : "SELECT 1 FROM families WHERE id_family = " + id,
                                  {}, [&found](CJournalReader::Row) { return !(found = true); });
    // Tested before found, since a failed read also leaves found false and would be reported as a
    // missing apiary or colony.
    if (!read)
        return ExportResult::Failed(
            Filled(kCannotReadJournal, PathText(journal), text::FromUtf8(reader.Failure())));
    if (!found)
        return ExportResult::Failed(Filled(point ? kNoSuchPoint : kNoSuchFamily, text::FromInt(scope.id)));
    return {};
}

// Reads the user fields first, since both the statement and the columns depend on them, then
// writes titles and rows. Commit is reached only when the whole read succeeded; a failed read
// returns the reader's reason instead.
ExportResult WriteTable(CJournalReader& reader, const fs::path& journal, JournalTable table,
                        ExportScope scope, const fs::path& file) {
    const TableSpec& spec = SpecOf(table);
    std::vector<UserField> fields = UserFieldsOf(reader, spec.userTable);
    // Names and statement are taken from fields before the list is moved into the writer below.
    const std::vector<std::string> parameters = NamesOf(fields);
    const std::string sql = Statement(spec, scope, fields);
    CCsvFile csv(file);
    if (csv.OpenFailure())
        return *csv.OpenFailure();
    const CTableWriter writer(spec, std::move(fields));
    writer.WriteTitles(csv.Writer());
    const bool read = reader.Read(sql, parameters, [&](CJournalReader::Row row) {
        writer.WriteRow(csv.Writer(), row);
        return true;
    });
    if (!read)
        return ExportResult::Failed(export_texts::Filled(kCannotReadJournal, export_texts::PathText(journal),
                                                         text::FromUtf8(reader.Failure())));
    return csv.Commit();
}

} // namespace

// The name is a string literal in kTables, so the pointer stays valid and is not the caller's to
// free.
const char* JournalTableFileName(JournalTable table) {
    return SpecOf(table).fileName;
}

// Uses the same steps as WriteTable, so the statement and its bound names are those of the export
// itself. What parameters held before is replaced.
std::string JournalTableStatement(CJournalReader& reader, JournalTable table, ExportScope scope,
                                  std::vector<std::string>& parameters) {
    const TableSpec& spec = SpecOf(table);
    const std::vector<UserField> fields = UserFieldsOf(reader, spec.userTable);
    parameters = NamesOf(fields);
    return Statement(spec, scope, fields);
}

// Checks the journal, the scope and then the folder before the first file is begun. Tables are
// written in the order of kTables, and the first failure ends the export; files finished before it
// stay in the folder.
ExportResult ExportJournalCsv(const fs::path& journal, ExportScope scope, const fs::path& folder,
                              std::vector<fs::path>* written) {
    CJournalReader reader(journal);
    if (ExportResult opened = OpenJournal(reader, journal, scope); !opened.done)
        return opened;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return ExportResult::Failed(export_texts::Filled(kNoSuchFolder, export_texts::PathText(folder)));
    for (const TableSpec& spec : kTables) {
        const fs::path file = folder / spec.fileName;
        if (ExportResult result = WriteTable(reader, journal, spec.table, scope, file); !result.done)
            return result;
        // Added only after WriteTable succeeded, so on a failure the list holds just the tables
        // completed until then.
        if (written)
            written->push_back(file);
    }
    return {};
}

ExportResult ExportScopeTableCsv(const fs::path& journal, ExportScope scope, const fs::path& file) {
    CJournalReader reader(journal);
    if (ExportResult opened = OpenJournal(reader, journal, scope); !opened.done)
        return opened;
    // Goes one level down from the scope: colony 7 gives the inspections, which Statement then
    // narrows with "j.id_family = 7".
    const JournalTable table = scope.of == ExportScope::Of::Journal ? JournalTable::Points
                               : scope.of == ExportScope::Of::Point ? JournalTable::Families
                                                                    : JournalTable::Inspections;
    return WriteTable(reader, journal, table, scope, file);
}
