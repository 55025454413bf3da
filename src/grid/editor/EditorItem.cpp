// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/EditorItem.h"

CEditorItem::CEditorItem(std::u16string caption, int id) : editorItem{std::move(caption), id} {}

// Hiding sets the height to 0 without measuring; showing the row measures it again for the width
// it has by then.
void CEditorItem::Update() {
    if (hidden)
        height = 0;
    else
        Measure();
}

int CEditorItem::GetHeight() const {
    return height;
}

int CEditorItem::GetTop() const {
    return y;
}

// The width is stored first because Measure may depend on it.
void CEditorItem::SetWidth(int newWidth) {
    width = newWidth;
    Update();
}

void CEditorItem::SetTop(int top) {
    y = top;
}

bool CEditorItem::CanFocus() const {
    return false;
}

void CEditorItem::SetFocused(bool) {}

// Only this row's height changes; the rows below keep their places until the form is laid out
// again.
void CEditorItem::SetHidden(bool hide) {
    hidden = hide;
    Update();
}

bool CEditorItem::IsHidden() const {
    return hidden;
}

bool CEditorItem::OnKey(int, int, char16_t) {
    return false;
}

bool CEditorItem::OnMouse(int, int, int, int) {
    return false;
}

std::u16string CEditorItem::GetValue() const {
    return {};
}
