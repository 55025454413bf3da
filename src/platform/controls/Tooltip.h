// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

namespace platform {

class Window;
class TooltipBalloon;

enum class TooltipIcon { None, Information, Warning, Error };

// A balloon that points at a tool window and shows a title with an icon while it is active. It stands
// just below the tool, over the tool's top-level window, and goes with the tool's platform window.
class Tooltip {
public:
    Tooltip();
    ~Tooltip();
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    // Binds the balloon to the tool; an earlier balloon is removed.
    void Create(Window& tool);
    void SetTitle(const std::u16string& title, TooltipIcon icon);
    const std::u16string& GetTitle() const { return m_title; }
    void Activate(bool active);
    // Whether the balloon is shown now.
    bool IsActive() const;

private:
    std::unique_ptr<TooltipBalloon> m_balloon;
    std::u16string m_title;
    TooltipIcon m_icon = TooltipIcon::None;
};

} // namespace platform
