// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/TrueColorToolBar.h"

#include "platform/Canvas.h"

namespace {

constexpr int kFace = 32;

// The strip's faces followed by one half (0: the face, 1: the disabled face) of each extra bitmap.
platform::Bitmap Faces(int stripId, const std::vector<int>& extraFaces, int half) {
    const platform::Bitmap strip = platform::Bitmap::Load(stripId);
    if (extraFaces.empty())
        return strip;
    const int stripWidth = CTrueColorToolBar::kButtonCount * kFace;
    platform::Bitmap faces(stripWidth + kFace * static_cast<int>(extraFaces.size()), strip.Height());
    platform::Canvas canvas(faces);
    canvas.StretchBitmap(strip, {0, 0, stripWidth, strip.Height()}, {0, 0, stripWidth, strip.Height()});
    int left = stripWidth;
    for (const int id : extraFaces) {
        const platform::Bitmap extra = platform::Bitmap::Load(id);
        const platform::Rect source{half * kFace, 0, (half + 1) * kFace, extra.Height()};
        canvas.StretchBitmap(extra, source, {left, 0, left + kFace, extra.Height()});
        left += kFace;
    }
    return faces;
}

} // namespace

bool CTrueColorToolBar::Create(platform::Window& parent) {
    m_ids.clear();
    m_tooltips.clear();
    m_extraFaces.clear();
    FillButtons();
    const platform::ToolBar::Images images{Faces(113, m_extraFaces, 0), Faces(114, m_extraFaces, 1), kFace,
                                           platform::Rgb(255, 255, 255)};
    return platform::ToolBar::Create(parent, kToolbarId, images,
                                     std::vector<int>(m_ids.begin(), m_ids.end()));
}

// Tooltip texts are cut to the 79 characters a tooltip request holds.
std::u16string CTrueColorToolBar::OnTooltip(int commandId) {
    const auto found = m_tooltips.find(static_cast<unsigned>(commandId));
    return found == m_tooltips.end() ? std::u16string() : found->second.substr(0, 79);
}
