// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "visual/WndImpl.h"

#include <memory>
#include <string>

// Where a picture button puts its image; the caption takes the rest.
enum PicturePlacement : int { PICTURE_ABOVE = 0, PICTURE_LEFT = 1, PICTURE_BELOW = 2, PICTURE_RIGHT = -1 };

// The launcher's owner-drawn push button: a resource bitmap whose white shows the launcher's background,
// darkened while pressed, and a word-wrapped caption. A click sends WM_COMMAND (id, BN_CLICKED) to the
// parent. A button created as a tab stop takes the focus by Tab, shows a focus mark and is pressed by
// Space or Enter.
class CPictureButton : public CWndImpl {
public:
    CPictureButton(int bitmapId, int placement, std::u16string caption);
    ~CPictureButton() override;

    // Creates the visible button on the parent.
    bool Create(platform::Window& parent, const platform::Rect& rect, int id, bool tabStop = false);

    bool IsPressed() const { return m_pressed; }
    const std::u16string& GetWrappedCaption() const { return m_wrapped; }
    const platform::Rect& GetImageRect() const { return m_imageRect; }
    const platform::Rect& GetTextRect() const { return m_textRect; }

protected:
    void OnCreate() override;
    void OnPaint(platform::Canvas& canvas) override;
    void OnSize(int width, int height) override;
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    void OnFocus(bool gained) override;

private:
    void Layout();
    void SetPressed(bool pressed);
    void Click();

    int m_bitmapId;
    int m_placement;
    std::u16string m_caption;
    std::u16string m_wrapped;
    platform::Bitmap m_normal;
    platform::Bitmap m_pressedBitmap;
    platform::Rect m_imageRect;
    platform::Rect m_textRect;
    std::unique_ptr<platform::Font> m_font;
    bool m_pressed = false;
    bool m_tracking = false;
    bool m_spaceDown = false;
};

// The launcher's background, which white in a picture button's bitmap stands for.
constexpr platform::Color kLauncherBackground = platform::Rgb(122, 210, 248);

// The caption split into lines: a line break before a word that would make its line wider than width.
std::u16string WrapCaption(const std::u16string& caption, const platform::Font& font, int width);
