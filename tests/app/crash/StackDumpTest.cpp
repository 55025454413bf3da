// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/crash/StackDump.h"

#include "StateFolder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::uintptr_t AddressOf(const void* memory) {
    return reinterpret_cast<std::uintptr_t>(memory);
}

// Builds the prefix of a dump line. %08 pads short addresses to eight digits and prints longer
// ones in full. Even 16 digits need only 21 bytes with "0x", the colon, the space and the
// terminator, so 32 are enough.
std::string LineStart(std::uintptr_t address) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%08" PRIxPTR ": ", address);
    return text;
}

// Dumps from address up to, but not including, stackTop, and returns the file's whole content for
// comparison.
std::string WriteDump(const StateFolder& state, std::uintptr_t address, std::uintptr_t stackTop) {
    StackDump(StackDump::DefaultPath()).Write(address, stackTop);
    return ReadFileBytes(state.Dump());
}

mode_t ModeOf(const std::filesystem::path& path) {
    // Zeroed first, so a failed lstat() yields mode 0, which matches none of the expected modes.
    struct stat status {};
    // lstat() describes a link itself and not its target. The mask below drops the file type and
    // keeps the permission, set-id and sticky bits.
    lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

} // namespace

TEST(StackDump, GoesToVelmorStackTxtInTheUsersStateFolder) {
    const StateFolder state;
    EXPECT_EQ(StackDump::DefaultPath(), state.Dump().string());

    // Copied into a string because setenv() may invalidate the pointer that getenv() returned.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // With this variable unset, the path has to be derived from HOME.
    unsetenv("XDG_STATE_HOME");
    setenv("HOME", "/home/beekeeper", 1);
    EXPECT_EQ(StackDump::DefaultPath(), "/home/beekeeper/.local/state/Velmor/stack.txt");
    setenv("HOME", home.c_str(), 1);
}

TEST(StackDump, WritesFourWordsALineThenTheirBytesAsCharacters) {
    const StateFolder state;
    // The values test the character column on a little-endian machine: 0x64636261 lies in memory
    // as 61 62 63 64 and reads "abcd". In 0x7e201f80, the bytes 80 and 1f lie just outside
    // printable ASCII and become dots, while 20 and 7e are its first and last characters and stay.
    const std::uint32_t words[] = {0x64636261, 0, 0x7e201f80, 0x41424344, 0xffffffff, 0x31323334};
    const std::uintptr_t address = AddressOf(words);

    // The second line holds two words of four. Each absent word leaves 9 blanks, eight digits and
    // a space, so 18 blanks keep the character column aligned.
    const std::string expected = "nStack\n" + LineStart(address) +
                                 "64636261 00000000 7e201f80 41424344 abcd...... ~DCBA\n" +
                                 LineStart(address + 16) + "ffffffff 31323334 " + std::string(18, ' ') +
                                 "....4321\n"
                                 "\n";
    EXPECT_EQ(WriteDump(state, address, address + sizeof words), expected);
}

TEST(StackDump, StopsAtTheStackTopOrTwelveKilobytesFurther) {
    const StateFolder state;
    // 4000 words are 16000 bytes, more than the 12288 byte limit, so the longest case still reads
    // inside the vector. Each byte is 0x2e, a full stop, so every dump line ends in one.
    const std::vector<std::uint32_t> stack(4000, 0x2e2e2e2e);
    const std::uintptr_t address = AddressOf(stack.data());
    struct Case {
        std::uintptr_t topOffset;
        std::size_t words;
    } const cases[] = {
        {100, 25},        // the top within 12 KB ends the dump there
        {12288, 3072},    // the top exactly 12 KB further
        {4000 * 4, 3072}, // a top further away: 12 KB
        {0, 0},           // at the top already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topOffset);
        const std::string dump = WriteDump(state, address, address + c.topOffset);
        // Rounds up to whole lines of four words: 25 words give 28 / 4 = 7 lines, 3072 give 768,
        // and 0 give 3 / 4 = 0.
        const std::size_t lines = (c.words + 3) / 4;
        // The two extra line breaks belong to the heading and the closing blank line.
        EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), static_cast<long>(lines + 2));
        if (lines > 0) {
            EXPECT_NE(dump.find(LineStart(address + (lines - 1) * 16)), std::string::npos);
        }
        // The line that would follow the last one must be missing, which fixes the end of the dump
        // from the other side.
        EXPECT_EQ(dump.find(LineStart(address + lines * 16)), std::string::npos);
        EXPECT_TRUE(dump.ends_with(lines == 0 ? "nStack\n\n" : ".\n\n"));
    }
}

