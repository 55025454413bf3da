// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"

#include <QPainter>
#include <QPoint>

namespace platform {

// Keeps a canvas's QPainter together with its drawing state, such as font, pen, brush and colours.
// The helpers below convert colours and rectangles to Qt's types.
struct Canvas::Impl {
    explicit Impl(QPaintDevice* device);

    QPainter painter;
    Size size;
    Font font;
    Pen pen{Rgb(0, 0, 0)};
    Brush brush;
    Color textColor = Rgb(0, 0, 0);
    Color backColor = Rgb(255, 255, 255);
    bool transparent = false;
    QPoint current;

    void ApplyPen();
    void ApplyBrush();
};

inline QColor ToQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

// Built from the size because QRect's right edge is inclusive: left 10 and width 5 give a
// QRect::right() of 14.
inline QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

} // namespace platform
