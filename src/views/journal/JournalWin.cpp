// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/journal/JournalWin.h"

#include "journal/history/JournalHistory.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/FormatText.h"
#include "language/TextIds.h"
#include "platform/CommandKeys.h"
#include "settings/store/SettingsManager.h"
#include "settings/window/SettingsVisualComponent.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWindowLocator.h"
#include "views/journal/Navigation.h"
#include "views/journal/UndoCommands.h"
#include "views/print/PrintMenus.h"
#include "views/tables/TableExport.h"
#include "views/tables/ViewTable.h"
#include "visual/LanguageText.h"
#include "visual/VisualComponent.h"

// Runs the journal window: it hosts one navigation view from the list, keeps the toolbar in step
// with that view and carries out the toolbar's commands. Each message goes to the view first and
// to the window's own handling afterwards, so the toolbar is updated from the selection the view
// has by then. Commands for inspections travel back as navigation messages along the same path.
// The managers are opened through the plugged-in dialogs, and the undo and redo buttons follow the
// journal history.
CJournalWin::CJournalWin(IJournalViewList* views, JournalDialogs dialogs)
    : m_views(views), m_dialogs(std::move(dialogs)) {}

CJournalWin::~CJournalWin() {
    // Called here, while the object is still a CJournalWin, so that virtual handlers it sets off
    // reach this class; from a base destructor they no longer would.
    Destroy();
}

// Takes the view named in the journal setting, and the list's first one when the setting is
// missing or its name fits no view. An empty list gives nullptr, hence the checks of m_view
// throughout.
IJournalView* CJournalWin::ChooseView() const {
    if (ISetting* journal = GetSettingsManager()->FindSetting(LanguageText(text_id::kJournal)))
        if (IJournalView* named = m_views->FindView(journal->GetValue(u"combo_style")))
            return named;
    return m_views->FirstView();
}

void CJournalWin::OnCreate() {
    SetOpenJournalWindow(this);
    m_view = ChooseView();
    if (m_view)
        m_view->Create(*this);
    m_toolbar.Create(*this);
    platform::AddCommandKey(*this, 'R', platform::MOD_CTRL, kRepeatInspectionCommand);
    m_toolbar.EnableButton(kHousingManagerCommand, static_cast<bool>(m_dialogs.housingManager));
    m_toolbar.EnableButton(kQueenBeeManagerCommand, static_cast<bool>(m_dialogs.queenBeeManager));
    // Needs the view chosen and the toolbar created, so it comes after both.
    UpdateToolbar();
    AddUndoKeys(*this);
    GetEventManager()->Subscribe(this, EVENT_JOURNAL_HISTORY_CHANGED);
    // The subscription tells of later changes, so the buttons' first state is set directly.
    UpdateHistoryButtons();
}

void CJournalWin::UpdateHistoryButtons() {
    const CJournalHistory& history = *GetJournalHistory();
    m_toolbar.EnableButton(kUndoCommand, history.CanUndo());
    m_toolbar.EnableButton(kRedoCommand, history.CanRedo());
    // The tooltip names the step that would be undone, or says that there is none.
    m_toolbar.SetTooltip(kUndoCommand, history.CanUndo()
                                           ? FormatText(text_id::kUndoTooltip, {history.UndoName()})
                                           : LanguageText(text_id::kNothingToUndo));
    m_toolbar.SetTooltip(kRedoCommand, history.CanRedo()
                                           ? FormatText(text_id::kRedoTooltip, {history.RedoName()})
                                           : LanguageText(text_id::kNothingToRedo));
}

void CJournalWin::UpdateToolbar() {
    m_toolbar.EnableButton(kNewInspectionCommand, m_view && m_view->SelectedFamily() != 0);
    m_toolbar.EnableButton(kRepeatInspectionCommand, FamilyToRepeat() != 0);
    // The print button works while the right-hand view is a table.
    m_toolbar.EnableButton(CJournalToolbar::kPrintTableCommand, ShownTable() != nullptr);
}

// The selected family if it has an inspection to repeat, otherwise 0. The button's state and the
// command both ask here, so they follow one rule.
int CJournalWin::FamilyToRepeat() const {
    const int family = m_view ? m_view->SelectedFamily() : 0;
    return family != 0 && GetInspectModel()->LatestInspectionOf(family) != 0 ? family : 0;
}

