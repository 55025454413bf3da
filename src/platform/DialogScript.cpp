#include "platform/DialogScript.h"

#include "platform/MessageBox.h"

namespace platform {

namespace {
DialogScript* g_active = nullptr;

int FirstButton(unsigned style) { return (style & 0xF) == MB_YESNO ? IDYES : IDOK; }
} // namespace

DialogScript::DialogScript() : m_previous(g_active) { g_active = this; }

DialogScript::~DialogScript() { g_active = m_previous; }

DialogScript* DialogScript::Active() { return g_active; }

int DialogScript::AnswerBox(AskedBox box) {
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

} // namespace platform
