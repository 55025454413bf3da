// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/TableDrawer.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/SystemColors.h"

namespace {

// A filled rectangle with a black outline and its text centred, wrapped, from the top.
void DrawItem(platform::Canvas& canvas, const CItemTable& item, const std::u16string& text) {
    // The right and bottom lines fall on x + width and y + height, where the next item starts, so
    // neighbours share one line.
    const platform::Rect rect{item.x, item.y, item.x + item.width, item.y + item.height};
    canvas.FillRect(rect, item.colour);
    canvas.MoveTo(rect.left, rect.top);
    canvas.LineTo(rect.right, rect.top);
    canvas.LineTo(rect.right, rect.bottom);
    canvas.LineTo(rect.left, rect.bottom);
    canvas.LineTo(rect.left, rect.top);
    canvas.DrawText(text, rect, platform::DT_CENTER | platform::DT_TOP | platform::DT_WORDBREAK);
}

} // namespace

void CTableDrawer::Draw(DrawDevice& device, int left, int top, int right, int bottom) {
    // Everything is drawn in grid coordinates from 0, 0; left and top count only when the image is
    // copied to the device.
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return;
    platform::Bitmap image(width, height, platform::GetSysColor(platform::COLOR_BTNFACE));
    {
        // The inner block ends the canvas before its image is handed to the device.
        platform::Canvas canvas(image);
        canvas.SetPen(platform::Pen{platform::Rgb(0, 0, 0), 1, platform::PenStyle::Solid});
        canvas.SetFont(m_font);
        canvas.SetTextColor(platform::Rgb(0, 0, 0));
        canvas.SetBackTransparent(true);
        WalkVisibleRows(height, [&](TableRow& row) {
            for (CTableCel& cell : row.cells) {
                // Cells take their row's y at each drawing, so scrolling and sorting need not
                // touch them.
                cell.y = row.y;
                cell.FollowHeader();
                DrawItem(canvas, cell, cell.text);
            }
            return true;
        });
        // Headers last, so they cover a partly scrolled first row.
        for (const auto& header : m_headers) {
            // Headers run from left to right, so the first one past the right edge ends the loop,
            // while those wholly off the left edge are only skipped.
            if (header->x > width)
                break;
            if (header->x + header->width < 0)
                continue;
            DrawItem(canvas, *header, header->text);
            if (header->id == m_sortColumn)
                DrawSortArrow(canvas, *header);
        }
    }
    device.DrawBitmap(image, left, top);
}

// A small triangle at the header's right end, its point up for an ascending order, down for a
// descending one.
void CTableDrawer::DrawSortArrow(platform::Canvas& canvas, const CTableHeader& header) const {
    constexpr int kHalfWidth = 4;
    constexpr int kHeight = 5;
    // Centres the arrow in the room FitColumnsToContent leaves beside the caption: a header from 0
    // to 100 gets its centre at 93 and the triangle spans 89 to 97.
    const int centreX = header.x + header.width - kSortArrowRoom / 2;
    const int top = header.y + (header.height - kHeight) / 2;
    const int bottom = top + kHeight;
    const platform::Color ink = platform::Rgb(0, 0, 0);
    canvas.SetBrush({ink});
    if (m_sortDescending)
        canvas.Polygon({{centreX - kHalfWidth, top}, {centreX + kHalfWidth, top}, {centreX, bottom}});
    else
        canvas.Polygon({{centreX - kHalfWidth, bottom}, {centreX + kHalfWidth, bottom}, {centreX, top}});
}
