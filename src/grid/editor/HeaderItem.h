// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/EditorItem.h"
#include "platform/Font.h"

// The title row of a form: its caption centred in a large bold italic face.
class CHeaderItem : public CEditorItem {
public:
    static constexpr int kHeaderId = 1;

    explicit CHeaderItem(std::u16string caption);

    void Measure() override;
    void Paint(DrawDevice& device) override;

private:
    platform::Font m_font;
};
