// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Characters.h"

#include <QChar>

namespace platform {

bool IsLetter(char16_t c) {
    return QChar(c).isLetter();
}

} // namespace platform
