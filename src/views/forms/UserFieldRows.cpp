#include "views/forms/UserFieldRows.h"

#include "grid/editor/EditItem.h"
#include "views/tables/TableColumns.h"

std::vector<UserField> ReadUserFields(int recordKind) {
    const CUserColumns columns(recordKind, 0);
    std::vector<UserField> fields;
    for (int i = 0; i < columns.Count(); ++i)
        fields.push_back({columns.NameOf(i), columns.TypeOf(i)});
    return fields;
}

std::map<std::u16string, std::u16string> ReadUserValues(int recordKind, int id_record) {
    CUserColumns columns(recordKind, 0);
    columns.Load({id_record});
    return columns.ValuesOf(id_record);
}

int ControlTypeOfField(int fieldType) {
    switch (fieldType) {
    case 2:
        return EDIT_NUMBER;
    case 3:
        return EDIT_REAL;
    case 4:
        return EDIT_CHECKBOX;
    case 5:
        return EDIT_DATE;
    default:
        return EDIT_TEXT;
    }
}
