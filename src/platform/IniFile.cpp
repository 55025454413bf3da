// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/private/QtText.h"

#include <QFile>
#include <QStringView>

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

} // namespace

std::u16string ReadIniString(const std::filesystem::path& file, const std::u16string& section,
                             const std::u16string& key, std::size_t maxChars) {
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly))
        return {};
    const QString content = DecodeIniBytes(input.readAll());
    const QString wantedSection = ToQString(section).trimmed();
    const QString wantedKey = ToQString(key).trimmed();

    bool inSection = false;
    for (QStringView rawLine : QStringView(content).split(u'\n')) {
        const QStringView line = rawLine.trimmed();
        if (line.startsWith(u'[')) {
            const QString name = SectionName(line);
            inSection = !name.isNull() && name.compare(wantedSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(u';'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        if (line.left(equals).trimmed().compare(wantedKey, Qt::CaseInsensitive) != 0)
            continue;
        return FromQString(CutTo(line.mid(equals + 1).trimmed().toString(), maxChars));
    }
    return {};
}

} // namespace platform
