// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/DrawControl.h"
#include "grid/editor/EditDraw.h"

#include <string>

// Every character 8 pixels wide and 16 high, so layouts can be worked out by hand.
constexpr int kCharWidth = 8;
constexpr int kCharHeight = 16;
CharMeasure FixedMeasure();

// Keys as the form hands them to a control: each character typed with its key, then named keys.
bool Type(CDrawControl& control, const std::u16string& text);
bool Press(CDrawControl& control, int key, int modifiers = 0);
void PlaceCaretAt(CEditDraw& editor, int index);
