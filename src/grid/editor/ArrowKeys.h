// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/KeyProcess.h"

// The arrow-key handlers. Plain arrows move the caret of a text editor, the day of a calendar or the
// choice of a list; arrows with Shift extend a text editor's selection.

class CArrowLeft : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CArrowRight : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CArrowUp : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CArrowDown : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CShiftArrowLeft : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CShiftArrowRight : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CShiftArrowUp : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CShiftArrowDown : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};
