// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Button.h"

#include "platform/private/CanvasImpl.h"
#include "platform/private/NativeHost.h"
#include "platform/private/QtText.h"

#include <QPushButton>

namespace platform {

// An owner-drawn push button: the owner paints it.
class DrawnButton final : public QPushButton {
public:
    explicit DrawnButton(Button& owner) : m_owner(owner) {}

protected:
    // Replaces the whole look of QPushButton, as the base painting is not called. The button's
    // current state is copied into a DrawItem for OnDrawItem.
    void paintEvent(QPaintEvent*) override {
        Canvas canvas(std::make_unique<Canvas::Impl>(this));
        DrawItem item;
        item.rect = {0, 0, width(), height()};
        // True while the user holds the button and also after SetPressed(true).
        item.selected = isDown();
        item.focused = hasFocus();
        item.disabled = !isEnabled();
        m_owner.OnDrawItem(canvas, item);
    }

private:
    Button& m_owner;
};

bool Button::Create(Window& parent, const Rect& rect, int id, unsigned style, const std::u16string& caption) {
    // The low four bits are compared as one value, not tested bit by bit: BS_OWNERDRAW (0xB)
    // contains the bit of BS_DEFPUSHBUTTON (0x1), so a bit test would take it for a default
    // button.
    QPushButton* button = (style & 0xF) == BS_OWNERDRAW ? new DrawnButton(*this) : new QPushButton;
    button->setText(ToQString(caption));
    button->setDefault((style & 0xF) == BS_DEFPUSHBUTTON);
    button->setAutoDefault(false);
    NativeHost& host = NativeHost::Of(*this);
    // With the host as context object, the connection ends when the host is deleted. The lambda
    // calls the virtual OnClicked, so overrides take effect.
    QObject::connect(button, &QPushButton::clicked, &host, [this] { OnClicked(); });
    return host.Create(NativeHost::ChildSpec(parent, rect, id, style), button);
}

std::u16string Button::GetText() const {
    const auto* button = NativeOf<QPushButton>(*this);
    return button ? FromQString(button->text()) : std::u16string();
}

void Button::SetText(const std::u16string& caption) {
    if (auto* button = NativeOf<QPushButton>(*this))
        button->setText(ToQString(caption));
}

void Button::SetPressed(bool pressed) {
    // setDown changes only the look and emits no click, so the parent is not notified.
    if (auto* button = NativeOf<QPushButton>(*this))
        button->setDown(pressed);
}

bool Button::IsPressed() const {
    const auto* button = NativeOf<QPushButton>(*this);
    return button && button->isDown();
}

} // namespace platform
