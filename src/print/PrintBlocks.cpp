// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintBlocks.h"

#include <algorithm>
#include <memory>
#include <numeric>

using platform::Canvas;
using platform::Rect;

namespace {

// The same wrapping flags as in CPrintStyle::TextHeight, so text breaks when drawn as it did when
// its height was measured.
constexpr unsigned kWrap = platform::DT_WORDBREAK | platform::DT_NOPREFIX;

// A text's width with room to spare: a printer's glyphs may come out a little wider than measured, and
// a text measured to fit must not wrap.
int Roomy(int width) {
    // A twentieth more plus 2 pixels: 200 becomes 212. The fixed 2 help short texts, where a
    // twentieth rounds down to nothing.
    return width + width / 20 + 2;
}

// The widest word of the text: the least a column can take without cutting one.
int WidestWord(const CPrintStyle& style, const platform::Font& font, const std::u16string& text) {
    int widest = 0;
    std::size_t start = 0;
    // The <= gives empty text one round, with an empty word, and start passes the size after the
    // last word, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(u" \n", start);
        if (end == std::u16string::npos)
            end = text.size();
        widest = std::max(widest, Roomy(style.TextWidth(font, text.substr(start, end - start))));
        start = end + 1;
    }
    return widest;
}

// The widest line of the text.
int WidestLine(const CPrintStyle& style, const platform::Font& font, const std::u16string& text) {
    int widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        widest = std::max(widest, Roomy(style.TextWidth(font, text.substr(start, end - start))));
        start = end + 1;
    }
    return widest;
}

// Column widths for the page: each column as wide as its widest line when all fit; else the room
// beyond the columns' least widths shared out in proportion to what each would want more. Boxes to
// fill in take what is left over.
std::vector<int> ColumnWidths(const PrintTable& table, const CPrintStyle& style, int pageWidth) {
    // Room for both sides of a cell: twice the 3 points TableBlock sets as padding. The two must
    // change together, or texts measured to fit will wrap.
    const int padding = style.Px(6);
    // No column may ask for more than two fifths of the page, 400 of 1000 pixels, so one long note
    // cannot starve the others.
    const int maxWidth = pageWidth * 2 / 5;
    const std::size_t count = table.columns.size();
    std::vector<int> least(count), wanted(count);
    for (std::size_t c = 0; c < count; ++c) {
        const PrintColumn& column = table.columns[c];
        least[c] = std::min(maxWidth, WidestWord(style, style.Bold(), column.caption) + padding);
        wanted[c] = std::min(maxWidth, WidestLine(style, style.Bold(), column.caption) + padding);
        if (column.box) {
            // A box is sized by its caption's widest word and a minimum of 44 points; its cells
            // are not looked at, as it is there to be written in.
            least[c] = wanted[c] = std::max(least[c], style.Px(44));
            continue;
        }
        for (const auto& row : table.rows) {
            // A row with fewer cells than there are columns counts as empty in the missing ones.
            const std::u16string& cell = c < row.size() ? row[c] : std::u16string();
            least[c] =
                std::min(maxWidth, std::max(least[c], WidestWord(style, style.Body(), cell) + padding));
            wanted[c] =
                std::min(maxWidth, std::max(wanted[c], WidestLine(style, style.Body(), cell) + padding));
        }
        // Keeps the difference between the two from being negative, which the sharing out at the
        // end relies on.
        wanted[c] = std::max(wanted[c], least[c]);
    }
    const int leastSum = std::accumulate(least.begin(), least.end(), 0);
    const int wantedSum = std::accumulate(wanted.begin(), wanted.end(), 0);
    std::vector<int> widths(count);
    // Even the least widths are too much, so they shrink in proportion and words may be cut: 400,
    // 400 and 200 on a page of 800 become 320, 320 and 160. The product is taken in long long so
    // that it cannot overflow an int.
    if (leastSum >= pageWidth) {
        for (std::size_t c = 0; c < count; ++c)
            widths[c] =
                static_cast<int>(static_cast<long long>(least[c]) * pageWidth / std::max(1, leastSum));
        return widths;
    }
    if (wantedSum <= pageWidth) {
        widths = wanted;
        const auto boxes = std::count_if(table.columns.begin(), table.columns.end(),
                                         [](const PrintColumn& column) { return column.box; });
        // The boxes share what is left equally: with 200 pixels over and 3 boxes each gains 66,
        // and the 2 that remain stay unused. Without boxes the table is simply narrower than the
        // page.
        if (boxes > 0)
            for (std::size_t c = 0; c < count; ++c)
                if (table.columns[c].box)
                    widths[c] += (pageWidth - wantedSum) / static_cast<int>(boxes);
        return widths;
    }
    // Here the least widths are below the page and the wanted ones above it, so both values are
    // positive and the division is sound. On a page of 1000, least 100, 200, 300 and wanted 300,
    // 400, 400 give room 400 and want 500: the columns gain 160, 160 and 80 and end as 260, 360
    // and 380.
    const long long room = pageWidth - leastSum;
    const long long want = wantedSum - leastSum;
    for (std::size_t c = 0; c < count; ++c)
        widths[c] = least[c] + static_cast<int>((wanted[c] - least[c]) * room / want);
    return widths;
}

