// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include "platform/private/BitmapImpl.h"
#include "platform/private/CanvasImpl.h"
#include "platform/private/FontImpl.h"
#include "platform/private/Resources.h"

#include <QPolygon>
#include <QVector>

namespace platform {

// Carries out drawing calls on a QPainter held in the Impl, next to the pen, brush, font, colours
// and current point that the drawing methods consult. SetPen and SetBrush store the new value
// first and then translate it into painter state, so the two stay in step. The constructor pushes
// the initial font, pen and brush into the painter, so drawing works before any setter is called.
// Text colours and background transparency are only stored here and take effect when text is
// drawn.
Canvas::Impl::Impl(QPaintDevice* device) : painter(device), size{device->width(), device->height()} {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font.Get().font);
    ApplyPen();
    ApplyBrush();
}

void Canvas::Impl::ApplyPen() {
    if (pen.style == PenStyle::None) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen qpen(ToQColor(pen.color));
    qpen.setWidth(pen.width);
    // A cosmetic pen stays one pixel wide under any painter transform; wider pens scale with it.
    qpen.setCosmetic(pen.width <= 1);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    // Pattern numbers alternate dash and gap in units of the pen width: Dash at width 2 paints 8
    // pixels and skips 4. A solid pen gets no pattern.
    if (pen.style == PenStyle::Dot)
        qpen.setDashPattern({1.0, 1.0});
    else if (pen.style == PenStyle::Dash)
        qpen.setDashPattern({4.0, 2.0});
    else if (pen.style == PenStyle::DashDot)
        qpen.setDashPattern({4.0, 2.0, 1.0, 2.0});
    painter.setPen(qpen);
}

void Canvas::Impl::ApplyBrush() {
    painter.setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
}

Canvas::Canvas(Bitmap& target) : m_impl(std::make_unique<Impl>(&target.Get().image)) {}

Canvas::Canvas(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
Canvas::~Canvas() = default;

Size Canvas::GetSize() const {
    return m_impl->size;
}

void Canvas::SetPen(const Pen& pen) {
    m_impl->pen = pen;
    m_impl->ApplyPen();
}

void Canvas::SetBrush(const Brush& brush) {
    m_impl->brush = brush;
    m_impl->ApplyBrush();
}

void Canvas::SetFont(const Font& font) {
    m_impl->font = font;
    m_impl->painter.setFont(font.Get().font);
}

const Font& Canvas::GetFont() const {
    return m_impl->font;
}

void Canvas::SetTextColor(Color color) {
    m_impl->textColor = color;
}

void Canvas::SetBackColor(Color color) {
    m_impl->backColor = color;
}

void Canvas::SetBackTransparent(bool transparent) {
    m_impl->transparent = transparent;
}

void Canvas::SetClip(const Rect& rect) {
    // Replaces an earlier clip instead of narrowing it.
    m_impl->painter.setClipRect(ToQRect(rect));
}

void Canvas::ResetClip() {
    // Also makes hasClipping() false, which DrawText reads to choose between replacing the clip
    // and intersecting with it.
    m_impl->painter.setClipping(false);
}

void Canvas::SetAntialias(bool on) {
    m_impl->painter.setRenderHint(QPainter::Antialiasing, on);
}

void Canvas::FillRect(const Rect& rect, Color color) {
    m_impl->painter.fillRect(ToQRect(rect), ToQColor(color));
}

void Canvas::MoveTo(int x, int y) {
    m_impl->current = QPoint(x, y);
}

void Canvas::LineTo(int x, int y) {
    const QPoint from = m_impl->current;
    // The point moves even when nothing is painted, so a chain of LineTo calls stays in place with
    // a None pen.
    m_impl->current = QPoint(x, y);
    // The flat cap leaves out the last point, so joined lines do not paint their corners twice.
    if (from != m_impl->current && m_impl->pen.style != PenStyle::None)
        m_impl->painter.drawLine(from, m_impl->current);
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Canvas::Rectangle(const Rect& rect) {
    if (rect.IsEmpty())
        return;
    QPainter& painter = m_impl->painter;
    // The fill covers the whole rectangle and goes first, so that the outline lands on top of it.
    if (!m_impl->brush.hollow)
        painter.fillRect(ToQRect(rect), ToQColor(m_impl->brush.color));
    if (m_impl->pen.style != PenStyle::None) {
        painter.save();
        // Without this drawRect would fill the inside a second time; restore brings the canvas's
        // brush back.
        painter.setBrush(Qt::NoBrush);
        // Qt draws the right and bottom lines at left + width and top + height. For a rectangle
        // from 0 to 10 the size 9 puts them on pixel 9, the last one inside.
        painter.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
        painter.restore();
    }
}

// The half-pixel shift runs the outline through pixel centres: from 0 to 10 it spans 0.5 to 9.5,
// which keeps a one-pixel pen inside the rectangle.
void Canvas::Ellipse(const Rect& rect) {
    if (!rect.IsEmpty())
        m_impl->painter.drawEllipse(
            QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1, rect.Height() - 1));
}

void Canvas::Polyline(const std::vector<Point>& points) {
    if (points.size() < 2 || m_impl->pen.style == PenStyle::None)
        return;
    QPolygon line;
    line.reserve(static_cast<int>(points.size()));
    for (const Point& point : points)
        line << QPoint(point.x, point.y);
    m_impl->painter.drawPolyline(line);
}

// Joins the last point back to the first. Unlike Polyline it goes ahead with a None pen, as the
// brush may still fill the shape.
void Canvas::Polygon(const std::vector<Point>& points) {
    QPolygon polygon;
    for (const Point& p : points)
        polygon << QPoint(p.x, p.y);
    m_impl->painter.drawPolygon(polygon);
}

void Canvas::DrawBitmap(const Bitmap& bitmap, int x, int y) {
    if (!bitmap.IsNull())
        m_impl->painter.drawImage(QPoint(x, y), bitmap.Get().image);
}

void Canvas::StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target) {
    if (!bitmap.IsNull())
        m_impl->painter.drawImage(ToQRect(target), bitmap.Get().image, ToQRect(source));
}

void Canvas::DrawIcon(int iconId, int x, int y) {
    const QImage icon = ResourceImage(ResourceKind::Icon, iconId);
    // An icon that comes back null draws nothing.
    if (!icon.isNull())
        m_impl->painter.drawImage(QPoint(x, y), icon);
}

} // namespace platform
