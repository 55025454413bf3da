// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialog.h"

#include "platform/DialogScript.h"
#include "platform/MessageBox.h"
#include "platform/private/WindowWidget.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

namespace {
// Runs modal dialogs from creation to result. DoModal converts the size to pixels, creates the
// window, lets the derived class add its controls, then either pumps events or lets the active
// DialogScript answer. EndDialog only stores the result and sets a flag; the window lives on until
// DoModal sees the flag and destroys it. Enter and Escape reach EndDialog as commands through
// OnCommand, while closing the window calls it directly.
int Scale(int units, int base, int divisor) {
    return (units * base + divisor / 2) / divisor;
}

Rect CentredOver(const Window* owner, int width, int height) {
    // Without a live owner the position is left to the default, but the edges still differ by the
    // wanted size.
    if (!owner || !owner->Exists())
        return {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + width, CW_USEDEFAULT + height};
    const Rect o = owner->GetScreenRect();
    return RectOfSize(o.left + (o.Width() - width) / 2, o.top + (o.Height() - height) / 2, width, height);
}
} // namespace

const Font& Dialog::DialogFont() {
    static const Font font(u"MS Sans Serif", -11);
    return font;
}

Rect Dialog::DialogRect(int left, int top, int width, int height) {
    const int baseX = DialogFont().AverageCharWidth();
    const int baseY = DialogFont().Height();
    // Scale rounds to the nearest pixel: with an average character width of 6, 7 units give (42 +
    // 2) / 4 = 11.
    const int x = Scale(left, baseX, 4);
    const int y = Scale(top, baseY, 8);
    // Sizes are scaled apart from positions, so controls of equal units come out equally large
    // wherever they stand.
    return {x, y, x + Scale(width, baseX, 4), y + Scale(height, baseY, 8)};
}

int Dialog::DoModal(Window* owner, const std::u16string& caption, int widthUnits, int heightUnits) {
    const Rect size = DialogRect(0, 0, widthUnits, heightUnits);
    // Reset on each run so the object can be opened again; a window that goes away without
    // EndDialog counts as cancelled.
    m_result = IDCANCEL;
    m_ended = false;
    if (!Create({owner, caption, WS_CAPTION | WS_SYSMENU, CentredOver(owner, size.Width(), size.Height())}))
        return IDCANCEL;
    OnInitDialog();
    QWidget* widget = WidgetOf(*this);
    if (!widget)
        return m_result;
    DialogScript* script = DialogScript::Active();
    // A scripted dialog is shown without a modal loop, so the script can drive it and nothing waits.
    if (!script)
        widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
    if (script) {
        const int answer = script->RunDialog(*this, caption);
        // A result set through EndDialog while the script ran wins over the value its action
        // returned.
        if (!m_ended)
            m_result = answer;
    } else {
        m_running = true;
        // Sleeps until events arrive and checks both conditions after each batch. If OnInitDialog
        // already ended the dialog, the loop is never entered.
        while (!m_ended && Exists())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_running = false;
    }
    Destroy();
    return m_result;
}

void Dialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
}

bool Dialog::OnKey(const KeyEvent& event) {
    return event.kind == WM_KEYDOWN && TakeKey(event.key, (event.modifiers & MOD_SHIFT) != 0);
}

bool Dialog::TakeKey(int key, bool backwards) {
    if (key == VK_TAB) {
        if (WindowWidget* widget = WindowWidget::Of(*this))
            widget->MoveFocus(!backwards);
        return true;
    }
    if (key != VK_RETURN && key != VK_ESCAPE)
        return false;
    SendMsg(WM_COMMAND, MakeParam(key == VK_RETURN ? IDOK : IDCANCEL, BN_CLICKED));
    return true;
}

void Dialog::OnCommand(int id, int, Window*) {
    if (id == IDOK || id == IDCANCEL)
        EndDialog(id);
}

bool Dialog::OnClose() {
    EndDialog(IDCANCEL);
    return true;
}

} // namespace platform
