// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostParent.h"

#include "grid/GridMessages.h"
#include "platform/TestInput.h"

#include <filesystem>

// Destroying here, while the object is still a CHostParent, keeps its overrides and members usable
// during the teardown.
CHostParent::~CHostParent() {
    Destroy();
}

void CHostParent::Open(int width, int height) {
    platform::WindowParams params;
    params.caption = u"Host";
    params.style = platform::WS_VISIBLE | platform::WS_POPUP;
    params.rect = platform::RectOfSize(40, 40, width, height);
    Create(params);
}

void CHostParent::Resize(int width, int height) {
    Move(platform::RectOfSize(40, 40, width, height));
    Settle();
}

void CHostParent::Settle() {
    platform::test::Pump();
}

// The constructor sets m_host before it opens the window, so a size event that arrives while the
// parent is being created already finds the pointer, though the host's own window comes later.
void CHostParent::OnSize(int width, int height) {
    m_host->Move({0, 0, width, height});
}

std::intptr_t CHostParent::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case UM_BUTTON_PRESSED:
    case UM_GRID_SELCHANGE:
    case UM_GRID_DBLCLK:
        heard.push_back({message, first, second});
        return 0;
    default:
        return platform::Window::OnMessage(message, first, second);
    }
}

// Copies the matches in the order they arrived; the result is empty if there were none.
std::vector<CHostParent::Heard> CHostParent::HeardOf(unsigned message) const {
    std::vector<Heard> found;
    for (const Heard& h : heard)
        if (h.message == message)
            found.push_back(h);
    return found;
}

