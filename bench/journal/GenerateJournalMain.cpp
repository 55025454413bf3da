// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// journal_generate <path> [points [interleaved|random [utf16|utf8]]]: writes a journal of 50 families a
// point (100 points by default: 5,000 families, 500,000 inspections, 1,000,000 per-hive rows, 20,000
// queen bees, 10,000 hives, about 300,000 user-field values), inspections interleaved by visit day unless
// "random", in UTF-16 unless "utf8".
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: journal_generate <path> [points [interleaved|random [utf16|utf8]]]\n");
        return 2;
    }
    const bool random = argc > 3 && std::string(argv[3]) == "random";
    JournalShape shape = JournalShape::Scaled(
        argc > 2 ? std::atoi(argv[2]) : 100, random ? InspectionOrder::Random : InspectionOrder::Interleaved);
    shape.utf16 = !(argc > 4 && std::string(argv[4]) == "utf8");
    GenerateJournal(argv[1], shape);
    return 0;
}
