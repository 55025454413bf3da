// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Velmor's artwork into the resource folder given as the argument: the launcher's side picture
// and top strip, the launch and window buttons, the toolbar faces, the settings bullet, the queen bee
// card picture and the program icon. Run it after changing a picture and commit the PNGs it writes.
#include "platform/Application.h"
#include "resources/artwork/ArtShapes.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

using namespace art;
using platform::Bitmap;
using platform::Rect;

namespace {
std::string g_folder;

void Save(const Bitmap& bitmap, const std::string& name) {
    const std::string path = g_folder + "/" + name;
    if (!bitmap.SavePng(path))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// A honeycomb of cells in rows, some filled with honey, some capped with wax.
void Honeycomb(Canvas& canvas, double left, double top, int columns, int rows, double radius) {
    const double w = radius * std::sqrt(3.0);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns - (row % 2); ++col) {
            const double cx = left + col * w + (row % 2) * w / 2;
            const double cy = top + row * radius * 1.5;
            const int kind = (row * 7 + col * 3) % 5;
            const Color fill = kind == 0   ? kWax
                               : kind == 1 ? kLightHoney
                               : kind < 4  ? kHoney
                                           : Rgb(236, 180, 70);
            HoneycombCell(canvas, cx, cy, radius, fill, kDarkHoney);
        }
}

Bitmap SidePicture() {
    Bitmap bitmap(206, 476);
    {
        Canvas canvas(bitmap);
        canvas.SetAntialias(true);
        VerticalGradient(canvas, {0, 0, 206, 330}, kSky, Rgb(200, 238, 252));
        Fill(canvas, Rgb(255, 226, 90));
        canvas.Ellipse({120, 40, 148, 68});
        // A wild comb hanging from a branch.
        canvas.SetPen({Rgb(110, 70, 40), 5});
        canvas.Line(0, 22, 150, 30);
        canvas.SetPen({Rgb(110, 70, 40), 3});
        canvas.Line(110, 28, 135, 10);
        Honeycomb(canvas, 24, 40, 5, 7, 13);
        // Hills, then the meadow.
        std::vector<platform::Point> hills{{0, 476}};
        for (int x = 0; x <= 206; x += 6)
            hills.push_back({x, 300 + static_cast<int>(14 * std::sin(x / 30.0))});
        hills.push_back({206, 476});
        Fill(canvas, Rgb(120, 185, 95));
        canvas.Polygon(hills);
        VerticalGradient(canvas, {0, 335, 206, 476}, Rgb(104, 178, 70), Rgb(70, 140, 50));
        canvas.SetPen({Rgb(60, 125, 45), 1});
        for (int x = 3; x < 206; x += 7)
            canvas.Line(x, 476 - (x * 13) % 40 - 20, x + 2, 476 - (x * 7) % 25 - 50);
        Hive(canvas, {14, 300, 84, 420}, Rgb(90, 140, 210), 3);
        Hive(canvas, {104, 330, 160, 430}, Rgb(236, 196, 80), 2);
        const std::array<std::pair<int, int>, 7> flowers{
            {{20, 450}, {60, 440}, {95, 462}, {130, 448}, {150, 458}, {45, 466}, {112, 470}}};
        int i = 0;
        for (const auto& [x, y] : flowers)
            Flower(canvas, x, y, 6, i++ % 2 ? Rgb(250, 250, 240) : Rgb(200, 120, 220));
        // Bees on their way between the hives and the comb.
        canvas.SetPen({Rgb(90, 90, 90), 1, platform::PenStyle::Dot});
        canvas.Line(60, 280, 110, 235);
        canvas.Line(125, 320, 140, 256);
        Bee(canvas, 118, 226, 6);
        Bee(canvas, 138, 246, 5, false);
        Bee(canvas, 50, 200, 5);
    }
    FadeRightEdge(bitmap, 140, 178, kSky);
    return bitmap;
}

Bitmap TopStrip(int width, int height) {
    Bitmap bitmap(width, height);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    VerticalGradient(canvas, {0, 0, width, height}, kLightHoney, kHoney);
    Outline(canvas, Mix(kHoney, kDarkHoney, 0.35));
    for (int col = 0; col * 14 < width + 14; ++col)
        for (int row = 0; row < 3; ++row)
            canvas.Polygon(Hexagon(col * 14 + (row % 2) * 7, row * 12, 8));
    canvas.FillRect({0, height - 1, width, height}, kDarkHoney);
    return bitmap;
}

Bitmap WindowButton(bool close) {
    Bitmap bitmap = TopStrip(18, 30);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    canvas.SetPen({kInk, 2});
    if (close) {
        canvas.Line(5, 11, 13, 19);
        canvas.Line(13, 11, 5, 19);
    } else {
        canvas.Line(4, 19, 14, 19);
    }
    return bitmap;
}

Bitmap JournalPicture() {
    Bitmap bitmap(81, 81);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    // An open journal: two cream pages with ruled lines and a spine.
    canvas.SetPen({Rgb(120, 80, 40), 2});
    canvas.SetBrush({Rgb(150, 95, 50)});
    canvas.Polygon({{4, 28}, {40, 34}, {77, 28}, {77, 76}, {40, 80}, {4, 76}});
    canvas.SetPen({Rgb(170, 150, 110), 1});
    canvas.SetBrush({Rgb(255, 248, 225)});
    canvas.Polygon({{7, 26}, {40, 32}, {40, 76}, {7, 71}});
    canvas.Polygon({{40, 32}, {74, 26}, {74, 71}, {40, 76}});
    canvas.SetPen({Rgb(190, 200, 220), 1});
    for (int y = 44; y < 70; y += 6)
        canvas.Line(46, y + 1, 70, y - 3);
    for (int i = 0; i < 3; ++i)
        HoneycombCell(canvas, 16 + (i % 2) * 12, 44 + (i / 2) * 10 + (i % 2) * 5, 6.5,
                      i ? kHoney : kLightHoney, kDarkHoney);
    Bee(canvas, 44, 14, 6.5);
    return bitmap;
}

Bitmap SettingsPicture() {
    Bitmap bitmap(60, 75);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    Gear(canvas, 30, 44, 24, kHoney);
    HoneycombCell(canvas, 30, 44, 7, kLightHoney, kDarkHoney);
    Bee(canvas, 40, 12, 4.5, false);
    return bitmap;
}

void ToolbarFaces(Canvas& canvas, int left) {
    // Hives, frames, queens, settings.
    Hive(canvas, {left + 5, 3, left + 27, 31}, Rgb(90, 140, 210), 2);
    const int frame = left + 32;
    canvas.SetPen({Rgb(120, 80, 40), 2});
    canvas.SetBrush({kLightHoney});
    canvas.Rectangle({frame + 3, 6, frame + 29, 28});
    canvas.FillRect({frame + 1, 5, frame + 31, 8}, Rgb(150, 95, 50));
    for (int i = 0; i < 4; ++i)
        HoneycombCell(canvas, frame + 10 + (i % 2) * 12, 15 + (i / 2) * 7, 4.5, kHoney, kDarkHoney);
    QueenBee(canvas, {left + 70, 2, left + 90, 31});
    Gear(canvas, left + 112, 16, 13, kHoney);
}

Bitmap Toolbar(int width) {
    Bitmap bitmap(width, 33);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    ToolbarFaces(canvas, 0);
    return bitmap;
}

// Export to CSV: a ruled sheet of rows and columns with an arrow leading out of it.
Bitmap ExportCsvFace() {
    Bitmap bitmap(32, 32);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    canvas.SetPen({Rgb(120, 120, 120), 1});
    canvas.SetBrush({Rgb(254, 254, 254)});
    canvas.Rectangle({3, 3, 22, 29});
    canvas.FillRect({4, 4, 22, 9}, kHoney);
    canvas.SetPen({Rgb(150, 150, 150), 1});
    for (int y = 14; y < 29; y += 5)
        canvas.Line(4, y, 21, y);
    canvas.Line(10, 9, 10, 28);
    canvas.Line(16, 9, 16, 28);
    canvas.SetPen({Rgb(40, 140, 60), 3});
    canvas.Line(15, 21, 26, 21);
    canvas.SetPen({Rgb(40, 140, 60), 1});
    canvas.SetBrush({Rgb(40, 140, 60)});
    canvas.Polygon({{24, 15}, {31, 21}, {24, 27}});
    return bitmap;
}

// A button's own strip: its normal face, then its disabled face.
Bitmap OwnFaces(const Bitmap& face) {
    Bitmap disabled(face.Width(), face.Height()); // copies share pixels: a picture of its own
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            disabled.SetPixel(x, y, face.GetPixel(x, y));
    GreyOut(disabled);
    Bitmap strip(face.Width() * 2, face.Height());
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x) {
            strip.SetPixel(x, y, face.GetPixel(x, y));
            strip.SetPixel(face.Width() + x, y, disabled.GetPixel(x, y));
        }
    return strip;
}

