// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalSession.h"

#include "../journal/BenchClock.h"
#include "app/Application.h"
#include "app/Component.h"
#include "app/Shutdown.h"
#include "platform/PaintObserver.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "visual/VisualComponent.h"
#include "visual/WndAdapter.h"

#include <sqlite3.h>
#include <stdexcept>

namespace {
// Runs the whole application inside the calling process and drives it with synthetic input.
// Construction starts it in the journal's folder, OpenJournal brings the window up through the
// launcher, and the selections click in its tree and pump events so that the view follows. Journal
// and TreeView dereference their casts unchecked, so the journal window must stand before they or
// the selections are called. RunSql is separate and goes to SQLite directly.
IVisualComponent* JournalComponent() {
    return GetApplication()->GetComponents().at(1)->GetVisualComponent();
}
} // namespace

JournalSession::JournalSession(const std::filesystem::path& folder)
    : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
    GetApplicationObject()->InitInstance();
    platform::test::Pump();
}

JournalSession::~JournalSession() {
    // The working directory goes back last, so the shutdown still runs in the journal's folder.
    GetApplicationObject()->Release();
    DestroySingletons();
    platform::test::Pump();
    std::filesystem::current_path(m_previous);
}

JournalSession::Times JournalSession::OpenJournal() {
    bool painted = false;
    // Watching starts before the click so that no paint is missed; the cast passes over paints of
    // other windows.
    platform::PaintObserver observer(
        [&](platform::Window& window) { painted = painted || dynamic_cast<CJournalWin*>(&window); });
    const Timer timer(Timer::Process);
    platform::test::Click(*PlatformWindowOf(JournalComponent()->GetLaunchButton()), {40, 40});
    if (!platform::test::PumpUntil([&] { return painted; }, 600000))
        throw std::runtime_error("the journal window did not paint");
    return {timer.CpuSeconds() * 1000, timer.WallSeconds() * 1000};
}

CJournalWin& JournalSession::Journal() {
    return *dynamic_cast<CJournalWin*>(JournalComponent()->GetWindow());
}

CJournalTreeView& JournalSession::TreeView() {
    return *dynamic_cast<CJournalTreeView*>(Journal().CurrentView());
}

static void ClickItem(CNavigationWin& tree, TreeItemKey key) {
    const platform::Rect item = tree.GetItemRect(tree.FindItem(key));
    if (item.IsEmpty())
        throw std::runtime_error("tree item not shown");
    platform::test::Click(tree, {item.left + 10, (item.top + item.bottom) / 2});
    platform::test::Pump();
}

void JournalSession::SelectPoint(int id_point) {
    ClickItem(TreeView().Tree(), {KIND_POINT, id_point});
}

void JournalSession::SelectFamily(int id_point, int id_family) {
    CNavigationWin& tree = TreeView().Tree();
    // ClickItem throws for an item without a rectangle on screen, so the point is opened before
    // its family is clicked.
    tree.Expand(tree.FindItem({KIND_POINT, id_point}));
    platform::test::Pump();
    ClickItem(tree, {KIND_FAMILY, id_family});
}

void RunSql(const std::filesystem::path& journal, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(journal.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and that handle has to be
        // closed too.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + journal.string());
    }
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the text; the throw waits until the database is closed.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (result != SQLITE_OK)
        throw std::runtime_error(message);
}
