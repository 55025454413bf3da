// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/MainSetting.h"

#include "core/SettingsKeys.h"
#include "language/TextIds.h"
#include "platform/Printers.h"
#include "settings/store/SettingValues.h"

namespace {

// Offers the interface language and the printer as two drop-down lists and keeps the choices in
// the registry. The constructor calls Build, which gathers values, defaults and choices from the
// overrides. A choice left empty falls back to its default, and once changes are applied OnApplied
// selects the stored language.
ControlAttributes ComboStrings(const std::vector<std::u16string>& choices) {
    ControlAttributes attributes;
    for (const std::u16string& choice : choices)
        attributes.emplace_back(kAttrComboString, choice);
    return attributes;
}

} // namespace

CMainSetting::CMainSetting() : CSettings(text_id::kSettingsHeader, true, kMainSettingsKey) {
    Build();
}

ValueMap CMainSetting::ReadValues() {
    ILanguageManager* language = GetLanguageManager();
    return {
        {u"static_header", GetName()},
        {u"static_lang", language->GetText(text_id::kLanguageLabel)},
        {u"static_printer", language->GetText(text_id::kPrinterLabel)},
        {kLanguageValueName, ReadRegistry(kLanguageValueName)},
        {kPrinterValueName, ReadRegistry(kPrinterValueName)},
    };
}

// LoadDefaults asks again, so it gets the default printer of that moment, while GetStoredValue
// falls back to the one found when the page was built.
ValueMap CMainSetting::GetDefaults() {
    return {
        {kLanguageValueName, GetLanguageManager()->GetDefaultLanguage()},
        {kPrinterValueName, platform::DefaultPrinterName()},
    };
}

// Both choice lists are read once, in Build; a printer added later is not offered until the page
// object is built anew.
AttributeMap CMainSetting::GetAttributes() {
    return {
        {u"static_header", {{kAttrType, kAttrHeader}}},
        {kLanguageValueName, ComboStrings(GetLanguageManager()->GetLanguages())},
        {kPrinterValueName, ComboStrings(platform::PrinterNames())},
    };
}

std::vector<ControlDescription> CMainSetting::GetLayout() {
    return {
        PageControl(kKindStatic, 10, 0, 415, 23, kStyleCentred, NameId(), u"static_header"),
        PageControl(kKindStatic, 10, 30, 415, 15, kStyleNone, text_id::kLanguageLabel, u"static_lang"),
        PageControl(kKindComboBox, 10, 45, 415, 20, kStyleDropList,
                    GetLanguageManager()->GetDefaultLanguage(), kLanguageValueName),
        PageControl(kKindStatic, 10, 75, 415, 15, kStyleNone, text_id::kPrinterLabel, u"static_printer"),
        PageControl(kKindComboBox, 10, 90, 415, 20, kStyleDropList, TextId{0}, kPrinterValueName),
    };
}

// Runs after Apply has taken over the pending values, so the stored value is already the new
// language. A change of the printer alone selects the same language again.
void CMainSetting::OnApplied() {
    GetLanguageManager()->SelectLanguage(GetStoredValue(kLanguageValueName));
}
