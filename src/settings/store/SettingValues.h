// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts settings values are made of.
inline constexpr char16_t kChecked[] = u"checked";
inline constexpr char16_t kUnchecked[] = u"unchecked";
inline constexpr char16_t kButtonDown[] = u"button_down";
inline constexpr char16_t kButtonUp[] = u"button_up";
inline constexpr char16_t kButtonDisable[] = u"button_disable";

// Attribute keys and values of the settings pages.
inline constexpr char16_t kAttrType[] = u"type";
inline constexpr char16_t kAttrHeader[] = u"header";
inline constexpr char16_t kAttrComboString[] = u"ComboString";
inline constexpr char16_t kAttrListString[] = u"ListString";
inline constexpr char16_t kAttrDependents[] = u"dependents";

// Control kinds.
inline constexpr char16_t kKindStatic[] = u"static";
inline constexpr char16_t kKindComboBox[] = u"combo_box";
inline constexpr char16_t kKindCheckBox[] = u"check_box";
inline constexpr char16_t kKindButton[] = u"button";
inline constexpr char16_t kKindEdit[] = u"edit";
inline constexpr char16_t kKindListBox[] = u"list_box";
