// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CDrawControl;

// One key handler of a drawn control. The control offers a key to its handlers in order; the first
// whose Accepts is true runs Process, which answers whether the key was handled.
class CKeyProcess {
public:
    explicit CKeyProcess(CDrawControl& control) : m_control(control) {}
    virtual ~CKeyProcess() = default;
    CKeyProcess(const CKeyProcess&) = delete;
    CKeyProcess& operator=(const CKeyProcess&) = delete;

    // character is what the key types (0 for none); only the character handler looks at it.
    virtual bool Accepts(int key, int modifiers, char16_t character);
    virtual bool Process();

protected:
    CDrawControl& m_control;
};
