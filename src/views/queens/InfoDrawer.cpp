// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/queens/InfoDrawer.h"

#include "grid/table/TextMeasure.h"
#include "language/TextIds.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/SystemColors.h"
#include "visual/LanguageText.h"

#include <algorithm>
#include <unordered_map>

// Stacks the cards, paints them and routes mouse and keys to them. AddCard and AddLine only mark
// the layout stale; SetCardsWidth then measures and sizes the cards, and PlaceCards stacks them
// from the scroll offsets. Draw and CardMouse both rely on those positions, so SetCardsWidth has
// to run after cards or lines are added. The selection is an index into the list, -1 for none,
// kept in step with the selected flag of the card itself.
CInfoDrawer::CInfoDrawer(IWnd* owner)
    : CDrawer(owner), m_picture(platform::Bitmap::Load(kPictureId)),
      m_buttonCaption(LanguageText(text_id::kCardDetails)) {}

void CInfoDrawer::ClearCards() {
    m_cards.clear();
    // Reset along with the list, since the other methods use any index from 0 up without checking
    // it against the size.
    m_selected = -1;
    m_cardsHeight = 0;
    m_laidOut = false;
    m_buttonCaption = LanguageText(text_id::kCardDetails);
}

int CInfoDrawer::AddCard(int dataId) {
    m_cards.push_back(std::make_unique<InfoCard>(dataId, m_buttonCaption, m_owner));
    m_laidOut = false;
    return static_cast<int>(m_cards.size()) - 1;
}

void CInfoDrawer::AddLine(int card, const std::u16string& text, const std::u16string& face, int height,
                          bool bold, bool italic) {
    InfoLine line;
    line.text = text;
    line.face = face;
    line.fontHeight = height;
    line.bold = bold;
    line.italic = italic;
    line.font = FontFor(face, height, bold, italic);
    m_cards.at(static_cast<std::size_t>(card))->lines.push_back(std::move(line));
    m_laidOut = false;
}

// Entries are never removed, not even by ClearCards, so a refill finds its fonts again. The
// reference stays valid while others are added, because a map does not move its entries.
const platform::Font& CInfoDrawer::FontFor(const std::u16string& face, int height, bool bold, bool italic) {
    const auto key = std::make_tuple(face, height, bold, italic);
    auto found = m_fonts.find(key);
    if (found == m_fonts.end())
        found = m_fonts
                    .emplace(key, platform::Font(face, height, bold ? platform::FW_BOLD : platform::FW_NORMAL,
                                                 italic))
                    .first;
    return found->second;
}

void CInfoDrawer::SetCardsWidth(int width) {
    // Limited before the comparison: 200 and 230 both become 240, so going from one to the other
    // needs no new layout.
    width = std::max(width, kMinCardWidth);
    if (m_laidOut && width == m_cardsWidth)
        return;
    m_cardsWidth = width;
    m_cardsHeight = 0;
    // Many cards repeat a line (a caption and a small count): each text is measured once per font.
    std::map<std::pair<const platform::Font::Impl*, int>, std::unordered_map<std::u16string, platform::Size>>
        measured;
    const InfoCard::LineMeasure measure = [&measured](const InfoLine& line, int widthLimit) {
        // Lines share a measurement only if their fonts share one Impl object, which FontFor's
        // cache provides for. The new entry is an empty size, filled in below when the text was
        // not there yet.
        auto [found, added] = measured[{&line.font.Get(), widthLimit}].try_emplace(line.text);
        if (added)
            found->second = MeasureText(line.text, widthLimit, line.font);
        return found->second;
    };
    for (const auto& card : m_cards) {
        card->Layout(width, measure);
        m_cardsHeight += card->height;
    }
    m_laidOut = true;
    PlaceCards();
}

void CInfoDrawer::SetOffsets(int horizontal, int vertical) {
    m_horizontalOffset = horizontal;
    m_verticalOffset = vertical;
    PlaceCards();
}

void CInfoDrawer::PlaceCards() {
    // With a vertical offset of -50 and heights of 51 and 65, the first two cards stand at -50 and
    // 1, and a third at 66.
    int y = m_verticalOffset;
    for (const auto& card : m_cards) {
        card->Place(m_horizontalOffset, y);
        y += card->height;
    }
}

void CInfoDrawer::Draw(DrawDevice& device, int left, int top, int right, int bottom) {
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return;
    platform::Bitmap image(width, height, platform::GetSysColor(platform::COLOR_BTNFACE));
    {
        // The canvas ends with this block, before the image is handed to the device.
        platform::Canvas canvas(image);
        for (const auto& card : m_cards) {
            // Cards lie in ascending order of y, so the first one below the image ends the loop.
            if (card->y >= height)
                break;
            if (card->y + card->height >= 0)
                card->Draw(canvas, m_picture);
        }
    }
    device.DrawBitmap(image, left, top);
}

void CInfoDrawer::Deselect() {
    if (m_selected >= 0)
        m_cards[static_cast<std::size_t>(m_selected)]->Select(false);
    m_selected = -1;
}

bool CInfoDrawer::CardMouse(int event, int x, int y) {
    InfoCard* selected = m_selected >= 0 ? m_cards[static_cast<std::size_t>(m_selected)].get() : nullptr;
    // A leave is handled before any hit test, as its position does not matter.
    if (event == static_cast<int>(platform::WM_MOUSELEAVE))
        return selected && selected->OnMouse(event, x, y);
    const bool press = event == static_cast<int>(platform::WM_LBUTTONDOWN);
    bool handled = false;
    if (press) {
        // Dropping a selection changes the picture, so a press beside all cards still counts as
        // handled if one was selected.
        handled = selected != nullptr;
        Deselect();
    }
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        InfoCard& card = *m_cards[i];
        const bool inside = card.Bounds().Contains({x, y});
        if (press && inside) {
            m_selected = static_cast<int>(i);
            // Selecting makes the button active before it gets the press, so a single click can
            // both select the card and press its button.
            card.Select(true);
            card.OnMouse(event, x, y);
            return true;
        }
        // The pointer moved off the selected card, whose button must hear of it. The loop goes on
        // because another card may lie under the pointer.
        if (event == static_cast<int>(platform::WM_MOUSEMOVE) && &card == selected && !inside)
            handled = card.OnMouse(static_cast<int>(platform::WM_MOUSELEAVE), x, y) || handled;
        if (inside && card.OnMouse(event, x, y))
            return true;
    }
    return handled;
}

bool CInfoDrawer::CardKey(int key, int modifiers) {
    return m_selected >= 0 && m_cards[static_cast<std::size_t>(m_selected)]->button.OnKey(key, modifiers);
}

bool CInfoDrawer::ButtonPressed() const {
    return m_selected >= 0 && m_cards[static_cast<std::size_t>(m_selected)]->button.IsPressed();
}

int CInfoDrawer::SelectedDataId() const {
    return m_selected >= 0 ? m_cards[static_cast<std::size_t>(m_selected)]->dataId : 0;
}
