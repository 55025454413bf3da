// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PagedDocument.h"
#include "print/PrintTable.h"

#include <string>
#include <utility>
#include <vector>

using PrintField = std::pair<std::u16string, std::u16string>; // label, value

// A section's heading; it starts a new page rather than stand alone at a page's foot.
CPagedDocument::Block HeadingBlock(std::u16string text);
// Labels in bold with their values beside them, one pair a line; long values wrap.
CPagedDocument::Block FieldsBlock(std::vector<PrintField> fields);
// A line of text, wrapped.
CPagedDocument::Block TextBlock(std::u16string text);
// A table as wide as the page allows: its heading on every page it runs over, rows never split.
CPagedDocument::Block TableBlock(PrintTable table);
