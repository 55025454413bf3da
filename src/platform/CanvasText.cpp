// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"
#include "platform/private/CanvasImpl.h"
#include "platform/private/FontImpl.h"
#include "platform/private/QtText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// One line as it is drawn: its text without the spaces it was broken at, and its advance width.
struct TextLine {
    QString text;
    int width = 0;
};

TextLine MakeLine(const QFontMetrics& metrics, QString text) {
    const int width = metrics.horizontalAdvance(text);
    return {std::move(text), width};
}

// The end of the word at or after from, the spaces before it included.
qsizetype WordEnd(const QString& text, qsizetype from) {
    while (from < text.size() && text[from] == u' ')
        ++from;
    while (from < text.size() && text[from] != u' ')
        ++from;
    return from;
}

// Breaks one paragraph at spaces: each line takes as many words as fit the width, a word wider than the
// width gets a line of its own, and the spaces at a break belong to neither line. Lines are measured
// whole with the metrics the font measures with, so text measured at a width is drawn with the same breaks.
void WrapParagraph(const QString& paragraph, int width, const QFontMetrics& metrics,
                   std::vector<TextLine>& lines) {
    qsizetype start = 0;
    do {
        qsizetype end = WordEnd(paragraph, start);
        for (qsizetype next = WordEnd(paragraph, end);
             next > end && paragraph[next - 1] != u' ' &&
             metrics.horizontalAdvance(paragraph.mid(start, next - start)) <= width;
             next = WordEnd(paragraph, end))
            end = next;
        lines.push_back(MakeLine(metrics, paragraph.mid(start, end - start)));
        start = end;
        while (start < paragraph.size() && paragraph[start] == u' ')
            ++start;
    } while (start < paragraph.size());
}

// The lines a text is drawn in: one line when single-line, else one per "\n", each wrapped to the width
// when word-breaking.
std::vector<TextLine> LayOut(const std::u16string& text, int width, unsigned flags,
                             const QFontMetrics& metrics) {
    QString whole = ToQString(text);
    whole.remove(u'\r');
    std::vector<TextLine> lines;
    if (flags & DT_SINGLELINE) {
        lines.push_back(MakeLine(metrics, whole.replace(u'\n', u' ')));
        return lines;
    }
    for (const QString& paragraph : whole.split(u'\n')) {
        if (flags & DT_WORDBREAK)
            WrapParagraph(paragraph, width, metrics, lines);
        else
            lines.push_back(MakeLine(metrics, paragraph));
    }
    return lines;
}

int WidestOf(const std::vector<TextLine>& lines) {
    int widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

// Top of the first line: vertical placement applies to a single line only, as multi-line text starts at
// the top.
int FirstLineTop(const Rect& rect, unsigned flags, int lineHeight) {
    if (!(flags & DT_SINGLELINE))
        return rect.top;
    if (flags & DT_VCENTER)
        return rect.top + (rect.Height() - lineHeight) / 2;
    if (flags & DT_BOTTOM)
        return rect.bottom - lineHeight;
    return rect.top;
}

int LineLeft(const Rect& rect, unsigned flags, int lineWidth) {
    if (flags & DT_CENTER)
        return rect.left + (rect.Width() - lineWidth) / 2;
    if (flags & DT_RIGHT)
        return rect.right - lineWidth;
    return rect.left;
}

} // namespace

int Canvas::DrawText(const std::u16string& text, Rect& rect, unsigned flags) {
    if (flags & DT_CALCRECT) {
        const QFontMetrics& metrics = m_impl->font.Get().metrics;
        const std::vector<TextLine> lines = LayOut(text, rect.Width(), flags, metrics);
        rect.right = rect.left + WidestOf(lines);
        rect.bottom = rect.top + (text.empty() ? 0 : static_cast<int>(lines.size()) * metrics.height());
        return rect.Height();
    }
    return DrawText(text, static_cast<const Rect&>(rect), flags);
}

int Canvas::DrawText(const std::u16string& text, const Rect& rect, unsigned flags) {
    if (text.empty())
        return 0;
    QPainter& painter = m_impl->painter;
    const QFontMetrics& metrics = m_impl->font.Get().metrics;
    const int lineHeight = metrics.height();
    const std::vector<TextLine> lines = LayOut(text, rect.Width(), flags, metrics);
    const QRect box = ToQRect(rect);
    painter.save();
    // Text that does not fit its rectangle is cut at its edges rather than drawn over its neighbours.
    painter.setClipRect(box, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setPen(ToQColor(m_impl->textColor));
    int top = FirstLineTop(rect, flags, lineHeight);
    for (const TextLine& line : lines) {
        const int left = LineLeft(rect, flags, line.width);
        if (!m_impl->transparent)
            painter.fillRect(QRect(left, top, line.width, lineHeight), ToQColor(m_impl->backColor));
        painter.drawText(QPoint(left, top + metrics.ascent()), line.text);
        top += lineHeight;
    }
    painter.restore();
    return static_cast<int>(lines.size()) * lineHeight;
}

void Canvas::TextOut(int x, int y, const std::u16string& text) {
    const Size extent = MeasureText(text);
    DrawText(text, RectOfSize(x, y, extent.width + 1, extent.height), DT_SINGLELINE | DT_NOPREFIX);
}

Size Canvas::MeasureText(const std::u16string& text) const {
    return m_impl->font.Measure(text);
}

} // namespace platform
