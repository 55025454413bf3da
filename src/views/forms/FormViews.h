// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/right/RightHandViews.h"

// Puts the eight add and change forms into their slots of the right-hand view list.
void PlugFormViews(RightHandViewCatalogue& catalogue);
