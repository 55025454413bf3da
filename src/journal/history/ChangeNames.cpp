// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/history/ChangeNames.h"

#include "core/Text.h"
#include "language/FormatText.h"
#include "language/TextIds.h"

#include <array>
#include <vector>

namespace {
using Kind = CRowImages::Kind;
using Value = CRowImages::Value;

// The journal's tables in the order they name a change, each with its record's text and the column that
// names a record (a date for inspections and harvests). Columns as the journal's schema orders them.
struct TableNaming {
    std::string_view table;
    TextId record;
    int nameColumn;
};
// The position in this table is the rank FindNamingChange compares, and the lowest rank wins, so
// reordering rows changes how commands are named. A command that touches families (rank 1) and
// housings (rank 4) is named by the family.
constexpr std::array<TableNaming, 11> kTables{{
    {"points", text_id::kRecordPoint, 1},
    {"families", text_id::kRecordFamily, 1},
    {"queen_bee", text_id::kRecordQueenBee, 1},
    {"journal", text_id::kRecordInspection, 2},
    {"housings", text_id::kRecordHousing, 1},
    {"type_housing", text_id::kRecordHousingType, 1},
    {"type_frame", text_id::kRecordFrameType, 1},
    {"user_fields", text_id::kRecordUserColumn, 1},
    {"evacuation", text_id::kRecordHarvest, 0},
    {"inspect", text_id::kRecordHousingRow, 2},
    {"field_values", text_id::kRecordUserValue, 1},
}};
// One past the last rank, so a table not listed loses to the listed ones. It is no valid index:
// test for it before reading kTables.
constexpr std::size_t kUnknownTable = kTables.size();

// Columns whose change alone has a name of its own.
constexpr int kHousingFamilyColumn = 2;
// Column positions count from 0 and must follow the schema's column order, since row images carry
// values by position and not by name.
constexpr int kHousingDeletedColumn = 5;
constexpr int kQueenBeeFamilyColumn = 3;
constexpr int kQueenBeeMotherColumn = 4;

std::size_t RankOf(std::string_view table) {
    for (std::size_t rank = 0; rank < kTables.size(); ++rank)
        if (kTables[rank].table == table)
            return rank;
    return kUnknownTable;
}

// Integers and text give a name; the other types give an empty one. With utf16 the bytes are taken
// as char16_t units, so 10 bytes make 5 units.
std::u16string TextOf(const Value& value, bool utf16) {
    switch (value.type) {
    case CRowImages::Type::Integer:
        return text::FromInt(value.integer);
    case CRowImages::Type::Text:
        if (utf16)
            return std::u16string(reinterpret_cast<const char16_t*>(value.bytes.data()),
                                  value.bytes.size() / sizeof(char16_t));
        return text::FromUtf8(value.bytes);
    default:
        return {};
    }
}

// Compares type and raw content, so integer 1 and text "1" differ, as do texts that differ only in
// case.
bool Same(const Value& a, const Value& b) {
    return a.type == b.type && a.integer == b.integer && a.real == b.real && a.bytes == b.bytes;
}

// The columns an update changed.
std::vector<int> ChangedColumns(const CRowImages::Change& change) {
    std::vector<Value> before, after;
    change.before.Read(before);
    change.after.Read(after);
    std::vector<int> changed;
    // Stops at the shorter of the two images, so a column present on one side only is not counted
    // as changed.
    for (std::size_t c = 0; c < before.size() && c < after.size(); ++c)
        if (!Same(before[c], after[c]))
            changed.push_back(static_cast<int>(c));
    return changed;
}

// Inserts and deletes are named by their kind alone. An update gets a special name only when
// exactly one column changed: a hive that gets a new family is a move, but with a new name in the
// same update it is a plain change.
TextId ActionOf(const CRowImages::Change& change, std::size_t rank) {
    if (change.kind == Kind::Insert)
        return text_id::kActionAdd;
    if (change.kind == Kind::Delete)
        return text_id::kActionDelete;
    const std::vector<int> changed = ChangedColumns(change);
    const auto only = [&](int column) { return changed.size() == 1 && changed.front() == column; };
    // An unlisted table becomes an empty name, which matches none of the comparisons below and
    // keeps kTables from being read past its end.
    const std::string_view table = rank < kTables.size() ? kTables[rank].table : std::string_view();
    if (table == "housings" && only(kHousingDeletedColumn))
        return text_id::kActionDelete; // a hive is deleted by marking it
    if (table == "housings" && only(kHousingFamilyColumn))
        return text_id::kActionMove;
    if (table == "queen_bee" && only(kQueenBeeMotherColumn))
        return text_id::kActionSetMother;
    if (table == "queen_bee" && only(kQueenBeeFamilyColumn))
        return text_id::kActionSetColony;
    // Comes after the special columns and checks the rank first, because kUnknownTable has no
    // nameColumn to look up.
    if (rank < kTables.size() && only(kTables[rank].nameColumn))
        return text_id::kActionRename;
    return text_id::kActionChange;
}
} // namespace

// Finds the lowest rank in one pass and counts as it goes. For the rows hive update, family
// delete, family delete, hive update it ends with index 1 and count 2. Without rows the count
// stays 0, which NameOfChange takes as nothing to name.
NamingChange FindNamingChange(const CRowImages& rows) {
    NamingChange naming;
    // Starts above even kUnknownTable, so the first row is taken whatever its table, and a command
    // that touches only unlisted tables still gets a name.
    std::size_t bestRank = kUnknownTable + 1;
    for (std::size_t i = 0; i < rows.Count(); ++i) {
        const std::size_t rank = RankOf(rows.TableAt(i));
        if (rank < bestRank) {
            bestRank = rank;
            // A better rank starts the count anew; what was counted for the lesser table is
            // dropped.
            naming = {i, 1};
        } else if (rank == bestRank && rows.KindAt(i) == rows.KindAt(naming.index)) {
            ++naming.count;
        }
    }
    return naming;
}

// Updates and deletes are named from the row before the change, so a renamed record appears under
// its old name. An insert has only the row after it.
std::u16string NameOfRecord(const CRowImages& rows, std::size_t index) {
    const CRowImages::Change change = rows.At(index);
    const std::size_t rank = RankOf(change.table);
    std::vector<Value> values;
    (change.kind == Kind::Insert ? change.after : change.before).Read(values);
    if (rank == kUnknownTable)
        return FormatText(text_id::kRecordOther, {text::FromInt(change.rowid)});
    // A row with fewer columns than this position gives an empty name instead of a read past its
    // end.
    const auto column = static_cast<std::size_t>(kTables[rank].nameColumn);
    std::u16string name =
        column < values.size() ? TextOf(values[column], rows.Utf16Text()) : std::u16string();
    // Without a blank, find returns npos and the text stays whole.
    if (rank == RankOf("journal") || rank == RankOf("evacuation"))
        name = name.substr(0, name.find(u' ')); // the day of "dd.mm.yyyy hh:mm:ss"
    return FormatText(kTables[rank].record, {name});
}

std::u16string NameOfChange(const CRowImages& rows, NamingChange naming) {
    if (naming.count == 0)
        return {};
    const CRowImages::Change change = rows.At(naming.index);
    std::u16string name =
        FormatText(ActionOf(change, RankOf(change.table)), {NameOfRecord(rows, naming.index)});
    // The named change is not part of the "more": a count of 12 shows 11.
    if (naming.count > 1)
        name =
            FormatText(text_id::kAndMore, {name, text::FromInt(static_cast<std::int64_t>(naming.count - 1))});
    return name;
}
