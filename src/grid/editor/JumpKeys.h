// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/KeyProcess.h"

// Keys that jump rather than step: Home and End (a text editor's line, with Shift selecting to there,
// with Ctrl the whole text; today in a calendar), Page Up and Page Down (a calendar's month, with Ctrl
// its year) and Ctrl+A (a text editor's whole text).

class CHomeKey : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;

private:
    int m_modifiers = 0;
};

class CEndKey : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;

private:
    int m_modifiers = 0;
};

class CPageKey : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;

private:
    int m_months = 0;
};

class CSelectAll : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};
