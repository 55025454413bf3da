// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Window.h"

// The small window shown while a large journal loads: the launcher's title strip, what is going on and
// a bar of how far the load has got. The user cannot close it; the start-up closes it once the launcher
// is up.
class CStartupWin final : public platform::Window {
public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 120;

    CStartupWin();
    ~CStartupWin() override;

    // Creates the visible window at the platform's default position.
    bool Create();
    // How far the load has got, 0 to 1; the window paints again with the next events when the percentage
    // shown changes.
    void SetProgress(double fraction);
    int Percent() const { return m_percent; }

protected:
    void OnCreate() override;
    bool OnClose() override { return false; }
    void OnPaint(platform::Canvas& canvas) override;

private:
    platform::Font m_titleFont;
    platform::Font m_textFont;
    platform::Font m_percentFont;
    platform::Bitmap m_topStrip;
    int m_percent = 0;
};