// A sheet of the journal with a honeycomb cell and an arrow turning back to it: the last inspection
// once more.
Bitmap RepeatFace() {
    Bitmap bitmap(32, 32);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    canvas.SetPen({Rgb(120, 100, 70), 1});
    canvas.SetBrush({kWax});
    canvas.Rectangle({4, 3, 22, 27});
    canvas.SetPen({Rgb(190, 170, 130), 1});
    for (int y = 9; y < 25; y += 4)
        canvas.Line(7, y, 19, y);
    HoneycombCell(canvas, 13, 10, 4, kHoney, kDarkHoney);
    const platform::Color arrow = Rgb(40, 120, 60);
    canvas.SetPen({arrow, 3});
    canvas.MoveTo(16, 29);
    canvas.LineTo(26, 29);
    canvas.LineTo(28, 25);
    canvas.LineTo(28, 17);
    canvas.SetPen({arrow, 1});
    canvas.SetBrush({arrow});
    canvas.Polygon({{24, 18}, {31, 18}, {28, 12}});
    return bitmap;
}

// The print button's face: a printer with a ruled sheet coming out, a honeycomb cell on the sheet.
Bitmap PrintFace() {
    Bitmap bitmap(32, 32);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    canvas.SetPen({Rgb(170, 150, 110), 1});
    canvas.SetBrush({Rgb(255, 248, 225)});
    canvas.Rectangle({9, 2, 24, 17});
    canvas.SetPen({kInk, 2});
    canvas.SetBrush({Rgb(90, 140, 210)});
    canvas.Rectangle({3, 12, 30, 25});
    canvas.SetBrush({Rgb(255, 248, 225)});
    canvas.Rectangle({8, 20, 25, 31});
    canvas.SetPen({Rgb(190, 200, 220), 1});
    for (int y = 24; y < 30; y += 3)
        canvas.Line(11, y, 22, y);
    HoneycombCell(canvas, 16.5, 8, 4, kHoney, kDarkHoney);
    return bitmap;
}

