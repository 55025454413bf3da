// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileChooser.h"

#include "platform/DialogScript.h"
#include "platform/private/QtText.h"
#include "platform/private/WindowWidget.h"

#include <QFileDialog>
#include <QStringList>

namespace platform {

namespace {

// A null owner gives a null parent, so the dialog opens as a window of its own.
QWidget* ParentOf(const Window* owner) {
    return owner != nullptr ? WidgetOf(*owner) : nullptr;
}

// Paths cross to Qt as UTF-16 here and come back the same way in PathOf.
QString PathText(const std::filesystem::path& path) {
    return ToQString(path.u16string());
}

std::filesystem::path PathOf(const QString& text) {
    return std::filesystem::path(FromQString(text));
}

// One name filter in Qt's form: "CSV files" with "csv" becomes "CSV files (*.csv)".
QString Filter(const FileKind& kind) {
    return ToQString(kind.description) + QStringLiteral(" (*.") + ToQString(kind.extension) +
           QLatin1Char(')');
}

// Only a name without any extension is completed, from the first kind: "report" becomes
// "report.csv", while "report.v2" stays, since ".v2" counts as its extension. With no kinds the
// path comes back unchanged.
std::filesystem::path WithExtension(std::filesystem::path chosen, const std::vector<FileKind>& kinds) {
    if (!kinds.empty() && !chosen.has_extension())
        chosen.replace_extension(std::filesystem::path(kinds.front().extension));
    return chosen;
}

} // namespace

std::optional<std::filesystem::path> AskSaveFile(const Window* owner, const std::u16string& caption,
                                                 const std::filesystem::path& suggestion,
                                                 const std::vector<FileKind>& kinds) {
    // An active script answers before any widget is made; its answer is completed like a typed
    // one.
    if (DialogScript* script = DialogScript::Active()) {
        std::optional<std::filesystem::path> answer = script->AnswerFileQuestion(caption, suggestion);
        if (answer)
            return WithExtension(std::move(*answer), kinds);
        return std::nullopt;
    }
    QStringList filters;
    for (const FileKind& kind : kinds)
        filters << Filter(kind);
    QFileDialog dialog(ParentOf(owner), ToQString(caption), PathText(suggestion));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // front() needs at least one kind; without any, the dialog gets no default suffix.
    if (!kinds.empty())
        dialog.setDefaultSuffix(ToQString(kinds.front().extension));
    dialog.selectFile(PathText(suggestion));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Completes a name the dialog still returns bare, so both routes follow one rule.
    return WithExtension(PathOf(dialog.selectedFiles().front()), kinds);
}

std::optional<std::filesystem::path> AskFolder(const Window* owner, const std::u16string& caption,
                                               const std::filesystem::path& suggestion) {
    if (DialogScript* script = DialogScript::Active())
        return script->AnswerFileQuestion(caption, suggestion);
    const QString chosen = QFileDialog::getExistingDirectory(ParentOf(owner), ToQString(caption),
                                                             PathText(suggestion), QFileDialog::ShowDirsOnly);
    // Cancelling yields an empty string, which must not reach the caller as an empty path that
    // looks chosen.
    if (chosen.isEmpty())
        return std::nullopt;
    return PathOf(chosen);
}

} // namespace platform
