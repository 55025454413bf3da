// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Edit.h"

#include "platform/private/NativeHost.h"
#include "platform/private/QtText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <functional>

namespace platform {

namespace {

// Puts one text-field interface over two Qt widgets, QLineEdit for a single line and
// QPlainTextEdit for several. Create picks one by ES_MULTILINE and records the choice in
// m_multiLine; the other methods cast the native widget by that flag, so the two must agree.
// Changes by the user reach OnChange through the callback given to the two builders. Changes made
// by the program run with the widget's signals blocked and report nothing. Without a native widget
// the methods do nothing or return empty values.
QWidget* MakeLine(unsigned style, NativeHost& host, const std::function<void()>& changed) {
    auto* line = new QLineEdit;
    if (style & ES_RIGHT)
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else if (style & ES_CENTER)
        line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (style & ES_NUMBER)
        line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), line));
    line->setFrame((style & WS_BORDER) != 0);
    line->setReadOnly((style & ES_READONLY) != 0);
    QObject::connect(line, &QLineEdit::textEdited, &host, [changed] { changed(); });
    return line;
}

QWidget* MakeMultiLine(unsigned style, NativeHost& host, const std::function<void()>& changed) {
    auto* text = new QPlainTextEdit;
    text->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    text->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    text->setReadOnly((style & ES_READONLY) != 0);
    // Tab moves to the next control instead of inserting a tab character.
    text->setTabChangesFocus(true);
    // Only the user's typing counts: programmatic changes are made with the signal blocked.
    QObject::connect(text, &QPlainTextEdit::textChanged, &host, [changed] { changed(); });
    return text;
}

// The clipboard shortcuts arrive as their control characters; true when c was one of them.
template <class Field> bool ClipboardCharacter(Field& field, char16_t c) {
    // Each code is the letter's place in the alphabet, as Ctrl with a letter produces it: Ctrl+V
    // is 0x16, or 22. The template works for both widgets because they share these method names.
    switch (c) {
    case 0x01:
        field.selectAll();
        return true;
    case 0x03:
        field.copy();
        return true;
    case 0x16:
        field.paste();
        return true;
    case 0x18:
        field.cut();
        return true;
    case 0x1A:
        field.undo();
        return true;
    default:
        return false;
    }
}

} // namespace

bool Edit::Create(Window& parent, const Rect& rect, int id, unsigned style, const std::u16string& text) {
    // Set before anything else, because SetText below already relies on it to choose the cast.
    m_multiLine = (style & ES_MULTILINE) != 0;
    NativeHost& host = NativeHost::Of(*this);
    // Captures only this, and the builders copy it into their connections, so it may outlive this
    // call. OnChange is reached at the time of the change, so overrides apply.
    const auto changed = [this] { OnChange(); };
    QWidget* field = m_multiLine ? MakeMultiLine(style, host, changed) : MakeLine(style, host, changed);
    if (!host.Create(NativeHost::ChildSpec(parent, rect, id, style), field))
        return false;
    // In a scrolling text widget the mouse events go to the viewport, not to the outer widget, so
    // the viewport is watched separately.
    if (m_multiLine)
        host.Watch(static_cast<QPlainTextEdit*>(field)->viewport());
    // Comes after host.Create because SetText finds the field through NativeOf. The initial text
    // does not trigger OnChange.
    SetText(text);
    return true;
}

std::u16string Edit::GetText() const {
    const QWidget* native = NativeOf<QWidget>(*this);
    if (!native)
        return {};
    if (m_multiLine)
        return FromQString(static_cast<const QPlainTextEdit*>(native)->toPlainText());
    return FromQString(static_cast<const QLineEdit*>(native)->text());
}

