#include "grid/table/RowOrder.h"

#include "Database/Text.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

// What a row is compared by: its text for text columns, a number for the others.
struct SortKey {
    const std::u16string* text = nullptr;
    double number = 0;
};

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

double NumberKey(int columnType, const std::u16string& value) {
    switch (columnType) {
    case COLUMN_INTEGER:
        return text::LeadingInt(value);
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

struct Entry {
    SortKey key;
    std::unique_ptr<tableRow> row;
};

template <class Before>
void QuickSort(std::vector<Entry>& entries, std::ptrdiff_t low, std::ptrdiff_t high, Before before) {
    while (low < high) {
        const SortKey pivot = entries[low + (high - low) / 2].key;
        std::ptrdiff_t i = low;
        std::ptrdiff_t j = high;
        while (i <= j) {
            while (before(entries[i].key, pivot))
                ++i;
            while (before(pivot, entries[j].key))
                --j;
            if (i <= j)
                std::swap(entries[i++], entries[j--]);
        }
        // Recursing into the smaller part keeps the stack shallow whatever the data.
        if (j - low < high - i) {
            QuickSort(entries, low, j, before);
            low = i;
        } else {
            QuickSort(entries, i, high, before);
            high = j;
        }
    }
}

} // namespace

void SortRowsByColumn(std::vector<std::unique_ptr<tableRow>>& rows, int columnId, int columnType) {
    static const std::u16string empty;
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (auto& row : rows) {
        const CTableCel* cell = row->CellOf(columnId);
        entries.push_back({{cell ? &cell->text : &empty, 0}, std::move(row)});
    }
    if (columnType != COLUMN_TEXT) {
        for (Entry& entry : entries)
            entry.key.number = NumberKey(columnType, *entry.key.text);
    }
    if (!entries.empty()) {
        const auto last = static_cast<std::ptrdiff_t>(entries.size()) - 1;
        if (columnType == COLUMN_TEXT)
            QuickSort(entries, 0, last, [](const SortKey& a, const SortKey& b) { return *a.text < *b.text; });
        else
            QuickSort(entries, 0, last,
                      [](const SortKey& a, const SortKey& b) { return a.number < b.number; });
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = std::move(entries[i].row);
}
