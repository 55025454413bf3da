// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Static.h"

#include "platform/private/CanvasImpl.h"
#include "platform/private/NativeHost.h"
#include "platform/private/QtText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace platform {

// An owner-drawn label: the owner paints it.
class DrawnStatic final : public QWidget {
public:
    // Supplies the Qt widgets for labels, group boxes and check boxes. A label is a word-wrapped
    // QLabel or, with SS_OWNERDRAW, a DrawnStatic that lets the mouse through and paints by
    // calling the owner's OnDrawItem. m_ownerDraw records which one was made, and SetText relies
    // on it. Each Create hands its widget to the host, which deletes it on failure.
    explicit DrawnStatic(Static& owner) : m_owner(owner) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        Canvas canvas(std::make_unique<Canvas::Impl>(this));
        DrawItem item;
        // The index stays at -1, which means the control itself.
        item.rect = {0, 0, width(), height()};
        item.disabled = !isEnabled();
        m_owner.OnDrawItem(canvas, item);
    }

private:
    Static& m_owner;
};

bool Static::Create(Window& parent, const Rect& rect, int id, unsigned style, const std::u16string& text) {
    m_text = text;
    // The low five bits hold one type number, not separate flags, so they are compared as a whole.
    m_ownerDraw = (style & 0x1F) == SS_OWNERDRAW;
    QWidget* label = nullptr;
    if (m_ownerDraw) {
        label = new DrawnStatic(*this);
    } else {
        auto* plain = new QLabel(ToQString(text));
        const Qt::Alignment horizontal = (style & 0x3) == SS_RIGHT    ? Qt::AlignRight
                                         : (style & 0x3) == SS_CENTER ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
        plain->setAlignment(horizontal | Qt::AlignTop);
        plain->setWordWrap(true);
        label = plain;
    }
    label->setFocusPolicy(Qt::NoFocus);
    return NativeHost::Of(*this).Create(NativeHost::ChildSpec(parent, rect, id, style), label);
}

void Static::SetText(const std::u16string& text) {
    // Kept for the owner's drawing too, since a DrawnStatic holds no text of its own.
    m_text = text;
    QWidget* native = NativeOf<QWidget>(*this);
    if (!native)
        return;
    // Must agree with the choice made in Create: the cast below is valid only for a QLabel.
    if (m_ownerDraw)
        native->update();
    else
        static_cast<QLabel*>(native)->setText(ToQString(text));
}

bool GroupBox::Create(Window& parent, const Rect& rect, int id, unsigned style,
                      const std::u16string& caption) {
    auto* group = new QGroupBox(ToQString(caption));
    group->setFocusPolicy(Qt::NoFocus);
    return NativeHost::Of(*this).Create(NativeHost::ChildSpec(parent, rect, id, style), group);
}

bool CheckBox::Create(Window& parent, const Rect& rect, int id, unsigned style,
                      const std::u16string& caption) {
    auto* box = new QCheckBox(ToQString(caption));
    NativeHost& host = NativeHost::Of(*this);
    // clicked comes from the user's action, not from setChecked, so SetCheck does not call
    // OnClicked.
    QObject::connect(box, &QCheckBox::clicked, &host, [this] { OnClicked(); });
    return host.Create(NativeHost::ChildSpec(parent, rect, id, style), box);
}

bool CheckBox::GetCheck() const {
    const auto* box = NativeOf<QCheckBox>(*this);
    return box && box->isChecked();
}

void CheckBox::SetCheck(bool checked) {
    if (auto* box = NativeOf<QCheckBox>(*this))
        box->setChecked(checked);
}

} // namespace platform
