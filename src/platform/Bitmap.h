// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <memory>

namespace platform {

// A 32-bit image: an off-screen drawing surface (draw on it with a Canvas) or a picture loaded from the
// program's resources by id. Pixels are 0xAARRGGBB words, row by row, alpha 0xFF. Copies share pixels
// until one of them is changed.
class Bitmap {
public:
    Bitmap();
    Bitmap(int width, int height, Color fill = Rgb(255, 255, 255));
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    ~Bitmap();

    // A fully transparent image whose drawing keeps its coverage (artwork with soft edges, icons).
    static Bitmap Transparent(int width, int height);
    // The bitmap resource with that id; a null bitmap when there is none.
    static Bitmap Load(int resourceId);
    // The icon resource with that id at its natural size (32 x 32), transparent where the icon is.
    static Bitmap LoadIcon(int resourceId);

    bool IsNull() const;
    int Width() const;
    int Height() const;
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t pixel);
    // Row-major pixel access: Width() words per row.
    std::uint32_t* Bits();
    const std::uint32_t* Bits() const;
    // Writes the bitmap as a PNG file.
    bool SavePng(const std::string& path) const;

    struct Impl;
    Impl& Get() const { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
