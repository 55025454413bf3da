// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// Makes the toolkit speak the language the program's language files name ("Русский", "English",
// "Deutsch"): the toolkit's own texts (the buttons of message boxes, the menus of edit fields) come
// from its translations, and month and day names, in the date pickers' calendars for one, from the
// language's locale. The name is matched, without regard to case, against each language's own name
// and its English one. A name that names no language leaves the system's locale and no translation.
void SetUiLanguage(const std::u16string& languageName);

// The locale a language's name stands for, as "ru_RU"; empty when the name names no language.
std::string UiLocaleOf(const std::u16string& languageName);

} // namespace platform
