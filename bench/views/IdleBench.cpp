// SPDX-License-Identifier: GPL-3.0-or-later
// Velmor at rest: the process's CPU time while a window stands open and nobody touches it, for each
// window on the large journal.
#include "../journal/BenchClock.h"
#include "../journal/JournalGenerator.h"
#include "JournalSession.h"
#include "core/Date.h"
#include "platform/Application.h"
#include "platform/DialogScript.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/PaintObserver.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/journal/Navigation.h"
#include "views/tables/ViewInspect.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Walks one journal session through its windows in a fixed order and judges each while nothing is
// sent to it. A step brings its window up, MeasureRest runs the event loop for a settling and then
// a measured stretch, and Report prints the result and returns the verdict. Steps build on the
// selection, tab or form the step before left, so moving one changes what the later ones measure.
// A miss does not end the run; it only turns the exit code to 1.
constexpr int kSettleMs = 500;
constexpr int kMeasureMs = 2000;
// Near zero: what a window at rest may take, in percent of one core.
constexpr double kLimitPercent = 1.0;

struct Rest {
    double cpuPercent;
    int paints;
};

// Lets the window settle, then runs the event loop for the measured stretch.
Rest MeasureRest() {
    platform::test::RunEventLoopFor(kSettleMs);
    int paints = 0;
    // Installed after the settling, so the paints of the window coming up are not counted, only
    // those that happen at rest.
    const platform::PaintObserver observer([&paints](platform::Window&) { ++paints; });
    const Timer timer(Timer::Process);
    platform::test::RunEventLoopFor(kMeasureMs);
    // CPU time is that of the whole process: 0.02 s over a measured 2 s is 1 percent, which still
    // passes the limit.
    return {100 * timer.CpuSeconds() / timer.WallSeconds(), paints};
}

bool Report(const std::string& what, const Rest& rest) {
    const bool ok = rest.cpuPercent <= kLimitPercent;
    std::printf("%-46s %6.2f %% of a core, %5d paints  %s\n", what.c_str(), rest.cpuPercent, rest.paints,
                ok ? "ok" : "MISSED");
    // Flushed line by line, so that progress shows during a long run even when the output goes to
    // a file or a pipe.
    std::fflush(stdout);
    return ok;
}

void ClickTab(CJournalTreeView& view, int tab) {
    const platform::Rect item = view.Tabs().GetItemRect(tab);
    platform::test::Click(view.Tabs(), {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    platform::test::Pump();
}

void Navigate(JournalSession& session, int action, int id) {
    session.Journal().SendMsg(UM_NAVIGATE, action, id);
    platform::test::Pump();
}

void Command(JournalSession& session, int command) {
    session.Journal().SendMsg(platform::WM_COMMAND, platform::MakeParam(command, platform::BN_CLICKED), 0);
    platform::test::Pump();
}

} // namespace

// idle_bench [FOLDER]: the large journal is generated into FOLDER (default: a folder in the temporary
// directory) and kept there for the next run.
int main(int argc, char** argv) {
    // The environment has to be set before the toolkit starts. The last argument 0 keeps a
    // platform the caller chose; the runtime directory below is replaced in any case.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "velmor-idle-bench";
    fs::create_directories(root / "runtime");
    // A runtime directory is expected to be open to its owner alone.
    fs::permissions(root / "runtime", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    platform::Application toolkit(argc, argv);
    platform::DialogScript script;
    platform::RegistryLocation settings(root / "config");

    const fs::path folder = root / "large";
    // Only the file's presence counts: delete it to have the journal generated anew.
    if (!fs::exists(folder / "Journal.db")) {
        fs::create_directories(folder);
        std::printf("generating the large journal ...\n");
        std::fflush(stdout);
        GenerateJournal((folder / "Journal.db").string(), JournalShape{});
    }

    JournalSession session(folder);
    // Measured before OpenJournal, the one moment when the launcher stands without the journal
    // window.
    bool ok = Report("the launcher alone", MeasureRest());
    session.OpenJournal();
    CJournalTreeView& view = session.TreeView();
    // The window is shown outside the measurement. With &= the report is always evaluated, so an
    // earlier miss skips no window.
    const auto rest = [&](const std::string& what, const std::function<void()>& show) {
        show();
        ok &= Report(what, MeasureRest());
    };
    rest("journal window: points table", [] {});
    rest("journal window: families table", [&] { session.SelectPoint(1); });
    rest("journal window: inspections table", [&] {
        session.SelectFamily(1, 1);
        auto& inspections = dynamic_cast<CViewInspect&>(*view.CurrentView());
        // The period is widened before it is applied, so the table at rest holds the family's
        // inspections whatever their dates.
        inspections.StartPicker().SetTime(ParseDate(u"01.01.1970"));
        inspections.EndPicker().SetTime(ParseDate(u"31.12.2200"));
        platform::test::Click(inspections.ApplyPeriodButton(), {10, 10});
        platform::test::Pump();
    });
    // Each action is sent with id 1, and each form is reached straight from the one before it.
    const struct {
        const char* name;
        int action;
    } forms[] = {{"form add point", NAV_ADD_POINT},
                 {"form change point", NAV_CHANGE_POINT},
                 {"form add family", NAV_ADD_FAMILY},
                 {"form change family", NAV_CHANGE_FAMILY},
                 {"form add inspection", NAV_ADD_INSPECT},
                 {"form change inspection", NAV_CHANGE_INSPECT},
                 {"form add queen bee", NAV_ADD_QUEEN_BEE},
                 {"form change queen bee", NAV_CHANGE_QUEEN_BEE},
                 {"form repeat inspection", NAV_REPEAT_INSPECT},
                 {"yard round", NAV_YARD_ROUND}};
    for (const auto& form : forms)
        rest(std::string("journal window: ") + form.name, [&] { Navigate(session, form.action, 1); });
    rest("journal window: queen bee cards of a family", [&] {
        // Leaves the last form, the yard round, before the tab is clicked.
        Navigate(session, NAV_NONE, 0);
        ClickTab(view, 1);
    });
    rest("journal window: queen bee cards of a point", [&] { session.SelectPoint(1); });
    rest("journal window: queen bee cards of the points", [&] {
        // The key goes to the tree, which therefore needs the focus first. The chart step after
        // this one starts from the state it leaves.
        view.Tree().SetFocus();
        platform::test::Key(platform::VK_ESCAPE);
        platform::test::Pump();
    });
    rest("journal window: chart of the points", [&] { ClickTab(view, 2); });
    rest("journal window: chart of a point", [&] { session.SelectPoint(1); });
    rest("journal window: chart of a family", [&] { session.SelectFamily(1, 1); });
    for (const auto& [name, command] :
         {std::pair{"housing manager", CJournalWin::kHousingManagerCommand},
          std::pair{"queen bee manager", CJournalWin::kQueenBeeManagerCommand}}) {
        // Queued before the command that opens the dialog, because the measurement runs inside
        // this callback while the dialog stands; IDCANCEL then closes it. The name is copied into
        // the callback, which runs later, from within Command.
        script.QueueDialog([&ok, name = std::string(name)](platform::Window&) {
            ok &= Report(name, MeasureRest());
            return platform::IDCANCEL;
        });
        Command(session, command);
    }
    // Unlike the two managers, this window is measured after the command has returned, so no
    // dialog callback is queued for it.
    rest("settings window", [&] { Command(session, CJournalWin::kSettingsCommand); });
    return ok ? 0 : 1;
}
