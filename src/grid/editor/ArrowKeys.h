// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/KeyProcess.h"

// The arrow-key handlers. Plain arrows move the caret of a text editor, the day of a calendar or the
// choice of a list; arrows with Shift extend a text editor's selection.

class CArrawLeft : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CArrawRight : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CArrawUp : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CArrawDown : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CShiftArrawLeft : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CShiftArrawRight : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CShiftArrawUp : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};

class CShiftArrawDown : public CKeyProcess {
public:
    using CKeyProcess::CKeyProcess;
    bool Accepts(int key, int modifiers, char16_t character) override;
    bool Process() override;
};
