// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PopupMenu.h"

#include "platform/DialogScript.h"
#include "platform/private/QtText.h"
#include "platform/private/WindowWidget.h"

#include <QAction>
#include <QMenu>

namespace platform {

// Collects items and builds a QMenu from them only inside TrackPopup, so one PopupMenu can be
// shown repeatedly. Id 0 means a separator among the items and a dismissed menu in the result, so
// a real command needs another id.
void PopupMenu::AppendItem(int commandId, const std::u16string& text, bool enabled, bool checked) {
    m_items.push_back({commandId, text, enabled, checked});
}

void PopupMenu::AppendSeparator() {
    m_items.push_back({});
}

int PopupMenu::TrackPopup(Window& owner, Point screenPoint) const {
    if (DialogScript* script = DialogScript::Active())
        return script->NextMenuChoice();
    QMenu menu(WidgetOf(owner));
    for (const Item& item : m_items) {
        if (item.commandId == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(ToQString(item.text));
        // The id travels with the action, so the result depends on neither position nor text.
        action->setData(item.commandId);
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
    const QAction* chosen = menu.exec(QPoint(screenPoint.x, screenPoint.y));
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace platform
