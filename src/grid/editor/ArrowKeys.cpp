// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/ArrowKeys.h"

#include "grid/editor/ComboBoxDraw.h"
#include "grid/editor/DateDraw.h"
#include "grid/editor/EditDraw.h"
#include "platform/Messages.h"

namespace {

bool Held(int modifiers, unsigned flag) {
    return (static_cast<unsigned>(modifiers) & flag) != 0;
}

bool Plain(int modifiers) {
    return !Held(modifiers, platform::MOD_SHIFT) && !Held(modifiers, platform::MOD_CTRL);
}

bool ShiftOnly(int modifiers) {
    return Held(modifiers, platform::MOD_SHIFT) && !Held(modifiers, platform::MOD_CTRL);
}

// A plain arrow: the caret of a text editor or the day of a calendar moves.
bool MoveCaretOrDay(CDrawControl& control, int caretStep, int days) {
    if (auto* editor = dynamic_cast<CEditDraw*>(&control)) {
        editor->MoveCaret(caretStep);
        return true;
    }
    if (auto* date = dynamic_cast<CDateDraw*>(&control)) {
        date->ShiftDays(days);
        return true;
    }
    return false;
}

// Up or Down without Shift: a line in a text editor, a week in a calendar, a choice in a list.
bool MoveVertically(CDrawControl& control, LineDirection direction) {
    const int step = direction == LineDirection::Up ? -1 : +1;
    if (auto* editor = dynamic_cast<CEditDraw*>(&control)) {
        if (const int d = editor->LineDelta(direction); d != 0)
            editor->MoveCaret(d);
        return true;
    }
    if (auto* date = dynamic_cast<CDateDraw*>(&control)) {
        date->ShiftDays(7 * step);
        return true;
    }
    if (auto* list = dynamic_cast<CComboBoxDraw*>(&control)) {
        list->MoveChoice(step);
        return true;
    }
    return false;
}

// Shift with Left or Right: the caret moves one character and the selection end follows.
bool ExtendByCharacter(CDrawControl& control, int step) {
    auto* editor = dynamic_cast<CEditDraw*>(&control);
    if (!editor)
        return false;
    const int anchor = editor->SelectionAnchor();
    const int end = editor->SelectionEnd();
    editor->MoveCaret(step); // nothing at either end of the text
    editor->SetSelection(anchor, end + step);
    return true;
}

// Shift with Up or Down: the caret moves one line and the selection end follows.
bool ExtendByLine(CDrawControl& control, LineDirection direction) {
    auto* editor = dynamic_cast<CEditDraw*>(&control);
    if (!editor)
        return false;
    const int anchor = editor->SelectionAnchor();
    const int end = editor->SelectionEnd();
    if (const int d = editor->LineDelta(direction); d != 0) {
        editor->MoveCaret(d);
        editor->SetSelection(anchor, end + d);
    }
    return true;
}

} // namespace

bool CArrowLeft::Accepts(int key, int modifiers, char16_t) {
    return key == platform::VK_LEFT && Plain(modifiers);
}

bool CArrowLeft::Process() {
    return MoveCaretOrDay(m_control, -1, -1);
}

bool CArrowRight::Accepts(int key, int modifiers, char16_t) {
    return key == platform::VK_RIGHT && Plain(modifiers);
}

bool CArrowRight::Process() {
    return MoveCaretOrDay(m_control, +1, +1);
}

bool CArrowUp::Accepts(int key, int modifiers, char16_t) {
    return key == platform::VK_UP && !Held(modifiers, platform::MOD_SHIFT);
}

bool CArrowUp::Process() {
    return MoveVertically(m_control, LineDirection::Up);
}

bool CArrowDown::Accepts(int key, int modifiers, char16_t) {
    return key == platform::VK_DOWN && !Held(modifiers, platform::MOD_SHIFT);
}

bool CArrowDown::Process() {
    return MoveVertically(m_control, LineDirection::Down);
}

bool CShiftArrowLeft::Accepts(int key, int modifiers, char16_t) {
    return key == platform::VK_LEFT && ShiftOnly(modifiers);
}

bool CShiftArrowLeft::Process() {
    return ExtendByCharacter(m_control, -1);
}

bool CShiftArrowRight::Accepts(int key, int modifiers, char16_t) {
    return key == platform::VK_RIGHT && ShiftOnly(modifiers);
}

bool CShiftArrowRight::Process() {
    return ExtendByCharacter(m_control, +1);
}

bool CShiftArrowUp::Accepts(int key, int modifiers, char16_t) {
    return key == platform::VK_UP && ShiftOnly(modifiers);
}

bool CShiftArrowUp::Process() {
    return ExtendByLine(m_control, LineDirection::Up);
}

bool CShiftArrowDown::Accepts(int key, int modifiers, char16_t) {
    return key == platform::VK_DOWN && ShiftOnly(modifiers);
}

bool CShiftArrowDown::Process() {
    return ExtendByLine(m_control, LineDirection::Down);
}
