// SPDX-License-Identifier: GPL-3.0-or-later
// Times the file search against GNU find and fd on the same warm tree, measures the
// search's peak memory, and checks that it gives the same lists, line for line, as the
// search did before each folder came to be read once (kept in reference/).
//
//   bench_scan [--root DIR] [--files N] [--folders M] [--big N] [--runs R]
//   bench_scan --compare DIR    (the former search and the present one on the trees below
//                                DIR, each of its sub-folders one tree)
//
// Without --root the tree is made in a fresh temporary folder and removed at the end; an
// empty --root folder is filled, a filled one is used as it is. --big puts N of the files
// into one folder of their own. Times are taken in one alternating run, and each row is a
// ratio against its anchor, since absolute times on shared machines move from run to run.
#include "reference/reference_scan.h"
#include "scan/cpus.h"
#include "scan/general.h"
#include "tree.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct FindRun {
    double ms = 0;
    long lines = -1;
};

// The fd program (Debian names it fdfind), or empty when it is not installed.
std::string FdProgram() {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t from = 0; from <= dirs.size();) {
        std::size_t to = dirs.find(':', from);
        if (to == std::string::npos) {
            to = dirs.size();
        }
        const std::string dir = dirs.substr(from, to - from);
        for (const char* name : {"fdfind", "fd"}) {
            const std::string candidate = (dir.empty() ? "." : dir) + '/' + name;
            if (access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        from = to + 1;
    }
    return {};
}

// Runs a finder with its output sent to /dev/null, or counted when `count` is set.
FindRun RunTool(const std::vector<std::string>& args, bool count) {
    FindRun run;
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (count) {
        if (pipe2(pipeFds, O_CLOEXEC) != 0) {
            return run;
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(rc));
        std::exit(1);
    }
    if (count) {
        close(pipeFds[1]);
        char buffer[65536];
        ssize_t n = 0;
        run.lines = 0;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            run.lines += std::count(buffer, buffer + n, '\n');
        }
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ms = Milliseconds(Clock::now() - start);
    return run;
}

std::vector<std::string> FindArgs(const std::string& root) {
    return {"find", root, "-iname", "*.mp3"};
}

std::vector<std::string> FdArgs(const std::string& fd, const std::string& root) {
    return {fd, "-u", "-g", "-i", "*.mp3", root};
}

struct ScanRun {
    std::size_t matches = 0;
    std::size_t folders = 0;
};

// The search with both lists held compactly.
ScanRun RunFindFiles(const std::string& root) {
    PackedLines output;
    FolderList folders;
    FindFiles(root + "/*.mp3", faAnyFile, output, FileSearchOption::IncludeSubfolders, folders);
    return {output.size(), folders.size()};
}

ScanRun RunFormer(const std::string& root) {
    LineList output;
    LineList folders;
    reference::FindFiles(root + "/*.mp3", faAnyFile, output, 2, folders);
    return {output.size(), folders.size()};
}

// The first line where two lists differ, or -1.
long FirstDifference(const LineList& a, const LineList& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return static_cast<long>(i);
        }
    }
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

// Runs both searches on `root` with `mask` and `options`; prints whether their lists are
// the same and returns it.
bool SameAsFormer(const std::string& root, const std::string& mask, unsigned options,
                  const char* label) {
    LineList output;
    LineList folders;
    FindFiles(root + '/' + mask, faAnyFile, output, FileSearchOptions::fromInt(options), folders);
    // The compact form spells the same lines.
    LineList compactOutput;
    FolderList compact;
    FindFiles(root + '/' + mask, faAnyFile, compactOutput, FileSearchOptions::fromInt(options),
              compact);
    if (compactOutput != output || compact.ToLines() != folders) {
        std::printf("  %-44s DIFFER: the compact folder list does not spell the lines\n", label);
        return false;
    }
    LineList formerOutput;
    LineList formerFolders;
    reference::FindFiles(root + '/' + mask, faAnyFile, formerOutput, options, formerFolders);
    const long files = FirstDifference(output, formerOutput);
    const long entries = FirstDifference(folders, formerFolders);
    std::printf("  %-44s %s (%zu files, %zu folder entries)", label,
                files < 0 && entries < 0 ? "identical" : "DIFFER", output.size(), folders.size());
    if (files >= 0) {
        std::printf("; files differ from line %ld", files);
    }
    if (entries >= 0) {
        std::printf("; folders differ from entry %ld", entries);
    }
    std::printf("\n");
    return files < 0 && entries < 0;
}

