// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

// A user field of one record kind as the forms show it.
struct UserField {
    std::u16string name;
    int type; // 1 text, 2 integer, 3 real, 4 flag, 5 date
};

std::vector<UserField> ReadUserFields(int recordKind);
// The record's values by field name.
std::map<std::u16string, std::u16string> ReadUserValues(int recordKind, int id_record);
// The drawn control that edits a field of the type holding the value: the editor of its kind when the
// value is one that editor keeps as it is (or empty), the text editor otherwise, so that a value
// written in another form is never changed by showing it.
int ControlTypeOfField(int fieldType, const std::u16string& value);
