// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/TrueColorToolBar.h"

bool CTrueColorToolBar::Create(platform::Window& parent) {
    m_ids.clear();
    m_tooltips.clear();
    m_ownBitmaps.clear();
    FillButtons();
    platform::ToolBar::Images images{
        platform::Bitmap::Load(113), platform::Bitmap::Load(114), 32, platform::Rgb(255, 255, 255), {}};
    for (const auto& [command, bitmap] : m_ownBitmaps)
        images.ownFaces.emplace(static_cast<int>(command), platform::Bitmap::Load(bitmap));
    return platform::ToolBar::Create(parent, kToolbarId, images,
                                     std::vector<int>(m_ids.begin(), m_ids.end()));
}

// Tooltip texts are cut to the 79 characters a tooltip request holds.
std::u16string CTrueColorToolBar::OnTooltip(int commandId) {
    const auto found = m_tooltips.find(static_cast<unsigned>(commandId));
    return found == m_tooltips.end() ? std::u16string() : found->second.substr(0, 79);
}
