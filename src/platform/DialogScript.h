#pragma once

#include <deque>
#include <string>
#include <vector>

namespace platform {

// Test hook: while a script is active, message boxes and modal dialogs are not shown; each is
// recorded and answered from the queue (or, when the queue is empty, with its default answer:
// the first button of a message box, Cancel of a modal dialog).
class DialogScript {
public:
    struct AskedBox {
        std::u16string text;
        std::u16string caption;
        unsigned style = 0;
    };

    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The answer the next box or modal dialog gets (IDOK, IDYES, ...).
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<AskedBox>& Boxes() const { return m_boxes; }
    void ClearBoxes() { m_boxes.clear(); }

    // The active script, or nullptr when dialogs are real.
    static DialogScript* Active();

    // Used by the platform: records a box and hands back its scripted answer.
    int AnswerBox(AskedBox box);
    int NextAnswer(int fallback);

private:
    std::deque<int> m_answers;
    std::vector<AskedBox> m_boxes;
    DialogScript* m_previous;
};

} // namespace platform
