// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/window/ColumnDialog.h"
#include "settings/window/ContentSettings.h"
#include "settings/window/TreeSettings.h"
#include "visual/WndImpl.h"
#include "visual/controls/CommonControl.h"

#include <memory>

// The settings window: the list of settings groups on the left, the page of the selected group on the
// right, and apply, close and defaults below. It knows no group in particular: it routes each edit to
// the shown group and applies, discards or resets all groups together.
class CSettingsWin final : public CWndImpl {
public:
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 500;
    static constexpr int kListId = 8193;
    static constexpr int kPageId = 8194;
    static constexpr int kApplyId = 8195;
    static constexpr int kCloseId = 8196;
    static constexpr int kDefaultsId = 8197;
    // The band along the bottom that holds the buttons.
    static constexpr int kButtonBand = 50;

    CSettingsWin();
    ~CSettingsWin() override;

    // Enables apply, and marks the caption, while some group has pending changes.
    void UpdateApplyButton();

    // The parts of the open window (tests look at them; null before the first opening).
    CTreeSettings* List() const { return m_list.get(); }
    CContentSettings* Page() const { return m_page.get(); }
    platform::Button& ApplyButton() { return m_apply; }
    platform::Button& CloseButton() { return m_close; }
    platform::Button& DefaultsButton() { return m_defaults; }

protected:
    void OnCreate() override;
    bool OnClose() override;
    void OnPaint(platform::Canvas& canvas) override;
    bool OnKey(const platform::KeyEvent& event) override;
    void OnCommand(int id, int code, platform::Window* from) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    void LabelButtons();
    void Apply();
    void DiscardAndClose();
    void AskForDefaults();
    void ShowSelectedGroup();
    void RouteTab(std::intptr_t sender);

    // Made again at each opening: the list reads the groups as they are then. The previous ones go
    // only then, since their platform windows went with this window's.
    std::unique_ptr<CTreeSettings> m_list;
    std::unique_ptr<CContentSettings> m_page;
    CCommonButton m_apply;
    CCommonButton m_close;
    CCommonButton m_defaults;
    CColumnDialogService m_columnDialog;
};
