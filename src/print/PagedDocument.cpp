// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PagedDocument.h"

#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"

// Turns a title and a list of blocks into pages in two passes. Paginate builds the style and the
// flow anew for a page size and resolution, places the title, then runs the blocks in the order
// they were added, and these leave pieces with draw callbacks in the flow. DrawPage later replays
// the pieces of one page and adds the foot. Paginate must have run first, since DrawPage reads the
// style and the flow it made; the callbacks also refer to that style, so both are kept as members.
CPagedDocument::CPagedDocument(std::u16string title, bool landscape)
    : m_title(std::move(title)), m_landscape(landscape) {}

int CPagedDocument::Paginate(platform::Size page, int dpi) {
    m_page = page;
    m_style = std::make_unique<CPrintStyle>(dpi);
    const CPrintStyle& style = *m_style;
    // Of the 10 points kept free above the foot's text, DrawFoot puts its rule 3 above the text,
    // which leaves 7 between the pieces and the rule.
    m_flow = std::make_unique<CPageFlow>(page, style.Small().Height() + style.Px(10));
    const int titleHeight = style.TextHeight(style.Title(), m_title, page.width);
    m_flow->Place(titleHeight, [this, &style](platform::Canvas& canvas, const platform::Rect& rect) {
        canvas.SetFont(style.Title());
        canvas.DrawText(m_title, rect, platform::DT_WORDBREAK | platform::DT_NOPREFIX);
    });
    m_flow->Gap(style.Px(10));
    // Run by reference: the pieces of a pedigree's line point into the closure held in m_blocks,
    // and a copy made here would leave them dangling.
    for (const Block& block : m_blocks)
        block(*m_flow, style);
    return static_cast<int>(m_flow->Pages().size());
}

void CPagedDocument::DrawPage(int index, platform::Canvas& canvas) {
    canvas.FillRect({0, 0, m_page.width, m_page.height}, platform::Rgb(255, 255, 255));
    canvas.SetBackTransparent(true);
    canvas.SetTextColor(platform::Rgb(0, 0, 0));
    // A piece's outline on its right and bottom edge stands just outside it: the clip leaves room for
    // it, while text too tall for a page is still cut at the page's foot.
    const int outline = 2 * m_style->Line().width;
    for (const CPageFlow::Piece& piece : m_flow->Pages()[static_cast<std::size_t>(index)]) {
        canvas.SetClip(
            {piece.rect.left, piece.rect.top, piece.rect.right + outline, piece.rect.bottom + outline});
        piece.draw(canvas, piece.rect);
    }
    canvas.ResetClip();
    DrawFoot(index, canvas);
}

void CPagedDocument::DrawFoot(int index, platform::Canvas& canvas) const {
    const CPrintStyle& style = *m_style;
    const int top = m_page.height - style.Small().Height();
    canvas.SetPen(style.Line());
    canvas.Line(0, top - style.Px(3), m_page.width, top - style.Px(3));
    canvas.SetFont(style.Small());
    std::u16string pageText = GetText(text_id::kPrintPageOf);
    text::ReplaceFirst(pageText, u"%1", text::FromInt(index + 1));
    text::ReplaceFirst(pageText, u"%2", text::FromInt(static_cast<int>(m_flow->Pages().size())));
    const platform::Rect foot{0, top, m_page.width, m_page.height};
    const int pageWidth = style.TextWidth(style.Small(), pageText) + style.Px(12);
    canvas.DrawText(m_title, {foot.left, foot.top, foot.right - pageWidth, foot.bottom},
                    platform::DT_SINGLELINE | platform::DT_NOPREFIX);
    canvas.DrawText(pageText, foot, platform::DT_RIGHT | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
}
