// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleFamilies.h"

#include "grid/table/TableDrawer.h"

#include <string>

namespace {

// Digits are put in front from the last to the first, and the do loop runs once even for 0, giving
// "0". The value must not be negative.
std::u16string Number(int value) {
    std::u16string text;
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    return text;
}

std::u16string TwoDigits(int value) {
    return value < 10 ? u"0" + Number(value) : Number(value);
}

} // namespace

std::vector<CTableHeader*> FillFamilies(CTableDrawer& drawer, int rowCount) {
    std::vector<CTableHeader*> columns = {
        &drawer.AddColumn(u"Family", 512, COLUMN_TEXT),
        &drawer.AddColumn(u"Frames in the hive", 513, COLUMN_INTEGER),
        &drawer.AddColumn(u"Honey, kg", 514, COLUMN_REAL),
        &drawer.AddColumn(u"Queen marked", 515, COLUMN_FLAG),
        &drawer.AddColumn(u"Last inspection", 516, COLUMN_DATE),
    };
    drawer.LayoutColumns();
    // Every text follows from the id, so each fill is the same. Row 12 reads "Family 12-12", 11,
    // "12.2", "-", "13.01.2026".
    for (int id = 1; id <= rowCount; ++id) {
        auto row = drawer.CreateRow(id, ROW_FAMILY);
        // The full id after the dash keeps names distinct once id % 100 repeats: row 101 is
        // "Family 01-101", not a second "Family 01-1".
        row->AddCell(*columns[0], u"Family " + TwoDigits(id % 100) + u"-" + Number(id));
        row->AddCell(*columns[1], Number(6 + id % 7));
        row->AddCell(*columns[2], Number(id % 30) + u"." + Number(id % 10));
        row->AddCell(*columns[3], id % 3 ? u"+" : u"-");
        row->AddCell(*columns[4], TwoDigits(1 + id % 28) + u"." + TwoDigits(1 + id % 12) + u".2026");
        drawer.AppendRow(std::move(row));
    }
    drawer.SortRows(512);
    return columns;
}
