// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/RowKey.h"
#include "core/Date.h"
#include "core/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

// How a record field reads its column's text: integers and flags as the leading decimal integer
// (NULL gives 0), dates through ParseDate, texts as they are.
inline void ReadColumn(int& field, std::u16string_view value) {
    field = text::LeadingInt(value);
}
inline void ReadColumn(bool& field, std::u16string_view value) {
    field = text::LeadingInt(value) != 0;
}
void ReadColumn(std::int64_t& field, std::u16string_view value);
inline void ReadColumn(std::u16string& field, std::u16string_view value) {
    field.assign(value); // keeps the field's buffer when it is large enough
}
template <class T> void ReadColumn(RowKey<T>& field, std::u16string_view value) {
    T read{};
    ReadColumn(read, value);
    field = read;
}

template <class Record, class Field> struct Column {
    std::u16string_view name;
    Field Record::*member;
};

template <class Record, class Field>
constexpr Column<Record, Field> Col(std::u16string_view name, Field Record::*member) {
    return {name, member};
}

// Sets the field whose column is named `name`; a name that is no column of the record is ignored. A
// column may name a field of one of the record's bases.
template <class Record, class... Owners, class... Fields>
void AssignColumn(Record& record, std::u16string_view name, const std::u16string& value,
                  const Column<Owners, Fields>&... columns) {
    (void)((name == columns.name ? (ReadColumn(record.*columns.member, value), true) : false) || ...);
}

// Assign of a record that lists its columns in a static Columns().
template <class Record>
void AssignByName(Record& record, std::u16string_view name, const std::u16string& value) {
    std::apply([&](const auto&... columns) { AssignColumn(record, name, value, columns...); },
               Record::Columns());
}
