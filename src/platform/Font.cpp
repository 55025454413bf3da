// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Font.h"

#include "platform/private/FontImpl.h"
#include "platform/private/QtText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {
// Faces the program asks for, and the free faces that stand in for them with the same metrics.
constexpr std::array<std::pair<const char16_t*, const char*>, 4> kStandIns{{
    {u"Arial", "Liberation Sans"},
    {u"MS Sans Serif", "Liberation Sans"},
    {u"Microsoft Sans Serif", "Liberation Sans"},
    {u"Book Antiqua", "P052"},
}};

QString StandInFor(const std::u16string& face) {
    for (const auto& [asked, standIn] : kStandIns)
        if (face == asked)
            return QString::fromLatin1(standIn);
    return ToQString(face);
}

int CellHeightAt(QFont& font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

// A positive height is the whole cell: the character size becomes the largest whose ascent plus descent
// fit it. Hinted cells do not grow in proportion to the size, so a proportional first guess is
// corrected a pixel at a time; a guess one pixel too large would make every text wider than asked.
void FitCellHeight(QFont& font, int cellHeight) {
    const int atCellSize = CellHeightAt(font, cellHeight);
    int size = atCellSize > 0 ? std::max(1, cellHeight * cellHeight / atCellSize) : cellHeight;
    while (size > 1 && CellHeightAt(font, size) > cellHeight)
        --size;
    while (CellHeightAt(font, size + 1) <= cellHeight)
        ++size;
    font.setPixelSize(size);
}

QFont MakeFont(const std::u16string& face, int height, int weight, bool italic, bool underline) {
    QFont font(StandInFor(face));
    // Shaping (kerning, ligatures) costs most of a table's paint; scripts that need it still get it.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::PreferNoShaping));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setWeight(weight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setUnderline(underline);
    const int pixels = height == 0 ? 13 : std::abs(height);
    font.setPixelSize(pixels);
    if (height > 0)
        FitCellHeight(font, pixels);
    return font;
}
} // namespace

Font::Font() : Font(u"MS Sans Serif", 13) {}

Font::Font(const std::u16string& face, int height, int weight, bool italic, bool underline)
    : m_impl(std::make_shared<const Impl>(MakeFont(face, height, weight, italic, underline))) {}

Size Font::Measure(const std::u16string& text) const {
    return {m_impl->metrics.horizontalAdvance(ToQString(text)), m_impl->metrics.height()};
}

int Font::Height() const {
    return m_impl->metrics.height();
}

int Font::Ascent() const {
    return m_impl->metrics.ascent();
}

int Font::AverageCharWidth() const {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return (m_impl->metrics.horizontalAdvance(letters) / 26 + 1) / 2;
}

} // namespace platform