// What the draw callbacks of one table need after its block has returned. They share a single copy
// through a shared_ptr, which lives as long as a piece that uses it.
struct TableLayout {
    PrintTable table;
    std::vector<int> widths;
    int padding = 0;
};

// The tallest cell sets the height, each measured at its column's width less the padding, just as
// DrawRow draws it. The result is never below penRowPoints, which gives rows to be filled in by
// hand their height; 0 leaves the text to decide.
int RowHeight(const TableLayout& layout, const CPrintStyle& style, const std::vector<std::u16string>& cells,
              const platform::Font& font) {
    int height = font.Height();
    for (std::size_t c = 0; c < layout.widths.size() && c < cells.size(); ++c)
        height = std::max(height, style.TextHeight(font, cells[c], layout.widths[c] - 2 * layout.padding));
    return std::max(height + 2 * layout.padding, style.Px(layout.table.penRowPoints));
}

void DrawRow(Canvas& canvas, const Rect& rect, const TableLayout& layout, const CPrintStyle& style,
             const std::vector<std::u16string>& cells, bool heading, bool shaded) {
    const int width = std::accumulate(layout.widths.begin(), layout.widths.end(), 0);
    // The shade goes down before the outlines and texts, which would otherwise be painted over.
    if (heading || shaded)
        canvas.FillRect({rect.left, rect.top, rect.left + width, rect.bottom},
                        heading ? platform::Rgb(222, 222, 222) : platform::Rgb(244, 244, 244));
    canvas.SetFont(heading ? style.Bold() : style.Body());
    canvas.SetPen(style.Line());
    canvas.SetBrush({platform::Rgb(255, 255, 255), true});
    int x = rect.left;
    for (std::size_t c = 0; c < layout.widths.size(); ++c) {
        const Rect cell{x, rect.top, x + layout.widths[c], rect.bottom};
        // One pixel beyond the cell to the right and below, so that neighbouring cells and rows
        // share a border instead of showing two side by side.
        canvas.Rectangle({cell.left, cell.top, cell.right + 1, cell.bottom + 1});
        // A missing cell still gets its outline, so a short row keeps the grid whole.
        if (c < cells.size()) {
            const Rect inner{cell.left + layout.padding, cell.top + layout.padding,
                             cell.right - layout.padding, cell.bottom - layout.padding};
            const bool right = !heading && layout.table.columns[c].numeric;
            canvas.DrawText(cells[c], inner, kWrap | (right ? platform::DT_RIGHT : platform::DT_LEFT));
        }
        x = cell.right;
    }
}

// Gives the captions the form of a row, so RowHeight and DrawRow serve the heading as well.
std::vector<std::u16string> Captions(const PrintTable& table) {
    std::vector<std::u16string> captions;
    for (const PrintColumn& column : table.columns)
        captions.push_back(column.caption);
    return captions;
}

} // namespace

CPagedDocument::Block HeadingBlock(std::u16string text) {
    return [text = std::move(text)](CPageFlow& flow, const CPrintStyle& style) {
        const int height = style.TextHeight(style.Heading(), text, flow.Width()) + style.Px(4);
        // The gap comes before the test for room, so that the test starts from where the heading
        // would really stand. On a new page the gap is dropped.
        flow.Gap(style.Px(10));
        // With room for a few lines under it, or on the next page.
        if (!flow.Fits(height + 4 * style.Body().Height()))
            flow.NewPage();
        flow.Place(height, [text, &style](Canvas& canvas, const Rect& rect) {
            canvas.SetFont(style.Heading());
            canvas.DrawText(text, rect, kWrap);
        });
    };
}

