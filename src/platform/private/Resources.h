// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// Platform-internal: the program's artwork, embedded with the toolkit's resource system.
namespace platform {

enum class ResourceKind { Bitmap, Icon };

// The picture with that id (cached); a null image when there is none.
QImage ResourceImage(ResourceKind kind, int id);

} // namespace platform
