// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/EditDraw.h"

#include "grid/editor/ArrowKeys.h"
#include "grid/editor/EditKeys.h"
#include "grid/editor/EditorServices.h"
#include "grid/editor/JumpKeys.h"

#include <algorithm>

namespace {

// Holds the text model of the in-place editor: characters, their laid-out cells, line starts,
// caret and selection. Keys and the mouse reach it through the public methods, and edits end in
// InsertAt, RemoveRange or ResetToZero, which change text and glyphs together and then ask for a
// new layout. Measure derives cell positions and line starts from the glyph sizes, and the line
// methods rely on those starts. Caret and selection are text indices from 0 to Length(), where
// Length() means after the last character.
constexpr char16_t kLineFeed = u'\n';
// Space between the control's border and the text.
constexpr int kTextMargin = 2;

} // namespace

CEditDraw::CEditDraw(const std::u16string& value, CharMeasure measure)
    : CDrawControl(value), m_measure(measure ? std::move(measure) : SystemCharMeasure()) {
    m_glyphs.reserve(m_value.size());
    for (char16_t c : m_value)
        m_glyphs.push_back(MakeGlyph(c));
    // Order matters: CCharKey accepts every key, so a handler added after it would not be reached.
    AddKeyHandlers<CArrowLeft, CArrowRight, CArrowUp, CArrowDown, CShiftArrowLeft, CShiftArrowRight,
                   CShiftArrowUp, CShiftArrowDown, CBackSpace, CDelete, CEnter, CCopy, CSelectAll, CHomeKey,
                   CEndKey, CCharKey>();
}

glyph CEditDraw::MakeGlyph(char16_t c) const {
    const GlyphExtent extent = m_measure(c);
    glyph made;
    // A line feed takes no width but keeps its height, so it still counts as a cell on the line it
    // ends.
    made.right = c == kLineFeed ? 0 : extent.width;
    made.bottom = extent.height;
    made.character = c;
    return made;
}

// Breaks a line when the current glyph and the next one no longer fit. With width 20, margin 2 and
// glyphs 8 wide, the first needs 2+8+8=18 and stays, the second needs 10+8+8=26 and ends the line,
// so "abc" gets the line starts 0 and 2. At a height of 16 the control becomes 2+16+16+2=36 high.
void CEditDraw::Measure() {
    m_lineStarts.assign(1, 0);
    const int lineHeight = m_glyphs.empty() ? 0 : m_glyphs.front().bottom - m_glyphs.front().top;
    const int width = m_right - m_left;
    int b = kTextMargin;
    int c = kTextMargin;
    for (std::size_t i = 0; i < m_glyphs.size(); ++i) {
        glyph& g = m_glyphs[i];
        // The size is read before the cell is overwritten, so repeated layouts keep it.
        const int glyphWidth = g.right - g.left;
        const int glyphHeight = g.bottom - g.top;
        g.left = m_left + b;
        g.top = m_top + c;
        g.right = g.left + glyphWidth;
        g.bottom = g.top + glyphHeight;
        const int nextWidth = i + 1 < m_glyphs.size() ? m_glyphs[i + 1].right - m_glyphs[i + 1].left : 0;
        if (width >= b + glyphWidth + nextWidth && g.character != kLineFeed) {
            b += glyphWidth;
        } else {
            // A line feed at the very end records a start equal to Length(), which gives the caret
            // an empty last line.
            m_lineStarts.push_back(static_cast<int>(i) + 1);
            c += lineHeight;
            b = kTextMargin;
        }
    }
    m_bottom = m_top + c + lineHeight + kTextMargin;
}

void CEditDraw::MoveTo(int x, int y) {
    // The offsets are taken before the base class changes m_left and m_top. Shifting the cells
    // keeps the line breaks and needs no new layout.
    const int dx = x - m_left;
    const int dy = y - m_top;
    CDrawControl::MoveTo(x, y);
    for (glyph& g : m_glyphs) {
        g.left += dx;
        g.right += dx;
        g.top += dy;
        g.bottom += dy;
    }
}

