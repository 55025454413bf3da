// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/private/QtText.h"

#include <QFile>
#include <QHash>
#include <QStringView>
#include <map>
#include <sys/stat.h>

namespace platform {
namespace {

QString DecodeIniBytes(const QByteArray& bytes) {
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        const auto units = static_cast<qsizetype>((bytes.size() - 2) / 2);
        QString decoded(units, Qt::Uninitialized);
        for (qsizetype i = 0; i < units; ++i) {
            const auto low = static_cast<unsigned char>(bytes[2 + 2 * i]);
            const auto high = static_cast<unsigned char>(bytes[3 + 2 * i]);
            decoded[i] = QChar(static_cast<char16_t>(low | (high << 8)));
        }
        return decoded;
    }
    // A UTF-8 byte-order mark, as Windows editors write it, is not part of the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

// A section header "[name]" gives its trimmed name; any other line gives a null string.
QString SectionName(QStringView line) {
    if (!line.startsWith(u'['))
        return {};
    const qsizetype close = line.indexOf(u']');
    if (close < 0)
        return {};
    return line.mid(1, close - 1).trimmed().toString();
}

QString CutTo(const QString& value, std::size_t maxChars) {
    if (static_cast<std::size_t>(value.size()) <= maxChars)
        return value;
    qsizetype length = static_cast<qsizetype>(maxChars);
    if (length > 0 && value[length - 1].isHighSurrogate())
        --length; // never leave half a character behind
    return value.left(length);
}

// The key of a value: section and key trimmed and case folded, as both are matched without regard to case.
QString LookupKey(const QString& section, QStringView key) {
    return section.trimmed().toCaseFolded() + u'\n' + key.trimmed().toString().toCaseFolded();
}

// A file's values by section and key, the first of equal ones kept.
struct IniContent {
    timespec written{};
    off_t size = 0;
    QHash<QString, QString> values;
};

IniContent Parse(const QString& text) {
    IniContent content;
    QString section;
    bool inSection = false;
    for (QStringView rawLine : QStringView(text).split(u'\n')) {
        const QStringView line = rawLine.trimmed();
        if (line.startsWith(u'[')) {
            section = SectionName(line);
            inSection = !section.isNull();
            continue;
        }
        if (!inSection || line.startsWith(u';'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString lookup = LookupKey(section, line.left(equals));
        if (!content.values.contains(lookup))
            content.values.insert(lookup, line.mid(equals + 1).trimmed().toString());
    }
    return content;
}

// The file's values, read again only when the file changed on disk: a language file is asked for every
// text a window shows. Null when the file cannot be read.
const IniContent* ContentOf(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, IniContent> read;
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        read.erase(file);
        return nullptr;
    }
    const auto known = read.find(file);
    if (known != read.end() && known->second.size == status.st_size &&
        known->second.written.tv_sec == status.st_mtim.tv_sec &&
        known->second.written.tv_nsec == status.st_mtim.tv_nsec)
        return &known->second;
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly)) {
        read.erase(file);
        return nullptr;
    }
    IniContent content = Parse(DecodeIniBytes(input.readAll()));
    content.written = status.st_mtim;
    content.size = status.st_size;
    return &(read[file] = std::move(content));
}

} // namespace

std::u16string ReadIniString(const std::filesystem::path& file, const std::u16string& section,
                             const std::u16string& key, std::size_t maxChars) {
    const IniContent* content = ContentOf(file);
    if (!content)
        return {};
    const auto found = content->values.find(LookupKey(ToQString(section), ToQString(key)));
    return found == content->values.end() ? std::u16string() : FromQString(CutTo(found.value(), maxChars));
}

} // namespace platform
