// Times the file search against GNU find on the same warm tree, and measures the search's
// peak memory for two tree sizes.
//
//   bench_scan [--root DIR] [--files N] [--folders M] [--runs R]
//
// Without --root the tree is made in a fresh temporary folder and removed at the end; an
// empty --root folder is filled, a filled one is used as it is.
#include "general.h"
#include "tree.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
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

// Runs GNU find with its output sent to /dev/null, or counted when `count` is set.
FindRun RunFind(const std::string& root, bool count) {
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
    const char* argv[] = {"find", root.c_str(), "-iname", "*.mp3", nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "find", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "cannot run find: %s\n", std::strerror(rc));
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

struct ScanRun {
    std::size_t matches = 0;
    std::size_t folders = 0;
};

ScanRun RunFindFiles(const std::string& root) {
    LineList output;
    LineList folders;
    FindFiles(root + "/*.mp3", faAnyFile, output, FileSearchOption::IncludeSubfolders, folders);
    return {output.size(), folders.size()};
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

// Runs the search once in a fresh process of this program and reports its memory.
Memory MeasureInFreshProcess(const std::string& root) {
    const char* argv[] = {"/proc/self/exe", "--measure", root.c_str(), nullptr};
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

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--measure") {
        const long start = VmHwmKb("self");
        RunFindFiles(argv[2]);
        std::printf("%ld %ld\n", start, VmHwmKb("self"));
        return 0;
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
        std::printf("tree: %d files in %d folders, %d match *.mp3, made in %.0f ms\n", size.files,
                    size.folders, matches, Milliseconds(Clock::now() - start));
    } else {
        std::printf("tree: the existing tree at %s\n", root.c_str());
    }

    // Warm the caches, and check both find the same files.
    const FindRun counted = RunFind(root, true);
    const ScanRun scanned = RunFindFiles(root);
    std::printf(
        "matches: FindFiles %zu, find %ld%s; folders visited %zu\n", scanned.matches, counted.lines,
        static_cast<long>(scanned.matches) == counted.lines ? "" : " (DIFFER)", scanned.folders);

    std::vector<double> findTimes;
    std::vector<double> scanTimes;
    for (int run = 0; run < runs; ++run) {
        const FindRun f = RunFind(root, false);
        findTimes.push_back(f.ms);
        const Clock::time_point start = Clock::now();
        RunFindFiles(root);
        scanTimes.push_back(Milliseconds(Clock::now() - start));
    }
    const double findMs = Median(findTimes);
    const double scanMs = Median(scanTimes);
    std::printf("time (median of %d): FindFiles %.1f ms, find -iname %.1f ms, ratio %.2f "
                "(goal at most 1.5)\n",
                runs, scanMs, findMs, scanMs / findMs);

    // Memory, each in a fresh process: the search's own, and find's.
    const Memory memory = MeasureInFreshProcess(root);
    std::printf("peak memory (VmHWM): FindFiles %ld kB, %ld kB above its process at start; "
                "find %ld kB\n",
                memory.peakKb, memory.peakKb - memory.startKb, FindPeakKb(root));

    // The same on a tree a tenth the size, to show the growth.
    if (ownRoot && size.folders >= 100) {
        const std::string small = MakeTempFolder();
        const TreeSize smallSize{size.files / 10, size.folders / 10};
        if (MakeBenchTree(small, smallSize) >= 0) {
            RunFindFiles(small);
            const Memory smallMemory = MeasureInFreshProcess(small);
            std::vector<double> smallTimes;
            for (int run = 0; run < runs; ++run) {
                const Clock::time_point start = Clock::now();
                RunFindFiles(small);
                smallTimes.push_back(Milliseconds(Clock::now() - start));
            }
            std::printf("tenth-size tree (%d files, %d folders): FindFiles %.1f ms, "
                        "peak memory %ld kB, %ld kB above its process at start\n",
                        smallSize.files, smallSize.folders, Median(smallTimes), smallMemory.peakKb,
                        smallMemory.peakKb - smallMemory.startKb);
        }
        RemoveFolder(small);
    }
    std::printf("peak memory of this benchmark process (getrusage ru_maxrss): %ld kB\n", [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }());

    if (ownRoot) {
        RemoveFolder(root);
    }
    return 0;
}
