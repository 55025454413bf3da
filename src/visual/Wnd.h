// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"

#include <cstdint>

// The window interface of every own window and control. Every operation is safe on an object whose
// platform window does not exist: it does nothing and answers 0 or false.
class IWnd : public IBase {
public:
    virtual std::intptr_t SendMsg(unsigned message, std::intptr_t first, std::intptr_t second) = 0;
    virtual bool PostMsg(unsigned message, std::intptr_t first, std::intptr_t second) = 0;
    // Marks the whole window for repainting.
    virtual void Invalidate() = 0;
    // True while the platform window exists.
    virtual bool IsValid() = 0;
    // The window's control identifier.
    virtual int GetId() = 0;
    // Moves and resizes the window and repaints it.
    virtual void Move(int left, int top, int width, int height) = 0;
    virtual void SetFocus() = 0;
};
