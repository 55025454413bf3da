// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/KeyProcess.h"

// Handlers of the editing keys: deleting, new lines, ticking, copying and typed characters.

class CBackSpace : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CDelete : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CEnter : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CSpace : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CCopy : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

// Takes every key; it remembers the character the key typed so that Process can insert it.
class CCharKey : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;

private:
    char16_t m_character = 0;
};
