#include "platform/Canvas.h"
#include "platform/CanvasImpl.h"
#include "platform/FontImpl.h"
#include "platform/QtText.h"

namespace platform {

namespace {
int AlignmentOf(unsigned flags) {
    int alignment = (flags & DT_CENTER)  ? Qt::AlignHCenter
                    : (flags & DT_RIGHT) ? Qt::AlignRight
                                         : Qt::AlignLeft;
    if (flags & DT_SINGLELINE) {
        alignment |= (flags & DT_VCENTER)  ? Qt::AlignVCenter
                     : (flags & DT_BOTTOM) ? Qt::AlignBottom
                                           : Qt::AlignTop;
        alignment |= Qt::TextSingleLine;
    } else {
        alignment |= Qt::AlignTop;
    }
    if (flags & DT_WORDBREAK)
        alignment |= Qt::TextWordWrap;
    return alignment;
}
} // namespace

int Canvas::DrawText(const std::u16string& text, Rect& rect, unsigned flags) {
    const QString qtext = ToQString(text);
    const int alignment = AlignmentOf(flags);
    const QFontMetrics& metrics = m_impl->font.Get().metrics;
    if (flags & DT_CALCRECT) {
        const int limit = (flags & DT_WORDBREAK) ? rect.Width() : 1 << 20;
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, limit, 1 << 20), alignment & ~Qt::AlignHCenter, qtext);
        rect.right = rect.left + bounds.width();
        rect.bottom = rect.top + (text.empty() ? 0 : bounds.height());
        return rect.Height();
    }
    return DrawText(text, static_cast<const Rect&>(rect), flags);
}

int Canvas::DrawText(const std::u16string& text, const Rect& rect, unsigned flags) {
    if (text.empty())
        return 0;
    QPainter& painter = m_impl->painter;
    const QString qtext = ToQString(text);
    const int alignment = AlignmentOf(flags);
    const QRect box = ToQRect(rect);
    const QRect bounds = m_impl->font.Get().metrics.boundingRect(box, alignment, qtext);
    if (!m_impl->transparent)
        painter.fillRect(bounds.intersected(box), ToQColor(m_impl->backColor));
    painter.save();
    painter.setPen(ToQColor(m_impl->textColor));
    painter.drawText(box, alignment, qtext);
    painter.restore();
    return bounds.height();
}

void Canvas::TextOut(int x, int y, const std::u16string& text) {
    const Size extent = MeasureText(text);
    DrawText(text, RectOfSize(x, y, extent.width + 1, extent.height), DT_SINGLELINE | DT_NOPREFIX);
}

Size Canvas::MeasureText(const std::u16string& text) const {
    return m_impl->font.Measure(text);
}

} // namespace platform
