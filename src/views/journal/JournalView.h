// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "visual/Style.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Window;
}

// A navigation view of the journal window: it builds the window's content and sees every message the
// window receives before the window handles it.
class IJournalView : public IBase {
public:
    // The view's style; its text names the view.
    virtual IStyle* GetStyle() = 0;
    // Creates the view's windows in the journal window.
    virtual void Create(platform::Window& parent) = 0;
    virtual std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) = 0;
    // The family the view has selected now; 0 when none is.
    virtual int SelectedFamily() = 0;
};

// The base of the journal views: it owns the style.
class CJournalView : public IJournalView {
public:
    explicit CJournalView(IStyle* style) : m_style(style) {}
    IStyle* GetStyle() override { return m_style.get(); }
    std::intptr_t OnMessage(unsigned, std::intptr_t, std::intptr_t) override { return 0; }
    int SelectedFamily() override { return 0; }
    void Release() override { delete this; }

protected:
    ~CJournalView() override = default;

private:
    struct Releaser {
        void operator()(IStyle* style) const { style->Release(); }
    };
    std::unique_ptr<IStyle, Releaser> m_style;
};

// The journal views by name; the journal component answers.
class IJournalViewList {
public:
    // The views' names (their style texts), in list order.
    virtual std::vector<std::u16string> GetViewNames() = 0;
    // The first view named exactly so; nullptr when none is.
    virtual IJournalView* FindView(const std::u16string& name) = 0;
    // The first view of the list; nullptr when there is none.
    virtual IJournalView* FirstView() = 0;

protected:
    ~IJournalViewList() = default;
};
