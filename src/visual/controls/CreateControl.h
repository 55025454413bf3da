// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/Control.h"
#include "visual/controls/ControlDescription.h"

// Builds the control a description asks for as a child of the parent with the identifier, or returns
// nullptr when the type names no kind. The caller owns the control (release it with Release).
IControl* CreateControl(const ControlDescription& description, platform::Window* parent, int id);
