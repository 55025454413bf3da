// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Tooltip.h"

#include "platform/private/QtText.h"
#include "platform/private/WindowWidget.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStyle>

namespace platform {

// The balloon's widget, kept below its tool as the tool moves.
class TooltipBalloon final : public QObject {
public:
    // Makes the frame a child of the tool's top-level window rather than of the tool, so it can
    // lie outside the tool's bounds without being clipped. It starts hidden until Show.
    explicit TooltipBalloon(QWidget* tool) : m_tool(tool) {
        m_frame = new QFrame(tool->window());
        // The style sheet selects by this name, so the border and background apply to the frame
        // and not to the labels in it.
        m_frame->setObjectName(QStringLiteral("ruleTooltip"));
        m_frame->setStyleSheet(
            QStringLiteral("#ruleTooltip { background: #ffffe1; border: 1px solid #767676; "
                           "border-radius: 4px; }"));
        auto* layout = new QHBoxLayout(m_frame);
        layout->setContentsMargins(6, 4, 8, 4);
        m_icon = new QLabel;
        m_text = new QLabel;
        QFont bold = m_text->font();
        bold.setBold(true);
        m_text->setFont(bold);
        layout->addWidget(m_icon);
        layout->addWidget(m_text);
        m_frame->hide();
        tool->installEventFilter(this);
    }
    // The top-level window may have deleted the frame already; the QPointer is null then and the
    // delete does nothing.
    ~TooltipBalloon() override { delete m_frame.data(); }

    void Set(const QString& title, TooltipIcon icon) {
        if (!m_frame)
            return;
        m_text->setText(title);
        // Indexed by the value of TooltipIcon, so both must keep the same order: Warning is 2 and
        // picks SP_MessageBoxWarning. Entry 0 only fills the place of None, which is never looked
        // up.
        const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_CustomBase, QStyle::SP_MessageBoxInformation,
                                                  QStyle::SP_MessageBoxWarning,
                                                  QStyle::SP_MessageBoxCritical};
        m_icon->setVisible(icon != TooltipIcon::None);
        if (icon != TooltipIcon::None)
            m_icon->setPixmap(
                QApplication::style()->standardIcon(pixmaps[static_cast<int>(icon)]).pixmap(16, 16));
        // No outer layout sizes the frame, so it is fitted to the new title and icon here.
        m_frame->adjustSize();
        Place();
    }

    void Show(bool shown) {
        if (!m_frame)
            return;
        // A hidden tool gets no balloon, and showing the tool later does not bring it up: Show
        // must be called again.
        m_frame->setVisible(shown && m_tool && m_tool->isVisible());
        if (shown) {
            Place();
            m_frame->raise();
        }
    }

    bool IsShown() const { return m_frame && m_frame->isVisible(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            Place();
        else if (event->type() == QEvent::Hide || event->type() == QEvent::Destroy)
            Show(false);
        // The events are only observed; returning false lets the tool handle them as usual.
        return false;
    }

private:
    void Place() {
        if (!m_frame || !m_tool)
            return;
        // Starts 8 pixels in from the tool's left edge and 2 below its bottom: a tool 20 high
        // gives (8, 22), then mapped to the top-level window, the frame's parent.
        const QPoint below = m_tool->mapTo(m_tool->window(), QPoint(8, m_tool->height() + 2));
        m_frame->move(below);
    }

    QPointer<QWidget> m_tool;
    QPointer<QFrame> m_frame;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
};

// Defined here, where TooltipBalloon is complete, because the unique_ptr must be able to delete
// it.
Tooltip::Tooltip() = default;
Tooltip::~Tooltip() = default;

void Tooltip::Create(Window& tool) {
    m_balloon.reset();
    if (QWidget* widget = WidgetOf(tool)) {
        m_balloon = std::make_unique<TooltipBalloon>(widget);
        // A title set before Create was only stored, so it is applied to the new balloon now.
        m_balloon->Set(ToQString(m_title), m_icon);
    }
}

void Tooltip::SetTitle(const std::u16string& title, TooltipIcon icon) {
    m_title = title;
    m_icon = icon;
    if (m_balloon)
        m_balloon->Set(ToQString(title), icon);
}

void Tooltip::Activate(bool active) {
    if (m_balloon)
        m_balloon->Show(active);
}

bool Tooltip::IsActive() const {
    return m_balloon && m_balloon->IsShown();
}

} // namespace platform
