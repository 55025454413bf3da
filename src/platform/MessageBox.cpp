// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include "platform/DialogScript.h"
#include "platform/private/BitmapImpl.h"
#include "platform/private/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <vector>

namespace platform {

namespace {
// Shows a modal box or answers in its place, by a route that MessageBox picks in a fixed order.
// While this flag is on, the box becomes a line on standard error, even when a DialogScript is
// active. Next comes an active script, which also gets a picture of the box if it wants one and a
// QApplication exists. With neither, a real box runs, or the first button is returned when there
// is no QApplication.
bool g_boxesToStandardError = false;

// Must agree with the first entry of ButtonsOf. The low four bits hold the button set: MB_YESNO |
// MB_ICONWARNING is 0x34, whose low digit 4 gives IDYES.
int FirstButton(unsigned style) {
    return (style & 0xF) == MB_YESNO ? IDYES : IDOK;
}

QMessageBox::Icon IconOf(unsigned style) {
    // The icon is a number in bits 4 to 7, not a set of flags: a warning, 0x30, equals error |
    // question, so the whole field is compared.
    switch (style & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

namespace {

// The buttons of a style, in the order they show.
std::vector<QMessageBox::StandardButton> ButtonsOf(unsigned style) {
    switch (style & 0xF) {
    case MB_OKCANCEL:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case MB_YESNO:
        return {QMessageBox::Yes, QMessageBox::No};
    default:
        return {QMessageBox::Ok};
    }
}

// The box as it would show, for a script that pictures boxes.
void Picture(QMessageBox& box, unsigned style, DialogScript::AskedBox& asked) {
    for (QMessageBox::StandardButton button : ButtonsOf(style))
        if (const QAbstractButton* shown = box.button(button))
            asked.buttons.push_back(FromQString(shown->text()));
    // The box was never shown, so it is brought to its proper size before grab renders it.
    box.adjustSize();
    asked.picture.Get().image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void SetBoxesToStandardError(bool on) {
    g_boxesToStandardError = on;
}

int MessageBox(Window* /*owner*/, const std::u16string& text, const std::u16string& caption, unsigned style) {
    if (g_boxesToStandardError) {
        QString line = ToQString(caption) + QStringLiteral(": ") + ToQString(text);
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::cerr << line.toStdString() << std::endl;
        return FirstButton(style);
    }
    DialogScript* script = DialogScript::Active();
    const bool picture = script && script->PicturesBoxes() && QApplication::instance();
    // Answered before any widget is made, so a script without pictures works without a
    // QApplication too.
    if (script && !picture)
        return script->AnswerBox({text, caption, style, {}, {}});
    if (!QApplication::instance())
        return FirstButton(style);

    QMessageBox box(IconOf(style), ToQString(caption), ToQString(text));
    // The buttons must be in the box before Picture looks them up there.
    for (QMessageBox::StandardButton button : ButtonsOf(style))
        box.addButton(button);
    if (picture) {
        DialogScript::AskedBox asked{text, caption, style, {}, {}};
        Picture(box, style, asked);
        return script->AnswerBox(std::move(asked));
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

} // namespace platform
