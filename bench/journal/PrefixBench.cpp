// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrefixBench.h"

#include "BenchClock.h"
#include "journal/stores/QueenBeeModel.h"

#include <string>
#include <vector>

// Divides the CPU time of a whole round by the number of searches in it, which gives a cost per
// search too small to time singly. The loop runs one round more than kRounds, so 21 figures remain
// for the median.
double PrefixSearchSeconds() {
    constexpr int kRounds = 21;
    constexpr int kRepeats = 200; // a round long enough for the CPU clock
    const std::vector<std::u16string> typed = {u"Queen 1234", u"Queen 777 Krainka", u"Queen 19999", u"Qx",
                                               u"Quest"};
    std::vector<double> perSearch;
    int found = 0;
    for (int round = 0; round <= kRounds; ++round) {
        int searches = 0;
        const Timer timer(Timer::Process);
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            for (const std::u16string& name : typed) {
                // The five texts have 10, 17, 11, 2 and 5 letters, so a repeat makes 45 searches
                // and a round 9000.
                for (std::size_t length = 1; length <= name.size(); ++length, ++searches)
                    found += GetQueenBeeModel()->FindQueenBeeByPrefix(name.substr(0, length)) != 0;
            }
        }
        if (round > 0) // the first builds the index
            perSearch.push_back(timer.CpuSeconds() / searches);
    }
    // Without a single hit the result is 0 instead of a time.
    return found > 0 ? Median(perSearch) : 0;
}
