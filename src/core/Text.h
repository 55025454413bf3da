// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// The program's text is UTF-16; these are its few conversions and formats.
namespace text {

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view wide);

// Replaces the first marker (such as u"%s" in a language text) by a value; a text without it stays as it is.
void ReplaceFirst(std::u16string& text, std::u16string_view marker, std::u16string_view by);

// Decimal text of a number, as "%d" writes it.
std::u16string FromInt(std::int64_t value);

// The leading decimal integer of a text (blanks and a sign allowed before it), 0 when there is none.
// A number beyond the type's range reads as the nearest limit, as strtol gives it.
int LeadingInt(std::u16string_view value);
std::int64_t LeadingInt64(std::u16string_view value);

// strftime of local time, for example u"%d.%m.%Y".
std::u16string FormatLocalTime(std::int64_t seconds, const char* format);

// The first second of a calendar day in local time: midnight, or the end of a daylight-saving gap that
// swallows it.
std::int64_t LocalMidnight(int day, int month, int year);

} // namespace text
