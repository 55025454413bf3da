// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "visual/PictureButton.h"
#include "visual/VisualComponent.h"
#include "visual/WndImpl.h"

#include <vector>

// The launcher: a small frameless window painted with the top strip, the side picture, the icon and the
// title, holding the launch buttons of the components. The user drags it by any free spot; destroying it
// ends the program.
class CMainWin : public CWndImpl {
public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 545;
    static constexpr int kCloseId = 4097;
    static constexpr int kMinimizeId = 4098;

    explicit CMainWin(std::vector<IVisualComponent*> components);
    ~CMainWin() override;

    // Creates the visible launcher, 520 by 545 at the platform's default position.
    bool Create(const std::u16string& caption);
    bool IsDragging() const { return m_dragging; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPaint(platform::Canvas& canvas) override;
    bool OnMouse(const platform::MouseEvent& event) override;
    void OnTimer(int id) override;
    void OnCommand(int id, int code, platform::Window* from) override;

private:
    platform::Font m_font;
    platform::Bitmap m_topStrip;
    platform::Bitmap m_sidePicture;
    CPictureButton m_closeButton;
    CPictureButton m_minimizeButton;
    std::vector<IVisualComponent*> m_components;
    bool m_dragging = false;
    platform::Point m_lastCursor;
};

// The title drawn in the launcher's top strip: the first six characters of the caption text.
std::u16string LauncherTitle(const std::u16string& text);
// The icon and the title at the left of the launcher's top strip, in the title's font.
platform::Font LauncherTitleFont();
void DrawLauncherTitle(platform::Canvas& canvas, const platform::Font& font);
