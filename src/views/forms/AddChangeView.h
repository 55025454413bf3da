// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "core/EventManager.h"
#include "journal/command/ChangeResult.h"
#include "language/LanguageManager.h"
#include "settings/store/Setting.h"
#include "views/forms/FormWindow.h"
#include "views/forms/NumberRange.h"
#include "views/right/BurstRefill.h"
#include "views/right/ViewJournal.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CComboBoxItem;
class CEditItem;

// What a form shows and asks for: its navigation action, the view code it writes, whether it writes id
// 0 too, its title and the journal events that rebuild it.
struct FormKind {
    int action;
    int viewCode;
    bool resetId;
    TextId title;
    std::vector<int> events;
};

// The base of the add and change forms: an editor form over save and cancel filling the view. The form
// is built from the journal each time the view's window is created; a journal event the form listens to
// builds it again from the values typed so far. Save checks that the column can hold every value, runs
// one store command and navigates on only when the command stored the record; after a failed statement
// the form stays with everything typed; a record deleted meanwhile (for an add form, its point or family)
// is said to be gone, nothing is stored and the form closes. Cancel navigates away and stores nothing. When
// the journal is reloaded from the file, the form builds its rows again from the values typed so far, or,
// when its record (for an add form the point or family it adds to) is no longer in the journal, returns to
// the browsing view rather than store it again.
class CAddChangeView : public CEmptyViewJournal, public ISubscriber {
public:
    static constexpr int kFormId = 0x3030;
    // Texts longer than these cannot be stored: names are shown on one line in the tree and the
    // tables; any other text the forms take is a note or a description.
    static constexpr std::size_t kMaxNameLength = 255;
    static constexpr std::size_t kMaxTextLength = 65535;

    ~CAddChangeView() override;

    void Activate() override { WriteState(m_kind.viewCode, m_kind.resetId); }
    bool Accepts(int, int, int action) override { return action == m_kind.action; }
    void OnEvent() override;

    CFormWindow& FormWindow() { return m_form; }
    CEditorDrawer& Form() { return m_form.Form(); }
    int RecordId() const { return m_recordId; }

protected:
    CAddChangeView(NavigationState* state, FormKind kind);

    // Fills the value map (and the user-field values) from the journal: a change form the record's
    // values, an add form its starting values.
    virtual void LoadValues() = 0;
    // Adds the rows below the title, each with its value from the map.
    virtual void AddRows() = 0;
    // Runs the store command with the rows' values.
    virtual ChangeResult Store() = 0;
    static ChangeResult StoredIf(bool stored) { return stored ? ChangeResult::Stored : ChangeResult::Failed; }
    // Whether the journal holds the record the form changes (or, for an add form, adds to).
    virtual bool RecordExists() const { return true; }
    // The row the caret starts in when the form is built from the journal; 0: the first row.
    virtual int StartRow() const { return 0; }
    // The settings group whose switches hide rows; none for forms without switches.
    virtual Owned<ISetting> Switches() { return nullptr; }
    // A drawn push button of a section row was pressed.
    virtual void OnSectionButton(int /*id*/) {}
    // Where the form goes after a save; the default returns to the browsing view.
    void NavigateAfterSave(int action, int id) { m_afterSave = {action, id}; }

    enum class BuildFrom {
        Journal, // the record's stored values
        Rows,    // the values the rows hold now
        Values,  // the value map as it stands (the caller captured and changed it)
    };
    void Rebuild(BuildFrom source);
    // Copies every editable row's value into the map, the user fields' by their names.
    void CaptureValues();

    std::map<int, std::u16string>& Values() { return m_values; }
    const std::u16string& Value(int id) { return m_values[id]; }
    void SetUserValues(std::map<std::u16string, std::u16string> values) { m_userValues = std::move(values); }

    // Row builders: the value comes from the map; a row whose switch is not "checked" is hidden. A
    // text row is one line, where Enter moves on; only a note takes line breaks. A name row is held to
    // the name length and must not be empty.
    CEditItem* AddEdit(int id, TextId caption, int controlType, const char16_t* switchName = nullptr);
    CEditItem* AddNote(int id, TextId caption, const char16_t* switchName = nullptr);
    CEditItem* AddName(int id, TextId caption);
    // A whole-number row whose value save holds to the range.
    CEditItem* AddNumber(int id, TextId caption, NumberRange range, const char16_t* switchName = nullptr);
    // A list of keys first..first+count-1 captioned captionBase+key, the map's key selected.
    CComboBoxItem* AddList(int id, TextId caption, int firstKey, int count, TextId captionBase,
                           const char16_t* switchName = nullptr);
    // A list of the choices in the order given, the map's key selected; a stored key that none of the
    // choices has is added after them, so the row keeps it.
    CComboBoxItem* AddChoices(int id, TextId caption,
                              const std::vector<std::pair<int, std::u16string>>& choices,
                              const char16_t* switchName = nullptr);
    void HideUnlessSwitched(CEditorItem& row, const char16_t* switchName);
    // One row per user field of the record kind (1 points, 2 families, 3 inspections), ids from firstId.
    void AddUserFieldRows(int recordKind, int firstId);
    // The user-field rows' values by field name.
    std::map<std::u16string, std::u16string> UserFieldValuesOfRows() const;
    // Reads the record's user-field values into the form.
    void LoadUserValues(int recordKind, int id_record);

    std::u16string RowValue(int id) const { return m_form.Form().ItemValue(id); }
    int RowNumber(int id) const;

    void PostNavigation(int action, int id);
    static bool PointExists(int id_point);
    static bool FamilyExists(int id_family);

    void OnCreate() override;
    void OnSize(int width, int height) override;
    void OnFocus(bool gained) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    void Save();
    // Whether every row's value fits its column; otherwise says which row does not and why, and gives
    // that row the focus with its text selected.
    bool ValuesFit();
    // What is wrong with a row's value; empty when it fits.
    std::u16string FaultOf(const CEditItem& row) const;
    void OnJournalReloaded();

    FormKind m_kind;
    CFormWindow m_form;
    int m_recordId = 0;
    std::map<int, std::u16string> m_values;
    std::map<std::u16string, std::u16string> m_userValues;
    std::vector<int> m_nameRows;
    std::map<int, NumberRange> m_numberRanges;
    int m_userFirstId = 0;
    int m_userCount = 0;
    Owned<ISetting> m_switches;
    std::pair<int, int> m_afterSave{0, 0};
    bool m_rebuildPosted = false;
    CBurstRefill m_reload{*this, {}};
};