CPagedDocument::Block FieldsBlock(std::vector<PrintField> fields) {
    return [fields = std::move(fields)](CPageFlow& flow, const CPrintStyle& style) {
        int labelWidth = 0;
        for (const auto& [label, value] : fields)
            labelWidth = std::max(labelWidth, style.TextWidth(style.Bold(), label));
        // The values start 10 points after the widest label, but no further in than a third of the
        // page. At 72 dpi and a width of 480, a widest label of 90 gives 100; one of 200 is held
        // to 160 and wraps within 150.
        labelWidth = std::min(labelWidth + style.Px(10), flow.Width() / 3);
        for (const auto& [label, value] : fields) {
            // The taller of label and value sets the height. Both are measured at the widths they
            // are drawn at below; a change to one side alone would cut text or leave holes.
            const int height = std::max(style.TextHeight(style.Bold(), label, labelWidth - style.Px(10)),
                                        style.TextHeight(style.Body(), value, flow.Width() - labelWidth)) +
                               style.Px(2);
            flow.Place(height, [&style, labelWidth, label, value](Canvas& canvas, const Rect& rect) {
                canvas.SetFont(style.Bold());
                canvas.DrawText(
                    label, {rect.left, rect.top, rect.left + labelWidth - style.Px(10), rect.bottom}, kWrap);
                canvas.SetFont(style.Body());
                canvas.DrawText(value, {rect.left + labelWidth, rect.top, rect.right, rect.bottom}, kWrap);
            });
        }
    };
}

CPagedDocument::Block TextBlock(std::u16string text) {
    return [text = std::move(text)](CPageFlow& flow, const CPrintStyle& style) {
        // Measured at the flow's full width, which is also the width of the rectangle Place hands
        // to the callback.
        flow.Place(style.TextHeight(style.Body(), text, flow.Width()) + style.Px(2),
                   [text, &style](Canvas& canvas, const Rect& rect) {
                       canvas.SetFont(style.Body());
                       canvas.DrawText(text, rect, kWrap);
                   });
    };
}

CPagedDocument::Block TableBlock(PrintTable table) {
    return [table = std::move(table)](CPageFlow& flow, const CPrintStyle& style) {
        auto layout = std::make_shared<TableLayout>();
        layout->table = table;
        layout->padding = style.Px(3);
        layout->widths = ColumnWidths(table, style, flow.Width());
        const std::vector<std::u16string> captions = Captions(table);
        const int headingHeight = RowHeight(*layout, style, captions, style.Bold());
        // Called at the start and after each page break in the loop. It captures by reference and
        // is used only while the block runs, whereas the callback it places outlives the block and
        // so holds its own captions and a share of the layout.
        const auto placeHeading = [&] {
            flow.Place(headingHeight, [layout, captions, &style](Canvas& canvas, const Rect& rect) {
                DrawRow(canvas, rect, *layout, style, captions, true, false);
            });
        };
        // The first row is measured ahead so that the heading moves to the next page with it
        // rather than stay behind alone.
        const int firstRow =
            table.rows.empty() ? 0 : RowHeight(*layout, style, table.rows.front(), style.Body());
        if (!flow.Fits(headingHeight + firstRow))
            flow.NewPage();
        placeHeading();
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const int height = RowHeight(*layout, style, table.rows[r], style.Body());
            // Tested here although Place would break the page itself: Place knows nothing of the
            // heading, which has to come before the row on the new page.
            if (!flow.Fits(height)) {
                flow.NewPage();
                placeHeading();
            }
            // Every second row is shaded, starting with the second; rows meant for the pen stay
            // white.
            const bool shaded = table.penRowPoints == 0 && r % 2 == 1;
            // The row is kept as an index into the shared layout's table, which spares a copy of
            // its cells for each piece.
            flow.Place(height, [layout, r, shaded, &style](Canvas& canvas, const Rect& rect) {
                DrawRow(canvas, rect, *layout, style, layout->table.rows[r], false, shaded);
            });
        }
    };
}
