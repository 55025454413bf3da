// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"
#include "visual/PictureButton.h"
#include "visual/VisualComponent.h"
#include "visual/WndImpl.h"

#include <cstdint>
#include <functional>
#include <memory>

// What a visual component shows: its launch button on the main window and its top-level window.
struct LaunchLayout {
    int bitmapId = 0;
    std::uint32_t buttonTextId = 0;
    int placement = PICTURE_ABOVE;
    // The button's rectangle from the main window's client width.
    std::function<platform::Rect(int mainClientWidth)> buttonRect;
    int buttonId = 0;
    std::uint32_t windowTextId = 0;
    unsigned windowStyle = 0;
    platform::Rect windowRect;
};

// A visual component built from a LaunchLayout: the launch button is created on the main window on first
// request, the top-level window on the first Show and again after it was closed.
class CLaunchVisualComponent : public IVisualComponent {
public:
    CLaunchVisualComponent(LaunchLayout layout, std::unique_ptr<CWndImpl> window);

    void Release() override;
    IWnd* GetLaunchButton() override;
    void Show() override;
    IWnd* GetWindow() override;
    void Refresh() override;

protected:
    ~CLaunchVisualComponent() override;

private:
    LaunchLayout m_layout;
    std::unique_ptr<CWndImpl> m_window;
    std::unique_ptr<CPictureButton> m_button;
};
