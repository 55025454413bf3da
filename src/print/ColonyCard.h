// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PagedDocument.h"

#include <memory>

// The colony card of a family: its point, type and note, its hives with their types, its queen bee
// with her mother and grandmother, and its last inspections with the figures of each hive.
std::unique_ptr<CPagedDocument> MakeColonyCard(int id_family);
