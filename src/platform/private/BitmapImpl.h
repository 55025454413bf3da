// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

#include <QImage>

namespace platform {

struct Bitmap::Impl {
    QImage image;
};

} // namespace platform
