// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/EventManager.h"
#include "views/journal/JournalDialogs.h"
#include "views/journal/JournalView.h"
#include "visual/JournalToolbar.h"
#include "visual/WndImpl.h"

class CViewTable;

// The journal window: the toolbar at the top and the content of one journal view, which sees every
// message first. The window object outlives its platform window; each opening builds the view afresh.
// Its toolbar's undo and redo follow the journal's history: enabled while there is a change to undo or
// redo, the tooltip naming it; Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z do the same from the keyboard.
class CJournalWin final : public CWndImpl, private ISubscriber {
public:
    static constexpr int kHousingManagerCommand = 1110;
    // A new inspection of the family selected in the tree; enabled while one is.
    static constexpr int kNewInspectionCommand = 1111;
    static constexpr int kQueenBeeManagerCommand = 1112;
    static constexpr int kSettingsCommand = 1113;
    // The add-inspection form of the selected family filled from its latest inspection (also Ctrl+R);
    // enabled while a family with an inspection is selected.
    static constexpr int kRepeatInspectionCommand = CJournalToolbar::kRepeatInspectionCommand;
    // The journal's tables into CSV files in a folder the user picks.
    static constexpr int kExportCsvCommand = CJournalToolbar::kExportCsvCommand;
    static constexpr int kUndoCommand = CJournalToolbar::kUndoCommand;
    static constexpr int kRedoCommand = CJournalToolbar::kRedoCommand;

    CJournalWin(IJournalViewList* views, JournalDialogs dialogs);
    ~CJournalWin() override;

    IJournalView* CurrentView() const { return m_view; }
    CJournalToolbar& Toolbar() { return m_toolbar; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSize(int width, int height) override;
    void OnFocus(bool gained) override;
    void OnCommand(int id, int code, platform::Window* from) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    // The view the journal settings name; the first view when they name none.
    IJournalView* ChooseView() const;
    // The queen bee manager on a record (QueenBeeManagerPreset and id), or without a preset (0).
    void OpenQueenBeeManager(int preset, int id);
    // The selected family when it has an inspection to repeat; 0 otherwise.
    int FamilyToRepeat() const;
    // Enables the buttons that need a selection as the view's selection stands.
    void UpdateToolbar();
    // The table the journal view shows now; none while it shows a form or a card view.
    CViewTable* ShownTable() const;
    // Undo and redo as the history stands.
    void UpdateHistoryButtons();
    void OnEvent() override { UpdateHistoryButtons(); }

    IJournalViewList* m_views;
    JournalDialogs m_dialogs;
    IJournalView* m_view = nullptr;
    CJournalToolbar m_toolbar;
};