TEST(StackDump, AFaultWhileReadingEndsTheDumpWithANote) {
    const StateFolder state;
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Two neighbouring pages are mapped so that the second can be made unreadable at a known
    // boundary.
    void* pages = mmap(nullptr, 2 * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    auto* unreadable = static_cast<char*>(pages) + pageSize;
    // Starts two words before the boundary: those two can be read, and the third read hits the
    // protected page.
    auto* words = reinterpret_cast<std::uint32_t*>(unreadable) - 2;
    words[0] = 0x61626364;
    words[1] = 7;
    // Access is taken away only after the two words have been written.
    mprotect(unreadable, pageSize, PROT_NONE);

    // The top lies a page beyond the boundary, so the dump has to run into the protected page
    // before reaching its end.
    const std::string dump = WriteDump(state, AddressOf(words), AddressOf(unreadable) + pageSize);
    // The comparison below uses only the numeric value of words, so the pages may already be
    // unmapped.
    munmap(pages, 2 * pageSize);

    // The note follows the two words on the same line. The character column and the closing blank
    // line are both left out.
    EXPECT_EQ(dump, "nStack\n" + LineStart(AddressOf(words)) +
                        "61626364 00000007 Exception encountered during stack dump.\r\n");
}

TEST(StackDump, MakesItsFolderAndFileForTheUserAlone) {
    const StateFolder state;
    const std::uint32_t word = 0;
    WriteDump(state, AddressOf(&word), AddressOf(&word + 1));

    // Compared exactly, so an additional bit for group or others fails the test as well.
    EXPECT_EQ(ModeOf(state.Dump().parent_path()), 0700u);
    EXPECT_EQ(ModeOf(state.Dump()), 0600u);
}

TEST(StackDump, NeverWritesThroughASymbolicLink) {
    const StateFolder state;
    const std::filesystem::path victim = state.Work() / "victim.txt";
    WriteFileBytes(victim, "keep");
    const std::uint32_t word = 0x41414141;

    // The file itself a link.
    std::filesystem::create_directories(state.Dump().parent_path());
    std::filesystem::create_symlink(victim, state.Dump());
    // The dump path is now a link to an existing file. The write must neither change the target
    // nor replace the link, and the two checks below cover one each.
    StackDump(StackDump::DefaultPath()).Write(AddressOf(&word), AddressOf(&word + 1));
    EXPECT_EQ(ReadFileBytes(victim), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(state.Dump()));

    // Its folder a link.
    const std::filesystem::path elsewhere = state.Work() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    // The real folder must go first, since a link cannot be created under a name that exists.
    // remove_all() deletes the link inside it without following it to the victim.
    std::filesystem::remove_all(state.Dump().parent_path());
    std::filesystem::create_directory_symlink(elsewhere, state.Dump().parent_path());
    StackDump(StackDump::DefaultPath()).Write(AddressOf(&word), AddressOf(&word + 1));
    // Following the folder link would have made the file appear here.
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "stack.txt"));
}

TEST(StackDump, WritesNothingWhereNoFileCanBeMade) {
    const StateFolder state;
    const std::filesystem::path plainFile = state.Work() / "not-a-folder";
    WriteFileBytes(plainFile, "x");
    // The state location is now a plain file, so the dump's folder cannot be created. Write() must
    // return quietly and leave that file's content as it was.
    StateFolder::Use(plainFile);
    const std::uint32_t word = 0;

    StackDump(StackDump::DefaultPath()).Write(AddressOf(&word), AddressOf(&word + 1));
    EXPECT_EQ(ReadFileBytes(plainFile), "x");
}