// A step outward from either end returns early and leaves a selection in place; other moves
// collapse it onto the new caret.
void CEditDraw::MoveCaret(int d) {
    if ((m_caret == 0 && d < 0) || (m_caret == Length() && d > 0))
        return;
    PlaceCaret(std::clamp(m_caret + d, 0, Length()));
}

// Leaves m_caret alone, so callers that want it at the end of the selection place it first.
void CEditDraw::SetSelection(int anchor, int end) {
    m_selectionEnd = std::clamp(end, 0, Length());
    m_selectionAnchor = std::clamp(anchor, 0, Length());
}

void CEditDraw::SetActive(bool active) {
    // Only the change from inactive to active selects; a repeated activation keeps the caret and
    // selection.
    if (active && !IsActive())
        SelectAll();
    CDrawControl::SetActive(active);
}

void CEditDraw::SelectAll() {
    m_caret = Length();
    m_selectionAnchor = 0;
    m_selectionEnd = Length();
}

void CEditDraw::MoveCaretTo(int index, bool extend) {
    // Saved first because PlaceCaret overwrites the anchor.
    const int anchor = m_selectionAnchor;
    PlaceCaret(std::clamp(index, 0, Length()));
    if (extend)
        SetSelection(anchor, m_caret);
}

int CEditDraw::CaretLine() const {
    const int lines = static_cast<int>(m_lineStarts.size());
    int i = 0;
    while (i + 1 < lines && m_lineStarts[i + 1] <= m_caret)
        ++i;
    return i;
}

int CEditDraw::LineStart() const {
    return m_lineStarts[CaretLine()];
}

int CEditDraw::LineEnd() const {
    const int next = CaretLine() + 1;
    if (next >= static_cast<int>(m_lineStarts.size()))
        return Length();
    const int start = m_lineStarts[next];
    // A line that a line feed ends stops before it; a wrapped one runs up to the next line's start.
    return start > 0 && m_value[start - 1] == kLineFeed ? start - 1 : start;
}

// Returns the caret offset that keeps the column on the neighbouring line, or goes to that line's
// last position when it is shorter. For "abcd\nef\nghij" the starts are 0, 5 and 8: going up from
// caret 11, column 3 does not fit, so the result is 8-11-1=-4 and the caret lands on 7, before the
// line feed. On the first line going up, or the last going down, it is 0.
int CEditDraw::LineDelta(LineDirection direction) const {
    const std::vector<int>& s = m_lineStarts;
    const int lines = static_cast<int>(s.size());
    const int i = CaretLine();
    const int column = m_caret - s[i];
    if (direction == LineDirection::Up) {
        if (i == 0)
            return 0;
        return column < s[i] - s[i - 1] ? s[i - 1] - s[i] : s[i] - m_caret - 1;
    }
    if (i == lines - 1)
        return 0;
    if (i + 2 < lines && column >= s[i + 2] - s[i + 1])
        return s[i + 2] - m_caret - 1;
    // The next line is the last one here, with no following start to measure it by, so the text
    // length bounds it.
    if (Length() - s[i + 1] < column)
        return Length() - m_caret;
    return s[i + 1] - s[i];
}

bool CEditDraw::AcceptChar(char16_t c) const {
    return c > 30 || (c == kLineFeed && !m_singleLine);
}

void CEditDraw::InsertChar(char16_t c) {
    // The character replaces the selection as a whole: a number editor judges the typed text, not
    // the selection deleted on its own (deleting a whole number leaves "0").
    const int at = InsertionPoint();
    if (HasSelection())
        RemoveRange(at, std::max(m_selectionAnchor, m_selectionEnd));
    InsertAt(at, c);
    // The caret may have stood apart from the selection, so it is set explicitly behind the new
    // character.
    PlaceCaret(at + 1);
}

int CEditDraw::InsertionPoint() const {
    return HasSelection() ? std::min(m_selectionAnchor, m_selectionEnd) : m_caret;
}

