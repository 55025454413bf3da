// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueenBeeManagerFixture.h"

#include "../views/dialogs/DialogTestSupport.h"
#include "app/JournalPlugins.h"
#include "core/Text.h"
#include "lineage/manager/QueenBeeTree.h"
#include "lineage/pages/LineagePage.h"
#include "views/journal/JournalWin.h"
#include "visual/LanguageText.h"

// Builds the journal with a known lineage and gives the tests their ways into the manager. The
// rows go straight into the file by SQL, so the stores are reloaded before the journal window
// opens. RunManager then opens the dialog and runs a test's steps inside it, and the small helpers
// pick tree items, reach the lineage page and read the file without going through the stores.
QueenBeeManagerTest::QueenBeeManagerTest(const std::u16string& language) : JournalWindowTest(language) {
    SeedJournal();
    Sql(u"INSERT INTO "
        u"queen_bee(id_queen_bee,name,description,fert,id_parent_queen_bee,id_family,date,is_dead,breed) "
        u"VALUES (5,'Grace','','',0,2,'01.05.2021 00:00:00',1,1),"
        u"(70000,'Alba','Calm, builds fast and winters well.','Mated at the Heath station',5,1,"
        u"'10.05.2023 00:00:00',0,3),"
        u"(70001,'Bella','','',70000,0,'01.06.2024 00:00:00',0,3),(70002,'Clara','','',70000,0,'01.06.2024 "
        u"00:00:00',0,3),"
        u"(70003,'Dora','','',70000,0,'01.06.2024 00:00:00',0,3),(70004,'Elsa','','',70000,0,'01.06.2024 "
        u"00:00:00',0,3),"
        u"(70005,'Flora','','',70000,0,'01.06.2024 00:00:00',0,3),(70006,'Greta','','',70000,0,'01.06.2024 "
        u"00:00:00',0,3),"
        u"(70007,'Hilda','','',70000,0,'01.06.2024 00:00:00',0,3),"
        u"(70010,'Alma','','',0,70001,'01.06.2022 00:00:00',0,0),(70011,'Alina','','',0,0,'01.06.2022 "
        u"00:00:00',0,0),"
        u"(70020,'Iris','','',70001,0,'01.05.2025 00:00:00',0,0)");
    ReloadStores();
    OpenJournal();
}

void QueenBeeManagerTest::RunManager(const std::function<void(CQueenBeeManagerDialog&)>& steps, int id_family,
                                     int id_queen_bee) {
    // Zero means no preset. A nonzero id takes the other branch, since the toolbar command has no
    // way to pass one.
    if (id_family == 0 && id_queen_bee == 0) {
        RunFromToolbar<CQueenBeeManagerDialog>(Journal(), script, CJournalWin::kQueenBeeManagerCommand,
                                               steps);
    } else {
        // The steps are queued before the manager is opened, as they have to run while it is
        // showing. The reference cast throws if another kind of window appears.
        QueueSteps(script,
                   [&](platform::Window& shown) { steps(dynamic_cast<CQueenBeeManagerDialog&>(shown)); });
        JournalToolbarDialogs().queenBeeManager(Journal(), id_family, id_queen_bee);
    }
    // Without this check, steps that never ran would look like a passing test.
    ASSERT_FALSE(script.Dialogs().empty());
    EXPECT_EQ(script.Dialogs().front(), LanguageText(9228));
}

void QueenBeeManagerTest::ClickPick(CQueenBeeManagerDialog& dialog, int kind, int id) {
    ClickTreeNode(dialog.Tree(), FindPick(dialog.Tree(), {kind, id}));
}

CLineagePage& QueenBeeManagerTest::Lineage(CQueenBeeManagerDialog& dialog) {
    // Valid only while the left side shows the lineage; on a change page the cast throws
    // std::bad_cast.
    return dynamic_cast<CLineagePage&>(*dialog.LeftPage());
}

std::u16string QueenBeeManagerTest::InFile(const std::u16string& column, int id_queen_bee) {
    // The column text is pasted into the SELECT, so an expression such as name||'/'||breed works
    // as well as a plain column name.
    return FileValue(u"SELECT " + column + u" FROM queen_bee WHERE id_queen_bee=" +
                     text::FromInt(id_queen_bee));
}
