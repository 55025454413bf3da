// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ComboBox.h"

#include "platform/private/NativeHost.h"
#include "platform/private/QtText.h"

#include <QComboBox>
#include <QLineEdit>

namespace platform {

// Wraps a QComboBox as a program control and keeps its list, selection and edit text in step.
// Create reads the style once: 0x103 gives a list without free text (low bits 3) that is sorted
// (0x100). Notifications hang on activated and textEdited, which Qt emits only for the user's
// actions, and the setters block signals as well. The other methods look up the native widget at
// each call and return -1, 0 or an empty text when there is none, so Create must have succeeded
// before items are added.
bool ComboBox::Create(Window& parent, const Rect& rect, int id, unsigned style) {
    m_dropDownList = (style & 0x3) == CBS_DROPDOWNLIST;
    m_sorted = (style & CBS_SORT) != 0;
    auto* combo = new QComboBox;
    combo->setEditable(!m_dropDownList);
    combo->setInsertPolicy(QComboBox::NoInsert);
    NativeHost& host = NativeHost::Of(*this);
    QObject::connect(combo, &QComboBox::activated, &host, [this] { OnSelChange(); });
    if (QLineEdit* edit = combo->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, &host, [this] { OnEditChange(); });
    if (!host.Create(NativeHost::ChildSpec(parent, rect, id, style), combo))
        return false;
    if (QLineEdit* edit = combo->lineEdit())
        host.Watch(edit);
    combo->setCurrentIndex(-1);
    return true;
}

int ComboBox::AddString(const std::u16string& text) {
    auto* combo = NativeOf<QComboBox>(*this);
    if (!combo)
        return -1;
    const QString item = ToQString(text);
    int index = combo->count();
    // Stops at the first item that sorts after the new one, ignoring case; equal texts go behind
    // the existing ones. Adding "b" to a, B, c gives index 2. If no item is greater, the index
    // ends at the count and the item is appended.
    if (m_sorted)
        for (index = 0; index < combo->count(); ++index)
            if (QString::compare(item, combo->itemText(index), Qt::CaseInsensitive) < 0)
                break;
    const QSignalBlocker quiet(combo);
    // Saved because setting the current index below overwrites what the user has typed in the edit
    // part.
    const QString shown = combo->isEditable() ? combo->currentText() : QString();
    // An insertion at or before the selected item shifts it: with item 2 selected, inserting at 1
    // moves the selection to 3. With no selection, -1 is set again, since Qt may select the first
    // item added to an empty list.
    const int selected = combo->currentIndex();
    combo->insertItem(index, item);
    // Adding an item never changes what the control shows.
    combo->setCurrentIndex(selected >= index && selected >= 0 ? selected + 1 : selected);
    if (combo->isEditable())
        combo->setEditText(shown);
    return index;
}

int ComboBox::GetCount() const {
    const auto* combo = NativeOf<QComboBox>(*this);
    return combo ? combo->count() : 0;
}

std::u16string ComboBox::GetItemText(int index) const {
    const auto* combo = NativeOf<QComboBox>(*this);
    return combo && index >= 0 && index < combo->count() ? FromQString(combo->itemText(index)) : u"";
}

int ComboBox::GetCurSel() const {
    const auto* combo = NativeOf<QComboBox>(*this);
    return combo ? combo->currentIndex() : -1;
}

void ComboBox::SetCurSel(int index) {
    if (auto* combo = NativeOf<QComboBox>(*this)) {
        const QSignalBlocker quiet(combo);
        // An index past the end clears the selection.
        combo->setCurrentIndex(index < combo->count() ? index : -1);
    }
}

// If nothing matches, the current selection stays. With Alpha, Berlin, Bern the prefix "be"
// selects index 1.
int ComboBox::SelectString(const std::u16string& prefix) {
    auto* combo = NativeOf<QComboBox>(*this);
    if (!combo)
        return -1;
    const QString wanted = ToQString(prefix);
    for (int index = 0; index < combo->count(); ++index)
        if (combo->itemText(index).startsWith(wanted, Qt::CaseInsensitive)) {
            SetCurSel(index);
            return index;
        }
    return -1;
}

std::u16string ComboBox::GetText() const {
    const auto* combo = NativeOf<QComboBox>(*this);
    return combo ? FromQString(combo->currentText()) : u"";
}

void ComboBox::SetEditText(const std::u16string& text) {
    auto* combo = NativeOf<QComboBox>(*this);
    // A drop-down list has no edit part, so the call does nothing there.
    if (combo && combo->isEditable()) {
        const QSignalBlocker quiet(combo);
        combo->setEditText(ToQString(text));
    }
}

} // namespace platform
