// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/Static.h"
#include "visual/controls/Control.h"

// "static": an owner-drawn label in one of three looks ("header", "header_1", plain text).
class CStaticControl : public platform::Static, public CControl {
public:
    CStaticControl(std::u16string name, std::u16string value, ControlAttributes attributes);

    bool Create(int x, int y, int width, int height, int style, const std::u16string& text,
                platform::Window* parent, int id) override;
    // Shows the text; the stored value stays.
    void SetValue(const std::u16string& value) override;
    bool IsEnabled() override { return false; }
    void Focus() override {}

protected:
    void OnDrawItem(platform::Canvas& canvas, const platform::DrawItem& item) override;

private:
    std::u16string m_variant;
    int m_alignment = 0;
};
