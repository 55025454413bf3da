// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/window/TreeSettings.h"

#include "settings/store/SettingsManager.h"
#include "settings/window/SettingsWin.h"
#include "visual/controls/ControlMessages.h"

namespace {

// Shows the settings groups in a list box that behaves like a tree of two levels. m_entries keeps
// every group for the life of the list, while each item carries only an index into it, so a branch
// can be hidden and shown by deleting and inserting items. Mouse presses and arrow keys first ask
// PageValid whether the selection may move. Tab and the first selection are reported to the owner
// as messages.
constexpr int kBitmapId = 134;
constexpr platform::Color kSelectedColour = platform::Rgb(221, 165, 54);
// Leaves 5 pixels after the marker, which OnDrawItem paints from 30 to 35.
constexpr int kEntryIndent = 40;

bool IsArrow(int key) {
    return key == platform::VK_LEFT || key == platform::VK_UP || key == platform::VK_RIGHT ||
           key == platform::VK_DOWN;
}

} // namespace

CTreeSettings::CTreeSettings(CSettingsWin& owner)
    : m_bitmap(platform::Bitmap::Load(kBitmapId)),
      m_headingFont(u"Microsoft Sans Serif", 16, platform::FW_BOLD), m_entryFont(u"Microsoft Sans Serif", 14),
      m_owner(owner) {
    for (ISetting* setting : GetSettingsManager()->GetAllSettings())
        m_entries.push_back({setting, setting->GetName(), setting->IsTopLevel()});
}

// Only the cached names change; the items, the selection and hidden branches stay as they are.
void CTreeSettings::RenameEntries() {
    for (SettingsListEntry& entry : m_entries)
        entry.name = entry.group->GetName();
    Invalidate();
}

bool CTreeSettings::Create(platform::Window& parent, const platform::Rect& rect, int id) {
    using namespace platform;
    // LBS_NOTIFY makes the list box report selection changes, which the settings window needs to
    // change the page.
    if (!ListBox::Create(parent, rect, id, WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_NOTIFY))
        return false;
    // Two pixels above and two below the picture; OnDrawItem draws it at top + 2 to match.
    SetItemHeight(m_bitmap.Height() + 4);
    for (std::size_t entry = 0; entry < m_entries.size(); ++entry)
        AddEntry(-1, entry);
    return true;
}

// Position -1 appends; any other inserts before the item that is there. The entry's index travels
// as item data, since positions shift when branches are toggled.
int CTreeSettings::AddEntry(int item, std::size_t entry) {
    const int index = InsertString(item, u"");
    SetItemData(index, static_cast<std::intptr_t>(entry));
    return index;
}

const SettingsListEntry& CTreeSettings::EntryOf(int item) const {
    return m_entries.at(static_cast<std::size_t>(GetItemData(item)));
}

const SettingsListEntry* CTreeSettings::SelectedEntry() const {
    const int selected = GetCurSel();
    return selected < 0 ? nullptr : &EntryOf(selected);
}

void CTreeSettings::OnDrawItem(platform::Canvas& canvas, const platform::DrawItem& item) {
    using namespace platform;
    // An owner-drawn list box may ask for item -1, for instance to show the focus while it is
    // empty.
    if (GetCount() == 0 || item.index < 0)
        return;
    const SettingsListEntry& entry = m_entries.at(static_cast<std::size_t>(item.data));
    canvas.FillRect(item.rect, Rgb(255, 255, 255));
    const Color ink = item.selected ? kSelectedColour : Rgb(0, 0, 0);
    if (item.selected) {
        canvas.SetPen({kSelectedColour, 1, PenStyle::Dot});
        canvas.SetBrush({Rgb(255, 255, 255), true});
        canvas.Rectangle({item.rect.left + 1, item.rect.top + 1, item.rect.right - 1, item.rect.bottom - 1});
    }
    Rect text = item.rect;
    if (entry.topLevel) {
        canvas.DrawBitmap(m_bitmap, item.rect.left + 2, item.rect.top + 2);
        canvas.SetFont(m_headingFont);
        text.left += m_bitmap.Width();
    } else {
        // The marker gets what remains of the item's height: a picture 20 high makes items of 24,
        // and with half = 10 the marker is 4 high.
        const int half = m_bitmap.Height() / 2;
        canvas.SetPen({ink});
        canvas.SetBrush({ink});
        canvas.Rectangle({30, item.rect.top + half, 35, item.rect.bottom - half});
        canvas.SetFont(m_entryFont);
        text.left += kEntryIndent;
    }
    canvas.SetBackTransparent(true);
    canvas.SetTextColor(ink);
    canvas.DrawText(entry.name, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

bool CTreeSettings::OnMouse(const platform::MouseEvent& event) {
    using namespace platform;
    switch (event.kind) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        // The platform selects on a press of either button and notifies the window.
        const int item = ItemFromPoint({event.x, event.y});
        // A press on an item is held back while the page has a failing value. A press beside the
        // items never gets as far as the check.
        return item < 0 || !PageValid();
    }
    case WM_LBUTTONDBLCLK: {
        const int item = ItemFromPoint({event.x, event.y});
        if (item >= 0 && EntryOf(item).topLevel)
            ToggleBranch(item);
        return false;
    }
    default:
        return false;
    }
}

void CTreeSettings::ToggleBranch(int item) {
    // A heading with no entries of its own counts as hidden too; the loop that inserts then adds
    // nothing.
    const bool hidden = item + 1 >= GetCount() || EntryOf(item + 1).topLevel;
    if (!hidden) {
        // The next item moves up after each deletion, so the position stays item + 1.
        while (item + 1 < GetCount() && !EntryOf(item + 1).topLevel)
            DeleteString(item + 1);
        return;
    }
    // Relies on a branch's entries following their heading in m_entries. For heading, a, b,
    // heading, toggling the first puts entries 1 and 2 at items 1 and 2 and stops at entry 3.
    std::size_t entry = static_cast<std::size_t>(GetItemData(item)) + 1;
    for (int at = item + 1; entry < m_entries.size() && !m_entries[entry].topLevel; ++entry, ++at)
        AddEntry(at, entry);
}

bool CTreeSettings::OnKey(const platform::KeyEvent& event) {
    if (event.kind != platform::WM_KEYDOWN)
        return false;
    if (IsArrow(event.key) && !PageValid())
        return true;
    // Arrows get here only with a valid page, and the list box then moves the selection itself.
    DefaultKey();
    if (event.key == platform::VK_TAB)
        m_owner.SendMsg(UM_TAB_PRESSED, 0,
                        reinterpret_cast<std::intptr_t>(static_cast<platform::Window*>(this)));
    return true;
}

void CTreeSettings::OnFocus(bool gained) {
    if (!gained || GetCurSel() >= 0 || GetCount() == 0)
        return;
    SetCurSel(0);
    // SetCurSel sends no notification, so the change is reported by hand; otherwise the page would
    // stay empty beside a selected item.
    m_owner.SendMsg(platform::WM_COMMAND, platform::MakeParam(GetId(), platform::CN_SELCHANGE),
                    reinterpret_cast<std::intptr_t>(static_cast<platform::Window*>(this)));
}

bool CTreeSettings::PageValid() const {
    const CContentSettings* page = m_owner.Page();
    // OnCreate makes the list before the page, and without a page nothing can hold the selection
    // back.
    return !page || page->AllControlsValid();
}
