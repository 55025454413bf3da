// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Dialog.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Static.h"
#include "settings/store/SettingsServices.h"

#include <string>

// Asks for the name and type of a new user column. OK stays disabled while the name is empty.
class CColumnDialog final : public platform::Dialog {
public:
    static constexpr int kTypeListId = 1001;
    static constexpr int kNameId = 1002;
    static constexpr int kNameLabelId = 1004;
    static constexpr int kTypeLabelId = 1006;

    explicit CColumnDialog(std::u16string mode);

    // Runs the dialog over the owner; afterwards accepted, name and type say what the user chose.
    void Run(platform::Window* owner);

    bool accepted = false;
    std::u16string name;
    int type = 1;

    // The controls, for the scripts of tests.
    platform::Edit& NameField() { return m_name; }
    platform::ComboBox& TypeList() { return m_types; }
    platform::Button& OkButton() { return m_ok; }
    platform::Button& CancelButton() { return m_cancel; }
    platform::Static& NameLabel() { return m_nameLabel; }
    platform::Static& TypeLabel() { return m_typeLabel; }

protected:
    void OnInitDialog() override;
    void OnCommand(int id, int code, platform::Window* from) override;
    void OnPaint(platform::Canvas& canvas) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    // The title and the OK button's caption.
    std::u16string ModeCaption() const;
    void Accept();

    std::u16string m_mode;
    platform::Static m_nameLabel;
    platform::Edit m_name;
    platform::Static m_typeLabel;
    platform::ComboBox m_types;
    platform::Button m_ok;
    platform::Button m_cancel;
};

// The column dialog the settings groups run, owned by the settings window.
class CColumnDialogService final : public IColumnDialog {
public:
    ColumnDialogResult RunAdd() override;
};
