// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/IDrawer.h"

#include <memory>
#include <string>
#include <vector>

class CEditorItem;
class CKeyProcess;

// Root of the controls drawn in place inside the editable rows of an editor form. The control keeps
// its rectangle in the form's drawing coordinates and answers keys through its ordered handler list:
// the first handler that accepts a key acts on it.
class CDrawControl {
public:
    explicit CDrawControl(std::u16string value = {});
    virtual void Measure() = 0;
    virtual void PaintFocused(DrawDevice& device) = 0;
    virtual void PaintPlain(DrawDevice& device) = 0;
    virtual ~CDrawControl();

    CDrawControl(const CDrawControl&) = delete;
    CDrawControl& operator=(const CDrawControl&) = delete;

    // Moves the rectangle keeping its size.
    virtual void MoveTo(int x, int y);
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    virtual int GetHeight() const;
    virtual void Paint(DrawDevice& device);
    // character: what the key types under the current keyboard layout and state (0 for none).
    virtual bool OnKey(int key, int modifiers, char16_t character = 0);
    virtual bool OnMouse(int event, int x, int y, int extra);
    virtual std::u16string GetValue() const;

    // The row gained or lost the focus.
    virtual void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    // Whether a mouse press that gives the row the focus reaches the control too; a text editor
    // selects its content when it gains the focus, and a press there would only undo that.
    virtual bool TakesFocusingPress() const { return true; }
    // The row that lays this control out; it is measured again when the control changes its size.
    void SetOwnerRow(CEditorItem* row) { m_ownerRow = row; }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Right() const { return m_right; }
    int Bottom() const { return m_bottom; }
    bool Contains(int x, int y) const { return x >= m_left && x < m_right && y >= m_top && y < m_bottom; }

protected:
    void AddKeyHandler(std::unique_ptr<CKeyProcess> handler);
    template <class... Handlers> void AddKeyHandlers() {
        (AddKeyHandler(std::make_unique<Handlers>(*this)), ...);
    }
    // Lays the owner row out again (or only this control when it stands alone).
    void RemeasureOwner();

    bool m_active = false;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    std::u16string m_value;

private:
    std::vector<std::unique_ptr<CKeyProcess>> m_keyHandlers;
    CEditorItem* m_ownerRow = nullptr;
};
