// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/DrawControl.h"

#include "grid/editor/EditorItem.h"
#include "grid/editor/KeyProcess.h"

// Supplies what in-place controls share: the rectangle, the choice between the two paint methods,
// and key dispatch. A new width triggers Measure, which may change the height, while SetHeight and
// MoveTo measure nothing. Key handlers are asked in the order they were added, so one that accepts
// everything has to come last.
CDrawControl::CDrawControl(std::u16string value) : m_value(std::move(value)) {}

CDrawControl::~CDrawControl() = default;

void CDrawControl::MoveTo(int x, int y) {
    // The far edges move first, while m_left and m_top still hold the old position.
    m_right += x - m_left;
    m_bottom += y - m_top;
    m_left = x;
    m_top = y;
}

void CDrawControl::SetWidth(int width) {
    m_right = m_left + width;
    Measure();
}

void CDrawControl::SetHeight(int height) {
    m_bottom = m_top + height;
}

int CDrawControl::GetHeight() const {
    return m_bottom - m_top;
}

void CDrawControl::Paint(DrawDevice& device) {
    if (m_active)
        PaintFocused(device);
    else
        PaintPlain(device);
}

// The first accepting handler ends the search even when its Process returns false; the caller then
// gets that false.
bool CDrawControl::OnKey(int key, int modifiers, char16_t character) {
    for (const auto& handler : m_keyHandlers) {
        if (handler->Accepts(key, modifiers, character))
            return handler->Process();
    }
    return false;
}

bool CDrawControl::OnMouse(int, int, int, int) {
    return false;
}

std::u16string CDrawControl::GetValue() const {
    return m_value;
}

void CDrawControl::AddKeyHandler(std::unique_ptr<CKeyProcess> handler) {
    m_keyHandlers.push_back(std::move(handler));
}

void CDrawControl::RemeasureOwner() {
    if (m_ownerRow)
        m_ownerRow->Update();
    else
        Measure();
}
