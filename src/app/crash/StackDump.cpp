// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/crash/StackDump.h"

#include "platform/FaultGuard.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes a stack extract to a file while a failure is being handled. Write opens the file, clips
// the range and has WriteWords format it through DumpWriter, whose fixed buffer is emptied when
// full and again on destruction. Reading runs under TryRun because an address in the range may
// fault; the writer lives outside that call, so text buffered before the fault is still written.
constexpr std::uintptr_t kDumpBytes = 12288; // 3072 words
constexpr std::size_t kWordsPerLine = 4;
constexpr char kReadFault[] = "Exception encountered during stack dump.\r\n";

// Owns one descriptor. A negative value means none, so the result of a failed open can be wrapped
// directly; a copy would close the same descriptor twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Makes every missing folder on the way to the file, for the user alone.
void MakeFolders(const std::string& path) {
    std::array<char, PATH_MAX> prefix{};
    if (path.size() >= prefix.size())
        return;
    // Starting at 1 skips the root. For "/a/b/c.txt" this makes "/a" and "/a/b"; the file name has
    // no slash after it and is left alone.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        std::memcpy(prefix.data(), path.data(), slash);
        prefix[slash] = '\0';
        // The result is ignored because an existing folder also reports failure; a folder that is
        // really missing shows when it is opened.
        mkdir(prefix.data(), 0700);
    }
}

// Opens the dump file for replacing, refusing a symbolic link as the file or as its folder, and
// anything that is not a plain file.
int OpenDumpFile(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos || path.size() >= PATH_MAX)
        return -1;
    MakeFolders(path);
    std::array<char, PATH_MAX> folder{};
    // A file directly under the root keeps the single "/" as its folder. The zero-filled array
    // supplies the terminator.
    std::memcpy(folder.data(), path.data(), slash == 0 ? 1 : slash);
    const FileDescriptor directory(open(folder.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (directory.Get() < 0)
        return -1;
    // Opened relative to the folder's descriptor, so a folder swapped in under the same path
    // meanwhile has no effect. O_NONBLOCK keeps a named pipe without a reader from blocking the
    // open.
    const int fd = openat(directory.Get(), path.c_str() + slash + 1,
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat status {};
    if (fd >= 0 && (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(fd);
        return -1;
    }
    return fd;
}

// Buffered text output straight to a file descriptor.
class DumpWriter {
public:
    explicit DumpWriter(int fd) : m_file(fd) {}
    // The destructor body runs before m_file is destroyed, so the last text goes out while the
    // descriptor is still open.
    ~DumpWriter() { Flush(); }
    DumpWriter(const DumpWriter&) = delete;
    DumpWriter& operator=(const DumpWriter&) = delete;

    bool IsOpen() const { return m_file.Get() >= 0; }

    void Text(const char* text) {
        for (; *text; ++text)
            Char(*text);
    }
    void Char(char c) {
        if (m_used == m_buffer.size())
            Flush();
        m_buffer[m_used++] = c;
    }
    // Lower-case hexadecimal digits, at least minDigits of them.
    void Hex(std::uintptr_t value, int minDigits) {
        std::array<char, sizeof(value) * 2> digits{};
        int count = 0;
        // Digits are collected lowest first and printed backwards: 0x2af with minDigits 8 becomes
        // "000002af". The do loop gives zero one digit.
        do {
            digits[static_cast<std::size_t>(count++)] = "0123456789abcdef"[value & 0xF];
            value >>= 4;
        } while (value != 0);
        for (int pad = count; pad < minDigits; ++pad)
            Char('0');
        while (count > 0)
            Char(digits[static_cast<std::size_t>(--count)]);
    }

private:
    void Flush() {
        std::size_t written = 0;
        // A short write continues with the rest and an interrupted one is repeated; on other
        // failures the remaining text is dropped.
        while (IsOpen() && written < m_used) {
            const ssize_t step = write(m_file.Get(), m_buffer.data() + written, m_used - written);
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0)
                break;
            written += static_cast<std::size_t>(step);
        }
        // Reset even after a failed write, so Char has room for its next character.
        m_used = 0;
    }

    FileDescriptor m_file;
    std::array<char, 4096> m_buffer{};
    std::size_t m_used = 0;
};

// Reads raw stack memory, which the address sanitizer would take for overflows of other frames. Opaque
// to the optimiser, so every character written before a faulting read is in the buffer when it faults.
[[gnu::noipa, gnu::no_sanitize_address]] std::uint32_t ReadWord(std::uintptr_t address) {
    return *reinterpret_cast<const volatile std::uint32_t*>(address);
}

void WriteCharacters(DumpWriter& out, const std::uint32_t* words, std::size_t count) {
    // Nine spaces stand in for each missing word's eight digits and blank, keeping the character
    // column aligned on a short last line.
    for (std::size_t pad = count; pad < kWordsPerLine; ++pad)
        out.Text("         ");
    for (std::size_t i = 0; i < count; ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            // Takes the lowest byte first, so 0x44434241 prints as "ABCD", which is memory order
            // on a little-endian machine.
            const auto byte = static_cast<unsigned char>(words[i] >> shift);
            out.Char(byte >= 32 && byte <= 126 ? static_cast<char>(byte) : '.');
        }
    out.Char('\n');
}

void WriteWords(DumpWriter& out, std::uintptr_t address, std::size_t count) {
    std::array<std::uint32_t, kWordsPerLine> line{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t column = i % kWordsPerLine;
        const std::uintptr_t wordAddress = address + i * sizeof(std::uint32_t);
        if (column == 0) {
            out.Text("0x");
            out.Hex(wordAddress, 8);
            out.Text(": ");
        }
        // The word is read before its digits are written, so a fault leaves only complete words on
        // the line.
        line[column] = ReadWord(wordAddress);
        out.Hex(line[column], 8);
        out.Char(' ');
        // Also ends an incomplete line: six words give one line of four and one of two.
        if (column == kWordsPerLine - 1 || i + 1 == count)
            WriteCharacters(out, line.data(), column + 1);
    }
}

} // namespace

std::string StackDump::DefaultPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string folder;
    // A relative value is treated as unset, and the home folder is tried instead.
    if (state && state[0] == '/') {
        folder = state;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/')
            return {};
        folder = std::string(home) + "/.local/state";
    }
    return folder + "/Velmor/stack.txt";
}

void StackDump::Write(std::uintptr_t address, std::uintptr_t stackTop) const {
    DumpWriter out(OpenDumpFile(m_path));
    if (!out.IsOpen())
        return;
    out.Text("nStack\n");
    // The comparison comes first because the unsigned difference would wrap if stackTop lay below
    // address; that case gives no words. With 100 bytes left to the top, 25 words are dumped; with
    // 20000, the limit of 12288 bytes applies.
    const std::uintptr_t end =
        stackTop > address ? address + std::min(kDumpBytes, stackTop - address) : address;
    const std::size_t count = (end - address) / sizeof(std::uint32_t);
    if (!platform::TryRun([&] { WriteWords(out, address, count); })) {
        out.Text(kReadFault);
        return;
    }
    out.Char('\n');
}
