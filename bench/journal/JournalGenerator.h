#pragma once

#include <string>

// The size of a generated journal. Per-family figures stay the same at every scale, so a small and
// a large journal differ in how many families there are, not in what one family holds.
struct JournalShape {
    int points = 100;
    int familiesPerPoint = 50;
    int inspectionsPerFamily = 100;
    int housingsPerFamily = 2;         // each inspection has one row per housing of its family
    int queenBeesPerFamily = 4;        // lineages: each queen's mother is an earlier queen
    int valuedInspectionsPercent = 29; // inspections with two user-field values

    static JournalShape Scaled(int points);
};

// Writes a journal of that shape to path (which must not exist): the eleven tables with their exact
// definition texts, realistic rows, and the lookup indexes the program adds at its first start.
void GenerateJournal(const std::string& path, const JournalShape& shape);
