// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Font.h"
#include "platform/Geometry.h"

#include <string>
#include <string_view>

using Colour = platform::Color;

inline constexpr Colour kCellColour = platform::Rgb(255, 255, 255);
inline constexpr Colour kSelectedCellColour = platform::Rgb(200, 200, 200);
inline constexpr Colour kHeaderColour = platform::Rgb(221, 165, 54);

// Column types: they only decide how a column sorts.
enum ColumnType : int {
    COLUMN_TEXT = 1,
    COLUMN_INTEGER = 2,
    COLUMN_REAL = 3,
    COLUMN_FLAG = 4,
    COLUMN_DATE = 5,
};

// Base of every drawn table item: a filled, outlined rectangle in grid pixels.
class CItemTable {
public:
    explicit CItemTable(Colour fill) : colour(fill) {}
    virtual ~CItemTable() = default;
    CItemTable(CItemTable&&) = default;
    CItemTable& operator=(CItemTable&&) = default;

    Colour colour;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

struct tableItem {
    std::u16string text;
};

struct tableCel : tableItem {
    tableItem* header = nullptr; // the column header the cell stands under
};

struct tableHeader : tableItem {
    int id = 0;
    int type = COLUMN_TEXT;
    tableItem* next = nullptr;
    tableItem* prev = nullptr;
};

// A column header. Its width comes from the column-width store (or its caption when none is stored).
// A width the user chose (stored, or set by dragging the border) goes back to the store when the
// header is destroyed; a width the layout chose does not, so that it follows the content next time.
class CTableHeader : public CItemTable, public tableHeader {
public:
    CTableHeader(std::u16string caption, int columnId, int columnType, const platform::Font& font);
    ~CTableHeader() override;
    CTableHeader(const CTableHeader&) = delete;
    CTableHeader& operator=(const CTableHeader&) = delete;

    // The caption's size when wrapped at the current width.
    platform::Size MeasureCaption(const platform::Font& font) const;

    // Whether the width is the user's: stored in the column-width store or set by a border drag.
    bool userWidth = false;

    static CTableHeader& From(tableItem& item) {
        return static_cast<CTableHeader&>(static_cast<tableHeader&>(item));
    }
};

// A cell: white until its row is selected; its column position follows its header.
class CTableCel : public CItemTable, public tableCel {
public:
    CTableCel(std::u16string value, CTableHeader& column);

    CTableHeader& Header() const { return CTableHeader::From(*header); }
    // Makes the cell what a new one would be, copying the text into the cell's own buffer.
    void Renew(std::u16string_view value, CTableHeader& column);
    // Takes x and width from the header again (they change with scrolling and resizing).
    void FollowHeader();
};
