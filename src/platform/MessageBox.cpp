#include "platform/MessageBox.h"

#include "platform/DialogScript.h"
#include "platform/private/QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
QMessageBox::Icon IconOf(unsigned style) {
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

int MessageBox(Window* /*owner*/, const std::u16string& text, const std::u16string& caption, unsigned style) {
    if (DialogScript* script = DialogScript::Active())
        return script->AnswerBox({text, caption, style});
    if (!QApplication::instance())
        return (style & 0xF) == MB_YESNO ? IDYES : IDOK;

    QMessageBox box(IconOf(style), ToQString(caption), ToQString(text));
    switch (style & 0xF) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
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