void Edit::SetText(const std::u16string& value) {
    QWidget* native = NativeOf<QWidget>(*this);
    if (!native)
        return;
    // Needed above all for the multi-line field, whose textChanged signal also fires for changes
    // made by the program.
    const QSignalBlocker quiet(native);
    if (m_multiLine)
        static_cast<QPlainTextEdit*>(native)->setPlainText(ToQString(value));
    else
        static_cast<QLineEdit*>(native)->setText(ToQString(value));
}

// Without a selection both values are the caret position. With no native field both are 0.
void Edit::GetSel(int& start, int& end) const {
    start = end = 0;
    QWidget* native = NativeOf<QWidget>(*this);
    if (!native)
        return;
    if (m_multiLine) {
        const QTextCursor cursor = static_cast<QPlainTextEdit*>(native)->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
        return;
    }
    const auto* line = static_cast<QLineEdit*>(native);
    // QLineEdit reports a selection start of -1 when nothing is selected, so the caret position is
    // used in that case.
    if (line->hasSelectedText()) {
        start = line->selectionStart();
        end = line->selectionEnd();
    } else {
        start = end = line->cursorPosition();
    }
}

// The start is the anchor and the end is where the caret lands. For SetSel(2, 5) the multi-line
// field gets anchor 2 and caret 5, while the single line takes a start and a length, 2 and 3.
void Edit::SetSel(int start, int end) {
    QWidget* native = NativeOf<QWidget>(*this);
    if (!native)
        return;
    if (m_multiLine) {
        auto* text = static_cast<QPlainTextEdit*>(native);
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        // textCursor returned a copy, so the selection shows only once the copy is set back.
        text->setTextCursor(cursor);
        return;
    }
    static_cast<QLineEdit*>(native)->setSelection(start, end - start);
}

void Edit::ReplaceSel(const std::u16string& value) {
    QWidget* native = NativeOf<QWidget>(*this);
    if (!native)
        return;
    // Both insert calls below replace the selected text, or insert at the caret when nothing is
    // selected.
    const QSignalBlocker quiet(native);
    if (m_multiLine)
        static_cast<QPlainTextEdit*>(native)->insertPlainText(ToQString(value));
    else
        static_cast<QLineEdit*>(native)->insert(ToQString(value));
}

// Stops typing by the user; SetText can still change the text.
void Edit::SetReadOnly(bool readOnly) {
    QWidget* native = NativeOf<QWidget>(*this);
    if (native && m_multiLine)
        static_cast<QPlainTextEdit*>(native)->setReadOnly(readOnly);
    else if (native)
        static_cast<QLineEdit*>(native)->setReadOnly(readOnly);
}

// Applies one character as if typed, but without calling OnChange. Clipboard codes are tried
// first, because they lie below 0x20 and would otherwise be dropped.
void Edit::TypeChar(char16_t c) {
    QWidget* native = NativeOf<QWidget>(*this);
    if (!native)
        return;
    const QSignalBlocker quiet(native);
    if (m_multiLine) {
        auto* text = static_cast<QPlainTextEdit*>(native);
        // The cursor is a copy, yet its edits go straight into the document, so it need not be set
        // back as in SetSel.
        QTextCursor cursor = text->textCursor();
        if (ClipboardCharacter(*text, c))
            return;
        // Backspace removes the selection if there is one, otherwise the character before the
        // caret. Return becomes a line break, and other control characters, such as 0x1B, are
        // ignored.
        if (c == u'\b' && cursor.hasSelection())
            cursor.removeSelectedText();
        else if (c == u'\b')
            cursor.deletePreviousChar();
        else if (c == u'\r')
            cursor.insertText(QStringLiteral("\n"));
        else if (c >= 0x20)
            cursor.insertText(QString(QChar(c)));
        return;
    }
    auto* line = static_cast<QLineEdit*>(native);
    if (ClipboardCharacter(*line, c))
        return;
    // backspace handles both a selection and a single character. Return matches neither branch, so
    // a single line ignores it.
    if (c == u'\b')
        line->backspace();
    else if (c >= 0x20)
        line->insert(QString(QChar(c)));
}

} // namespace platform
