// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Destroys the process-wide singletons in their fixed order, the database manager last.
void DestroySingletons();
