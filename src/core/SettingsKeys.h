// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keys of the settings groups in the per-user store, under the current user's root.
inline constexpr char16_t kMainSettingsKey[] = u"Software\\Velmor\\MainSettings";
inline constexpr char16_t kJournalSettingsKey[] = u"Software\\Velmor\\JournalSettings";
inline constexpr char16_t kPointViewSettingsKey[] = u"Software\\Velmor\\PointViewSettings";
inline constexpr char16_t kFamilyViewSettingsKey[] = u"Software\\Velmor\\FamilyViewSettings";
inline constexpr char16_t kRecordViewSettingsKey[] = u"Software\\Velmor\\RecordViewSettings";

// The language choice of the main settings.
inline constexpr char16_t kLanguageValueName[] = u"combo_lang";
inline constexpr char16_t kPrinterValueName[] = u"combo_printer";
