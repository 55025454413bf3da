// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CsvWriter.h"

#include "core/Text.h"

namespace {

// Builds CSV text in a buffer and hands it to the sink in blocks. Cells pass through Separate and
// AppendValid, which put in commas, double the quotes and replace broken UTF-8; EndRow flushes
// once the buffer has reached this size. A failed sink is remembered, so callers can write on and
// learn of it from the last Flush.
constexpr std::size_t kBlockSize = 1 << 16;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool NeedsQuotes(std::string_view text) {
    // A semicolon also brings quotes, though cells are separated by commas.
    return text.find_first_of("\",;\r\n") != std::string_view::npos;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence that starts at text[i] (Unicode's table of well-formed
// byte sequences: no overlong forms, no surrogates, nothing above U+10FFFF); 0 when it is none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    const std::size_t left = text.size() - i;
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms, so they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && IsContinuation(byte(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The length is tested first, so byte() does not read past the end of the text.
        if (left < 3 || !IsContinuation(byte(1)) || !IsContinuation(byte(2)))
            return 0;
        // E0 80 80 would be a longer spelling of U+0000, and ED A0 80 would be the surrogate
        // U+D800.
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !IsContinuation(byte(1)) || !IsContinuation(byte(2)) || !IsContinuation(byte(3)))
            return 0;
        // F0 90 starts at U+10000 and F4 8F ends at U+10FFFF.
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

} // namespace

CCsvWriter::CCsvWriter(Sink sink) : m_sink(std::move(sink)) {
    // The size is checked only at the end of a row, so the buffer can run past a block; the extra
    // room takes a modest overshoot without reallocating.
    m_buffer.reserve(kBlockSize + 1024);
}

void CCsvWriter::ByteOrderMark() {
    // Goes into the same buffer as the cells, so it has to be called before the first of them.
    m_buffer += "\xEF\xBB\xBF";
}

void CCsvWriter::Separate() {
    if (m_rowStarted)
        m_buffer += ',';
    m_rowStarted = true;
}

void CCsvWriter::Cell(std::string_view utf8) {
    Separate();
    const bool quoted = NeedsQuotes(utf8);
    if (quoted)
        m_buffer += '"';
    AppendValid(utf8, quoted);
    if (quoted)
        m_buffer += '"';
}

void CCsvWriter::Cell(std::u16string_view text) {
    Cell(text::ToUtf8(text));
}

void CCsvWriter::AppendValid(std::string_view utf8, bool quoted) {
    // Sound bytes are copied in runs. For a"b the run up to and including the quote is appended,
    // then a second quote, then b, giving a""b.
    std::size_t from = 0; // the start of the run of bytes not yet appended
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            ++i;
            if (c == '"' && quoted) {
                m_buffer.append(utf8, from, i - from);
                m_buffer += '"';
                from = i;
            }
            continue;
        }
        if (const std::size_t length = SequenceLength(utf8, i)) {
            i += length;
            continue;
        }
        m_buffer.append(utf8, from, i - from);
        m_buffer += kReplacement;
        // One bad byte is skipped and reading resumes right after it: 41 FF 42 gives A, U+FFFD, B.
        from = ++i;
    }
    m_buffer.append(utf8, from, utf8.size() - from);
}

void CCsvWriter::EndRow() {
    m_buffer += "\r\n";
    m_rowStarted = false;
    if (m_buffer.size() >= kBlockSize)
        Flush();
}

bool CCsvWriter::Flush() {
    if (!m_failed && !m_buffer.empty())
        m_failed = !m_sink(m_buffer);
    // Emptied after a failure too, so rows written later do not pile up in memory.
    m_buffer.clear();
    return !m_failed;
}
