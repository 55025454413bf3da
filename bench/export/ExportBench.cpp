// SPDX-License-Identifier: GPL-3.0-or-later
#include "../journal/BenchClock.h"
#include "../journal/JournalGenerator.h"
#include "../migration/Stopwatch.h"
#include "Database/JournalReader.h"
#include "export/JournalCsv.h"
#include "platform/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr JournalTable kTables[] = {JournalTable::Points, JournalTable::Families, JournalTable::Inspections,
                                    JournalTable::QueenBees};

// An SQL text literal: the user fields' names go into the shell's statements as literals.
std::string Literal(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// The shell's script: the same statements as the export's, each table into its own file with headers.
std::string ShellScript(const fs::path& journal) {
    CJournalReader reader(journal);
    std::string script = ".mode csv\n.headers on\n";
    for (const JournalTable table : kTables) {
        std::vector<std::string> parameters;
        std::string sql = JournalTableStatement(reader, table, {}, parameters);
        for (std::size_t i = parameters.size(); i > 0; --i) {
            const std::string marker = "?" + std::to_string(i);
            for (std::size_t at; (at = sql.find(marker)) != std::string::npos;)
                sql.replace(at, marker.size(), Literal(parameters[i - 1]));
        }
        script += std::string(".once shell/") + JournalTableFileName(table) + "\n" + sql + ";\n";
    }
    return script;
}

std::uintmax_t FolderBytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        bytes += entry.file_size();
    return bytes;
}

struct Figures {
    std::vector<double> wall, cpu;
};

} // namespace

// export_bench <work folder> [points] [runs]: the whole large journal (100 points: 5,000 colonies, 500,000
// inspections with 1,000,000 hive rows, 20,000 queen bees) exported to CSV files as "velmor export csv
// FOLDER" does, alternating with the sqlite3 shell writing the same rows with ".mode csv" from the same
// statements; medians of the runs. Fails when the export takes more than twice the shell's wall time.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: export_bench <work folder> [points] [runs]\n");
        return 2;
    }
    const fs::path work = fs::absolute(argv[1]);
    const int points = argc > 2 ? std::atoi(argv[2]) : 100;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    fs::create_directories(work / "ours");
    fs::create_directories(work / "shell");
    const fs::path journal = work / "Journal.db";
    if (!fs::exists(journal))
        GenerateJournal(journal.string(), JournalShape::Scaled(points));
    const platform::RegistryLocation settings(work / "config"); // the user's settings stay untouched
    std::ofstream(work / "shell.sql") << ShellScript(journal);

    Figures ours, shell;
    for (int run = -1; run < runs; ++run) { // run -1 brings the file into the page cache
        const Timer timer(Timer::Process);
        const ExportResult result = ExportJournalCsv(journal, {}, work / "ours");
        if (!result.done) {
            std::fprintf(stderr, "the export failed\n");
            return 1;
        }
        const double wall = timer.WallSeconds() * 1e3, cpu = timer.CpuSeconds() * 1e3;
        const RunTime time = TimeProgram({"sqlite3", "Journal.db"}, work, work / "shell.sql");
        if (run < 0)
            continue;
        ours.wall.push_back(wall);
        ours.cpu.push_back(cpu);
        shell.wall.push_back(time.wallMs);
        shell.cpu.push_back(time.cpuMs);
    }
    const double ratio = Median(ours.wall) / Median(shell.wall);
    const bool met = ratio <= 2.0;
    std::printf("journal: %d points, %.1f MB; CSV: ours %.1f MB, the shell's %.1f MB; %d runs, medians\n\n",
                points, static_cast<double>(fs::file_size(journal)) / (1024 * 1024),
                static_cast<double>(FolderBytes(work / "ours")) / (1024 * 1024),
                static_cast<double>(FolderBytes(work / "shell")) / (1024 * 1024), runs);
    std::printf("| measured | Velmor: wall / CPU | sqlite3 shell: wall / CPU | ratio wall / CPU | target |\n"
                "|---|---|---|---|---|\n");
    std::printf("| the journal to four CSV files vs `.mode csv` of the same statements | %.0f / %.0f ms | "
                "%.0f / %.0f ms "
                "| %.2f / %.2f | %s |\n",
                Median(ours.wall), Median(ours.cpu), Median(shell.wall), Median(shell.cpu), ratio,
                Median(ours.cpu) / Median(shell.cpu), met ? "2x, met" : "2x, MISSED");
    return met ? 0 : 1;
}