// Two casts, each of which may fail: the navigation view must be the tree view, and the view it
// shows must be a table. A null m_view passes through as nullptr.
CViewTable* CJournalWin::ShownTable() const {
    auto* tree = dynamic_cast<CJournalTreeView*>(m_view);
    return tree ? dynamic_cast<CViewTable*>(tree->CurrentView()) : nullptr;
}

void CJournalWin::OnDestroy() {
    GetEventManager()->Unsubscribe(this, EVENT_JOURNAL_HISTORY_CHANGED);
    // Messages that arrive from here on find no view and skip it. The view is let go of, not
    // released.
    m_view = nullptr;
    SetOpenJournalWindow(nullptr);
}

void CJournalWin::OnSize(int width, int height) {
    if (m_view)
        m_view->OnMessage(platform::WM_SIZE, 0, platform::MakeParam(width, height));
}

void CJournalWin::OnFocus(bool gained) {
    if (m_view && gained)
        m_view->OnMessage(platform::WM_SETFOCUS, 0, 0);
}

std::intptr_t CJournalWin::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    // The view's result is not used: the message goes on to the window whatever the view did with
    // it. This call must stay before UpdateToolbar, which asks the view for its new selection.
    if (m_view)
        m_view->OnMessage(message, first, second);
    // The tree tells its selection, kept or lost, with a command; a navigation may show another view (a
    // form that stored an inspection navigates on: a family may now have one to repeat).
    if (message == platform::WM_COMMAND || message == platform::WM_NOTIFY || message == UM_NAVIGATE)
        UpdateToolbar();
    if (message == UM_QUEEN_BEE_MANAGER) {
        OpenQueenBeeManager(static_cast<int>(first), static_cast<int>(second));
        return 0;
    }
    return CWndImpl::OnMessage(message, first, second);
}

void CJournalWin::OpenQueenBeeManager(int preset, int id) {
    // Without the point dialog, a point falls through to the default case below, and the manager
    // opens with no family and no queen bee.
    if (preset == PRESET_POINT && m_dialogs.queenBeeManagerAtPoint)
        return m_dialogs.queenBeeManagerAtPoint(*this, id);
    if (!m_dialogs.queenBeeManager)
        return;
    switch (preset) {
    case PRESET_FAMILY:
        return m_dialogs.queenBeeManager(*this, id, 0);
    case PRESET_QUEEN_BEE:
        // Under her family, where the manager's tree lists her first.
        return m_dialogs.queenBeeManager(*this, GetQueenBeeModel()->GetQueenBee(id).id_family, id);
    default:
        return m_dialogs.queenBeeManager(*this, 0, 0);
    }
}

void CJournalWin::OnCommand(int id, int, platform::Window*) {
    // A command that the undo handling has taken goes no further.
    if (RunUndoCommand(id))
        return;
    switch (id) {
    case kHousingManagerCommand:
        if (m_dialogs.housingManager)
            m_dialogs.housingManager(*this);
        break;
    case kNewInspectionCommand:
        // The family of now: the button may not have heard yet of a family deleted meanwhile.
        if (const int family = m_view ? m_view->SelectedFamily() : 0)
            SendMsg(UM_NAVIGATE, NAV_ADD_INSPECT, family);
        break;
    case kRepeatInspectionCommand:
        // Asked again when the command runs, so that 0, for no family or no inspection, sends
        // nothing. The message passes through OnMessage, which lets the view navigate and then
        // updates the toolbar.
        if (const int family = FamilyToRepeat())
            SendMsg(UM_NAVIGATE, NAV_REPEAT_INSPECT, family);
        break;
    case kQueenBeeManagerCommand:
        // 0 is none of the presets, so the manager opens with nothing chosen.
        OpenQueenBeeManager(0, 0);
        break;
    case CJournalToolbar::kPrintTableCommand:
        // The title is handed over as a function that holds a plain pointer to the table, so it
        // may be called only while that table exists.
        if (CViewTable* table = ShownTable())
            RunTablePrintCommand(text_id::kPrintMenu, table->GridWindow(),
                                 [table] { return table->PrintTitle(); });
        break;
    case kSettingsCommand:
        // Without a settings component the command does nothing.
        if (IVisualComponent* settings = FindSettingsVisualComponent())
            settings->Show();
        break;
    case kExportCsvCommand:
        SaveJournalAsCsv(*this);
        break;
    default:
        break;
    }
}
