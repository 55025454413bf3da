// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportResult.h"

#include <filesystem>

class CTableDrawer;

// Writes the table as the user sees it: its columns in their order under their captions, its rows in
// their order, each cell's text; dates (date columns) as ISO 8601.
ExportResult ExportTableCsv(const CTableDrawer& table, const std::filesystem::path& file);
