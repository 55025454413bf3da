// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/WndImpl.h"

// Deletes the whole object, so a window released this way must come from new.
void CWndImpl::Release() {
    delete this;
}
