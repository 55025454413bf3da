// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/TabControl.h"

#include "platform/private/NativeHost.h"
#include "platform/private/QtText.h"

#include <QTabBar>

namespace platform {

// Wraps a QTabBar as a native control. Create passes the bar to the host, and the other methods
// fetch it back through NativeOf, so they do nothing or return an empty result while the window
// does not exist. Those that change the tabs or the selection block the bar's signals, so
// OnSelChange answers only changes made elsewhere, such as a click.
bool TabControl::Create(Window& parent, const Rect& rect, int id, unsigned style) {
    auto* tabs = new QTabBar;
    tabs->setExpanding(false);
    tabs->setDrawBase(true);
    NativeHost& host = NativeHost::Of(*this);
    QObject::connect(tabs, &QTabBar::currentChanged, &host, [this] { OnSelChange(); });
    return host.Create(NativeHost::ChildSpec(parent, rect, id, style), tabs);
}

int TabControl::InsertItem(int index, const std::u16string& text) {
    auto* tabs = NativeOf<QTabBar>(*this);
    if (!tabs)
        return -1;
    // The first tab put into an empty bar becomes current, which would emit currentChanged and
    // look like the user's choice.
    const QSignalBlocker quiet(tabs);
    return tabs->insertTab(index, ToQString(text));
}

void TabControl::DeleteAllItems() {
    if (auto* tabs = NativeOf<QTabBar>(*this)) {
        const QSignalBlocker quiet(tabs);
        // Removing tab 0 shifts the rest down, so index 0 stays valid until the bar is empty.
        while (tabs->count() > 0)
            tabs->removeTab(0);
    }
}

int TabControl::GetItemCount() const {
    const auto* tabs = NativeOf<QTabBar>(*this);
    return tabs ? tabs->count() : 0;
}

std::u16string TabControl::GetItemText(int index) const {
    const auto* tabs = NativeOf<QTabBar>(*this);
    return tabs ? FromQString(tabs->tabText(index)) : u"";
}

Rect TabControl::GetItemRect(int index) const {
    const auto* tabs = NativeOf<QTabBar>(*this);
    if (!tabs)
        return {};
    const QRect r = tabs->tabRect(index);
    return RectOfSize(r.left(), r.top(), r.width(), r.height());
}

int TabControl::GetCurSel() const {
    const auto* tabs = NativeOf<QTabBar>(*this);
    return tabs ? tabs->currentIndex() : -1;
}

void TabControl::SetCurSel(int index) {
    if (auto* tabs = NativeOf<QTabBar>(*this)) {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(index);
    }
}

} // namespace platform
