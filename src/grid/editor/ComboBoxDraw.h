// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/DrawControl.h"

#include <string>
#include <vector>

// List drawn in place: up to six lines of choices, the selected one highlighted, with a scroll column
// (arrows and a draggable thumb) when there are more choices than lines.
class CComboBoxDraw : public CDrawControl {
public:
    struct choice {
        int key = 0;
        std::u16string text;
    };

    static constexpr int kVisibleLines = 6;

    explicit CComboBoxDraw(int lineHeight = 0);

    void Measure() override;
    void PaintFocused(DrawDevice& device) override;
    void PaintPlain(DrawDevice& device) override;
    bool OnMouse(int event, int x, int y, int extra) override;
    // The selected choice's key as decimal text; empty while there is no choice.
    std::u16string GetValue() const override;

    void AddChoice(int key, const std::u16string& text);
    void AddFirstChoice(const std::u16string& text);
    void SelectChoice(int key);
    void MoveChoice(int d);

    const std::vector<choice>& Choices() const { return m_choices; }
    int Selected() const { return m_selected; }
    int TopIndex() const { return m_topIndex; }
    bool IsThumbDragging() const { return m_thumbDrag; }
    bool HasScrollColumn() const { return ChoiceCount() > kVisibleLines; }

    // Geometry of the drawn lines and of the scroll column's thumb (top and height).
    int ShownLines() const;
    int LineHeight() const;
    struct Span {
        int top = 0;
        int height = 0;
    };
    Span ThumbSpan() const;

private:
    int ChoiceCount() const { return static_cast<int>(m_choices.size()); }
    // The thumb's length and the pixels it moves per line scrolled; only with a scroll column.
    struct ThumbMetrics {
        int length = 0;
        double step = 0;
    };
    ThumbMetrics Thumb() const;
    void ScrollTo(int topIndex);
    void OnScrollColumn(int event, int y);
    void PaintLines(DrawDevice& device);
    void PaintScrollColumn(DrawDevice& device);

    int m_fontLineHeight;
    std::vector<choice> m_choices;
    int m_selected = 0;
    int m_topIndex = 0;
    bool m_thumbDrag = false;
};
