// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// In what order the inspections are written, which decides how a family's rows spread over the file.
enum class InspectionOrder {
    // Visit by visit, dates ascending: on each visit day every family is inspected, one after the
    // other, as a beekeeper records them.
    Interleaved,
    // Each inspection goes to a family picked at random, on a date picked at random.
    Random,
};

// The size of a generated journal. Per-family figures stay the same at every scale, so a small and
// a large journal differ in how many families there are, not in what one family holds.
struct JournalShape {
    int points = 100;
    int familiesPerPoint = 50;
    int inspectionsPerFamily = 100;    // on average in the random order
    int housingsPerFamily = 2;         // each inspection has one row per housing of its family
    int queenBeesPerFamily = 4;        // lineages: each queen's mother is an earlier queen
    int valuedInspectionsPercent = 29; // inspections with two user-field values
    int ownNotesPercent = 85;          // inspections with a note of their own; the rest a common one or none
    InspectionOrder order = InspectionOrder::Interleaved;
    // UTF-16 as in the files Velmor creates itself (it opens them with sqlite3_open16); UTF-8 as in files
    // other programs write, which every value read as UTF-16 has to be translated from.
    bool utf16 = true;

    static JournalShape Scaled(int points, InspectionOrder order = InspectionOrder::Interleaved);
    int Families() const { return points * familiesPerPoint; }
};

// Writes a journal of that shape to path (which must not exist): the eleven tables with their exact
// definition texts, realistic rows, and the lookup indexes the program adds at its first start.
void GenerateJournal(const std::string& path, const JournalShape& shape);
