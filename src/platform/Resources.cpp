// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/private/Resources.h"

#include <QString>
#include <map>
#include <utility>

// The artwork is compiled into this library; the linker keeps it only when something refers to it.
static void RegisterArtwork() {
    Q_INIT_RESOURCE(velmor);
}

namespace platform {

QImage ResourceImage(ResourceKind kind, int id) {
    static const bool registered = (RegisterArtwork(), true);
    (void)registered;
    static std::map<std::pair<ResourceKind, int>, QImage> cache;
    const auto key = std::make_pair(kind, id);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    const QString folder = kind == ResourceKind::Icon ? QStringLiteral("icon") : QStringLiteral("bitmap");
    QImage image(QStringLiteral(":/velmor/%1/%2.png").arg(folder).arg(id));
    if (!image.isNull())
        image =
            image.convertToFormat(kind == ResourceKind::Icon ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    cache.emplace(key, image);
    return image;
}

} // namespace platform
