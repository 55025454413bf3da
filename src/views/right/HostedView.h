// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/journal/ViewMessages.h"
#include "views/right/BurstRefill.h"
#include "views/right/ViewJournal.h"

#include <cstdint>
#include <utility>
#include <vector>

// A right-hand view that one host window fills (a table's grid, the queen bee views' cards): created,
// moved and focused with the view, and refilled through the host's drawer once per burst of the journal
// events it listens to, and on each activation, since the record it shows may have changed.
template <class Host, class Drawer> class THostedView : public CEmptyViewJournal {
public:
    ~THostedView() override { Destroy(); }

    // Rebuilds the content from the journal; nothing stays selected.
    void Refill() {
        m_refill.Refilled();
        m_host.Refill([this](Drawer& drawer) { Fill(drawer); });
    }

protected:
    template <class... HostArguments>
    THostedView(NavigationState* state, int hostId, std::vector<int> events, HostArguments&&... host)
        : CEmptyViewJournal(state), m_host(std::forward<HostArguments>(host)...), m_hostId(hostId),
          m_refill(*this, std::move(events)) {}

    virtual void Fill(Drawer& drawer) = 0;
    Host& HostWindow() { return m_host; }
    const Host& HostWindow() const { return m_host; }
    // Writes the view's code, then refills.
    void ActivateAs(int viewCode, bool resetId) {
        WriteState(viewCode, resetId);
        Refill();
    }

    void OnCreate() override {
        m_refill.Refilled();
        m_host.Create(*this, GetClientRect(), m_hostId);
    }
    void OnSize(int, int) override { m_host.Move(GetClientRect()); }
    void OnFocus(bool gained) override {
        if (gained)
            m_host.SetFocus();
    }
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override {
        if (message != UM_REFILL_VIEW)
            return CEmptyViewJournal::OnMessage(message, first, second);
        if (m_refill.Due())
            Refill();
        return 0;
    }

private:
    Host m_host;
    int m_hostId;
    CBurstRefill m_refill; // after the host, which a refill fills
};
