// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Font.h"

#include <QFont>
#include <QFontMetrics>

namespace platform {

// Pairs a QFont with metrics built from that same font, so both must change together.
struct Font::Impl {
    QFont font;
    QFontMetrics metrics;
    explicit Impl(const QFont& f) : font(f), metrics(f) {}
};

} // namespace platform
