// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/TrueColorToolBar.h"

#include "platform/Canvas.h"

namespace {
// Composes one row of enabled faces and one of disabled faces, then gives both to the platform
// toolbar with the command ids. Create first lets the derived class fill the buttons, since the
// rows are built from what it supplies. A face's position in the row is its button's position.
constexpr int kFace = 32;

// The faces in button order: the strip's in turn, or the button's own picture (plus disabled: its next id).
platform::Bitmap Faces(const std::vector<int>& faces, int strip, bool disabled) {
    const platform::Bitmap stripFaces = platform::Bitmap::Load(strip);
    platform::Bitmap all(kFace * static_cast<int>(faces.size()), kFace);
    platform::Canvas canvas(all);
    // Counts only the faces taken from the strip, so a button with its own picture uses up none.
    // For faces {0, 200, 0} the row holds strip face 0, bitmap 200 and strip face 1.
    int next = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const platform::Rect target{static_cast<int>(i) * kFace, 0, static_cast<int>(i + 1) * kFace, kFace};
        if (faces[i] == 0) {
            canvas.StretchBitmap(stripFaces, {next * kFace, 0, (next + 1) * kFace, kFace}, target);
            ++next;
        } else {
            const platform::Bitmap own = platform::Bitmap::Load(faces[i] + (disabled ? 1 : 0));
            canvas.StretchBitmap(own, {0, 0, kFace, kFace}, target);
        }
    }
    return all;
}
} // namespace

bool CTrueColorToolBar::Create(platform::Window& parent) {
    // Emptied first so that creating the toolbar again does not add the buttons twice.
    m_ids.clear();
    m_faces.clear();
    m_tooltips.clear();
    FillButtons();
    m_faces.resize(m_ids.size());
    const platform::ToolBar::Images images{Faces(m_faces, 113, false), Faces(m_faces, 114, true), kFace,
                                           platform::Rgb(255, 255, 255)};
    return platform::ToolBar::Create(parent, kToolbarId, images,
                                     std::vector<int>(m_ids.begin(), m_ids.end()));
}

// Tooltip texts are cut to the 79 characters a tooltip request holds.
std::u16string CTrueColorToolBar::OnTooltip(int commandId) {
    // A command without a tooltip answers with empty text; find, unlike operator[], adds no entry
    // for it.
    const auto found = m_tooltips.find(static_cast<unsigned>(commandId));
    return found == m_tooltips.end() ? std::u16string() : found->second.substr(0, 79);
}
