// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Names in the order a person expects: letters without regard to case (and "ё" with "е"), runs of
// digits by their value, so "Colony 12" comes before "Colony 100". Texts alike in that order go by
// their code units, so the order is total.
//
// AppendNaturalKey appends the sort key of a text: comparing keys code unit by code unit gives the
// natural order of the texts (keys can be equal for different texts, such as "Colony 7" and
// "colony 07"; the texts themselves then decide).
void AppendNaturalKey(std::u16string_view text, std::u16string& key);
