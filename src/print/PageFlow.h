// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"

#include <functional>
#include <string>
#include <vector>

// The fonts and measures of a document at the resolution it is laid out at: sizes are given in
// typographic points and become device pixels here.
class CPrintStyle {
public:
    explicit CPrintStyle(int dpi);

    int Px(double points) const;
    int Dpi() const { return m_dpi; }
    const platform::Font& Body() const { return m_body; }
    const platform::Font& Bold() const { return m_bold; }
    const platform::Font& Small() const { return m_small; }
    const platform::Font& Heading() const { return m_heading; }
    const platform::Font& Title() const { return m_title; }
    // Height of the text drawn in the font at the width, lines wrapped at spaces as Canvas draws them.
    int TextHeight(const platform::Font& font, const std::u16string& text, int width) const;
    // Width of the text on one line.
    int TextWidth(const platform::Font& font, const std::u16string& text) const;
    // A hairline that still shows on paper.
    platform::Pen Line() const;

private:
    int m_dpi;
    platform::Font m_body;
    platform::Font m_bold;
    platform::Font m_small;
    platform::Font m_heading;
    platform::Font m_title;
};

// Pieces placed one under another down pages of a fixed size: each piece has a height and draws
// itself in the rectangle it gets. A piece that does not fit the rest of a page starts the next one.
class CPageFlow {
public:
    using Draw = std::function<void(platform::Canvas&, const platform::Rect&)>;

    CPageFlow(platform::Size area, int footerHeight);

    int Width() const { return m_area.width; }
    int Remaining() const { return m_bottom - m_y; }
    // Whether the page holds nothing yet.
    bool PageEmpty() const { return m_pages.back().empty(); }
    bool Fits(int height) const { return height <= Remaining(); }
    void NewPage();
    // Places the piece at the current height, on a new page when it does not fit here (a piece taller
    // than a page is cut at the page's foot).
    void Place(int height, Draw draw);
    // Leaves space; at a page's top nothing.
    void Gap(int height);

    struct Piece {
        platform::Rect rect;
        Draw draw;
    };
    const std::vector<std::vector<Piece>>& Pages() const { return m_pages; }

private:
    platform::Size m_area;
    int m_bottom;
    int m_y = 0;
    std::vector<std::vector<Piece>> m_pages{1};
};
