// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/ButtonDraw.h"
#include "grid/editor/EditorItem.h"
#include "platform/Font.h"

#include <memory>

// A section heading of a form, optionally with a push button at its right end whose command (the
// section's id) goes to the section's target window.
class CSectionItem : public CEditorItem {
public:
    static constexpr int kButtonWidth = 100;

    CSectionItem(std::u16string caption, int id, IWnd* target);

    // Replaces any button by a new one with that caption.
    void AttachButton(const std::u16string& buttonCaption);
    CButtonDraw* Button() const { return m_button.get(); }

    void Measure() override;
    void Paint(DrawDevice& device) override;
    void SetTop(int top) override;
    bool CanFocus() const override;
    void SetFocused(bool focused) override;
    bool OnKey(int key, int modifiers, char16_t character = 0) override;
    bool OnMouse(int event, int x, int y, int extra) override;

private:
    IWnd* m_target;
    std::unique_ptr<CButtonDraw> m_button;
    platform::Font m_font;
};
