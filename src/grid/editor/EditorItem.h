// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/IDrawer.h"

#include <string>

// What every row of an editor form carries.
struct editorItem {
    std::u16string caption;
    int id = 0; // the form looks values up by it
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool hidden = false;
};

// A row of an editor form: a title, a section heading or an editable row. Rows lay themselves out
// for the form's width; a hidden row keeps its value but takes no place.
class CEditorItem : protected editorItem {
public:
    CEditorItem(std::u16string caption, int id);
    // Recomputes the height for the current width.
    virtual void Measure() = 0;
    virtual ~CEditorItem() = default;
    virtual void Paint(DrawDevice& device) = 0;
    virtual void Update();
    virtual int GetHeight() const;
    virtual int GetTop() const;
    virtual void SetWidth(int width);
    virtual void SetTop(int top);
    virtual bool CanFocus() const;
    virtual void SetFocused(bool focused);
    virtual void SetHidden(bool hidden);
    virtual bool IsHidden() const;
    virtual bool OnKey(int key, int modifiers, char16_t character = 0);
    virtual bool OnMouse(int event, int x, int y, int extra);
    virtual std::u16string GetValue() const;
    // Whether the mouse press that gives the row the focus is passed on to it.
    virtual bool TakesFocusingPress() const { return true; }

    CEditorItem(const CEditorItem&) = delete;
    CEditorItem& operator=(const CEditorItem&) = delete;

    const std::u16string& Caption() const { return caption; }
    int Id() const { return id; }
    int GetWidth() const { return width; }
    // Whether y lies strictly inside the row.
    bool ContainsY(int pointY) const { return GetTop() < pointY && pointY < GetTop() + GetHeight(); }
};
