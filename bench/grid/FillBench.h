// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Filling, refilling and sorting 100,000 rows, each against a reference measured side by side; each
// prints its figures and clears ok when its target is missed.
void CompareFillAndSort(bool& ok);
void CompareRefill(bool& ok);
void CompareSortOrders(bool& ok);
