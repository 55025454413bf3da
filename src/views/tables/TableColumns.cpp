// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tables/TableColumns.h"

#include "Database/Result.h"
#include "Database/tables/FieldValuesTable.h"
#include "Database/tables/UserFieldsTable.h"
#include "core/Text.h"
#include "settings/store/Setting.h"
#include "settings/store/SettingValues.h"
#include "visual/LanguageText.h"

#include <algorithm>

// The order of calls decides the order of columns: callers add their own columns before or after
// the user columns. A switch reading anything but kChecked hides its column.
void AddSwitchedColumns(CTableDrawer& drawer, std::span<const ColumnSpec> columns, ISetting& settings) {
    for (const ColumnSpec& column : columns)
        if (!column.switchName || settings.GetValue(column.switchName) == kChecked)
            drawer.AddColumn(LanguageText(column.caption), column.id, column.type);
}

CUserColumns::CUserColumns(int tableKind, int baseId) : m_baseId(baseId) {
    CUserFieldsTable table;
    table.record.itable = tableKind;
    const Owned<IResult> rows(table.Select(*m_database));
    for (int i = 0; i < rows->GetCount(); ++i) {
        const UserFieldsRow& row = RowAs<TContent<UserFieldsRow>>(*rows, i);
        m_fields.push_back({row.name, row.type});
    }
}

// Ids follow the position in m_fields, which is how NameOf and TypeOf find a field again: with
// base 523 the third field is column 525.
void CUserColumns::AddColumns(CTableDrawer& drawer) const {
    int id = m_baseId;
    for (const Field& field : m_fields)
        drawer.AddColumn(field.name, id++, field.type);
}

void CUserColumns::Load(const std::vector<int>& id_records) {
    constexpr std::size_t kRecordsPerQuery = 500;
    m_values.clear();
    if (m_fields.empty())
        return;
    // 1200 records take three queries, of 500, 500 and 200.
    for (std::size_t first = 0; first < id_records.size(); first += kRecordsPerQuery) {
        // Whole numbers written by the program itself: nothing from outside enters the statement. Record 0
        // is no record: the rows a file may hold under it are nobody's.
        std::u16string list;
        // The comma goes before each number but the first one kept: records 4, 0 and 9 give "4,9".
        for (std::size_t i = first; i < std::min(id_records.size(), first + kRecordsPerQuery); ++i) {
            if (id_records[i] != 0)
                list += (list.empty() ? u"" : u",") + text::FromInt(id_records[i]);
        }
        // A batch holding nothing but record 0 has no list to ask for.
        if (list.empty())
            continue;
        m_database->ReadRows(u"SELECT id_record, name, value FROM field_values WHERE id_record IN (" + list +
                                 u")",
                             [this](RowView row) {
                                 // emplace keeps the first value if a record has the same field
                                 // name twice.
                                 if (row.size() == 3)
                                     m_values[text::LeadingInt(row[0])].emplace(row[1], row[2]);
                             });
    }
}

// Looks up without inserting. The reference stays good until the next Load clears the values.
const CUserColumns::Values& CUserColumns::ValuesOf(int id_record) const {
    static const Values none;
    const auto values = m_values.find(id_record);
    return values == m_values.end() ? none : values->second;
}

// The returned reference outlasts later lookups, since an unordered_map does not move its elements
// when it grows.
const std::u16string& CTextCache::Get(TextId id) {
    auto text = m_texts.find(id);
    if (text == m_texts.end())
        text = m_texts.emplace(id, LanguageText(id)).first;
    return text->second;
}
