// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clipboard.h"
#include "platform/Dialog.h"
#include "platform/DialogScript.h"
#include "platform/FileChooser.h"
#include "platform/MessageBox.h"
#include "platform/PopupMenu.h"
#include "platform/TestInput.h"
#include "platform/controls/Edit.h"

#include <gtest/gtest.h>
#include <utility>

using namespace platform;

namespace {
// Drives dialogs, popup menus, message boxes and file questions with nobody at the screen. Most
// cases put a DialogScript in scope and queue what it should do before making the call that would
// otherwise wait for a person, then check the returned value and what the script recorded. A
// queued dialog action runs while the dialog is up, so it can send keys, pump events and read the
// focus; the value it returns becomes the result unless the dialog was ended first. With nothing
// queued, dialogs, menus and file questions come back cancelled or without a choice.
class CountingDialog : public Dialog {
public:
    int initialised = 0;

protected:
    void OnInitDialog() override { ++initialised; }
};

// A dialog holding one edit field, with the focus in it.
class EditDialog : public Dialog {
public:
    // The style is only kept here: the field needs an existing parent window, so it is created
    // later, in OnInitDialog.
    explicit EditDialog(unsigned editStyle) : m_style(editStyle) {}
    Edit field;

protected:
    void OnInitDialog() override {
        // The stored style is mixed in, so one class serves as a single-line field (0), a
        // multi-line one (ES_MULTILINE) or a tab stop (WS_TABSTOP).
        field.Create(*this, DialogRect(4, 4, 80, 30), 100, WS_CHILD | WS_VISIBLE | m_style);
        field.SetFocus();
    }

private:
    unsigned m_style;
};
} // namespace

TEST(ScriptedDialogTest, AModalDialogRunsTheScriptedActionWithItsControlsBuilt) {
    DialogScript script;
    CountingDialog dialog;
    // Capturing the local dialog by reference is sound because the action runs inside DoModal,
    // while the dialog is still in scope.
    script.QueueDialog([&](Window& shown) {
        EXPECT_EQ(&shown, &dialog);
        EXPECT_TRUE(shown.Exists());
        dialog.EndDialog(IDOK);
        return IDCANCEL; // EndDialog has the last word
    });
    EXPECT_EQ(dialog.DoModal(nullptr, u"Housing", 218, 78), IDOK);
    EXPECT_EQ(dialog.initialised, 1);
    EXPECT_FALSE(dialog.Exists());
    // One dialog has been shown up to this point, so one caption is expected; the second DoModal
    // comes after this check.
    EXPECT_EQ(script.Dialogs(), (std::vector<std::u16string>{u"Housing"}));
    // Without a queued action the dialog is cancelled.
    EXPECT_EQ(dialog.DoModal(nullptr, u"Again", 10, 10), IDCANCEL);
}

TEST(ScriptedDialogTest, EnterAndEscapeEndADialogWithOkAndCancel) {
    DialogScript script;
    CountingDialog dialog;
    for (const auto& [key, result] : {std::pair{VK_RETURN, IDOK}, std::pair{VK_ESCAPE, IDCANCEL}}) {
        // The init-capture copies the structured binding into the lambda, since C++17 does not
        // allow a binding itself to be captured.
        script.QueueDialog([key = key](Window& shown) {
            shown.SetFocus();
            // The focus change has to be delivered before the key is sent, or the key might not
            // reach the dialog.
            test::Pump();
            test::Key(key);
            // DoModal would give back this 0 if the key had not ended the dialog, so a result of
            // IDOK or IDCANCEL shows that the key did it.
            return 0;
        });
        EXPECT_EQ(dialog.DoModal(nullptr, u"Queen bee", 100, 50), result);
    }
}

TEST(ScriptedDialogTest, EnterAndEscapeInAnEditLineAnswerTheDialogAMultiLineEditKeepsEnter) {
    DialogScript script;
    // The action returns this value after sending its key. DoModal passes it on only when the key
    // left the dialog open, as Enter does in a multi-line edit, where it belongs to the text.
    constexpr int kStillOpen = -1;
    const struct {
        unsigned style;
        int key;
        int result;
    } cases[] = {{0, VK_RETURN, IDOK},
                 {0, VK_ESCAPE, IDCANCEL},
                 {ES_MULTILINE, VK_RETURN, kStillOpen},
                 {ES_MULTILINE, VK_ESCAPE, IDCANCEL}};
    for (const auto& [style, key, result] : cases) {
        EditDialog dialog(style);
        script.QueueDialog([&, key = key](Window&) {
            test::Pump();
            EXPECT_TRUE(dialog.field.HasFocus());
            test::Type(u"Dadant");
            test::Key(key);
            return kStillOpen;
        });
        EXPECT_EQ(dialog.DoModal(nullptr, u"Hive", 100, 50), result) << "style " << style << ", key " << key;
    }
}

