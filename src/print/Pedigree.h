// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PagedDocument.h"

#include <memory>

// The pedigree of a queen bee: she and her ancestors up the mothers' line as far as the journal
// knows them, each a box a step further in, then her daughters.
std::unique_ptr<CPagedDocument> MakePedigree(int id_queen_bee);
