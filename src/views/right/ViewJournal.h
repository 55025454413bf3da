// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "views/journal/Navigation.h"
#include "visual/WndImpl.h"

// A right-hand view of the journal window. The journal tree view walks its views in list order and
// shows the first that accepts the tab, the selected tree item's kind and the navigation action.
class IViewJournal : public IBase {
public:
    // Creates the view's window in the journal window when it does not exist.
    virtual void Open() = 0;
    // Destroys the view's window when it exists.
    virtual void Close() = 0;
    // Writes the view's code (and, for some views, id 0) into the navigation state.
    virtual void Activate() = 0;
    virtual bool Accepts(int tab, int kind, int action) = 0;
};

// The empty view: the fallback when no view accepts, and the base of every right-hand view. Its window
// is a child of the journal window at (200, 64) to the journal window's right and bottom.
class CEmptyViewJournal : public IViewJournal, public CWndImpl {
public:
    static constexpr int kWindowId = 0x3020;
    static constexpr int kLeft = 200;
    static constexpr int kTop = 64;

    explicit CEmptyViewJournal(NavigationState* state) : m_state(state) {}
    ~CEmptyViewJournal() override;

    void Release() override { delete this; }
    void Open() override;
    void Close() override;
    void Activate() override;
    bool Accepts(int tab, int kind, int action) override;

protected:
    void OnPaint(platform::Canvas& canvas) override;

    NavigationState& State() { return *m_state; }
    const NavigationState& State() const { return *m_state; }
    // Writes the code and, for views that show no particular record, id 0.
    void WriteState(int viewCode, bool resetId);

private:
    NavigationState* m_state;
};
