// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/ComboBoxDraw.h"

#include "core/Text.h"
#include "grid/editor/ArrowKeys.h"
#include "grid/editor/EditorServices.h"
#include "platform/Messages.h"

#include <algorithm>

namespace {

// The thumb never gets shorter than this.
constexpr int kMinThumb = 5;

} // namespace

// A height of zero or less, such as the header's default argument, selects the system line height.
CComboBoxDraw::CComboBoxDraw(int lineHeight)
    : m_fontLineHeight(lineHeight > 0 ? lineHeight : SystemLineHeight()) {
    AddKeyHandlers<CArrowUp, CArrowDown>();
}

std::u16string CComboBoxDraw::GetValue() const {
    if (m_selected < 0 || m_selected >= ChoiceCount())
        return {};
    return text::FromInt(m_choices[static_cast<std::size_t>(m_selected)].key);
}

void CComboBoxDraw::Measure() {
    m_bottom = m_top + ShownLines() * m_fontLineHeight;
}

void CComboBoxDraw::AddChoice(int key, const std::u16string& text) {
    m_choices.push_back({key, text});
}

// The selection is kept as an index, which is not moved here: while index 0 is selected, the new
// choice becomes the selected one.
void CComboBoxDraw::AddFirstChoice(const std::u16string& text) {
    m_choices.insert(m_choices.begin(), {0, text});
}

// Hands MoveChoice the distance from the current index, so the scroll position follows as it does
// for a key or a click.
void CComboBoxDraw::SelectChoice(int key) {
    const auto found =
        std::find_if(m_choices.begin(), m_choices.end(), [key](const choice& c) { return c.key == key; });
    if (found != m_choices.end())
        MoveChoice(static_cast<int>(found - m_choices.begin()) - m_selected);
}

// Clamps the selection to the list and scrolls just far enough to show it. With 10 choices, index
// 4 selected, top 0 and d = 3, index 7 is selected and the top becomes 2. An empty list returns
// early.
void CComboBoxDraw::MoveChoice(int d) {
    if (m_selected >= ChoiceCount())
        return;
    m_selected = d > 0 ? std::min(m_selected + d, ChoiceCount() - 1) : std::max(m_selected + d, 0);
    if (m_selected - m_topIndex > kVisibleLines - 1)
        m_topIndex = m_selected - (kVisibleLines - 1);
    else if (m_selected < m_topIndex)
        m_topIndex = m_selected;
}

int CComboBoxDraw::ShownLines() const {
    return std::min(kVisibleLines, ChoiceCount());
}

int CComboBoxDraw::LineHeight() const {
    const int lines = ShownLines();
    return lines > 0 ? (m_bottom - m_top) / lines : 0;
}

// Needs more choices than lines; with five choices the divisor would be 0. The track is the column
// without its two arrow boxes. At line height 16 and 8 choices it is 64 pixels with 2 hidden
// lines, giving a thumb of 64 / 3 = 21 that moves 21 pixels per line.
CComboBoxDraw::ThumbMetrics CComboBoxDraw::Thumb() const {
    const int track = LineHeight() * (kVisibleLines - 2);
    const int hidden = ChoiceCount() - kVisibleLines;
    const int length = track / (hidden + 1);
    if (length < kMinThumb)
        return {kMinThumb, static_cast<double>(track - 3) / hidden};
    return {length, static_cast<double>(length)};
}

CComboBoxDraw::Span CComboBoxDraw::ThumbSpan() const {
    const ThumbMetrics thumb = Thumb();
    return {m_top + LineHeight() + static_cast<int>(thumb.step * m_topIndex), thumb.length};
}

void CComboBoxDraw::ScrollTo(int topIndex) {
    m_topIndex = std::clamp(topIndex, 0, std::max(ChoiceCount() - ShownLines(), 0));
}

bool CComboBoxDraw::OnMouse(int event, int x, int y, int extra) {
    const bool move = event == static_cast<int>(platform::WM_MOUSEMOVE);
    const bool leftDown = event == static_cast<int>(platform::WM_LBUTTONDOWN);
    if (!move && !leftDown && event != static_cast<int>(platform::WM_MOUSEWHEEL))
        return false;
    const bool buttonHeld = move && extra != 0;
    // A release is not handled as an event of its own; a drag ends with the next move that has no
    // button held.
    if (move && !buttonHeld)
        m_thumbDrag = false;
    // Without any line LineHeight is 0, and the division at the end would fail.
    if (!Contains(x, y) || ShownLines() == 0 || (move && !buttonHeld))
        return true;
    if (!move && !leftDown) {
        ScrollTo(m_topIndex + (extra <= 0 ? +1 : -1));
        return true;
    }
    if (leftDown)
        m_thumbDrag = false;
    // Checked before the column test, so a drag goes on when the pointer slips sideways onto the
    // lines.
    if (m_thumbDrag) {
        // The thumb's top follows the pointer, line by line.
        const double step = Thumb().step;
        if (step > 0)
            ScrollTo(static_cast<int>((y - m_top - LineHeight()) / step));
        return true;
    }
    if (HasScrollColumn() && x >= m_right - LineHeight())
        OnScrollColumn(event, y);
    else
        MoveChoice((y - m_top) / LineHeight() + m_topIndex - m_selected);
    return true;
}

// The arrow boxes also scroll on moves with the button held; paging and grabbing the thumb need a
// press.
void CComboBoxDraw::OnScrollColumn(int event, int y) {
    const int h = LineHeight();
    const Span thumb = ThumbSpan();
    const bool click = event == static_cast<int>(platform::WM_LBUTTONDOWN);
    if (y >= m_bottom - h)
        ScrollTo(m_topIndex + 1);
    else if (y < m_top + h)
        ScrollTo(m_topIndex - 1);
    else if (click && y >= thumb.top + thumb.height)
        ScrollTo(m_topIndex + kVisibleLines);
    else if (click && y < thumb.top)
        ScrollTo(m_topIndex - kVisibleLines);
    else if (click)
        m_thumbDrag = true;
}
