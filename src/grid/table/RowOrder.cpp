// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/RowOrder.h"

#include "core/NaturalOrder.h"
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

double LeadingReal(std::u16string_view value) {
    std::string ascii;
    std::size_t i = 0;
    while (i < value.size() && (value[i] == u' ' || value[i] == u'\t'))
        ++i;
    if (i < value.size() && (value[i] == u'+' || value[i] == u'-'))
        ascii.push_back(static_cast<char>(value[i++]));
    for (; i < value.size() && value[i] < 0x80; ++i) {
        const char c = static_cast<char>(value[i]);
        if (!(c >= '0' && c <= '9') && c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-')
            break;
        ascii.push_back(c);
    }
    const char* first = ascii.data() + (!ascii.empty() && ascii[0] == '+' ? 1 : 0);
    double number = 0;
    const auto [end, error] = std::from_chars(first, ascii.data() + ascii.size(), number);
    return error == std::errc() ? number : 0;
}

double FlagRank(std::u16string_view value) {
    if (value == u"-")
        return 0;
    return value == u"+" ? 1 : 0.5;
}

// Days since the epoch of "dd.mm.yyyy", with out-of-range days and months carried over the way the
// C library normalises a calendar time, so the order is that of the local midnights.
double DayNumber(std::u16string_view value) {
    if (value.size() < 10 || value[2] != u'.' || value[5] != u'.')
        return -std::numeric_limits<double>::infinity();
    std::int64_t year = text::LeadingInt(value.substr(6, 4));
    std::int64_t month = text::LeadingInt(value.substr(3, 2)) - 1;
    const std::int64_t day = text::LeadingInt(value.substr(0, 2));
    year += month >= 0 ? month / 12 : (month - 11) / 12;
    month = ((month % 12) + 12) % 12 + 1;
    // Days from civil (proleptic Gregorian), then the day of the month added as an offset.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<double>(era * 146097 + dayOfEra - 719468 + day - 1);
}

double NumberKey(int columnType, std::u16string_view value) {
    switch (columnType) {
    case COLUMN_REAL:
        return LeadingReal(value);
    case COLUMN_FLAG:
        return FlagRank(value);
    case COLUMN_DATE:
        return DayNumber(value);
    default:
        return 0;
    }
}

// Sort entries are kept small and most text comparisons are settled inside them: the texts lie
// scattered over the heap, and reaching them for every comparison would cost more than the sort itself.
// A text is sorted by its natural key (core/NaturalOrder), all keys of a column laid end to end in one
// buffer. An entry carries the eight key units that follow the prefix all keys of the column share,
// packed so that comparing the numbers compares those units; only entries equal there compare the keys,
// and only equal keys the texts. The row's place before sorting settles the last tie.
struct TextEntry {
    std::array<std::uint64_t, 2> head;
    const char16_t* key;
    const char16_t* text;
    std::uint32_t keyLength;
    std::uint32_t length;
    std::uint32_t from; // the row's place before sorting
    int Compare(const TextEntry& other) const {
        if (head != other.head)
            return head < other.head ? -1 : 1;
        if (const int order = std::u16string_view(key, keyLength).compare({other.key, other.keyLength}))
            return order;
        return std::u16string_view(text, length).compare({other.text, other.length});
    }
};

std::array<std::uint64_t, 2> HeadOf(std::u16string_view key, std::size_t sharedPrefix) {
    std::array<std::uint64_t, 2> head{};
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = sharedPrefix + i;
        head[i / 4] = (head[i / 4] << 16) | (at < key.size() ? key[at] : 0);
    }
    return head;
}

std::u16string_view CellText(const TableRow& row, int columnId) {
    const CTableCel* cell = row.CellOf(columnId);
    return cell ? std::u16string_view(cell->text) : std::u16string_view();
}

std::vector<TextEntry> TextEntries(const std::vector<std::unique_ptr<TableRow>>& rows, int columnId,
                                   std::u16string& keys) {
    const auto count = static_cast<std::uint32_t>(rows.size());
    std::vector<std::u16string_view> texts(count);
    std::size_t total = 0;
    for (std::uint32_t i = 0; i < count; ++i)
        total += (texts[i] = CellText(*rows[i], columnId)).size();
    // Every key is laid down before any entry points into the buffer.
    std::vector<std::size_t> ends(count);
    keys.reserve(total + total / 2 + 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        AppendNaturalKey(texts[i], keys);
        ends[i] = keys.size();
    }
    const auto keyOf = [&](std::uint32_t i) {
        const std::size_t begin = i > 0 ? ends[i - 1] : 0;
        return std::u16string_view(keys).substr(begin, ends[i] - begin);
    };
    std::size_t shared = count > 0 ? keyOf(0).size() : 0;
    for (std::uint32_t i = 1; i < count && shared > 0; ++i) {
        const std::u16string_view key = keyOf(i);
        shared = std::min(shared, key.size());
        while (shared > 0 && key.substr(0, shared) != keyOf(0).substr(0, shared))
            --shared;
    }
    std::vector<TextEntry> entries(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::u16string_view key = keyOf(i);
        entries[i] = {HeadOf(key, shared),
                      key.data(),
                      texts[i].data(),
                      static_cast<std::uint32_t>(key.size()),
                      static_cast<std::uint32_t>(texts[i].size()),
                      i};
    }
    return entries;
}

// Integers compare exactly as 64-bit numbers; reals, flags and dates as doubles.
template <class Key> struct NumberEntry {
    Key number;
    std::uint32_t from;
    int Compare(const NumberEntry& other) const { return number < other.number ? -1 : other.number < number; }
};

template <class Key, class ReadKey>
std::vector<NumberEntry<Key>> NumberEntries(const std::vector<std::unique_ptr<TableRow>>& rows, int columnId,
                                            ReadKey readKey) {
    std::vector<NumberEntry<Key>> entries(rows.size());
    for (std::uint32_t i = 0; i < entries.size(); ++i)
        entries[i] = {readKey(CellText(*rows[i], columnId)), i};
    return entries;
}

// Every entry differs from every other (the rows' places settle ties), so the order is the one order
// of the keys, ascending or descending, with equal keys in their former order; std::sort reaches it in
// n log n steps whatever the order the rows come in.
template <class Entry>
void Reorder(std::vector<std::unique_ptr<TableRow>>& rows, std::vector<Entry> entries, bool descending) {
    std::sort(entries.begin(), entries.end(), [descending](const Entry& a, const Entry& b) {
        const int order = a.Compare(b);
        if (order != 0)
            return descending ? order > 0 : order < 0;
        return a.from < b.from;
    });
    std::vector<std::unique_ptr<TableRow>> sorted;
    sorted.reserve(rows.size());
    for (const Entry& entry : entries)
        sorted.push_back(std::move(rows[entry.from]));
    rows = std::move(sorted);
}

} // namespace

void SortRowsByColumn(std::vector<std::unique_ptr<TableRow>>& rows, int columnId, int columnType,
                      bool descending) {
    if (columnType == COLUMN_TEXT) {
        std::u16string keys;
        Reorder(rows, TextEntries(rows, columnId, keys), descending);
    } else if (columnType == COLUMN_INTEGER) {
        Reorder(rows, NumberEntries<std::int64_t>(rows, columnId, text::LeadingInt64), descending);
    } else {
        Reorder(rows,
                NumberEntries<double>(
                    rows, columnId,
                    [columnType](std::u16string_view value) { return NumberKey(columnType, value); }),
                descending);
    }
}
