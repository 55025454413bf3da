// SPDX-License-Identifier: GPL-3.0-or-later
#include "../journal/BenchClock.h"
#include "../journal/JournalGenerator.h"
#include "JournalSession.h"
#include "backup/BackupPolicy.h"
#include "core/Date.h"
#include "core/SettingsKeys.h"
#include "grid/table/TableDrawer.h"
#include "journal/stores/PointFamilyModel.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/DialogScript.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "platform/controls/Tree.h"
#include "views/charts/FamilyChartView.h"
#include "views/charts/PointChartView.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/journal/Navigation.h"
#include "views/journal/TreeItemData.h"
#include "views/tables/ViewInspect.h"
#include "views/tables/ViewTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compares the costs of the journal window with references taken on the same machine, so that the
// limits are ratios and not absolute times. Journals of several shapes are generated once and
// reused; sessions run on them, and Report checks each measure against its reference. Only one
// JournalSession may live at a time, because it changes the working directory and the
// application's singletons, hence the many small scopes and helper functions. Openings are timed
// in child processes that run this same program in an "open-..." mode and report through a pipe. A
// missed limit makes the exit code 1 but does not stop the other measures.
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The median of five runs.
double MedianOfFive(const std::function<void()>& work) {
    // The work runs five times on the same objects, so it must leave them ready for another run.
    // One outlier does not move the result: 9, 10, 10, 11 and 40 ms give 10.
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i)
        runs.push_back(Milliseconds(work));
    return Median(std::move(runs));
}

