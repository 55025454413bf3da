// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Writes RFC 4180 rows: fields separated by commas, rows ended by CR LF, a field in double quotes (its
// quotes doubled) when it holds a quote, a line break, a comma or a semicolon (the separator spreadsheets
// in many languages split on). Text goes out as UTF-8: invalid UTF-8 and unpaired surrogates become
// U+FFFD, so every file reads back as valid UTF-8. Output is gathered in blocks and handed to the sink,
// which returns false when it cannot take them; from then on the writer writes nothing.
class CCsvWriter {
public:
    using Sink = std::function<bool(std::string_view)>;

    explicit CCsvWriter(Sink sink);
    CCsvWriter(const CCsvWriter&) = delete;
    CCsvWriter& operator=(const CCsvWriter&) = delete;

    // The byte-order mark that tells spreadsheets the file is UTF-8; first in the file.
    void ByteOrderMark();
    void Cell(std::string_view utf8);
    void Cell(std::u16string_view text);
    void EndRow();
    // Hands what is gathered to the sink; false when the sink refused this or an earlier block.
    bool Flush();

private:
    void Separate();
    // Appends the text as valid UTF-8, quotes doubled when quoted.
    void AppendValid(std::string_view utf8, bool quoted);

    Sink m_sink;
    std::string m_buffer;
    bool m_rowStarted = false;
    bool m_failed = false;
};
