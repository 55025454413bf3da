// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogScript.h"

#include "platform/MessageBox.h"

namespace platform {

namespace {
// Answers questions from queues filled beforehand, oldest entry first, and falls back to a default
// once a queue is empty. Boxes, dialog captions and file questions are recorded, and menus
// counted, before the queue is looked at, so defaulted ones show up too. Each script remembers the
// one active before it and reinstates it on destruction, so nested scripts must go in reverse
// order of creation.
DialogScript* g_active = nullptr;

int FirstButton(unsigned style) {
    // The low four bits of the style select the set of buttons; the mask drops the other flags.
    return (style & 0xF) == MB_YESNO ? IDYES : IDOK;
}
} // namespace

DialogScript::DialogScript() : m_previous(g_active) {
    g_active = this;
}

DialogScript::~DialogScript() {
    g_active = m_previous;
}

DialogScript* DialogScript::Active() {
    return g_active;
}

int DialogScript::AnswerBox(AskedBox box) {
    // Read before the box is moved into the record.
    const unsigned style = box.style;
    m_boxes.push_back(std::move(box));
    return NextAnswer(FirstButton(style));
}

int DialogScript::NextAnswer(int fallback) {
    if (m_answers.empty())
        return fallback;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void DialogScript::QueueDialogResult(int result) {
    QueueDialog([result](Window&) { return result; });
}

int DialogScript::RunDialog(Window& dialog, const std::u16string& caption) {
    m_dialogCaptions.push_back(caption);
    if (m_dialogs.empty())
        return IDCANCEL;
    // Taken off the queue before it runs, so a dialog opened from inside the action gets the next
    // entry.
    const DialogAction action = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    return action(dialog);
}

bool DialogScript::NextPrintAnswer() {
    if (m_printAnswers.empty())
        return false;
    const bool answer = m_printAnswers.front();
    m_printAnswers.pop_front();
    return answer;
}

int DialogScript::NextMenuChoice() {
    ++m_menusShown;
    if (m_menuChoices.empty())
        return 0;
    const int choice = m_menuChoices.front();
    m_menuChoices.pop_front();
    return choice;
}

std::optional<std::filesystem::path> DialogScript::AnswerFileQuestion(std::u16string caption,
                                                                      std::filesystem::path suggestion) {
    m_fileQuestions.push_back({std::move(caption), std::move(suggestion)});
    if (m_fileAnswers.empty())
        return std::nullopt;
    // A queued empty answer also means cancelled, but uses up its entry.
    std::optional<std::filesystem::path> answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    return answer;
}

} // namespace platform