TEST(ScriptedDialogTest, TabAndShiftTabMoveAmongTheTabStopsOfADialog) {
    DialogScript script;
    EditDialog dialog(WS_TABSTOP);
    Edit second;
    script.QueueDialog([&](Window&) {
        // Created inside the action because the dialog, its parent, has a platform window only
        // while DoModal runs.
        second.Create(dialog, Dialog::DialogRect(4, 40, 80, 12), 101, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        test::Pump();
        EXPECT_TRUE(dialog.field.HasFocus());
        test::Key(VK_TAB);
        test::Pump();
        EXPECT_TRUE(second.HasFocus());
        // With two tab stops, Tab goes from the first field to the second and Shift+Tab comes
        // back. The modifiers are the third argument, so the character is passed as 0.
        test::Key(VK_TAB, 0, MOD_SHIFT);
        test::Pump();
        EXPECT_TRUE(dialog.field.HasFocus());
        return IDCANCEL;
    });
    dialog.DoModal(nullptr, u"Hive", 100, 60);
}

TEST(ScriptedDialogTest, DialogUnitsFollowTheDialogFont) {
    // The arguments are left, top, width and height in dialog units: 4 horizontal units make one
    // average character width and 8 vertical units one font height. So 40 wide is 40 / 4 = 10
    // widths, and 16 high is 16 / 8 = 2 heights.
    const Rect r = Dialog::DialogRect(4, 8, 40, 16);
    const int baseX = Dialog::DialogFont().AverageCharWidth();
    const int baseY = Dialog::DialogFont().Height();
    EXPECT_EQ(r.left, baseX);
    EXPECT_EQ(r.top, baseY);
    EXPECT_EQ(r.Width(), baseX * 10);
    EXPECT_EQ(r.Height(), baseY * 2);
    EXPECT_GE(baseX, 5);
    EXPECT_LE(baseX, 7);
}

TEST(ScriptedDialogTest, PopupMenusReturnTheScriptedChoiceOrNothing) {
    DialogScript script;
    Window owner;
    ASSERT_TRUE(owner.Create({nullptr, u"", WS_VISIBLE, {0, 0, 50, 50}}));
    PopupMenu menu;
    menu.AppendItem(10, u"Add");
    menu.AppendSeparator();
    menu.AppendItem(11, u"Delete", false);
    script.QueueMenuChoice(11);
    EXPECT_EQ(menu.TrackPopup(owner, {5, 5}), 11);
    // The first call used up the one queued choice, so this one returns 0. Both still count as
    // shown.
    EXPECT_EQ(menu.TrackPopup(owner, {5, 5}), 0);
    EXPECT_EQ(script.MenusShown(), 2);
    // The separator counts as an item: two entries and one separator make 3.
    EXPECT_EQ(menu.Items().size(), 3u);
}

TEST(ScriptedDialogTest, MessageBoxesAreRecordedAndAnswered) {
    DialogScript script;
    script.QueueAnswer(IDNO);
    EXPECT_EQ(MessageBox(nullptr, u"Delete?", u"Velmor", MB_YESNO | MB_ICONQUESTION), IDNO);
    // IDNO was taken by the first box, so this one falls back to IDOK.
    EXPECT_EQ(MessageBox(nullptr, u"Done", u"Velmor", MB_OK), IDOK);
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].text, u"Delete?");
}

TEST(ScriptedDialogTest, BoxesGoToStandardErrorWhenNobodyCanAnswer) {
    DialogScript script;
    // The switch outlives this case unless it is turned off again, so the checks wait until after
    // the reset and no ASSERT stands in between.
    SetBoxesToStandardError(true);
    testing::internal::CaptureStderr();
    const int answer = MessageBox(nullptr, u"Error: disk I/O error\nFile: Journal.db", u"Velmor", MB_YESNO);
    const std::string written = testing::internal::GetCapturedStderr();
    SetBoxesToStandardError(false);
    EXPECT_EQ(answer, IDYES);
    // The box is written as title, colon and text on a single line: the line break inside the text
    // turns into a space, and one newline ends the output.
    EXPECT_EQ(written, "Velmor: Error: disk I/O error File: Journal.db\n");
    EXPECT_TRUE(script.Boxes().empty()); // no modal loop, and nothing for a script to answer
}

TEST(ScriptedDialogTest, FileQuestionsAreRecordedAndAnsweredWithTheKindsExtension) {
    DialogScript script;
    const std::vector<FileKind> csv{{u"CSV", u"csv"}};
    script.QueueFileAnswer(std::filesystem::path("/tmp/families"));
    script.QueueFileAnswer(std::filesystem::path("/tmp/families.txt"));
    // The answer has no extension, so that of the file kind is added: families becomes
    // families.csv. In the next call families.txt already has one and keeps it.
    EXPECT_EQ(AskSaveFile(nullptr, u"Export", "points.csv", csv), std::filesystem::path("/tmp/families.csv"));
    EXPECT_EQ(AskSaveFile(nullptr, u"Export", "points.csv", csv), std::filesystem::path("/tmp/families.txt"));
    EXPECT_EQ(AskSaveFile(nullptr, u"Export", "points.csv", csv), std::nullopt); // nothing queued: cancel
    script.QueueFileAnswer(std::filesystem::path("/tmp/out"));
    EXPECT_EQ(AskFolder(nullptr, u"Folder", "/tmp"), std::filesystem::path("/tmp/out"));
    // Three save questions, the cancelled one included, and one folder question; the folder
    // question is therefore at index 3.
    ASSERT_EQ(script.FileQuestions().size(), 4u);
    EXPECT_EQ(script.FileQuestions()[0].caption, u"Export");
    EXPECT_EQ(script.FileQuestions()[3].suggestion, std::filesystem::path("/tmp"));
}

TEST(ClipboardTest, PlainUnicodeTextGoesRoundTheClipboard) {
    SetClipboardText(u"Карника 12.5");
    EXPECT_EQ(GetClipboardText(), u"Карника 12.5");
}
