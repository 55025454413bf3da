// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWindowFixture.h"

#include "Database/DatabaseManager.h"
#include "ScreenshotPath.h"
#include "app/Application.h"
#include "app/Component.h"
#include "app/Shutdown.h"
#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "grid/layout/GridLayoutDocument.h"
#include "grid/table/TextMeasure.h"
#include "journal/JournalStores.h"
#include "language/TextIds.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewTable.h"
#include "visual/LanguageText.h"
#include "visual/VisualComponent.h"
#include "visual/VisualManager.h"

// Runs the whole program for a test, from its start in the constructor to its shutdown in the
// destructor. SeedJournal writes rows into the database file through Sql and has the stores loaded
// again; it belongs before OpenJournal, so that the window is built on loaded data. The window is
// then worked by clicks at positions asked from the tree, followed by a Pump so that posted
// messages are handled before a test looks. Table, Current, TreeView and Journal look up the view
// shown at the moment of the call, so a reference kept across a click may name a view no longer
// shown.
JournalWindowTest::JournalWindowTest(const std::u16string& language) {
    if (!language.empty())
        platform::WriteRegistryValue(language, kMainSettingsKey, kLanguageValueName);
    // As the program starts: the tables' layout from the working directory's "table.xml".
    LoadGridLayout();
    m_application = GetApplicationObject();
    m_application->InitInstance();
}

// The body runs before the members are destroyed, so the working directory and the settings store
// still exist while the program shuts down.
JournalWindowTest::~JournalWindowTest() {
    m_application->Release();
    DestroySingletons();
    platform::test::Pump();
}

// ASSERT leaves this function but not the test: after a failed request the caller goes on with its
// next statement.
void JournalWindowTest::Sql(const std::u16string& sql) {
    JournalConnection database;
    database->ExecRequest(sql);
    ASSERT_FALSE(database->LastRequestFailed()) << text::ToUtf8(sql);
}

// Tests count on these rows: Linden Grove has the families Amber (two inspections, one queen) and
// Birch (one inspection), Heath has Clover with none. Changing a row changes the counts expected
// elsewhere.
void JournalWindowTest::SeedJournal() {
    Sql(u"INSERT INTO user_fields VALUES (1,'Altitude',2),(2,'Origin',1),(2,'Marked',4),(3,'Weather',1)");
    Sql(u"INSERT INTO field_values VALUES (1,'Altitude','300',2),(2,'Origin','Carniolan',1),"
        u"(2,'Marked','1',4),(3,'Weather','sunny',1)");
    Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES (1,'Linden Grove','by the river',1),"
        u"(70000,'Heath','',0)");
    Sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES "
        u"(1,'Amber',1,1,'calm',2),(2,'Birch',1,2,'',0),(70001,'Clover',70000,1,'swarmed',0)");
    Sql(u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,wax,ambrosia,evacuation,"
        u"dieting,disease,note,id_record) VALUES "
        u"(1,1,'01.05.2024 00:00:00',8,6,1,2,0,0,0,0,'first',3),(2,1,'15.05.2024 "
        u"00:00:00',9,7,1,3,0,0,0,0,'',0),"
        u"(3,2,'15.05.2024 00:00:00',5,4,0,1,0,0,0,0,'',0)");
    Sql(u"INSERT INTO "
        u"inspect(id_journal,id_housing,name_housing,honey,brood,open_brood,close_brood,goods_honey) "
        u"VALUES (1,0,'Dadant 1',4,3,1,2,0),(2,0,'Dadant 1',6,5,2,3,1),(2,0,'Dadant 2',2,1,0,1,0)");
    Sql(u"INSERT INTO queen_bee(name,description,fert,id_parent_queen_bee,id_family,date,is_dead,breed) "
        u"VALUES "
        u"('Queen A','','',0,1,'20.04.2023 00:00:00',0,1)");
    // The rows went straight into the file, so stores loaded earlier do not know them yet.
    ReloadStores();
}

