// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class IWnd;

namespace platform {
class Canvas;
} // namespace platform

// The platform's drawing device that every drawer paints on.
using DrawDevice = platform::Canvas;

// Drawer kinds answered by IsKind.
enum DrawerKind : int {
    DRAWER_TABLE = 0,
    DRAWER_EDITOR = 1,
    DRAWER_INFO_CARD = 2,
    DRAWER_LINEAGE_TREE = 3,
};

// A custom-drawn surface living inside an owner window: the table grid, the editor form, the info
// cards and the lineage tree all paint through this interface.
class IDrawer {
public:
    virtual bool IsKind(int kind) const = 0;
    // Paints the drawer's content into the rectangle (left, top, right, bottom) of the device.
    virtual void Draw(DrawDevice& device, int left, int top, int right, int bottom) = 0;
    // Pass a message on to the owner window (SendMsg and PostMsg of IWnd).
    virtual std::intptr_t ForwardSend(unsigned message, std::intptr_t wParam, std::intptr_t lParam) = 0;
    virtual bool ForwardPost(unsigned message, std::intptr_t wParam, std::intptr_t lParam) = 0;
    virtual ~IDrawer() = default;
};

// Base of the concrete drawers: keeps the owner window (not owned) and forwards messages to it.
// Forwarding does nothing while there is no owner.
class CDrawer : public IDrawer {
public:
    explicit CDrawer(IWnd* owner = nullptr) : m_owner(owner) {}

    std::intptr_t ForwardSend(unsigned message, std::intptr_t wParam, std::intptr_t lParam) override;
    bool ForwardPost(unsigned message, std::intptr_t wParam, std::intptr_t lParam) override;

protected:
    IWnd* m_owner;
};
