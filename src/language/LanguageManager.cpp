// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageManager.h"

#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "language/LanguageFolder.h"
#include "platform/DirectoryList.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/UiLanguage.h"

#include <algorithm>

namespace {

// Looks up interface texts and constants in one ini file per language, going to the file at each
// lookup and keeping nothing in memory. The folder is listed once, at construction, and that list
// limits which languages can be selected. A lookup takes the override or current language first
// and the default language second. One shared manager is created on first request; it has no
// current language until Init or a selection sets one.
constexpr char16_t kStringsSection[] = u"Strings";
constexpr char16_t kConstantsSection[] = u"$CONSTANTS";
constexpr char16_t kExtension[] = u".lng";
constexpr std::size_t kMaxTextChars = 999;
constexpr std::size_t kMaxConstantChars = 99;

// Pads the number with zeros to eight characters, the form the keys have in the files: id 257 is
// looked up as 00000257.
std::u16string KeyOf(TextId id) {
    std::u16string key = text::FromInt(id);
    if (key.size() < 8)
        key.insert(0, 8 - key.size(), u'0');
    return key;
}

// One pass from left to right into a new string, so a replacement is not scanned again. The pair
// must not be empty, or i would stop advancing.
void ReplaceAll(std::u16string& value, std::u16string_view pair, char16_t replacement) {
    std::u16string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        if (value.compare(i, pair.size(), pair) == 0) {
            out.push_back(replacement);
            i += pair.size();
        } else {
            out.push_back(value[i++]);
        }
    }
    value = std::move(out);
}

// "Name.lng" gives "Name"; names where ".lng" first occurs elsewhere (x.lng.lng, x.lng.bak) give nothing.
std::u16string LanguageOf(const std::u16string& entry) {
    const std::u16string_view extension = kExtension;
    const std::size_t found = entry.find(extension);
    if (found == std::u16string::npos || found + extension.size() != entry.size())
        return {};
    // For Name.lng the extension is found at 4, and 4 + 4 equals the size 8. An entry named just
    // .lng gives an empty name, which the constructor skips.
    return entry.substr(0, found);
}

} // namespace

CLanguageManager::CLanguageManager() : CLanguageManager(FindLanguageFolder()) {}

CLanguageManager::CLanguageManager(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_defaultLanguage(kDefaultLanguage) {
    for (const std::u16string& entry : platform::ListDirectory(m_folder, u"*.*")) {
        if (std::u16string language = LanguageOf(entry); !language.empty())
            m_languages.push_back(std::move(language));
    }
}

void CLanguageManager::Init() {
    // The default comes in only when the stored name is refused. It is not checked against the
    // list, so it becomes current even when its file is absent.
    if (!SelectLanguage(platform::ReadRegistryValue(kLanguageValueName, kMainSettingsKey)))
        MakeCurrent(m_defaultLanguage);
}

// The name must match a listed one exactly, case included. A refusal leaves the current language
// as it was.
bool CLanguageManager::SelectLanguage(const std::u16string& language) {
    if (std::find(m_languages.begin(), m_languages.end(), language) == m_languages.end())
        return false;
    MakeCurrent(language);
    return true;
}

void CLanguageManager::MakeCurrent(const std::u16string& language) {
    m_currentLanguage = language;
    // The toolkit's own texts and its calendars' month and day names follow.
    platform::SetUiLanguage(language);
}

std::filesystem::path CLanguageManager::FileOf(const std::u16string& language) const {
    return m_folder / std::filesystem::path(language + kExtension);
}

std::u16string CLanguageManager::ReadWithFallback(const std::u16string& section, const std::u16string& key,
                                                  std::size_t maxChars,
                                                  const std::u16string& language) const {
    const std::u16string& chosen = language.empty() ? m_currentLanguage : language;
    std::u16string value = platform::ReadIniString(FileOf(chosen), section, key, maxChars);
    // An empty value counts as a missing one, so a key left blank in a translation shows the
    // default language's text.
    if (value.empty())
        value = platform::ReadIniString(FileOf(m_defaultLanguage), section, key, maxChars);
    return value;
}

std::u16string CLanguageManager::GetText(TextId id, const std::u16string& language) {
    std::u16string value = ReadWithFallback(kStringsSection, KeyOf(id), kMaxTextChars, language);
    // The files write a line break as a backslash and a letter, since an ini value is a single
    // line. The read limit applies before this step, to the text with its escapes still in it.
    ReplaceAll(value, u"\\n", u'\n');
    ReplaceAll(value, u"\\r", u'\r');
    return value;
}

// Unlike GetText, this leaves backslash escapes as they stand in the file.
std::u16string CLanguageManager::GetConstant(const std::u16string& name, const std::u16string& language) {
    return ReadWithFallback(kConstantsSection, name, kMaxConstantChars, language);
}

std::vector<std::u16string> CLanguageManager::GetLanguages() {
    return m_languages;
}

std::u16string CLanguageManager::GetDefaultLanguage() {
    return m_defaultLanguage;
}

std::u16string CLanguageManager::GetCurrentLanguage() {
    return m_currentLanguage.empty() ? m_defaultLanguage : m_currentLanguage;
}

// The object must come from new and must not be used afterwards. The shared manager is ended
// through DestroyLanguageManager, which also clears its pointer.
void CLanguageManager::Release() {
    delete this;
}

namespace {
CLanguageManager* g_languageManager = nullptr;
}

ILanguageManager* GetLanguageManager() {
    if (!g_languageManager)
        g_languageManager = new CLanguageManager();
    return g_languageManager;
}

void DestroyLanguageManager() {
    delete g_languageManager;
    // Clearing the pointer lets a second call do nothing and a later GetLanguageManager build a
    // new manager.
    g_languageManager = nullptr;
}