// The undo (back: the arrow turns over to the left) and redo (on to the right) faces: a honey arrow bent over
// the top, its head pointing down.
Bitmap HistoryArrow(bool back) {
    Bitmap bitmap(32, 32);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    constexpr double kPi = 3.14159265358979;
    constexpr double cx = 17, cy = 18, outer = 11, inner = 6;
    const auto x = [back](double at) { return static_cast<int>(std::lround(back ? at : 32 - at)); };
    std::vector<platform::Point> band;
    for (int degrees = 0; degrees <= 180; degrees += 10)
        band.push_back({x(cx + outer * std::cos(degrees * kPi / 180)),
                        static_cast<int>(std::lround(cy - outer * std::sin(degrees * kPi / 180)))});
    for (int degrees = 180; degrees >= 0; degrees -= 10)
        band.push_back({x(cx + inner * std::cos(degrees * kPi / 180)),
                        static_cast<int>(std::lround(cy - inner * std::sin(degrees * kPi / 180)))});
    canvas.SetPen({kDarkHoney, 1});
    canvas.SetBrush({kHoney});
    canvas.Polygon(band);
    const int y = static_cast<int>(cy);
    canvas.Polygon({{x(cx - outer - 4), y}, {x(cx - inner + 4), y}, {x(cx - (outer + inner) / 2), y + 9}});
    return bitmap;
}

Bitmap ListBullet() {
    Bitmap bitmap(16, 16);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    HoneycombCell(canvas, 8, 8, 7, kHoney, kDarkHoney);
    return bitmap;
}

Bitmap CardPicture() {
    Bitmap bitmap(31, 46);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    QueenBee(canvas, {2, 2, 29, 44});
    return bitmap;
}

// The program's icon: a honeycomb cell with a bee, on transparency, at any size.
Bitmap Icon(int size) {
    Bitmap bitmap = Bitmap::Transparent(size, size);
    Canvas canvas(bitmap);
    canvas.SetAntialias(true);
    const double s = size / 32.0;
    canvas.SetPen({kDarkHoney, std::max(1, static_cast<int>(2 * s))});
    canvas.SetBrush({kHoney});
    canvas.Polygon(Hexagon(16 * s, 16 * s, 15 * s));
    HoneycombCell(canvas, 16 * s, 16 * s, 9 * s, kLightHoney, kDarkHoney);
    Bee(canvas, 15 * s, 18 * s, 3.6 * s);
    return bitmap;
}
} // namespace

// The sizes a desktop's icon theme asks for, from menus and panels to large launchers.
constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <src/resources folder>\n", argv[0]);
        return 1;
    }
    g_folder = argv[1];
    platform::Application toolkit(argc, argv);
    Save(SidePicture(), "bitmap/103.png");
    Save(TopStrip(451, 31), "bitmap/104.png");
    Save(SettingsPicture(), "bitmap/106.png");
    Save(JournalPicture(), "bitmap/107.png");
    Save(Toolbar(128), "bitmap/113.png");
    Bitmap disabled = Toolbar(129);
    GreyOut(disabled);
    Save(disabled, "bitmap/114.png");
    Save(WindowButton(true), "bitmap/130.png");
    Save(WindowButton(false), "bitmap/131.png");
    Save(ListBullet(), "bitmap/134.png");
    Save(OwnFaces(RepeatFace()), "bitmap/14080.png");
    Save(OwnFaces(PrintFace()), "bitmap/13568.png");
    Save(OwnFaces(HistoryArrow(true)), "bitmap/13056.png");
    Save(OwnFaces(HistoryArrow(false)), "bitmap/13058.png");
    Save(CardPicture(), "bitmap/135.png");
    Save(OwnFaces(ExportCsvFace()), "bitmap/13312.png");
    Save(Icon(32), "icon/128.png");
    for (const int size : kDesktopIconSizes)
        Save(Icon(size), "icon/desktop/" + std::to_string(size) + ".png");
    return 0;
}
