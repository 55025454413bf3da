// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shortcut.h"

#include "platform/Messages.h"
#include "platform/Window.h"
#include "platform/private/KeyCodes.h"
#include "platform/private/WindowWidget.h"

#include <QKeySequence>
#include <QShortcut>

namespace platform {

// Ties a key combination to a window through a QShortcut. The widget is both the shortcut's parent
// and the connection's context, so both go with it and the captured window reference is not used
// after that.
void AddWindowShortcut(Window& window, int virtualKey, unsigned modifiers, int commandId) {
    QWidget* widget = WidgetOf(window);
    if (!widget)
        return;
    auto* shortcut = new QShortcut(
        QKeySequence(QKeyCombination(QtModifiersOf(modifiers), Qt::Key(QtKeyOf(virtualKey)))), widget);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget,
                     [&window, commandId] { window.SendMsg(WM_COMMAND, MakeParam(commandId, 0), 0); });
}

} // namespace platform