// Runs this program on one journal's opening ("open-large", ...) and reads the CPU time it reports.
double OpenInFreshProcess(const char* self, const fs::path& root, const std::string& mode) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        // Once the pipe stands in for standard output both original descriptors are closed, so the
        // pipe ends for the parent when the child's output does.
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(self, self, root.c_str(), mode.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl failed. _exit keeps the child from flushing output buffers
        // copied from the parent, and 127 makes the parent's status check throw.
        _exit(127);
    }
    // The parent must give up its own writing end, or the read loop below would never see the end
    // of the pipe.
    close(output[1]);
    std::string report;
    char buffer[256];
    // The pipe is drained before waitpid: a child blocked on a full pipe would never exit, and
    // both would wait for each other.
    for (ssize_t read = 0; (read = ::read(output[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(read));
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::size_t at = report.find("open: ");
    // Also catches a failed fork: the read loop then ended at once with an empty report.
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos)
        throw std::runtime_error("the opening of " + mode + " failed: " + report);
    // Skips the six characters of "open: "; stod stops at the first character that is no part of
    // the number, so "open: 812.345 ms CPU" gives 812.345.
    return std::stod(report.substr(at + 6));
}

// Medians of two measures taken in turn, each in a setting of its own, so that a busy stretch of the
// machine falls on both.
std::pair<double, double> AlternatingMedians(const std::function<double()>& first,
                                             const std::function<double()>& second, int runs = 5) {
    std::vector<double> firsts, seconds;
    for (int i = 0; i < runs; ++i) {
        // The order is first, second, first, second and so on. A measure that needs a clean state
        // has to set it up itself on each call.
        firsts.push_back(first());
        seconds.push_back(second());
    }
    return {Median(std::move(firsts)), Median(std::move(seconds))};
}

bool Report(const char* what, double measured, double reference, double limit) {
    // The ratio decides, and the limit itself still passes: 150 ms against 100 ms is 1.50 and
    // meets a limit of 1.5.
    const double ratio = measured / reference;
    std::printf("%-58s %9.2f ms vs %9.2f ms  ratio %5.2f (at most %.1f) %s\n", what, measured, reference,
                ratio, limit, ratio <= limit ? "ok" : "MISSED");
    return ratio <= limit;
}

fs::path Generated(const fs::path& root, const std::string& name, const JournalShape& shape,
                   const std::string& extraSql = {}) {
    const fs::path folder = root / name;
    // An existing journal is taken as it is, so a changed shape or changed extra SQL takes effect
    // only after its folder is deleted.
    if (!fs::exists(folder / "Journal.db")) {
        fs::create_directories(folder);
        std::printf("generating %s ...\n", name.c_str());
        std::fflush(stdout);
        GenerateJournal((folder / "Journal.db").string(), shape);
        // Runs only right after the generation, so a journal kept for the next run does not get
        // the same rows inserted twice.
        if (!extraSql.empty())
            RunSql(folder / "Journal.db", extraSql);
    }
    return folder;
}

fs::path FreshCopy(const fs::path& from, const fs::path& to) {
    // Clears whatever an earlier run left in the target, so each copy starts from the journal file
    // alone. The source is only read, which lets a destructive measure repeat on equal data.
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy_file(from / "Journal.db", to / "Journal.db");
    return to;
}

// What a table shows, taken from its grid: the grid's own fill and sort of it is the reference.
struct Snapshot {
    struct Column {
        std::u16string caption;
        int id, type;
    };
    std::vector<Column> columns;
    // Each row is its id and its texts, in the order of the columns above.
    std::vector<std::pair<int, std::vector<std::u16string>>> rows;
    // One kind serves for all rows: Take keeps that of the last row, and FillGrid gives it to
    // every row it creates.
    int rowKind = 0;
};

// Copies captions and cell texts out of the grid, so the snapshot stays usable after the session
// and its window are gone. FamiliesRefill relies on that when it hands the rows back to main.
Snapshot Take(const CTableDrawer& drawer) {
    Snapshot snapshot;
    for (const auto& header : drawer.Headers())
        snapshot.columns.push_back({header->text, header->id, header->type});
    for (const auto& row : drawer.Rows()) {
        snapshot.rowKind = row->kind;
        std::vector<std::u16string> texts;
        for (const auto& column : snapshot.columns)
            texts.push_back(drawer.CellText(*row, column.id));
        snapshot.rows.emplace_back(row->id, std::move(texts));
    }
    return snapshot;
}

void FillGrid(CTableDrawer& drawer, const Snapshot& snapshot, int sortColumn) {
    // Emptying the grid first makes the repeated fills of one drawer equal. Columns come before
    // rows because each cell is added through the header of its column.
    drawer.Clear();
    std::vector<CTableHeader*> headers;
    for (const auto& column : snapshot.columns)
        headers.push_back(&drawer.AddColumn(column.caption, column.id, column.type));
    drawer.LayoutColumns();
    for (const auto& [id, texts] : snapshot.rows) {
        auto row = drawer.CreateRow(id, snapshot.rowKind);
        // Texts and headers are matched by position, which holds because Take read the cells in
        // the column order.
        for (std::size_t i = 0; i < texts.size(); ++i)
            row->AddCell(*headers[i], texts[i]);
        drawer.AppendRow(std::move(row));
    }
    // Sorting and fitting the columns belong to the timed reference, so a view's refill is
    // compared with a finished table and not with bare insertion.
    drawer.SortRows(sortColumn);
    drawer.FitColumnsToContent();
}

// Fills a drawer of its own, without a session or a journal, so the reference holds the grid's
// work alone. The texts were collected beforehand and cost nothing here.
double GridReference(const Snapshot& snapshot, int sortColumn) {
    CTableDrawer drawer;
    return MedianOfFive([&] { FillGrid(drawer, snapshot, sortColumn); });
}

// Turns these family columns on in the settings, so that the table is measured with them showing.
// It must run after main has set the settings location and before the first session.
void CheckEveryFamilyColumn() {
    for (const char16_t* name :
         {u"check_type", u"check_note", u"check_frame", u"check_bees", u"check_honey", u"check_brood",
          u"check_wox", u"check_housing", u"check_exist_bee_queen", u"check_birthday_bee_queen"})
        platform::WriteRegistryValue(u"checked", kFamilyViewSettingsKey, name);
}

// The families table of the one point of the journal: its refill time, and the rows it showed.
double FamiliesRefill(const fs::path& folder, Snapshot& shown) {
    JournalSession session(folder);
    session.OpenJournal();
    session.SelectPoint(1);
    auto& table = dynamic_cast<CViewTable&>(*session.TreeView().CurrentView());
    const double refill = MedianOfFive([&] { table.Refill(); });
    // Taken after the timing, so copying the cells is no part of the refill.
    shown = Take(table.GridWindow().Grid().Drawer());
    return refill;
}

// The yard round of the one point opened (from the tree's menu, as the journal window navigates) beside
// that point's families table filled, in turn.
bool ReportYardRound(const fs::path& folder) {
    JournalSession session(folder);
    session.OpenJournal();
    session.SelectPoint(1);
    auto& table = dynamic_cast<CViewTable&>(*session.TreeView().CurrentView());
    // The table is refilled in the same session that opens the round, so both measures work on the
    // same data.
    const auto fillTable = [&] { return Milliseconds([&] { table.Refill(); }); };
    const auto openRound = [&] {
        const double opened =
            Milliseconds([&] { session.Journal().SendMsg(UM_NAVIGATE, NAV_YARD_ROUND, 1); });
        // Leaves the round again outside the timed stretch, so the next opening and the next table
        // fill start without it.
        session.Journal().SendMsg(UM_NAVIGATE, NAV_NONE, 0);
        return opened;
    };
    const auto [round, fill] = AlternatingMedians(openRound, fillTable);
    return Report("yard round of 5,000 families opened vs the families table filled", round, fill, 2.0);
}

double DeletePoint(const fs::path& folder, bool windowOpen) {
    // The session starts in both cases, so the two measures differ only in the journal window
    // standing with the point selected.
    JournalSession session(folder);
    if (windowOpen) {
        session.OpenJournal();
        session.SelectPoint(1);
    }
    // Starts after the window is up, so opening it is not counted.
    const Timer timer(Timer::Process);
    GetPointFamilyModel()->DeletePoint(1);
    // Events the deletion left waiting are handled within the measured time; without this the
    // window's reaction could drop out of the comparison.
    platform::test::Pump();
    std::printf("  DeletePoint, window %s: %.0f ms CPU, %.0f ms wall\n", windowOpen ? "open" : "closed",
                timer.CpuSeconds() * 1000, timer.WallSeconds() * 1000);
    return timer.CpuSeconds() * 1000;
}

// Shows a tab of the journal window as the user does.
void ShowTab(JournalSession& session, int tab) {
    platform::Window& tabs = session.TreeView().Tabs();
    const platform::Rect item = session.TreeView().Tabs().GetItemRect(tab);
    // Clicks the middle of the tab: a tab from 100 to 180 across is hit at 140.
    platform::test::Click(tabs, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    platform::test::Pump();
}

// Whatever the journal holds, from 1970 to 2200.
void PickEveryDay(platform::Window& view, platform::DatePicker& start, platform::DatePicker& end) {
    start.SetTime(ParseDate(u"01.01.1970"));
    end.SetTime(ParseDate(u"31.12.2200"));
    // The dates are set first and then applied with the button's command. The message goes to the
    // view itself, which lets one helper serve the inspections table and the point chart.
    view.SendMsg(platform::WM_COMMAND, platform::MakeParam(CPeriodRow::kApplyButton, platform::CN_CLICKED));
}

// A chart read from the journal and drawn into a picture of the view's chart area, as its paint draws it.
double ChartDraw(CViewChart& chart) {
    const platform::Rect area = chart.ChartArea();
    // The picture is made once with the size of the chart area, so the view must already be shown
    // and laid out; allocating it is not timed.
    platform::Bitmap picture(area.Width(), area.Height());
    std::vector<ChartHit> hits;
    return MedianOfFive([&] {
        // Reading the data is inside the timed work, as it is for the table refill the chart is
        // compared with.
        chart.Refill();
        // Emptied for each run, so hits do not pile up over the five drawings.
        hits.clear();
        platform::Canvas canvas(picture);
        chart.PaintChart(canvas, area, 0, &hits);
    });
}

// A family's chart over its 1,000 inspections beside the inspections table of the same rows, and a
// point's chart of 5,000 families beside the families table of that point.
bool ChartsBesideTables(const fs::path& inspectionsFolder, const fs::path& familiesFolder) {
    bool ok = true;
    {
        JournalSession session(inspectionsFolder);
        session.OpenJournal();
        session.SelectFamily(1, 1);
        // The table is timed before the tab changes, because CurrentView returns another view
        // afterwards. The cast to a reference throws if a different view is showing.
        auto& table = dynamic_cast<CViewInspect&>(*session.TreeView().CurrentView());
        PickEveryDay(table, table.StartPicker(), table.EndPicker());
        const double refill = MedianOfFive([&] { table.Refill(); });
        ShowTab(session, CJournalTabCtrl::kChartsTab);
        auto& chart = dynamic_cast<CFamilyChartView&>(*session.TreeView().CurrentView());
        const double draw = ChartDraw(chart);
        // The count is printed so that a reader can see the chart really held the rows the ratio
        // speaks of.
        std::printf("family chart: %zu inspections\n", chart.Chart().dates.size());
        ok &= Report("family chart of 1,000 inspections vs its inspections refill", draw, refill, 2.0);
    }
    {
        // A new session on the other journal; the scope above has ended, so the first one is
        // already shut down.
        JournalSession session(familiesFolder);
        session.OpenJournal();
        session.SelectPoint(1);
        auto& table = dynamic_cast<CViewTable&>(*session.TreeView().CurrentView());
        const double refill = MedianOfFive([&] { table.Refill(); });
        ShowTab(session, CJournalTabCtrl::kChartsTab);
        auto& chart = dynamic_cast<CPointChartView&>(*session.TreeView().CurrentView());
        // Here the period is picked on the chart, whereas the family's was picked on the
        // inspections table.
        PickEveryDay(chart, chart.Period().StartPicker(), chart.Period().EndPicker());
        const double draw = ChartDraw(chart);
        std::printf("point chart: %zu families\n", chart.Families().rows.size());
        ok &= Report("point chart of 5,000 families vs its families refill", draw, refill, 2.0);
    }
    return ok;
}

} // namespace

// journal_window_bench [FOLDER [delete-open | open-large | open-small | open-screenful | open | round |
// charts]]: the generated journals are kept in FOLDER (default: a folder in the temporary directory) for the
// next run. "open" runs only the opening's comparison (e.g. on a real X server: QT_QPA_PLATFORM=xcb under
// scripts/with-xvfb.sh), "round" only the yard round's.
int main(int argc, char** argv) {
    // Set before the toolkit starts. The 0 keeps a platform already chosen in the environment, and
    // the child processes of the openings inherit it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "velmor-window-bench";
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    platform::Application toolkit(argc, argv);
    platform::DialogScript neverBlock;
    platform::RegistryLocation settings(root / "config");
    // Follows the line that sets the settings location, so the values are written there. Child
    // processes pass here as well and write the same ones.
    CheckEveryFamilyColumn();
    // The delete alone: the day's copy before its write is bench/backup's measure.
    platform::WriteRegistryValue(u"unchecked", kBackupSettingsKey, kBackupEnabledValue);

    JournalShape small;
    // Inspections keep the default count, so the small journal differs from the large one in
    // points and families only.
    small.points = small.familiesPerPoint = 1;
    const JournalShape large; // 100 points of 50 families, 100 inspections each
    JournalShape families5000;
    families5000.points = 1;
    families5000.familiesPerPoint = 5000;
    families5000.inspectionsPerFamily = 2;
    // A copy with only the number of families changed, so the comparison of 5,000 with 500 shows
    // how the refill grows with the rows.
    JournalShape families500 = families5000;
    families500.familiesPerPoint = 500;
    JournalShape inspections1000;
    inspections1000.points = inspections1000.familiesPerPoint = 1;
    inspections1000.inspectionsPerFamily = 1000;
    // Adds one more user field and gives every family a value in it, so the column is filled in
    // every row.
    const std::string thirdUserColumn = "INSERT INTO user_fields VALUES (2,'Hive maker',1);"
                                        "INSERT INTO field_values SELECT id_record,'Hive maker','Lehmann',1 "
                                        "FROM families";
    const fs::path families5000Folder = Generated(root, "families5000", families5000, thirdUserColumn);
    // One measure on its own, for a profiler.
    const std::string only = argc > 2 ? argv[2] : "";
    // Checked before the other journals are generated, since this measure needs only the one
    // above.
    if (only == "round")
        return ReportYardRound(families5000Folder) ? 0 : 1;
    const fs::path smallFolder = Generated(root, "small", small);
    JournalShape screenful = small;
    screenful.points = 40;
    const fs::path screenfulFolder = Generated(root, "screenful", screenful);
    const fs::path largeFolder = Generated(root, "large", large);
    const fs::path families500Folder = Generated(root, "families500", families500, thirdUserColumn);
    const fs::path inspectionsFolder = Generated(root, "inspections1000", inspections1000);

    const auto deletePoint = [&](bool windowOpen) {
        // Each call gets its own copy: the deletion uses up the point, and the kept journal must
        // stay whole for the other measures and the next run.
        return DeletePoint(FreshCopy(families5000Folder, root / "delete"), windowOpen);
    };
    if (only == "delete-open") {
        deletePoint(true);
        return 0;
    }
    if (only == "charts")
        return ChartsBesideTables(inspectionsFolder, families5000Folder) ? 0 : 1;
    const std::map<std::string, fs::path> openOne = {
        {"open-large", largeFolder}, {"open-small", smallFolder}, {"open-screenful", screenfulFolder}};
    if (const auto one = openOne.find(only); one != openOne.end()) {
        // The session is a temporary and ends with this statement, so it has shut down before the
        // times are printed.
        const JournalSession::Times open = JournalSession(one->second).OpenJournal();
        // OpenInFreshProcess searches for "open: " and reads the number right after it, so the
        // wording and the CPU time's first place must stay.
        std::printf("open: %.3f ms CPU, %.3f ms wall\n", open.cpu, open.wall);
        return 0;
    }

    bool ok = true;
    // Each open in a process of its own, as the user starts Velmor: in one process a session would find
    // the memory and the toolkit's caches the one before it left behind.
    const auto opening = [&](const std::string& journal) {
        // The returned function outlives the call that made it, so it holds its own copy of the
        // name; what it takes by reference belongs to main.
        return [&, journal] {
            const double cpu = OpenInFreshProcess(argv[0], root, "open-" + journal);
            std::printf("  open %s: %.1f ms CPU\n", journal.c_str(), cpu);
            return cpu;
        };
    };
    // A screenful: as many points as the tree shows (40), one family each, so the window shows as many
    // rows as on the large journal; told beside the target, not checked.
    std::vector<double> screenfulOpens;
    // Each round opens large, then screenful, then small. The screenful time is only collected on
    // the side, while the small journal's is returned as the reference.
    const auto [openLarge, openSmall] = AlternatingMedians(opening("large"), [&] {
        screenfulOpens.push_back(opening("screenful")());
        return opening("small")();
    });
    ok &= Report("open the journal window (CPU): large vs small journal", openLarge, openSmall, 1.5);
    // Printed without Report, so this ratio cannot change the exit code.
    std::printf("%-58s %9.2f ms vs %9.2f ms  ratio %5.2f\n", "open (CPU): large vs a screenful, 40 x 1",
                openLarge, Median(screenfulOpens), openLarge / Median(screenfulOpens));
    if (only == "open")
        return ok ? 0 : 1;
    {
        JournalSession session(largeFolder);
        session.OpenJournal();
        CNavigationWin& tree = session.TreeView().Tree();
        // Every point opened, so the rebuild inserts every family as the direct fill does.
        for (const auto& [id_point, point] : GetPointFamilyModel()->GetPoints())
            tree.Expand(tree.FindItem({KIND_POINT, id_point}));
        const double rebuild = MedianOfFive([&] { tree.RebuildTree(); });
        // The reference tree is a child of the same window and has the same size as the real one.
        // Declared after the session, it is destroyed before it.
        platform::Tree direct;
        direct.Create(session.Journal(), tree.GetClientRect(), 1, platform::WS_CHILD | platform::WS_VISIBLE);
        // The names are collected before the timing, so looking them up in the model does not
        // count towards the reference.
        std::vector<std::pair<std::u16string, std::vector<std::u16string>>> texts;
        for (const auto& [id_point, point] : GetPointFamilyModel()->GetPoints()) {
            texts.push_back({point.name, {}});
            for (const auto& [id_family, family] : GetPointFamilyModel()->GetFamiliesOfPoint(id_point))
                texts.back().second.push_back(family.name);
        }
        const double fill = MedianOfFive([&] {
            direct.DeleteAllItems();
            // Numbers the items from 1 within each fill: with 100 points of 50 families the last
            // one gets 5,100.
            std::intptr_t data = 0;
            for (const auto& [point, families] : texts) {
                const platform::TreeItem item = direct.InsertItem(point, platform::TVI_ROOT, ++data);
                for (const std::u16string& family : families)
                    direct.InsertItem(family, item, ++data);
            }
        });
        ok &= Report("RebuildTree 100 x 50, all open, vs the platform tree filled", rebuild, fill, 1.5);
    }

    // Filled by the calls below and used after their sessions have ended.
    Snapshot shown5000, shown500;
    const double refill5000 = FamiliesRefill(families5000Folder, shown5000);
    const double refill500 = FamiliesRefill(families500Folder, shown500);
    std::printf("families table: %zu columns, %zu rows\n", shown5000.columns.size(), shown5000.rows.size());
    ok &= Report("families refill, 5,000 families vs the grid's fill and sort", refill5000,
                 GridReference(shown5000, 512), 3.0);
    // Ten times the rows: linear growth gives a ratio near 10 and passes, while quadratic growth
    // would come near 100.
    ok &= Report("families refill, 5,000 vs 500 families", refill5000, refill500, 12.0);

    ok &= ReportYardRound(families5000Folder);

    const auto [open, closed] =
        AlternatingMedians([&] { return deletePoint(true); }, [&] { return deletePoint(false); }, 3);
    ok &= Report("DeletePoint of 5,000 families (CPU): window open vs closed", open, closed, 1.5);

    {
        JournalSession session(inspectionsFolder);
        session.OpenJournal();
        session.SelectFamily(1, 1);
        auto& view = dynamic_cast<CViewInspect&>(*session.TreeView().CurrentView());
        // The period is opened wide before the timing, so the refill reads the family's
        // inspections whatever their dates.
        PickEveryDay(view, view.StartPicker(), view.EndPicker());
        const double refill = MedianOfFive([&] { view.Refill(); });
        const Snapshot shown = Take(view.GridWindow().Grid().Drawer());
        std::printf("inspections table: %zu columns, %zu rows\n", shown.columns.size(), shown.rows.size());
        // The reference sorts by the date column and is built from the rows just shown, so both
        // sides handle the same cells.
        ok &= Report("inspections refill, 1,000 vs the grid's fill and sort", refill,
                     GridReference(shown, CViewInspect::kDateColumn), 3.0);
    }
    ok &= ChartsBesideTables(inspectionsFolder, families5000Folder);
    // Every measure has run by now, since &= evaluates each report even after a miss.
    return ok ? 0 : 1;
}
