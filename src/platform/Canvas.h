// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Dash and DashDot tell lines apart where colour alone may not (in grey print, to colour-blind eyes).
enum class PenStyle { Solid, Dot, None, Dash, DashDot };

struct Pen {
    Color color;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

struct Brush {
    Color color = Rgb(255, 255, 255);
    bool hollow = false; // a hollow brush fills nothing
};

// Text drawing flags, combinable.
enum TextFlags : unsigned {
    DT_LEFT = 0x0,
    DT_TOP = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_CALCRECT = 0x400, // measure only: sets the rectangle's right and bottom, draws nothing
    DT_NOPREFIX = 0x800,
};

enum class FrameKind { PushButton, CheckBox, ScrollUp, ScrollDown, ScrollLeft, ScrollRight };

enum FrameState : unsigned { FRAME_NORMAL = 0, FRAME_PUSHED = 1, FRAME_CHECKED = 2, FRAME_INACTIVE = 4 };

// The drawing device of a window's paint or of an off-screen Bitmap. Coordinates are pixels with the
// origin at the top left. No anti-aliasing: lines and shapes land on whole pixels, as on the screen.
// Shapes follow the program's conventions: rectangles and ellipses fill [left, right) x [top, bottom)
// with the brush and outline it with the pen inside; a line leaves out its last point.
class Canvas {
public:
    // Draws on an off-screen bitmap; the bitmap must outlive the canvas.
    explicit Canvas(Bitmap& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Size GetSize() const;

    void SetPen(const Pen& pen);
    void SetBrush(const Brush& brush);
    void SetFont(const Font& font);
    const Font& GetFont() const;
    void SetTextColor(Color color);
    void SetBackColor(Color color);
    // Transparent text leaves the background as it is; opaque fills it with the back colour.
    void SetBackTransparent(bool transparent);
    void SetClip(const Rect& rect);
    void ResetClip();
    // Smooth edges for artwork; off by default so shapes land on whole pixels.
    void SetAntialias(bool on);

    void FillRect(const Rect& rect, Color color);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Rectangle(const Rect& rect);
    void Ellipse(const Rect& rect);
    void Polygon(const std::vector<Point>& points);
    // Joined lines through the points, the pen's dashes running on across the corners.
    void Polyline(const std::vector<Point>& points);
    void FocusRect(const Rect& rect);
    void FrameControl(const Rect& rect, FrameKind kind, unsigned state);

    // Draws text in the rectangle with DT_ flags, cut at its edges; returns the height of the text drawn.
    // Lines are one font height apart and wrap at spaces, so text drawn at the width it was measured at
    // takes the lines it was measured with. With DT_CALCRECT nothing is drawn and the rectangle's right
    // and bottom are set to the extent of the text.
    int DrawText(const std::u16string& text, Rect& rect, unsigned flags);
    int DrawText(const std::u16string& text, const Rect& rect, unsigned flags);
    // Draws one line of text with its top-left corner at (x, y).
    void TextOut(int x, int y, const std::u16string& text);
    // Extent of one line in the current font.
    Size MeasureText(const std::u16string& text) const;

    // Copies a whole bitmap at its own size.
    void DrawBitmap(const Bitmap& bitmap, int x, int y);
    // Copies the source rectangle of a bitmap scaled into the target rectangle.
    void StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target);
    void DrawIcon(int iconId, int x, int y);

    struct Impl;
    explicit Canvas(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
