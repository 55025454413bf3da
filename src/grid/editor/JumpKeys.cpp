// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/JumpKeys.h"

#include "grid/editor/DateDraw.h"
#include "grid/editor/EditDraw.h"
#include "platform/Messages.h"

namespace {

// A letter key's code is its capital letter, whether or not Shift is held.
constexpr int kKeyA = 'A';
constexpr int kMonthsInYear = 12;

bool Held(int modifiers, unsigned flag) {
    return (static_cast<unsigned>(modifiers) & flag) != 0;
}

// Home or End in a text editor: to the line's start or end (Ctrl: the text's), selecting with Shift.
bool JumpInText(CDrawControl& control, int modifiers, bool toEnd) {
    // Any other kind of control gets false, which reports the key as not handled.
    auto* editor = dynamic_cast<CEditDraw*>(&control);
    if (!editor)
        return false;
    const bool wholeText = Held(modifiers, platform::MOD_CTRL);
    const int target =
        toEnd ? (wholeText ? editor->Length() : editor->LineEnd()) : (wholeText ? 0 : editor->LineStart());
    editor->MoveCaretTo(target, Held(modifiers, platform::MOD_SHIFT));
    return true;
}

} // namespace

// Process takes no arguments, so the modifiers are kept here for it; Accepts must run first for
// the same key.
bool CHomeKey::Accepts(int key, int modifiers, char16_t) {
    m_modifiers = modifiers;
    return key == platform::VK_HOME;
}

// A calendar is tried first, and there Ctrl and Shift make no difference.
bool CHomeKey::Process() {
    if (auto* date = dynamic_cast<CDateDraw*>(&m_control)) {
        date->ShowToday();
        return true;
    }
    return JumpInText(m_control, m_modifiers, false);
}

bool CEndKey::Accepts(int key, int modifiers, char16_t) {
    m_modifiers = modifiers;
    return key == platform::VK_END;
}

// A calendar has no use for End, so JumpInText answers false for it.
bool CEndKey::Process() {
    return JumpInText(m_control, m_modifiers, true);
}

// Turns the key into a signed number of months for Process: Page Down gives 1, Ctrl+Page Up gives
// -12. A refused key leaves the stored step alone.
bool CPageKey::Accepts(int key, int modifiers, char16_t) {
    if (key != platform::VK_PRIOR && key != platform::VK_NEXT)
        return false;
    const int step = Held(modifiers, platform::MOD_CTRL) ? kMonthsInYear : 1;
    m_months = key == platform::VK_PRIOR ? -step : step;
    return true;
}

// In anything but a calendar the key counts as not handled, although Accepts took it.
bool CPageKey::Process() {
    auto* date = dynamic_cast<CDateDraw*>(&m_control);
    if (!date)
        return false;
    date->StepMonths(m_months);
    return true;
}

// Only Ctrl is tested, so Shift held along with it changes nothing.
bool CSelectAll::Accepts(int key, int modifiers, char16_t) {
    return key == kKeyA && Held(modifiers, platform::MOD_CTRL);
}

bool CSelectAll::Process() {
    auto* editor = dynamic_cast<CEditDraw*>(&m_control);
    if (!editor)
        return false;
    editor->SelectAll();
    return true;
}
