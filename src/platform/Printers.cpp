// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Printers.h"

#include "platform/private/QtText.h"

#include <QPrinterInfo>

namespace platform {

// Asks the toolkit for printer names on each call and converts them to the program's strings;
// nothing is kept here between calls.
std::vector<std::u16string> PrinterNames() {
    std::vector<std::u16string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(FromQString(name));
    return names;
}

std::u16string DefaultPrinterName() {
    return FromQString(QPrinterInfo::defaultPrinterName());
}

} // namespace platform
