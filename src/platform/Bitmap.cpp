// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bitmap.h"

#include "platform/private/BitmapImpl.h"
#include "platform/private/Resources.h"

#include <QColor>
#include <QString>

namespace platform {

// Keeps a QImage behind Bitmap's Impl, so users of the class need no Qt headers. Each constructor
// allocates an Impl, and as the declared copy operations rule out implicit moves, m_impl is never
// null; an empty bitmap is a null image inside it.
Bitmap::Bitmap() : m_impl(std::make_unique<Impl>()) {}

Bitmap::Bitmap(int width, int height, Color fill) : Bitmap() {
    m_impl->image = QImage(width, height, QImage::Format_RGB32);
    m_impl->image.fill(QColor(fill.r, fill.g, fill.b));
}

// Copies the Impl, whose QImage shares its pixels until one side writes.
Bitmap::Bitmap(const Bitmap& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    *m_impl = *other.m_impl;
    return *this;
}

Bitmap::~Bitmap() = default;

Bitmap Bitmap::Transparent(int width, int height) {
    Bitmap bitmap;
    bitmap.m_impl->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be cleared before anything is drawn on it.
    bitmap.m_impl->image.fill(Qt::transparent);
    return bitmap;
}

Bitmap Bitmap::Load(int resourceId) {
    Bitmap bitmap;
    bitmap.m_impl->image = ResourceImage(ResourceKind::Bitmap, resourceId);
    return bitmap;
}

Bitmap Bitmap::LoadIcon(int resourceId) {
    Bitmap bitmap;
    bitmap.m_impl->image = ResourceImage(ResourceKind::Icon, resourceId);
    return bitmap;
}

bool Bitmap::IsNull() const {
    return m_impl->image.isNull();
}

int Bitmap::Width() const {
    return m_impl->image.width();
}

int Bitmap::Height() const {
    return m_impl->image.height();
}

std::uint32_t Bitmap::GetPixel(int x, int y) const {
    // Outside the image the result is 0, which a fully transparent pixel also gives.
    return m_impl->image.valid(x, y) ? m_impl->image.pixel(x, y) : 0;
}

void Bitmap::SetPixel(int x, int y, std::uint32_t pixel) {
    if (m_impl->image.valid(x, y))
        m_impl->image.setPixel(x, y, pixel);
}

std::uint32_t* Bitmap::Bits() {
    // bits() first detaches shared pixels, so writes do not reach copies. Fetch the pointer again
    // after copying or assigning the bitmap.
    return reinterpret_cast<std::uint32_t*>(m_impl->image.bits());
}

const std::uint32_t* Bitmap::Bits() const {
    return reinterpret_cast<const std::uint32_t*>(m_impl->image.constBits());
}

bool Bitmap::SavePng(const std::string& path) const {
    // The format is given explicitly, so the path's extension does not matter; false means that
    // saving failed.
    return m_impl->image.save(QString::fromStdString(path), "PNG");
}

} // namespace platform
