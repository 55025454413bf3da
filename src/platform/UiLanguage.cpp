// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"

#include "platform/private/QtText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <optional>

namespace platform {

namespace {

// Finds the locale a language name stands for, then makes it the toolkit's default and loads the
// matching translation. SetUiLanguage and UiLocaleOf share this lookup, so they agree on which
// names are known. At most one translator is kept, in a function static, and each change of
// language takes it out before trying the next.
std::optional<QLocale> LocaleOfLanguage(const std::u16string& languageName) {
    const QString name = ToQString(languageName).toCaseFolded();
    if (name.isEmpty())
        return std::nullopt;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        // The C locale stands for no human language, so its name must not match.
        if (locale.language() == QLocale::C)
            continue;
        if (locale.nativeLanguageName().toCaseFolded() == name ||
            QLocale::languageToString(locale.language()).toCaseFolded() == name)
            return QLocale(locale.language()); // the language's main territory
    }
    return std::nullopt;
}

// The toolkit's translation in use; replaced at each change of language.
std::unique_ptr<QTranslator>& Translation() {
    static std::unique_ptr<QTranslator> translation;
    return translation;
}

} // namespace

void SetUiLanguage(const std::u16string& languageName) {
    const std::optional<QLocale> locale = LocaleOfLanguage(languageName);
    QLocale::setDefault(locale.value_or(QLocale::system()));
    std::unique_ptr<QTranslator>& translation = Translation();
    // The application is told to drop the translator before reset deletes it.
    if (translation && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translation.get());
    translation.reset();
    if (!locale || !QCoreApplication::instance())
        return;
    auto loaded = std::make_unique<QTranslator>();
    // For Russian this looks for qtbase_ru_RU and then shorter names such as qtbase_ru. If loading
    // or installing fails, the translator is freed and the toolkit's built-in texts stay.
    if (loaded->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(loaded.get()))
        translation = std::move(loaded);
}

std::string UiLocaleOf(const std::u16string& languageName) {
    const std::optional<QLocale> locale = LocaleOfLanguage(languageName);
    return locale ? locale->name().toStdString() : std::string();
}

} // namespace platform