// Indices outside the text are ignored, which lets Backspace pass -1 at the start and Delete pass
// Length() at the end.
void CEditDraw::DeleteAt(int i) {
    if (i < 0 || i >= Length())
        return;
    RemoveRange(i, i + 1);
}

void CEditDraw::DeleteRange(int a, int b) {
    const Removal removal = RangeRemoval(a, b);
    if (removal.lo >= 0)
        RemoveRange(removal.lo, removal.hi);
    // The caret ends where the removed characters began, the selection collapsed onto it.
    PlaceCaret(std::clamp(removal.lo, 0, Length()));
}

// Takes the ends in either order and cuts the upper one to the text length. A negative or empty
// range leaves result equal to the whole text.
CEditDraw::Removal CEditDraw::RangeRemoval(int a, int b) const {
    Removal removal;
    removal.lo = std::min(a, b);
    removal.hi = std::min(std::max(a, b), Length());
    removal.result = m_value;
    if (removal.lo >= 0 && removal.lo < removal.hi)
        removal.result.erase(static_cast<std::size_t>(removal.lo),
                             static_cast<std::size_t>(removal.hi - removal.lo));
    return removal;
}

std::u16string CEditDraw::TextWithout(int i) const {
    std::u16string result = m_value;
    if (i >= 0 && i < Length())
        result.erase(static_cast<std::size_t>(i), 1);
    return result;
}

// With no selection the replaced length is 0, which makes this a plain insertion. In "1234" with 1
// to 3 selected, typing 9 gives "194".
std::u16string CEditDraw::TextWith(char16_t c) const {
    const int at = InsertionPoint();
    const int selected = HasSelection() ? std::max(m_selectionAnchor, m_selectionEnd) - at : 0;
    std::u16string result = m_value;
    result.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(selected), 1, c);
    return result;
}

void CEditDraw::InsertAt(int index, char16_t c) {
    m_value.insert(m_value.begin() + index, c);
    m_glyphs.insert(m_glyphs.begin() + index, MakeGlyph(c));
    // A position equal to index moves too, since its character has shifted right. A press anchor
    // of -1 (no press) stays below any valid index.
    for (int* position : {&m_caret, &m_selectionAnchor, &m_selectionEnd, &m_pressAnchor})
        if (*position >= index)
            ++*position;
    RemeasureOwner();
}

void CEditDraw::RemoveRange(int lo, int hi) {
    if (lo >= hi)
        return;
    m_value.erase(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
    m_glyphs.erase(m_glyphs.begin() + lo, m_glyphs.begin() + hi);
    // Removing 2 to 5 moves position 7 to 4, while position 4, inside the range, falls back to 2.
    for (int* position : {&m_caret, &m_selectionAnchor, &m_selectionEnd, &m_pressAnchor})
        if (*position > lo)
            *position = std::max(lo, *position - (hi - lo));
    RemeasureOwner();
}

void CEditDraw::PlaceCaret(int index) {
    m_caret = index;
    m_selectionAnchor = index;
    m_selectionEnd = index;
}

void CEditDraw::ResetToZero() {
    m_value.assign(1, u'0');
    m_glyphs.assign(1, MakeGlyph(u'0'));
    PlaceCaret(0);
    RemeasureOwner();
}

std::u16string CEditDraw::CopyText() const {
    if (!HasSelection())
        return m_value;
    const int lo = std::clamp(std::min(m_selectionAnchor, m_selectionEnd), 0, Length());
    const int hi = std::clamp(std::max(m_selectionAnchor, m_selectionEnd), 0, Length());
    return m_value.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
}

// Cells are in reading order, so the first cell lying below the point means its line ended one
// glyph earlier. A point beside a line thus gives that line's last glyph, and beside or below the
// last line it gives Length().
int CEditDraw::HitIndex(int x, int y) const {
    for (std::size_t i = 0; i < m_glyphs.size(); ++i) {
        const glyph& g = m_glyphs[i];
        if (y < g.top && i > 0)
            return static_cast<int>(i) - 1;
        if (x >= g.left && x < g.right && y >= g.top && y < g.bottom)
            return static_cast<int>(i);
    }
    return Length();
}
