// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"
#include "platform/SystemColors.h"
#include "platform/private/CanvasImpl.h"

namespace platform {

namespace {
// Paints the classic control faces and the dotted focus outline, mostly in system colours.
// FrameControl chooses between a check box and a button face, and lays an arrow over the face for
// the scroll kinds. Both faces get their relief from Edge, which draws a one-pixel frame just
// inside a rectangle, one colour at the left and top and another at the right and bottom. Fill,
// edges and mark are painted in that order, each over the last. The helpers change pen and brush
// freely, so the public methods wrap them in save and restore.
void Edge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.setPen(bottomRight);
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
}

// A raised (or, pushed, sunken) button face of the classic two-pixel edge.
void ButtonFace(QPainter& painter, const QRect& r, bool pushed) {
    const QColor light = ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    const QColor shadow = ToQColor(GetSysColor(COLOR_BTNSHADOW));
    const QColor dark(64, 64, 64);
    painter.fillRect(r, ToQColor(GetSysColor(COLOR_BTNFACE)));
    if (pushed) {
        // A pushed face has one flat shadow line all round and no inner ring.
        Edge(painter, r, shadow, shadow);
        return;
    }
    Edge(painter, r, light, dark);
    // The inner ring shows only at the right and bottom, since its other colour is that of the
    // face.
    Edge(painter, r.adjusted(1, 1, -1, -1), ToQColor(GetSysColor(COLOR_BTNFACE)), shadow);
}

void Arrow(QPainter& painter, const QRect& r, FrameKind kind, const QColor& color) {
    const QPoint c = r.center();
    // Half the length of the arrow's base, never under 2. A 16 by 16 button gives 4, so the base
    // spans 8 pixels and the tip lies 4 from it.
    const int s = std::max(2, std::min(r.width(), r.height()) / 4);
    QPolygon triangle;
    switch (kind) {
    case FrameKind::ScrollUp:
        triangle << QPoint(c.x() - s, c.y() + s / 2) << QPoint(c.x() + s, c.y() + s / 2)
                 << QPoint(c.x(), c.y() - s / 2);
        break;
    case FrameKind::ScrollDown:
        triangle << QPoint(c.x() - s, c.y() - s / 2) << QPoint(c.x() + s, c.y() - s / 2)
                 << QPoint(c.x(), c.y() + s / 2);
        break;
    case FrameKind::ScrollLeft:
        triangle << QPoint(c.x() + s / 2, c.y() - s) << QPoint(c.x() + s / 2, c.y() + s)
                 << QPoint(c.x() - s / 2, c.y());
        break;
    // Stands for ScrollRight: FrameControl sends neither push buttons nor check boxes here.
    default:
        triangle << QPoint(c.x() - s / 2, c.y() - s) << QPoint(c.x() - s / 2, c.y() + s)
                 << QPoint(c.x() + s / 2, c.y());
        break;
    }
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawPolygon(triangle);
}

void CheckBox(QPainter& painter, const QRect& r, unsigned state) {
    const bool inactive = (state & FRAME_INACTIVE) != 0;
    painter.fillRect(r,
                     inactive || (state & FRAME_PUSHED) ? ToQColor(GetSysColor(COLOR_BTNFACE)) : Qt::white);
    // Dark at the top left and light at the bottom right, the reverse of a raised button, makes
    // the box look sunken.
    Edge(painter, r, ToQColor(GetSysColor(COLOR_BTNSHADOW)), ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT)));
    Edge(painter, r.adjusted(1, 1, -1, -1), QColor(64, 64, 64), ToQColor(GetSysColor(COLOR_BTNFACE)));
    if (!(state & FRAME_CHECKED))
        return;
    // Keeps the tick clear of the two-pixel edge with one pixel to spare.
    const QRect inner = r.adjusted(3, 3, -3, -3);
    QPen pen(inactive ? ToQColor(GetSysColor(COLOR_GRAYTEXT)) : Qt::black);
    // The tick thickens with the box: 13 pixels leave 7 inside and a pen of 1, 21 leave 15 and a
    // pen of 3.
    pen.setWidth(std::max(1, inner.width() / 5));
    painter.setPen(pen);
    // The tick goes from the middle left down to b and up to the top right. In a 13-pixel box at
    // the origin the points are (4, 6), (5, 8) and (8, 4).
    const QPoint a(inner.left() + 1, inner.top() + inner.height() / 2);
    const QPoint b(inner.left() + inner.width() * 2 / 5, inner.bottom() - 1);
    const QPoint c(inner.right() - 1, inner.top() + 1);
    painter.drawLine(a, b);
    painter.drawLine(b, c);
}
} // namespace

void Canvas::FrameControl(const Rect& rect, FrameKind kind, unsigned state) {
    if (rect.IsEmpty())
        return;
    QPainter& painter = m_impl->painter;
    painter.save();
    const QRect r(rect.left, rect.top, rect.Width(), rect.Height());
    if (kind == FrameKind::CheckBox) {
        CheckBox(painter, r, state);
    } else {
        const bool pushed = (state & FRAME_PUSHED) != 0;
        ButtonFace(painter, r, pushed);
        if (kind != FrameKind::PushButton) {
            const QColor color = (state & FRAME_INACTIVE) ? ToQColor(GetSysColor(COLOR_GRAYTEXT)) : Qt::black;
            // The arrow shifts one pixel right and down with the press, while the face stays where
            // it is.
            Arrow(painter, pushed ? r.translated(1, 1) : r, kind, color);
        }
    }
    painter.restore();
}

void Canvas::FocusRect(const Rect& rect) {
    if (rect.IsEmpty())
        return;
    // Every other pixel of the outline, starting at the top-left corner.
    QPolygon dots;
    // The count runs on through all four sides, so the pattern does not restart at a corner. Each
    // loop stops short of the corner the next one begins with. A 4 by 3 rectangle has 3 + 2 + 3 +
    // 2 = 10 outline pixels and gets 5 dots.
    int step = 0;
    const auto dot = [&](int x, int y) {
        if (step++ % 2 == 0)
            dots << QPoint(x, y);
    };
    for (int x = rect.left; x < rect.right - 1; ++x)
        dot(x, rect.top);
    for (int y = rect.top; y < rect.bottom - 1; ++y)
        dot(rect.right - 1, y);
    for (int x = rect.right - 1; x > rect.left; --x)
        dot(x, rect.bottom - 1);
    for (int y = rect.bottom - 1; y > rect.top; --y)
        dot(rect.left, y);
    QPainter& painter = m_impl->painter;
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPoints(dots);
    painter.restore();
}

} // namespace platform
