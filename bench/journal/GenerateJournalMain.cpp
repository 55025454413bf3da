#include "JournalGenerator.h"

#include <cstdio>
#include <cstdlib>

// journal_generate <path> [points]: writes a journal of 50 families a point (100 points by default:
// 5,000 families, 500,000 inspections, 1,000,000 per-hive rows, 20,000 queen bees, 10,000 hives,
// about 300,000 user-field values).
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: journal_generate <path> [points]\n");
        return 2;
    }
    GenerateJournal(argv[1], JournalShape::Scaled(argc > 2 ? std::atoi(argv[2]) : 100));
    return 0;
}
