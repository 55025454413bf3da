// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Window;

// Test hook: while a script is active, message boxes, modal dialogs and popup menus are not shown; each
// is recorded and answered from its queue (or, when the queue is empty, with its default answer: the
// first button of a message box, Cancel of a modal dialog, no choice for a menu, cancel for a file or
// folder question). Folders the program would open in the desktop's file manager are recorded instead.
class DialogScript {
public:
    struct AskedBox {
        std::u16string text;
        std::u16string caption;
        unsigned style = 0;
        // While the script pictures boxes: the buttons' texts, in order, and the box as it would show.
        std::vector<std::u16string> buttons;
        Bitmap picture;
    };
    // Runs while the dialog exists (after its controls are created); it may drive the dialog's
    // controls and returns the dialog's result.
    using DialogAction = std::function<int(Window& dialog)>;

    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The answer the next box gets (IDOK, IDYES, ...).
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<AskedBox>& Boxes() const { return m_boxes; }
    void ClearBoxes() { m_boxes.clear(); }
    // Makes each box as it would be shown, records its buttons and its picture, and answers it
    // unshown all the same.
    void PictureBoxes(bool picture) { m_pictureBoxes = picture; }
    bool PicturesBoxes() const { return m_pictureBoxes; }

    // What the next modal dialog does; a plain result is an action that only answers.
    void QueueDialog(DialogAction action) { m_dialogs.push_back(std::move(action)); }
    void QueueDialogResult(int result);
    // Captions of the modal dialogs run so far.
    const std::vector<std::u16string>& Dialogs() const { return m_dialogCaptions; }

    // The command the next popup menu returns (0: dismissed).
    void QueueMenuChoice(int commandId) { m_menuChoices.push_back(commandId); }
    int MenusShown() const { return m_menusShown; }

    // The answer to the next question for a file or folder to save into (nothing: cancelled).
    void QueueFileAnswer(std::optional<std::filesystem::path> answer) {
        m_fileAnswers.push_back(std::move(answer));
    }
    struct AskedFile {
        std::u16string caption;
        std::filesystem::path suggestion;
    };
    const std::vector<AskedFile>& FileQuestions() const { return m_fileQuestions; }

    // A print preview the program asked for: its title, the printer and paper it started on, each page
    // as it would show (drawn at kPreviewDpi) and whether the script had the user print.
    struct ScriptedPrint {
        std::u16string title;
        std::u16string printer;
        bool letter = false;
        std::vector<Bitmap> pages;
        bool printed = false;
    };
    static constexpr int kPreviewDpi = 100;
    // Whether the user prints from the next preview (unqueued: closes it without printing).
    void QueuePrintAnswer(bool print) { m_printAnswers.push_back(print); }
    bool NextPrintAnswer();
    const std::vector<ScriptedPrint>& Prints() const { return m_prints; }
    void RecordPrint(ScriptedPrint print) { m_prints.push_back(std::move(print)); }

    const std::vector<std::u16string>& OpenedFolders() const { return m_openedFolders; }
    void RecordOpenedFolder(std::u16string folder) { m_openedFolders.push_back(std::move(folder)); }

    // The active script, or nullptr when dialogs are real.
    static DialogScript* Active();

    // Used by the platform: records a box and hands back its scripted answer.
    int AnswerBox(AskedBox box);
    int NextAnswer(int fallback);
    int RunDialog(Window& dialog, const std::u16string& caption);
    int NextMenuChoice();
    std::optional<std::filesystem::path> AnswerFileQuestion(std::u16string caption,
                                                            std::filesystem::path suggestion);

private:
    std::deque<int> m_answers;
    std::vector<AskedBox> m_boxes;
    bool m_pictureBoxes = false;
    std::deque<DialogAction> m_dialogs;
    std::vector<std::u16string> m_dialogCaptions;
    std::deque<int> m_menuChoices;
    int m_menusShown = 0;
    std::vector<std::u16string> m_openedFolders;
    std::deque<std::optional<std::filesystem::path>> m_fileAnswers;
    std::vector<AskedFile> m_fileQuestions;
    std::vector<ScriptedPrint> m_prints;
    std::deque<bool> m_printAnswers;
    DialogScript* m_previous;
};

} // namespace platform
