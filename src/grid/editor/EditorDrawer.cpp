// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/EditorDrawer.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/SystemColors.h"

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds kMoveInterval{20};

} // namespace

CEditorDrawer::CEditorDrawer(IWnd* owner) : CDrawer(owner) {}

// Rows are painted into an off-screen bitmap that is then copied in one go, so a half-drawn form
// never shows. Row positions already include the scroll offset and are relative to the bitmap, so
// left and top matter only to the final copy.
void CEditorDrawer::Draw(DrawDevice& device, int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top)
        return;
    platform::Bitmap image(right - left, bottom - top, platform::GetSysColor(platform::COLOR_BTNFACE));
    {
        // The canvas has its own block so that it is gone before the bitmap it draws on is copied
        // to the device.
        platform::Canvas canvas(image);
        for (const auto& row : m_items)
            if (!row->IsHidden())
                row->Paint(canvas);
    }
    device.DrawBitmap(image, left, top);
}

// SetWidth makes a row measure itself again, so its height is read only afterwards, and tops are
// set last because each depends on the heights above it. Rows of 25, 0 (hidden) and 34 pixels
// total 59; with an offset of -10 their tops are -10, 15 and 15.
void CEditorDrawer::LayoutItems(int width) {
    m_totalHeight = 0;
    for (const auto& row : m_items) {
        row->SetWidth(width);
        m_totalHeight += row->GetHeight();
    }
    PlaceItems();
}

// The offset is stored as given, without a range check, and kept for later layouts. Heights do not
// change, so placing the rows again is enough.
void CEditorDrawer::SetVerticalOffset(int offset) {
    m_verticalOffset = offset;
    PlaceItems();
}

void CEditorDrawer::PlaceItems() {
    int y = m_verticalOffset;
    for (const auto& row : m_items) {
        row->SetTop(y);
        y += row->GetHeight();
    }
}

// A point on no row leaves the focus as it is. ContainsY leaves out both edges, so a row at 0 with
// height 25 answers to 1 through 24, and a row of height 0 is never hit.
void CEditorDrawer::FocusAt(int y) {
    if (m_focused && m_focused->ContainsY(y))
        return;
    const auto hit =
        std::find_if(m_items.begin(), m_items.end(), [y](const auto& row) { return row->ContainsY(y); });
    if (hit != m_items.end())
        MoveFocus(hit->get());
}

// The old row is told first, so two rows are never active at once. Focusing the same row again
// switches it off and on.
void CEditorDrawer::MoveFocus(CEditorItem* row) {
    if (m_focused)
        m_focused->SetFocused(false);
    m_focused = row;
    if (m_focused)
        m_focused->SetFocused(true);
}

const CEditorItem* CEditorDrawer::LastWithId(int id) const {
    const auto found =
        std::find_if(m_items.rbegin(), m_items.rend(), [id](const auto& row) { return row->Id() == id; });
    return found != m_items.rend() ? found->get() : nullptr;
}

// An unknown id and a row with an empty value give the same result.
std::u16string CEditorDrawer::ItemValue(int id) const {
    const CEditorItem* row = LastWithId(id);
    return row ? row->GetValue() : std::u16string();
}

std::u16string CEditorDrawer::ItemCaption(int id) const {
    const CEditorItem* row = LastWithId(id);
    return row ? row->Caption() : std::u16string();
}

void CEditorDrawer::ClearItems() {
    // The focus pointer refers to a row owned by m_items, so it must not outlive them.
    m_focused = nullptr;
    m_items.clear();
    m_totalHeight = 0;
}

// The focused row has first claim on a key, even Tab; the form steps the focus only when the row
// declines. Tab counts as handled even if no row is left to take the focus.
bool CEditorDrawer::HandleKey(int key, int modifiers, char16_t character) {
    if (m_focused && m_focused->OnKey(key, modifiers, character))
        return true;
    if (key != platform::VK_TAB)
        return false;
    if (static_cast<unsigned>(modifiers) & platform::MOD_CTRL)
        FocusPrevious();
    else
        FocusNext();
    return true;
}

// The search starts just after the focused row, or at the top when there is none. It does not
// wrap: past the last row that can take it the focus is dropped, and the next Tab begins at the
// top. The focused row must be in m_items, or std::next would step beyond the end.
void CEditorDrawer::FocusNext() {
    auto from = m_items.begin();
    if (m_focused)
        from = std::next(std::find_if(m_items.begin(), m_items.end(),
                                      [this](const auto& row) { return row.get() == m_focused; }));
    const auto found = std::find_if(from, m_items.end(),
                                    [](const auto& row) { return row->CanFocus() && !row->IsHidden(); });
    MoveFocus(found != m_items.end() ? found->get() : nullptr);
}

void CEditorDrawer::FocusPrevious() {
    auto from = m_items.rbegin();
    if (m_focused)
        from = std::next(std::find_if(m_items.rbegin(), m_items.rend(),
                                      [this](const auto& row) { return row.get() == m_focused; }));
    // Hidden rows are skipped both ways, so keys never reach a control the user cannot see.
    const auto found = std::find_if(from, m_items.rend(),
                                    [](const auto& row) { return row->CanFocus() && !row->IsHidden(); });
    MoveFocus(found != m_items.rend() ? found->get() : nullptr);
}

bool CEditorDrawer::ForwardMouse(int event, int x, int y, int extra) {
    const unsigned kind = static_cast<unsigned>(event);
    if (kind == platform::WM_LBUTTONDOWN || kind == platform::WM_RBUTTONDOWN) {
        // Kept to tell a press that moves the focus from one inside the row that already had it.
        const CEditorItem* before = m_focused;
        FocusAt(y);
        // A text cell that the press focused has selected its content, as a spreadsheet's cell does;
        // the press would only put the caret back in.
        if (m_focused != before && m_focused && !m_focused->TakesFocusingPress())
            return true;
    }
    if (kind == platform::WM_MOUSEMOVE) {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastMove < kMoveInterval)
            return false;
        // Only moves that get through reset the clock, so a steady stream is thinned rather than
        // blocked: after one at 0 ms, those at 8 and 16 are dropped and one at 24 passes.
        m_lastMove = now;
    }
    // The event goes to the focused row wherever the pointer is, so a drag that leaves the row
    // still reaches it.
    return m_focused && m_focused->OnMouse(event, x, y, extra);
}
