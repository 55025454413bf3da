// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Screenshot.h"
#include "platform/SystemColors.h"
#include "platform/TestInput.h"
#include "platform/Window.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// Checks drawing by painting on small bitmaps in memory and reading the pixels back. Most tests
// keep the canvas in an inner block, so that it is gone before the pixels are looked at. Shapes
// are judged by single pixels and by the box around all pixels that differ from the background,
// which is white for a bitmap made without a colour. Other tests compare measured text and font
// heights, load bitmaps from the resources, or save a painted window to a picture file.
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kAmber = Rgb(221, 165, 54);

Color At(const Bitmap& bitmap, int x, int y) {
    return ColorOf(bitmap.GetPixel(x, y));
}

// The bounding box of every pixel that is not the background.
Rect InkBox(const Bitmap& bitmap, Color background) {
    // Starts inside out, with left and top at the far edges and right and bottom at 0, so that the
    // first ink pixel sets all four. With no ink the box stays that way.
    Rect box{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (At(bitmap, x, y) != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                // Right and bottom are one past the last ink pixel, as in the rectangles drawn: a
                // lone pixel at (3, 4) gives {3, 4, 4, 5}.
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}
} // namespace

TEST(CanvasTest, FillAndRectangleCoverTheirRectangleAndNoMore) {
    Bitmap bitmap(20, 20);
    {
        Canvas canvas(bitmap);
        canvas.FillRect({2, 2, 6, 6}, kAmber);
        canvas.SetPen({kBlack});
        canvas.SetBrush({Rgb(200, 200, 200)});
        canvas.Rectangle({10, 10, 15, 16});
    }
    // The box spans both shapes, from the fill's corner at 2, 2 to the outline's last pixel at 14,
    // 15. One pixel too many on either outer side would widen it.
    EXPECT_EQ(InkBox(bitmap, kWhite), (Rect{2, 2, 15, 16}));
    EXPECT_EQ(At(bitmap, 5, 5), kAmber);
    // The fill ends before 6, so 5, 5 is its last pixel and 6, 6 the first one outside.
    EXPECT_EQ(At(bitmap, 6, 6), kWhite);
    EXPECT_EQ(At(bitmap, 10, 10), kBlack); // outline inside the rectangle
    EXPECT_EQ(At(bitmap, 14, 15), kBlack);
    EXPECT_EQ(At(bitmap, 12, 12), Rgb(200, 200, 200));
}

TEST(CanvasTest, LinesLeaveOutTheirLastPointAndDotsAlternate) {
    Bitmap bitmap(20, 10);
    {
        Canvas canvas(bitmap);
        canvas.SetPen({kBlack});
        canvas.Line(0, 1, 10, 1);
        canvas.SetPen({kBlack, 1, PenStyle::Dot});
        canvas.Line(0, 5, 10, 5);
    }
    EXPECT_EQ(At(bitmap, 9, 1), kBlack);
    // The line runs from 0 to 10 and paints 0 to 9, so lines joined end to end do not paint their
    // shared point twice.
    EXPECT_EQ(At(bitmap, 10, 1), kWhite);
    EXPECT_EQ(At(bitmap, 0, 5), kBlack);
    EXPECT_EQ(At(bitmap, 1, 5), kWhite);
    EXPECT_EQ(At(bitmap, 2, 5), kBlack);
}

TEST(CanvasTest, EllipsesAndPolygonsStayInsideTheirBounds) {
    Bitmap bitmap(40, 40);
    {
        Canvas canvas(bitmap);
        canvas.SetPen({kBlack});
        canvas.SetBrush({kAmber});
        canvas.Ellipse({5, 5, 25, 15});
    }
    EXPECT_EQ(InkBox(bitmap, kWhite), (Rect{5, 5, 25, 15}));
    EXPECT_EQ(At(bitmap, 15, 10), kAmber);
    Bitmap triangle(40, 40);
    {
        Canvas canvas(triangle);
        canvas.SetPen({kBlack});
        canvas.SetBrush({kAmber});
        canvas.Polygon({{10, 10}, {30, 10}, {20, 30}});
    }
    // A polygon paints its corner points, unlike a rectangle, which stops one short. Corners at x
    // 30 and y 30 are therefore inked, and the box ends at 31.
    EXPECT_EQ(InkBox(triangle, kWhite), (Rect{10, 10, 31, 31}));
    EXPECT_EQ(At(triangle, 20, 15), kAmber);
}

TEST(CanvasTest, CentredSingleLineTextSitsInTheMiddle) {
    Bitmap bitmap(200, 40);
    {
        Canvas canvas(bitmap);
        canvas.SetFont(Font(u"Arial", 16, FW_BOLD));
        canvas.SetBackTransparent(true);
        canvas.DrawText(u"Пасека", Rect{0, 0, 200, 40}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    const Rect ink = InkBox(bitmap, kWhite);
    ASSERT_FALSE(ink.IsEmpty());
    // Left plus right is twice the middle of the ink, so 200 means a middle at 100, and the
    // tolerance of 4 lets it lie 2 pixels off. The vertical check allows 3.
    EXPECT_NEAR(ink.left + ink.right, 200, 4);
    EXPECT_NEAR(ink.top + ink.bottom, 40, 6);
}

TEST(CanvasTest, OpaqueTextFillsItsBackgroundAndTransparentTextDoesNot) {
    Bitmap bitmap(100, 20, kAmber);
    {
        Canvas canvas(bitmap);
        canvas.SetBackColor(kWhite);
        // Spaces leave no ink of their own, so a changed pixel can only come from the background
        // behind the text.
        canvas.DrawText(u"  ", Rect{0, 0, 100, 20}, DT_SINGLELINE);
    }
    EXPECT_EQ(At(bitmap, 1, 5), kWhite);
    Bitmap clear(100, 20, kAmber);
    {
        Canvas canvas(clear);
        canvas.SetBackTransparent(true);
        canvas.DrawText(u"  ", Rect{0, 0, 100, 20}, DT_SINGLELINE);
    }
    EXPECT_EQ(At(clear, 1, 5), kAmber);
}

TEST(CanvasTest, MeasuringWrappedTextGivesOneLinePerWordThatDoesNotFit) {
    Bitmap bitmap(10, 10);
    Canvas canvas(bitmap);
    const Font font(u"MS Sans Serif", 14);
    canvas.SetFont(font);
    const int wordWidth = font.Measure(u"Honeycomb").width;
    Rect oneLine{0, 0, 1000, 0};
    canvas.DrawText(u"Honeycomb frame", oneLine, DT_CALCRECT | DT_WORDBREAK);
    // Two pixels more than the first word leave no room for the second, so the text has to wrap at
    // the space.
    Rect twoLines{0, 0, wordWidth + 2, 0};
    canvas.DrawText(u"Honeycomb frame", twoLines, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(oneLine.Height(), font.Height());
    EXPECT_EQ(twoLines.Height(), 2 * font.Height());
    // Without DT_WORDBREAK the zero width wraps nothing, and only the two line breaks count, which
    // gives three lines.
    Rect lines{0, 0, 0, 0};
    canvas.DrawText(u"a\nb\nc", lines, DT_CALCRECT);
    EXPECT_EQ(lines.Height(), 3 * font.Height());
}

TEST(CanvasTest, FontsTakeTheirStandInsWithTheAskedSizeAndWeight) {
    const Font regular(u"Arial", -20);
    const Font bold(u"Arial", -20, FW_BOLD);
    const Font cell(u"Book Antiqua", 22, FW_BOLD, true);
    EXPECT_GT(bold.Measure(u"Queen bee").width, regular.Measure(u"Queen bee").width);
    EXPECT_NEAR(cell.Height(), 22, 1); // a positive height is the whole cell
    // A negative height asks for the size of the characters without the cell's extra leading, so
    // the whole cell of a -20 font comes out taller than 20.
    EXPECT_GT(regular.Height(), 20);
}

TEST(CanvasTest, APositiveHeightIsACellTheTextNeverOutgrows) {
    // The table header font: a cell one pixel too tall came with glyphs one pixel too wide.
    EXPECT_EQ(Font(u"Arial", 16, FW_BOLD).Height(), 16);
    EXPECT_EQ(Font(u"Arial", 16).Height(), 16);
    for (const char16_t* face : {u"Arial", u"MS Sans Serif", u"Book Antiqua"})
        for (const int weight : {FW_NORMAL, FW_BOLD})
            for (int height = 8; height <= 40; ++height) {
                const int cell = Font(face, height, weight).Height();
                // The cell may fall short of the asked height by up to 3 pixels but never exceed
                // it: for 20, anything from 17 to 20 passes.
                EXPECT_LE(cell, height) << "height " << height << " weight " << weight;
                EXPECT_GE(cell, height - 3) << "height " << height << " weight " << weight;
            }
}

TEST(CanvasTest, WrappedTextDrawnInItsMeasuredRectangleKeepsItsInkInside) {
    const Font font(u"Arial", 16, FW_BOLD);
    for (const std::u16string text :
         {u"Frames in the hive", u"Honey, kg", u"Queen marked", u"Last inspection"})
        for (int width = 30; width <= 160; width += 7) {
            Bitmap bitmap(240, 120);
            // Begins with no height, which the measuring call fills in. The margin of 20 pixels
            // leaves room on the bitmap for ink that strays outside, so that it can be seen.
            Rect measured{20, 20, 20 + width, 20};
            {
                Canvas canvas(bitmap);
                canvas.SetFont(font);
                canvas.DrawText(text, measured, DT_CALCRECT | DT_WORDBREAK);
                // Measuring may shrink the rectangle to the text, so the width under test is
                // restored. A rectangle that had to grow for a long word keeps its larger width.
                measured.right = std::max(measured.right, 20 + width);
                canvas.SetBackTransparent(true);
                // The cast picks the overload that takes a constant rectangle, so drawing cannot
                // alter the bounds that the ink is compared with.
                canvas.DrawText(text, static_cast<const Rect&>(measured), DT_CENTER | DT_WORDBREAK);
            }
            const Rect ink = InkBox(bitmap, kWhite);
            EXPECT_GE(ink.left, measured.left) << width;
            EXPECT_LE(ink.right, measured.right) << width;
            EXPECT_GE(ink.top, measured.top) << width;
            EXPECT_LE(ink.bottom, measured.bottom) << width;
        }
}

TEST(CanvasTest, ResourceBitmapsHaveTheirSizesAndEditablePixels) {
    struct Case {
        int id, width, height;
    };
    for (const Case c : {Case{103, 206, 476}, Case{104, 451, 31}, Case{106, 60, 75}, Case{107, 81, 81},
                         Case{113, 128, 33}, Case{114, 129, 33}, Case{130, 18, 30}, Case{131, 18, 30}}) {
        SCOPED_TRACE(c.id);
        const Bitmap bitmap = Bitmap::Load(c.id);
        EXPECT_EQ(bitmap.Width(), c.width);
        EXPECT_EQ(bitmap.Height(), c.height);
    }
    // An id without a resource gives a null bitmap, which the caller can test for.
    EXPECT_TRUE(Bitmap::Load(9999).IsNull());
    EXPECT_EQ(Bitmap::LoadIcon(128).Width(), 32);

    Bitmap copy = Bitmap::Load(107);
    copy.Bits()[0] = PixelOf(kAmber);
    EXPECT_EQ(At(copy, 0, 0), kAmber);
    EXPECT_NE(At(Bitmap::Load(107), 0, 0), kAmber) << "a change to a copy leaves the resource alone";
}

TEST(CanvasTest, StretchCopiesScaleTheSourceRectangle) {
    Bitmap source(2, 1);
    source.SetPixel(0, 0, PixelOf(kBlack));
    source.SetPixel(1, 0, PixelOf(kAmber));
    Bitmap target(20, 10);
    {
        Canvas canvas(target);
        // Each source pixel becomes a block of 10 by 10: columns 0 to 9 are black and 10 to 19
        // amber. The pixels checked at x 3 and 15 keep clear of the border between them.
        canvas.StretchBitmap(source, {0, 0, 2, 1}, {0, 0, 20, 10});
    }
    EXPECT_EQ(At(target, 3, 3), kBlack);
    EXPECT_EQ(At(target, 15, 8), kAmber);
}

TEST(CanvasTest, FramesAndFocusRectanglesDrawInsideTheirRectangle) {
    Bitmap bitmap(60, 30, kAmber);
    {
        Canvas canvas(bitmap);
        canvas.FrameControl({0, 0, 20, 20}, FrameKind::PushButton, FRAME_NORMAL);
        canvas.FrameControl({20, 0, 35, 15}, FrameKind::CheckBox, FRAME_CHECKED);
        canvas.FrameControl({40, 0, 57, 17}, FrameKind::ScrollDown, FRAME_NORMAL);
        canvas.FocusRect({0, 20, 10, 30});
    }
    EXPECT_EQ(At(bitmap, 10, 10), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(At(bitmap, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(At(bitmap, 48, 8), kBlack) << "the arrow in the middle of the scroll button";
    EXPECT_EQ(At(bitmap, 0, 20), kBlack);
    EXPECT_EQ(At(bitmap, 1, 20), kAmber) << "focus rectangles are dotted";
    // The scroll button ends before 57, so this is the first column to its right and must keep the
    // background.
    EXPECT_EQ(At(bitmap, 57, 5), kAmber);
}

namespace {
// Paints into a bitmap with a second canvas first and then copies it to the window, so that a
// bitmap and an icon are both drawn from inside a paint call.
class PaintedWindow : public Window {
protected:
    void OnPaint(Canvas& canvas) override {
        Bitmap offscreen(GetClientRect().Width(), GetClientRect().Height(), Rgb(122, 210, 248));
        {
            Canvas image(offscreen);
            image.FillRect({10, 10, 30, 30}, kAmber);
        }
        canvas.DrawBitmap(offscreen, 0, 0);
        canvas.DrawIcon(128, 40, 0);
    }
};
} // namespace

TEST(CanvasTest, AWindowPaintsIntoItsScreenshot) {
    PaintedWindow window;
    ASSERT_TRUE(window.Create({nullptr, u"", WS_VISIBLE | WS_POPUP, {0, 0, 80, 40}}));
    test::Pump();
    const std::string path = (std::filesystem::temp_directory_path() / "velmor-paint.png").string();
    ASSERT_TRUE(SaveScreenshot(window, path));
    // The picture is judged by its size alone: more than 100 bytes must have been written.
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}
