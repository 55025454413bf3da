// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The CPU time of one queen bee search as the user types (FindQueenBeeByPrefix of each prefix of a few
// generated names, letter by letter), on the loaded stores, median of many rounds. The first round, which
// builds the search's index, is left out.
double PrefixSearchSeconds();
