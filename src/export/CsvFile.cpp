// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CsvFile.h"

#include "backup/DurableFile.h"
#include "export/ExportTexts.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// Writes an export under a temporary name and renames it once complete. The constructor creates
// the file and queues the byte-order mark; the writer then sends its blocks to Write, and Commit
// finishes the file. The descriptor and the temporary name tell the destructor what is left to
// close and delete, so each is reset as soon as it no longer applies. The writer's sink holds this
// object's address, so the object must stay where it is.
CCsvFile::CCsvFile(std::filesystem::path final)
    : m_final(std::move(final)), m_writer([this](std::string_view bytes) { return Write(bytes); }) {
    // A name of our own beside the final one: O_EXCL never opens someone else's file.
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        m_temporary = m_final.parent_path() / ("." + m_final.filename().string() + ".part-" +
                                               std::to_string(getpid()) + "-" + std::to_string(attempt));
        m_descriptor = open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno != EEXIST)
            break;
    }
    if (m_descriptor < 0) {
        m_openFailure = Failure(errno);
        // The name may belong to another file (EEXIST on every attempt), so the destructor must
        // not unlink it.
        m_temporary.clear();
        return;
    }
    m_writer.ByteOrderMark();
}

CCsvFile::~CCsvFile() {
    if (m_descriptor >= 0)
        close(m_descriptor);
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
}

bool CCsvFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes; the loop sends the rest.
        const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as a full disk.
            m_writeError = written < 0 ? errno : ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

ExportResult CCsvFile::Failure(int error) {
    return ExportResult::Failed(export_texts::CannotWrite(m_final, error));
}

ExportResult CCsvFile::Commit() {
    if (m_openFailure)
        return *m_openFailure;
    if (!m_writer.Flush())
        return Failure(m_writeError);
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (fsync(m_descriptor) != 0)
        return Failure(errno);
    const int closed = close(m_descriptor);
    // Reset even when close failed, so the destructor does not close the same number again.
    m_descriptor = -1;
    if (closed != 0)
        return Failure(errno);
    if (std::rename(m_temporary.c_str(), m_final.c_str()) != 0)
        return Failure(errno);
    m_temporary.clear();
    // The new name on the disk too; the file is whole under it either way.
    SyncFolder(m_final.has_parent_path() ? m_final.parent_path() : std::filesystem::path("."));
    return {};
}
