// SPDX-License-Identifier: GPL-3.0-or-later
// The queen bee card views on a large journal: refilling the points view beside one pass over the
// families and their queen bees through the same store queries.
#include "../journal/JournalGenerator.h"
#include "JournalSession.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "platform/Application.h"
#include "platform/DialogScript.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/queens/FamilyNameCardsView.h"
#include "views/queens/PointCardsView.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 21;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// The medians of two pieces of work run in turn, so that the load of a busy machine falls on both.
std::pair<double, double> SideBySide(const std::function<void()>& measured,
                                     const std::function<void()>& reference) {
    std::vector<double> a, b;
    for (int i = 0; i < kRuns; ++i) {
        a.push_back(Milliseconds(measured));
        b.push_back(Milliseconds(reference));
    }
    return {Median(a), Median(b)};
}

double Print(const char* what, std::pair<double, double> times) {
    const double ratio = times.first / times.second;
    std::printf("%-62s %8.2f ms vs %8.2f ms  ratio %5.2f", what, times.first, times.second, ratio);
    return ratio;
}

bool Report(const char* what, std::pair<double, double> times, double limit) {
    const double ratio = Print(what, times);
    std::printf(" (at most %.1f) %s\n", limit, ratio <= limit ? "ok" : "MISSED");
    return ratio <= limit;
}

// One pass over the families and their queen bees through the store queries, counting the living.
int CountLivingQueenBees() {
    int living = 0;
    for (const auto& [id_family, family] : GetPointFamilyModel()->GetFamilies())
        for (const auto& [id_queen_bee, queenBee] : GetQueenBeeModel()->GetQueenBeesOfFamily(id_family))
            living += queenBee.is_dead ? 0 : 1;
    return living;
}

void ShowQueenBeeTab(JournalSession& session) {
    CJournalTabCtrl& tabs = session.TreeView().Tabs();
    const platform::Rect tab = tabs.GetItemRect(CJournalTabCtrl::kQueenBeesTab);
    platform::test::Click(tabs, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    platform::test::Pump();
}

} // namespace

// queen_views_bench [FOLDER]: the generated journal is kept in FOLDER (default: a folder in the temporary
// directory) for the next run.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path root =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "velmor-queen-views-bench";
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    platform::Application toolkit(argc, argv);
    platform::DialogScript neverBlock;
    platform::RegistryLocation settings(root / "config");

    // 100 points of 50 families with 4 queen bees each: 5,000 families, 20,000 queen bees.
    JournalShape shape;
    shape.inspectionsPerFamily = 1;
    const fs::path folder = root / "large";
    if (!fs::exists(folder / "Journal.db")) {
        fs::create_directories(folder);
        std::printf("generating the journal ...\n");
        std::fflush(stdout);
        GenerateJournal((folder / "Journal.db").string(), shape);
    }

    JournalSession session(folder);
    session.OpenJournal();
    ShowQueenBeeTab(session);
    auto& points = dynamic_cast<CPointCardsView&>(*session.TreeView().CurrentView());
    std::printf("%zu points, %zu families, %zu queen bees, %d living; %zu cards\n",
                GetPointFamilyModel()->GetPoints().size(), GetPointFamilyModel()->GetFamilies().size(),
                GetQueenBeeModel()->GetQueenBees().size(), CountLivingQueenBees(),
                points.Cards().Cards().size());
    volatile int sink = 0;
    bool ok = Report("points view refill vs one pass over families and queen bees",
                     SideBySide([&] { points.Refill(); }, [&] { sink = CountLivingQueenBees(); }), 2.0);

    session.SelectPoint(1);
    auto& families = dynamic_cast<CFamilyNameCardsView&>(*session.TreeView().CurrentView());
    std::printf("families view: %zu cards\n", families.Cards().Cards().size());
    const std::string familiesMeasure = "families view refill (" +
                                        std::to_string(families.Cards().Cards().size()) +
                                        " cards) vs the same pass";
    Print(familiesMeasure.c_str(),
          SideBySide([&] { families.Refill(); }, [&] { sink = CountLivingQueenBees(); }));
    std::printf(" (no target)\n");
    return ok ? 0 : 1;
}
