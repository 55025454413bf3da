// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace platform {

// Names of the printers the printing system offers, in its order; empty when none runs.
std::vector<std::u16string> PrinterNames();
// The default printer's name; empty when there is none.
std::u16string DefaultPrinterName();

} // namespace platform
