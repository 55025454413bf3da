// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Messages a control sends or posts to its parent window. Text parameters are pointers to
// const std::u16string, valid only during the call; TextParam reads one back.
enum ControlMessage : unsigned {
    UM_VALUE_CHANGED = 0x401,     // first: the control's name, second: the new value
    UM_TAB_PRESSED = 0x402,       // first: 0, second: the control's CCommonControl part
    UM_KEY_PRESSED = 0x403,       // first: 0, second: 0; posted, not sent
    UM_DEPENDENT_CHANGED = 0x404, // first: 0, second: the name of the dependent control
};

inline std::intptr_t ToTextParam(const std::u16string& text) {
    return reinterpret_cast<std::intptr_t>(&text);
}
inline const std::u16string& TextParam(std::intptr_t param) {
    return *reinterpret_cast<const std::u16string*>(param);
}
