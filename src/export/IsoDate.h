// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Dates as ISO 8601 ("yyyy-mm-dd"), which spreadsheets in every language read as dates, from the form
// the journal stores and shows ("dd.mm.yyyy", stored with the time of day after it).

// The stored date-time as its day; a value of another form stays as it is.
std::string IsoDate(std::string_view stored);
// Every "dd.mm.yyyy" in a shown text (a cell may list several dates) as "yyyy-mm-dd"; the rest stays.
std::u16string IsoDates(std::u16string_view shown);
