// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/DatabaseManager.h"
#include "grid/table/TableDrawer.h"
#include "language/LanguageManager.h"

#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class ISetting;

// A column of a journal table: id, caption text, type and the settings switch that shows it (none:
// always shown).
struct ColumnSpec {
    int id;
    TextId caption;
    int type;
    const char16_t* switchName;
};

// Adds the columns whose switch in the settings group reads "checked", and those without a switch.
void AddSwitchedColumns(CTableDrawer& drawer, std::span<const ColumnSpec> columns, ISetting& settings);

// Language texts of one refill, each read once: the language manager reads its file on every lookup,
// and a table repeats the same few texts (queen bee flags, diseases) in every row.
class CTextCache {
public:
    const std::u16string& Get(TextId id);

private:
    std::unordered_map<TextId, std::u16string> m_texts;
};

// The user columns of one table kind (1 points, 2 families, 3 inspections): one column per user field
// in the order stored, ids counting up from the table's base id, and the values of each record. It
// holds the journal's connection while it lives (one refill), so the rows share it.
class CUserColumns {
public:
    using Values = std::map<std::u16string, std::u16string>;

    CUserColumns(int tableKind, int baseId);

    void AddColumns(CTableDrawer& drawer) const;
    bool Owns(int columnId) const { return columnId >= m_baseId && columnId < m_baseId + Count(); }
    int Count() const { return static_cast<int>(m_fields.size()); }
    // Reads the values of the records the table will show, a few hundred records per query (one query
    // per row would cost far more than the row). Nothing is read when the table has no user column.
    void Load(const std::vector<int>& id_records);
    // The record's values by field name, as loaded; empty for a record without values.
    const Values& ValuesOf(int id_record) const;
    // The caption of a user column.
    const std::u16string& NameOf(int columnId) const { return m_fields[columnId - m_baseId].name; }
    // The user field's type (1 text, 2 integer, 3 real, 4 flag, 5 date).
    int TypeOf(int columnId) const { return m_fields[columnId - m_baseId].type; }

private:
    struct Field {
        std::u16string name;
        int type;
    };
    JournalConnection m_database;
    std::vector<Field> m_fields;
    std::unordered_map<int, Values> m_values;
    int m_baseId;
};

// Appends one row of the record: a cell under each column in column order, the text of a user column
// from the record's values, of any other from cellText(columnId).
template <class CellText>
void AppendRecordRow(CTableDrawer& drawer, int rowId, int rowKind, const CUserColumns& userColumns,
                     int id_record, CellText cellText) {
    auto row = drawer.CreateRow(rowId, rowKind);
    const CUserColumns::Values& values = userColumns.ValuesOf(id_record);
    for (const auto& header : drawer.Headers()) {
        if (userColumns.Owns(header->id)) {
            const auto value = values.find(userColumns.NameOf(header->id));
            row->AddCell(*header, value == values.end() ? std::u16string() : value->second);
        } else {
            row->AddCell(*header, cellText(header->id));
        }
    }
    drawer.AppendRow(std::move(row));
}