// The settings store lives on in the fixture, so the language need not be written again. Views and
// windows fetched before the restart are gone; call OpenJournal again.
void JournalWindowTest::RestartProgram() {
    m_application->Release();
    DestroySingletons();
    platform::test::Pump();
    LoadGridLayout();
    m_application = GetApplicationObject();
    m_application->InitInstance();
}

void JournalWindowTest::ReloadStores() {
    DestroyJournalStores();
    LoadJournalStores();
}

// The journal component's visual component, found without its display name, which depends on the
// language chosen.
static IVisualComponent* JournalComponent() {
    // Relies on the journal being second in the application's list of components.
    return GetApplication()->GetComponents().at(1)->GetVisualComponent();
}

CJournalWin& JournalWindowTest::Journal() {
    IVisualComponent* journal = JournalComponent();
    return *dynamic_cast<CJournalWin*>(journal->GetWindow());
}

CJournalWin& JournalWindowTest::OpenJournal() {
    IVisualComponent* journal = JournalComponent();
    platform::test::Click(*PlatformWindowOf(journal->GetLaunchButton()), {40, 40});
    platform::test::Pump();
    return Journal();
}

CJournalTreeView& JournalWindowTest::TreeView() {
    return *dynamic_cast<CJournalTreeView*>(Journal().CurrentView());
}

IViewJournal* JournalWindowTest::Current() {
    return TreeView().CurrentView();
}

CViewTable& JournalWindowTest::Table() {
    auto* table = dynamic_cast<CViewTable*>(Current());
    EXPECT_NE(table, nullptr);
    return *table;
}

// A family is not in the tree until its point has been opened, so this comes before ClickTreeItem
// on a family.
void JournalWindowTest::ExpandPoint(int id_point) {
    CNavigationWin& tree = TreeView().Tree();
    tree.Expand(tree.FindItem({KIND_POINT, id_point}));
    platform::test::Pump();
}

void JournalWindowTest::ClickTreeItem(TreeItemKey key) {
    CNavigationWin& tree = TreeView().Tree();
    const platform::Rect item = tree.GetItemRect(tree.FindItem(key));
    ASSERT_FALSE(item.IsEmpty());
    // Ten pixels inside the label; the expand sign lies to the left of it.
    ClickAt(tree, {item.left + 10, (item.top + item.bottom) / 2});
}

void JournalWindowTest::ClickAt(platform::Window& window, platform::Point point) {
    platform::test::Click(window, point);
    platform::test::Pump();
}

void JournalWindowTest::SaveShot(const std::string& name) {
    platform::test::Pump();
    ASSERT_TRUE(platform::SaveScreenshot(Journal(), ScreenshotPath(name)));
}

void ExpectTextsFit(const CTableDrawer& drawer) {
    const platform::Font font(u"Arial", 16, platform::FW_BOLD);
    // Without headers the loops below would check nothing and pass.
    EXPECT_FALSE(drawer.Headers().empty());
    for (const auto& header : drawer.Headers())
        EXPECT_LE(MeasureText(header->text, 0, font).width, header->width) << text::ToUtf8(header->text);
    for (const auto& row : drawer.Rows()) {
        for (std::size_t i = 0; i < drawer.Headers().size(); ++i) {
            const CTableHeader& header = *drawer.Headers()[i];
            const std::u16string text = drawer.CellText(*row, header.id);
            if (header.width < CTableDrawer::kMaxFittedWidth) {
                EXPECT_LT(MeasureText(text, 0, font).width, header.width) << text::ToUtf8(text);
            }
        }
    }
}

// The row counts in the drawer's own order; at() throws when there is no such row.
std::u16string CellAt(CViewTable& table, std::size_t row, int columnId) {
    CTableDrawer& drawer = table.GridWindow().Grid().Drawer();
    return drawer.CellText(*drawer.Rows().at(row), columnId);
}

std::vector<int> ColumnIds(CViewTable& table) {
    std::vector<int> ids;
    for (const auto& header : table.GridWindow().Grid().Drawer().Headers())
        ids.push_back(header->id);
    return ids;
}
