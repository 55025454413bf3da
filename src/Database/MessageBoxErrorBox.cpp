// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/ErrorBox.h"

#include "platform/MessageBox.h"

// Shows the error text in an ownerless, untitled message box.
void ShowDatabaseError(const std::u16string& text) { platform::MessageBox(nullptr, text, u"", platform::MB_OK); }
