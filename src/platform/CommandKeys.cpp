// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandKeys.h"

#include "platform/Messages.h"
#include "platform/private/KeyCodes.h"
#include "platform/private/WindowWidget.h"

#include <QShortcut>

namespace platform {

// Turns a key combination into a WM_COMMAND through a QShortcut owned by the window's widget. A
// window without a widget gets no shortcut, so the call has to follow Create.
void AddCommandKey(Window& window, int virtualKey, unsigned modifiers, int commandId) {
    QWidget* widget = WidgetOf(window);
    if (!widget)
        return;
    const QKeyCombination keys(QtModifiersOf(modifiers), static_cast<Qt::Key>(QtKeyOf(virtualKey)));
    auto* shortcut = new QShortcut(QKeySequence(keys), widget);
    shortcut->setContext(Qt::WindowShortcut);
    // Naming the widget as context ends the connection along with it.
    QObject::connect(shortcut, &QShortcut::activated, widget,
                     [&window, commandId] { window.SendMsg(WM_COMMAND, MakeParam(commandId, 0), 0); });
}

} // namespace platform
