// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/DrawControl.h"

#include <functional>
#include <string>
#include <vector>

// One laid-out character of a text editor: its cell and the character.
struct glyph {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool selected = false;
    char16_t character = 0;
};

struct GlyphExtent {
    int width = 0;
    int height = 0;
};

// Measures one character in the font the editor draws with.
using CharMeasure = std::function<GlyphExtent(char16_t)>;

enum class LineDirection { Up, Down };

// Free-text editor drawn in place: lays its text out character by character (lines break between
// characters and after every line feed), keeps a caret and a selection, and takes its keys from the
// handlers of its list. Text and glyphs always correspond one to one.
class CEditDraw : public CDrawControl {
public:
    // Without a measuring function the characters are measured in the system font.
    explicit CEditDraw(const std::u16string& value, CharMeasure measure = {});

    void Measure() override;
    void PaintFocused(DrawDevice& device) override;
    void PaintPlain(DrawDevice& device) override;
    void MoveTo(int x, int y) override;
    bool OnMouse(int event, int x, int y, int extra) override;
    // Gaining the focus selects the whole text, so that typing replaces it.
    void SetActive(bool active) override;
    bool TakesFocusingPress() const override { return false; }

    virtual void DeleteRange(int a, int b);
    virtual void DeleteAt(int i);
    virtual bool AcceptChar(char16_t c) const;
    virtual void InsertChar(char16_t c);
    // A single-line editor takes no line break: Enter is left to whoever holds the editor.
    void SetSingleLine(bool singleLine) { m_singleLine = singleLine; }
    bool IsSingleLine() const { return m_singleLine; }

    void MoveCaret(int d);
    void SetSelection(int anchor, int end);
    int LineDelta(LineDirection direction) const;
    // The whole text selected, the caret at its end.
    void SelectAll();
    // The caret goes to the index; with extend the selection runs from its anchor to there, otherwise
    // it collapses onto the caret.
    void MoveCaretTo(int index, bool extend);
    // First and last caret positions of the laid-out line that holds the caret (the last one is before
    // the line feed that ends the line).
    int LineStart() const;
    int LineEnd() const;

    int Caret() const { return m_caret; }
    int SelectionAnchor() const { return m_selectionAnchor; }
    int SelectionEnd() const { return m_selectionEnd; }
    bool HasSelection() const { return m_selectionAnchor != m_selectionEnd; }
    int Length() const { return static_cast<int>(m_value.size()); }
    const std::u16string& Text() const { return m_value; }
    const std::vector<glyph>& Glyphs() const { return m_glyphs; }
    const std::vector<int>& LineStarts() const { return m_lineStarts; }
    // What Ctrl+C copies: the selected characters, or the whole text when nothing is selected.
    std::u16string CopyText() const;
    // The character index a point falls on.
    int HitIndex(int x, int y) const;

protected:
    // Where a typed character goes: the start of the selection, or the caret.
    int InsertionPoint() const;
    // The text that deleting [lo, hi) would leave; the range as DeleteRange reads it.
    struct Removal {
        int lo = 0;
        int hi = 0;
        std::u16string result;
    };
    Removal RangeRemoval(int a, int b) const;
    std::u16string TextWithout(int i) const;
    // The text with the selection replaced by the character, or the character inserted at the caret.
    std::u16string TextWith(char16_t c) const;

    // Editing primitives that keep text and glyphs in step and re-measure the owner row. The caret,
    // the selection and a held press stay on the characters they were on: after an insertion in
    // front of them they move right, a removal in front moves them left, one inside leaves them at
    // the start of the removed characters.
    void InsertAt(int index, char16_t c);
    void RemoveRange(int lo, int hi);
    // Caret, anchor and end all on one index.
    void PlaceCaret(int index);
    // The text becomes the single character "0" with the caret before it.
    void ResetToZero();

private:
    // The index of the laid-out line that holds the caret.
    int CaretLine() const;
    glyph MakeGlyph(char16_t c) const;
    void MarkSelection();
    void PaintCaret(DrawDevice& device) const;

    CharMeasure m_measure;
    bool m_singleLine = false;
    int m_pressAnchor = -1;
    int m_selectionAnchor = 0;
    int m_selectionEnd = 0;
    int m_caret = 0;
    std::vector<int> m_lineStarts{0};
    std::vector<glyph> m_glyphs;
};
