// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PagedDocument.h"

#include <memory>
#include <string>

class CTableDrawer;

// The table as shown: its columns and its rows in their order, paged with the heading on every page.
std::unique_ptr<CPagedDocument> MakeTableDocument(std::u16string title, const CTableDrawer& drawer);