// Compares the two searches on every tree below `dir`, with every option and two masks.
int CompareTrees(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) {
        std::fprintf(stderr, "cannot read %s\n", dir.c_str());
        return 1;
    }
    std::vector<std::string> trees;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] != '.') {
            trees.emplace_back(e->d_name);
        }
    }
    closedir(d);
    std::sort(trees.begin(), trees.end());
    bool same = true;
    for (const std::string& tree : trees) {
        for (const char* mask : {"*.mp3", "*"}) {
            for (unsigned options : {2U, 3U}) {
                const std::string label = tree + ", " + mask + (options == 3 ? ", prefixed" : "");
                same = SameAsFormer(dir + '/' + tree, mask, options, label.c_str()) && same;
            }
        }
    }
    std::printf("lists of the former and the present search: %s\n",
                same ? "identical on every tree" : "DIFFER");
    return same ? 0 : 1;
}

// The high-water mark of resident memory (kB) of process `pid` ("self" for this one), or
// -1 when it cannot be read (the process has gone). Unlike ru_maxrss, which Linux carries
// over from the process that exec'ed, this belongs to the program itself.
long VmHwmKb(const std::string& pid) {
    FILE* file = std::fopen(("/proc/" + pid + "/status").c_str(), "re");
    if (file == nullptr) {
        return -1;
    }
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) {
            break;
        }
    }
    std::fclose(file);
    return kb;
}

// Runs `argv` with its output read back here; returns that output.
std::string SpawnAndRead(const char* const* argv) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    if (rc == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    return out;
}

struct Memory {
    long startKb = -1; // the fresh process before the search
    long peakKb = -1;  // after it
};

// Runs the search (`which`: "present" or "former") once in a fresh process of this
// program and reports its memory.
Memory MeasureInFreshProcess(const std::string& root, const char* which) {
    const char* argv[] = {"/proc/self/exe", "--measure", which, root.c_str(), nullptr};
    const std::string out = SpawnAndRead(argv);
    Memory memory;
    std::sscanf(out.c_str(), "%ld %ld", &memory.startKb, &memory.peakKb);
    return memory;
}

// find's own peak memory, sampled from /proc while it runs.
long FindPeakKb(const std::string& root) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"find", root.c_str(), "-iname", "*.mp3", nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "find", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    long peak = -1;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        peak = std::max(peak, VmHwmKb(std::to_string(pid)));
        usleep(500);
    }
    return peak;
}

bool IsEmptyFolder(const std::string& path) {
    DIR* dir = opendir(path.c_str());
    if (dir == nullptr) {
        return false;
    }
    int count = 0;
    while (const dirent* d = readdir(dir)) {
        if (std::strcmp(d->d_name, ".") != 0 && std::strcmp(d->d_name, "..") != 0) {
            ++count;
        }
    }
    closedir(dir);
    return count == 0;
}

std::string MakeTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/lyrandel-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot make a temporary folder: %s\n", std::strerror(errno));
        std::exit(1);
    }
    return pattern;
}

