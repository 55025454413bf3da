// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/CsvWriter.h"
#include "export/ExportResult.h"

#include <filesystem>
#include <optional>

// A CSV file written under a temporary name beside its final one (in the same folder, so the rename is
// one step) and given the final name only when whole and on the disk: a failure, an unwritable folder or
// a full disk leaves no half file under the final name, and the temporary file is removed. The writer
// starts with the byte-order mark.
class CCsvFile {
public:
    explicit CCsvFile(std::filesystem::path final);
    ~CCsvFile();
    CCsvFile(const CCsvFile&) = delete;
    CCsvFile& operator=(const CCsvFile&) = delete;

    // Why the temporary file could not be made; nothing when it was.
    const std::optional<ExportResult>& OpenFailure() const { return m_openFailure; }
    CCsvWriter& Writer() { return m_writer; }
    // Flushes, syncs and closes the file, then gives it its final name, replacing a file of that name.
    ExportResult Commit();

private:
    bool Write(std::string_view bytes);
    ExportResult Failure(int error);

    std::filesystem::path m_final;
    std::filesystem::path m_temporary;
    int m_descriptor = -1;
    int m_writeError = 0;
    std::optional<ExportResult> m_openFailure;
    CCsvWriter m_writer;
};
