// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/ItemTable.h"

#include "grid/layout/LayoutStores.h"
#include "grid/table/TextMeasure.h"

// Builds headers and cells and ties their widths together. A header starts from its stored width,
// fits its caption to it, and stores the width again on destruction if it is the user's. Cells
// copy x and width from their header, so FollowHeader must run again when those change.
CTableHeader::CTableHeader(std::u16string caption, int columnId, int columnType, const platform::Font& font)
    : CItemTable(kHeaderColour) {
    text = std::move(caption);
    id = columnId;
    type = columnType;
    width = StoredColumnWidth(columnId);
    // Must be decided before the measured width replaces the stored one.
    userWidth = width > 0;
    const platform::Size size = MeasureCaption(font);
    width = size.width;
    height = size.height;
}

CTableHeader::~CTableHeader() {
    if (userWidth)
        ColumnWidthStore()[id] = width;
}

platform::Size CTableHeader::MeasureCaption(const platform::Font& font) const {
    return MeasureText(text, width, font);
}

CTableCel::CTableCel(std::u16string value, CTableHeader& column) : CItemTable(kCellColour) {
    text = std::move(value);
    header = &column;
    FollowHeader();
}

void CTableCel::Renew(std::u16string_view value, CTableHeader& column) {
    text.assign(value);
    colour = kCellColour;
    height = 0;
    y = 0;
    header = &column;
    FollowHeader();
}

void CTableCel::FollowHeader() {
    x = Header().x;
    width = Header().width;
}
