// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/host/ButtonStrip.h"
#include "visual/WndImpl.h"

// A child window that hosts a drawn surface above an optional strip of push buttons, and tells its
// parent what happens: a strip button or a drawn push button posts UM_BUTTON_PRESSED with its command
// id to the parent. The concrete hosts route paint, mouse, keys, scroll bars and timers to their surface.
//
// Between the surface and the strip the owner may keep a band for child windows of its own (a second
// grid, date pickers, labels): it creates them in the host, places them in BandArea, and hears their
// commands and grid notifications as if they were its own children.
class CHostWindow : public CWndImpl {
public:
    // Creates the host as a visible child of the parent at rect (parent client coordinates).
    bool Create(platform::Window& parent, const platform::Rect& rect, int id);

    CButtonStrip& Strip() { return m_strip; }

    // The height of the owner's band above the strip (0, the default: no band).
    void SetBandHeight(int height);
    // The band in client coordinates: the full width, between the surface and the strip.
    platform::Rect BandArea() const;

protected:
    explicit CHostWindow(std::vector<StripButton> buttons);

    // The client area above the band and the button strip.
    platform::Rect ContentArea() const;
    // Paints the surface; the strip is painted after it.
    virtual void PaintContent(platform::Canvas& canvas) = 0;
    // The client area changed size: the surface follows.
    virtual void LayoutContent() {}
    // Tab, Shift+Tab or Escape on a strip button; true when the host took it (the default leaves it to
    // the toolkit).
    virtual bool OnStripKey(int /*buttonId*/, int /*key*/, int /*modifiers*/) { return false; }

    void OnCreate() override;
    void OnSize(int width, int height) override;
    void OnPaint(platform::Canvas& canvas) override;
    void OnCommand(int id, int code, platform::Window* from) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

    std::intptr_t SendToParent(unsigned message, std::intptr_t first, std::intptr_t second);
    void PostToParent(unsigned message, std::intptr_t first, std::intptr_t second);

private:
    CButtonStrip m_strip;
    int m_bandHeight = 0;
};
