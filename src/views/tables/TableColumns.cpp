#include "views/tables/TableColumns.h"

#include "Database/Result.h"
#include "Database/tables/FieldValuesTable.h"
#include "Database/tables/UserFieldsTable.h"
#include "settings/store/Setting.h"
#include "settings/store/SettingValues.h"
#include "visual/LanguageText.h"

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

void CUserColumns::AddColumns(CTableDrawer& drawer) const {
    int id = m_baseId;
    for (const Field& field : m_fields)
        drawer.AddColumn(field.name, id++, field.type);
}

std::map<std::u16string, std::u16string> CUserColumns::ValuesOf(int id_record) const {
    std::map<std::u16string, std::u16string> values;
    CFieldValuesTable table;
    table.record.id_record = id_record;
    const Owned<IResult> rows(table.Select(*m_database));
    for (int i = 0; i < rows->GetCount(); ++i) {
        const FieldValuesRow& row = RowAs<TContent<FieldValuesRow>>(*rows, i);
        values.emplace(row.name, row.value);
    }
    return values;
}
