// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/UserFieldRows.h"

#include "core/Date.h"
#include "grid/editor/EditItem.h"
#include "views/tables/TableColumns.h"

#include <algorithm>
#include <string_view>

// Reads the user fields of a record kind, and one record's values for them, through CUserColumns,
// and chooses the control that edits a value. The choice looks at the value as well as the field's
// type: the small checks below decide whether the text has the form the type's own editor expects,
// and any other text gets the text editor.
std::vector<UserField> ReadUserFields(int recordKind) {
    const CUserColumns columns(recordKind, 0);
    std::vector<UserField> fields;
    for (int i = 0; i < columns.Count(); ++i)
        fields.push_back({columns.NameOf(i), columns.TypeOf(i)});
    return fields;
}

std::map<std::u16string, std::u16string> ReadUserValues(int recordKind, int id_record) {
    CUserColumns columns(recordKind, 0);
    // ValuesOf answers from what Load has fetched, so the record must be loaded first.
    columns.Load({id_record});
    return columns.ValuesOf(id_record);
}

namespace {
// True for empty text too, which is how an empty integer or real field still gets its number
// editor.
bool AllDigits(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

bool IsRealNumber(const std::u16string& value) {
    const std::size_t point = value.find(u'.');
    if (point == std::u16string::npos)
        return AllDigits(value);
    // "12.5" and "12." pass; ".5" fails for want of a digit before the point, and "1.2.3" because
    // the rest, "2.3", is not all digits. A minus sign fails as well.
    return point > 0 && AllDigits(std::u16string_view(value).substr(0, point)) &&
           AllDigits(std::u16string_view(value).substr(point + 1));
}

bool IsDate(const std::u16string& value) {
    // The length is tested first, so that the two index reads stay inside the text. Formatting the
    // parsed date again must give the same text, or the date editor could rewrite the value.
    return value.size() == 10 && value[2] == u'.' && value[5] == u'.' && ParseDate(value) != 0 &&
           FormatDate(ParseDate(value)) == value;
}
} // namespace

int ControlTypeOfField(int fieldType, const std::u16string& value) {
    switch (fieldType) {
    case 2:
        return AllDigits(value) ? EDIT_NUMBER : EDIT_TEXT;
    case 3:
        return IsRealNumber(value) ? EDIT_REAL : EDIT_TEXT;
    case 4:
        return value.empty() || value == u"+" || value == u"-" ? EDIT_CHECKBOX : EDIT_TEXT;
    case 5:
        return value.empty() || IsDate(value) ? EDIT_DATE : EDIT_TEXT;
    default:
        return EDIT_TEXT;
    }
}