void RemoveFolder(const std::string& path) {
    const char* argv[] = {"rm", "-rf", "--", path.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "rm", nullptr, nullptr, const_cast<char**>(argv), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

const char* Verdict(bool holds) {
    return holds ? "goal holds" : "goal MISSED";
}

// Writes every line with a newline, in large writes.
void PrintLines(const PackedLines& lines) {
    std::string buffer;
    buffer.reserve(1 << 16);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        buffer += lines[i];
        buffer += '\n';
        if (buffer.size() >= (1 << 16) - 4096) {
            std::fwrite(buffer.data(), 1, buffer.size(), stdout);
            buffer.clear();
        }
    }
    std::fwrite(buffer.data(), 1, buffer.size(), stdout);
    std::fflush(stdout);
}

// The search as a whole process that prints every match with its path, as find does.
int PrintMatches(const std::string& root) {
    PackedLines output;
    FolderList folders;
    FindFiles(root + "/*.mp3", faAnyFile, output,
              FileSearchOption::IncludeSubfolders | FileSearchOption::PrefixFolderPath, folders);
    PrintLines(output);
    return 0;
}

// The first page's search alone as a whole process: the two lists the window shows, the
// files first, then the folder lines.
int PrintScanLists(const std::string& root) {
    LineList files;
    LineList folderLines;
    ScanFolderTree(root, "*.mp3", files, folderLines);
    PackedLines all;
    for (const std::string& line : files) {
        all.push_back(line);
    }
    for (const std::string& line : folderLines) {
        all.push_back(line);
    }
    PrintLines(all);
    return 0;
}

// The lines a process printed, sorted: the same bytes whatever order it found them in.
std::vector<std::string> SortedOutput(const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    argv.push_back(nullptr);
    std::string prog = args[0];
    if (prog.find('/') == std::string::npos) {
        for (const char* dir : {"/usr/bin/", "/bin/"}) {
            if (access((dir + prog).c_str(), X_OK) == 0) {
                prog = dir + prog;
                break;
            }
        }
    }
    argv[0] = prog.c_str();
    const std::string out = SpawnAndRead(argv.data());
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < out.size();) {
        const std::size_t end = out.find('\n', from);
        lines.push_back(out.substr(from, end - from));
        from = end == std::string::npos ? out.size() : end + 1;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

void DropCaches() {
    sync();
    const int fd = open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
    if (fd < 0 || write(fd, "3", 1) != 1) {
        std::fprintf(stderr, "cannot drop the caches (needs root)\n");
        std::exit(1);
    }
    close(fd);
}

// Whole processes that print the same bytes: this program printing every match against
// find and fd, in one alternating run; with `cold`, the caches dropped before each run.
int CompareWholeProcesses(const std::string& root, int runs, bool cold) {
    const std::string fd = FdProgram();
    const std::vector<std::string> self{"/proc/self/exe", "--print", root};
    const std::vector<std::string> find{"find", root, "-iname", "*.mp3"};
    const std::vector<std::string> fdArgs = FdArgs(fd, root);
    const std::vector<std::string> ours = SortedOutput(self);
    const bool sameAsFind = ours == SortedOutput(find);
    const bool sameAsFd = fd.empty() || ours == SortedOutput(fdArgs);
    std::size_t bytes = 0;
    for (const std::string& line : ours) {
        bytes += line.size() + 1;
    }
    std::printf("whole processes printing every match (%zu lines, %zu bytes): the same lines as "
                "find: %s, as fd: %s\n",
                ours.size(), bytes, sameAsFind ? "yes" : "NO",
                fd.empty() ? "fd not installed"
                : sameAsFd ? "yes"
                           : "NO");
    // /proc/self/exe names the child itself once spawned: spawn this program by its path.
    char exe[PATH_MAX] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) < 0) {
        return 1;
    }
    const std::vector<std::string> selfRun{exe, "--print", root};
    std::vector<double> selfTimes;
    std::vector<double> findTimes;
    std::vector<double> fdTimes;
    for (int run = 0; run < runs; ++run) {
        if (cold) {
            DropCaches();
        }
        findTimes.push_back(RunTool(find, false).ms);
        if (cold) {
            DropCaches();
        }
        selfTimes.push_back(RunTool(selfRun, false).ms);
        if (!fd.empty()) {
            if (cold) {
                DropCaches();
            }
            fdTimes.push_back(RunTool(fdArgs, false).ms);
        }
    }
    const double selfMs = Median(selfTimes);
    const double findMs = Median(findTimes);
    std::printf("%s, median of %d alternating rounds: FindFiles %.1f ms, find -iname %.1f ms",
                cold ? "cold cache" : "warm cache", runs, selfMs, findMs);
    if (!fd.empty()) {
        std::printf(", fd -u -g -i %.1f ms", Median(fdTimes));
    }
    std::printf("\n");
    std::printf("FindFiles / find -iname, whole processes%s: %.2f; goal at most 0.6: %s\n",
                cold ? ", cold" : "", selfMs / findMs, Verdict(selfMs / findMs <= 0.6));
    if (!fd.empty()) {
        const double fdMs = Median(fdTimes);
        std::printf("FindFiles / fd -u -g -i, whole processes%s: %.2f; goal at most 1.0: %s\n",
                    cold ? ", cold" : "", selfMs / fdMs, Verdict(selfMs / fdMs <= 1.0));
    }
    return sameAsFind && sameAsFd ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--measure") {
        const long start = VmHwmKb("self");
        if (std::string(argv[2]) == "former") {
            RunFormer(argv[3]);
        } else {
            RunFindFiles(argv[3]);
        }
        std::printf("%ld %ld\n", start, VmHwmKb("self"));
        return 0;
    }
    if (argc == 5 && std::string(argv[1]) == "--make-chain") {
        // A chain of `levels` folders named `length` times 'p' below DIR, each with a.mp3,
        // made relative to the one above, so that it may reach past PATH_MAX.
        int fd = open(argv[2], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const std::string name(static_cast<std::size_t>(std::atoi(argv[3])), 'p');
        for (int level = 0; fd >= 0 && level < std::atoi(argv[4]); ++level) {
            const int next = mkdirat(fd, name.c_str(), 0755) == 0
                                 ? openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                 : -1;
            close(fd);
            fd = next;
            const int file =
                fd >= 0 ? openat(fd, "a.mp3", O_CREAT | O_WRONLY | O_CLOEXEC, 0644) : -1;
            if (file < 0) {
                std::fprintf(stderr, "cannot make the chain: %s\n", std::strerror(errno));
                return 1;
            }
            close(file);
        }
        if (fd >= 0) {
            close(fd);
        }
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--compare") {
        return CompareTrees(argv[2]);
    }
    if (argc == 3 && std::string(argv[1]) == "--print") {
        return PrintMatches(argv[2]);
    }
    if (argc == 3 && std::string(argv[1]) == "--print-lists") {
        return PrintScanLists(argv[2]);
    }
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--whole") {
        // --whole ROOT RUNS [cold]
        std::printf("cores: %u usable of %u\n", UsableCpus(), std::thread::hardware_concurrency());
        return CompareWholeProcesses(argv[2], std::max(1, std::atoi(argv[3])),
                                     argc == 5 && std::string(argv[4]) == "cold");
    }
    std::string root;
    TreeSize size;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--root") {
            root = argv[i + 1];
        } else if (option == "--files") {
            size.files = std::atoi(argv[i + 1]);
        } else if (option == "--folders") {
            size.folders = std::atoi(argv[i + 1]);
        } else if (option == "--big") {
            size.bigFolder = std::atoi(argv[i + 1]);
        } else if (option == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    const bool ownRoot = root.empty();
    if (ownRoot) {
        root = MakeTempFolder();
    }
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }

    if (IsEmptyFolder(root)) {
        const Clock::time_point start = Clock::now();
        const int matches = MakeBenchTree(root, size);
        if (matches < 0) {
            return 1;
        }
        std::printf("tree: %d files in %d folders (%d of them in one folder), %d match *.mp3, "
                    "made in %.0f ms\n",
                    size.files, size.folders, size.bigFolder, matches,
                    Milliseconds(Clock::now() - start));
    } else {
        std::printf("tree: the existing tree at %s\n", root.c_str());
    }
    std::printf("cores: %u usable of %u\n", UsableCpus(), std::thread::hardware_concurrency());
    const std::string fd = FdProgram();

    // Warm the caches, and check all find the same files and the two searches give the
    // same lists.
    const FindRun counted = RunTool(FindArgs(root), true);
    const ScanRun scanned = RunFindFiles(root);
    std::printf("matches: FindFiles %zu, find %ld%s", scanned.matches, counted.lines,
                static_cast<long>(scanned.matches) == counted.lines ? "" : " (DIFFER)");
    if (!fd.empty()) {
        const FindRun fdCounted = RunTool(FdArgs(fd, root), true);
        std::printf(", fd %ld%s", fdCounted.lines,
                    static_cast<long>(scanned.matches) == fdCounted.lines ? "" : " (DIFFER)");
    }
    std::printf("; folders visited %zu\n", scanned.folders);
    const bool same = SameAsFormer(root, "*.mp3", 2, "this tree, against the former search:");

    // One alternating run: each round times every contender once, in turn.
    std::vector<double> findTimes;
    std::vector<double> fdTimes;
    std::vector<double> scanTimes;
    std::vector<double> formerTimes;
    for (int run = 0; run < runs; ++run) {
        findTimes.push_back(RunTool(FindArgs(root), false).ms);
        Clock::time_point start = Clock::now();
        RunFindFiles(root);
        scanTimes.push_back(Milliseconds(Clock::now() - start));
        if (!fd.empty()) {
            fdTimes.push_back(RunTool(FdArgs(fd, root), false).ms);
        }
        start = Clock::now();
        RunFormer(root);
        formerTimes.push_back(Milliseconds(Clock::now() - start));
    }
    const double findMs = Median(findTimes);
    const double scanMs = Median(scanTimes);
    const double formerMs = Median(formerTimes);
    std::printf("time (median of %d alternating rounds): FindFiles %.1f ms, former search "
                "%.1f ms, find -iname %.1f ms",
                runs, scanMs, formerMs, findMs);
    if (!fd.empty()) {
        std::printf(", fd -u -g -i %.1f ms", Median(fdTimes));
    }
    std::printf("\n");
    std::printf("FindFiles / find -iname: %.2f (before: %.2f); goal at most 0.6: %s\n",
                scanMs / findMs, formerMs / findMs, Verdict(scanMs / findMs <= 0.6));
    if (fd.empty()) {
        std::printf("FindFiles / fd -u -g -i: not measured, fd is not installed (Debian "
                    "package fd-find)\n");
    } else {
        const double fdMs = Median(fdTimes);
        std::printf("FindFiles / fd -u -g -i: %.2f (before: %.2f); goal at most 1.0: %s\n",
                    scanMs / fdMs, formerMs / fdMs, Verdict(scanMs / fdMs <= 1.0));
    }

    // Memory, each in a fresh process: the search's own, the former's, and find's.
    const Memory memory = MeasureInFreshProcess(root, "present");
    const Memory former = MeasureInFreshProcess(root, "former");
    const long findKb = FindPeakKb(root);
    constexpr long kGoalKb = 20 * 1024;
    std::printf("peak memory (VmHWM): FindFiles %ld kB (%ld kB above its process at start), "
                "former search %ld kB, find %ld kB; goal at most %ld kB in all: %s\n",
                memory.peakKb, memory.peakKb - memory.startKb, former.peakKb, findKb, kGoalKb,
                Verdict(memory.peakKb <= kGoalKb));

    if (ownRoot) {
        RemoveFolder(root);
    }
    return same ? 0 : 1;
}
