// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using TextId = std::uint32_t;

// Every text of the user interface, read by number from the language files "Lang/<name>.lng".
class ILanguageManager : public IBase {
public:
    // Makes the default language current, then the stored choice of the main settings when that
    // language is present.
    virtual void Init() = 0;
    // The text of an id in the override language (empty: the current one), else in the default
    // language; empty when neither file holds it. Read from the file at every call.
    virtual std::u16string GetText(TextId id, const std::u16string& language = {}) = 0;
    virtual std::vector<std::u16string> GetLanguages() = 0;
    virtual std::u16string GetDefaultLanguage() = 0;
    virtual std::u16string GetCurrentLanguage() = 0;
    virtual std::u16string GetConstant(const std::u16string& name, const std::u16string& language = {}) = 0;
    // Makes a listed language current, for the program's texts and the toolkit's alike; a name not in
    // the language list is refused (false).
    virtual bool SelectLanguage(const std::u16string& language) = 0;
};

class CLanguageManager final : public ILanguageManager {
public:
    // Reads the languages of the language folder: Lang/ of the working directory, else the one
    // installed with the program.
    CLanguageManager();
    // Reads the languages of the given folder only (tests, tools).
    explicit CLanguageManager(std::filesystem::path folder);

    void Init() override;
    std::u16string GetText(TextId id, const std::u16string& language = {}) override;
    std::vector<std::u16string> GetLanguages() override;
    std::u16string GetDefaultLanguage() override;
    std::u16string GetCurrentLanguage() override;
    std::u16string GetConstant(const std::u16string& name, const std::u16string& language = {}) override;
    bool SelectLanguage(const std::u16string& language) override;
    void Release() override;

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    void MakeCurrent(const std::u16string& language);
    std::u16string ReadWithFallback(const std::u16string& section, const std::u16string& key,
                                    std::size_t maxChars, const std::u16string& language) const;
    std::filesystem::path FileOf(const std::u16string& language) const;

    std::filesystem::path m_folder;
    std::u16string m_defaultLanguage;
    std::u16string m_currentLanguage;
    std::vector<std::u16string> m_languages;
};

inline constexpr char16_t kDefaultLanguage[] = u"Русский";

ILanguageManager* GetLanguageManager();
// Destroys the manager; the application calls it at exit. Safe when never created.
void DestroyLanguageManager();

// Shorthand used by windows: the text of an id in the current language.
inline std::u16string GetText(TextId id) {
    return GetLanguageManager()->GetText(id);
}
