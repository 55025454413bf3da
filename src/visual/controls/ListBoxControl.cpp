// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/ListBoxControl.h"

#include "core/Text.h"

// Shows a list whose whole state lives in m_value as text. Fill parses that text to rebuild the
// items, and a click or an arrow key parses it again, changes the selected entry and writes it
// back before notifying the parent. The items on screen are thus a copy, and changes to the list
// have to go through the text to last.
CListBoxControl::CListBoxControl(std::u16string name, std::u16string value, ControlAttributes attributes)
    : CControl(*this, std::move(name), std::move(value), std::move(attributes)) {}

bool CListBoxControl::Create(int x, int y, int width, int height, int style, const std::u16string& /*text*/,
                             platform::Window* parent, int id) {
    if (!parent || !ListBox::Create(*parent, platform::RectOfSize(x, y, width, height), id,
                                    platform::WS_VISIBLE | static_cast<unsigned>(style)))
        return false;
    Attach();
    // A given value is shown without a notification. Only a state built here from the attributes
    // is reported, since the parent has not seen it.
    if (!m_value.empty()) {
        Fill();
        return true;
    }
    SetValue(InitialState().Text());
    NotifyChange();
    return true;
}

ListState CListBoxControl::InitialState() const {
    ListState state;
    for (const auto& [key, entry] : Attributes()) {
        if (key != u"ListString")
            continue;
        // "Red|3" gives the text "Red" with the number 3; without a bar the number is 0.
        const std::size_t bar = entry.find(u'|');
        if (bar == std::u16string::npos)
            state.Add(entry, 0);
        else
            state.Add(entry.substr(0, bar), text::LeadingInt(std::u16string_view(entry).substr(bar + 1)));
    }
    // Moves the entries from added to existing, so that the starting content does not count as
    // edits.
    state.Commit();
    return state;
}

void CListBoxControl::SetValue(const std::u16string& value) {
    m_value = value;
    Fill();
}

void CListBoxControl::Fill() {
    ResetContent();
    const ListState state = ListState::Parse(m_value);
    // The number goes to the index AddString returns, so it stays with its text wherever the item
    // is placed.
    for (const ListState::Entry& entry : state.Visible())
        SetItemData(AddString(entry.text), entry.number);
    // -1 clears the selection. It stays when no entry is selected or the selected text is not
    // among the items; among equal texts the first one wins.
    int selected = -1;
    for (int index = 0; index < GetCount() && !state.Selected().empty(); ++index)
        if (GetItemText(index) == state.Selected()) {
            selected = index;
            break;
        }
    SetCurSel(selected);
}

// Added and deleted entries go through Parse and Text unchanged, so selecting an item does not
// commit pending edits. With no item selected the state's selected text becomes empty.
void CListBoxControl::TakeSelection() {
    ListState state = ListState::Parse(m_value);
    const int selected = GetCurSel();
    state.SetSelected(selected >= 0 ? GetItemText(selected) : u"");
    m_value = state.Text();
    NotifyChange();
}

bool CListBoxControl::OnMouse(const platform::MouseEvent& event) {
    if (event.kind != platform::WM_LBUTTONDOWN && event.kind != platform::WM_RBUTTONDOWN &&
        event.kind != platform::WM_LBUTTONDBLCLK)
        return false;
    platform::Window::SetFocus();
    // The right button selects too, and the item under the pointer must be selected before
    // TakeSelection reads it.
    SetCurSel(ItemFromPoint({event.x, event.y}));
    TakeSelection();
    return true;
}

bool CListBoxControl::OnKey(const platform::KeyEvent& event) {
    // The base class gets the key first, so that the selection is read after it has dealt with the
    // arrow.
    const bool handled = CCommonListBox::OnKey(event);
    if (event.kind == platform::WM_KEYDOWN &&
        (event.key == platform::VK_UP || event.key == platform::VK_DOWN))
        TakeSelection();
    return handled;
}
