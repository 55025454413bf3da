// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"
#include "platform/controls/NativeControl.h"
#include "platform/controls/OwnerDraw.h"

#include <string>

namespace platform {

constexpr unsigned SS_LEFT = 0x0;
constexpr unsigned SS_CENTER = 0x1;
constexpr unsigned SS_RIGHT = 0x2;
constexpr unsigned SS_OWNERDRAW = 0xD; // drawn by OnDrawItem

// A text label, plain or owner-drawn. It takes no input.
class Static : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, unsigned style, const std::u16string& text);

    // The label's text (not the window caption); repaints an owner-drawn label.
    std::u16string GetText() const { return m_text; }
    void SetText(const std::u16string& text);

protected:
    virtual void OnDrawItem(Canvas& /*canvas*/, const DrawItem& /*item*/) {}

private:
    friend class DrawnStatic;
    std::u16string m_text;
    bool m_ownerDraw = false;
};

// A frame with a caption that groups the controls placed over it.
class GroupBox : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, unsigned style, const std::u16string& caption);
};

// A native check box with its label. A click toggles it and notifies the parent with CN_CLICKED.
class CheckBox : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, unsigned style, const std::u16string& caption);
    bool GetCheck() const;
    void SetCheck(bool checked);

protected:
    virtual void OnClicked() { NotifyParent(CN_CLICKED); }
};

} // namespace platform
