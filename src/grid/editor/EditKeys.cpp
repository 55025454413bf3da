// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/EditKeys.h"

#include "grid/editor/CheckBoxDraw.h"
#include "grid/editor/DateDraw.h"
#include "grid/editor/EditDraw.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"

namespace {

// Each handler here recognises one kind of key in Accepts and acts on the control in Process.
// Process finds the concrete control by dynamic_cast and returns false when the control is of a
// type it does not serve. Text changes go through the editor's virtual methods, so a number editor
// can apply its own rules to the same keys.
constexpr int kKeyC = 'C';

} // namespace

bool CBackSpace::Accepts(int key, int, char16_t) {
    return key == platform::VK_BACK;
}

bool CBackSpace::Process() {
    if (auto* date = dynamic_cast<CDateDraw*>(&m_control))
        return date->EraseTyped();
    auto* editor = dynamic_cast<CEditDraw*>(&m_control);
    if (!editor)
        return false;
    // The caret stays on the character after the deleted one, so it ends one place to the left.
    if (editor->HasSelection())
        editor->DeleteRange(editor->SelectionAnchor(), editor->SelectionEnd());
    else
        editor->DeleteAt(editor->SelectionEnd() - 1);
    // Reported as handled even when there was nothing to delete, as with the caret at the start.
    return true;
}

bool CDelete::Accepts(int key, int, char16_t) {
    return key == platform::VK_DELETE;
}

bool CDelete::Process() {
    auto* editor = dynamic_cast<CEditDraw*>(&m_control);
    if (!editor)
        return false;
    if (editor->HasSelection())
        editor->DeleteRange(editor->SelectionAnchor(), editor->SelectionEnd());
    else
        editor->DeleteAt(editor->SelectionEnd());
    // The caret keeps its index, because the following characters move up to it.
    return true;
}

bool CEnter::Accepts(int key, int, char16_t) {
    return key == platform::VK_RETURN;
}

// A single-line editor refuses the line feed, and so does the real number editor, so Enter comes
// back as not handled.
bool CEnter::Process() {
    auto* editor = dynamic_cast<CEditDraw*>(&m_control);
    if (!editor || !editor->AcceptChar(u'\n'))
        return false;
    editor->InsertChar(u'\n');
    return true;
}

bool CSpace::Accepts(int key, int, char16_t) {
    return key == platform::VK_SPACE;
}

bool CSpace::Process() {
    auto* box = dynamic_cast<CCheckBoxDraw*>(&m_control);
    if (!box)
        return false;
    box->Toggle();
    return true;
}

bool CCopy::Accepts(int key, int modifiers, char16_t) {
    // Compares the key code, not the typed character, so the test does not depend on what Ctrl+C
    // would type.
    return key == kKeyC && (static_cast<unsigned>(modifiers) & platform::MOD_CTRL) != 0;
}

bool CCopy::Process() {
    auto* editor = dynamic_cast<CEditDraw*>(&m_control);
    if (!editor)
        return false;
    platform::SetClipboardText(editor->CopyText());
    return true;
}

bool CCharKey::Accepts(int, int, char16_t character) {
    // Process gets no arguments, so the character is kept here for the call that follows.
    m_character = character;
    return true;
}

bool CCharKey::Process() {
    if (auto* date = dynamic_cast<CDateDraw*>(&m_control))
        return m_character != 0 && date->TypeChar(m_character);
    auto* editor = dynamic_cast<CEditDraw*>(&m_control);
    // Keys that type nothing arrive with character 0 and end here as not handled.
    if (!editor || m_character == 0 || !editor->AcceptChar(m_character))
        return false;
    editor->InsertChar(m_character);
    return true;
}
