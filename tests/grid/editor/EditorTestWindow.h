#pragma once

#include "grid/editor/EditorDrawer.h"
#include "visual/WndImpl.h"

#include <vector>

class CComboBoxItem;
class CEditItem;
class CSectionItem;

// A window hosting an editor form with one row of every kind, forwarding mouse events and keys to it
// as the journal's forms do. Tests drive it with real input events; its screenshots show the rows.
class CEditorTestWindow : public CWndImpl {
public:
    enum RowId : int {
        ROW_NUMBER = 2,
        ROW_REAL = 3,
        ROW_TEXT = 4,
        ROW_CHECK = 5,
        ROW_DATE = 6,
        ROW_LIST = 7,
        ROW_SECTION = 8,
    };

    CEditorTestWindow();

    // Creates the platform window, visible, with a client area of the given size.
    void Open(int width, int height);

    CEditorDrawer& Form() { return m_form; }
    CEditItem& Row(RowId id) const;
    CComboBoxItem& List() const { return *m_list; }
    CSectionItem& Section() const { return *m_section; }
    // Command ids of the UM_BUTTON_PRESSED messages received so far.
    const std::vector<int>& PressedCommands() const { return m_pressed; }

protected:
    void OnPaint(platform::Canvas& canvas) override;
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    CEditorDrawer m_form;
    CComboBoxItem* m_list = nullptr;
    CSectionItem* m_section = nullptr;
    std::vector<int> m_pressed;
};
