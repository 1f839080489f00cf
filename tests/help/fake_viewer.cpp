// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in help viewer for the tests. It records how it was started and then waits until
// it is asked to end (SIGTERM), like a viewer window that stays open.
//
// In the folder named by LYRANDEL_FAKE_VIEWER_DIR it writes <pid>.args: NUL-terminated
// records of its working folder, its executable (/proc/self/exe), then argv[0], argv[1], ...
// and, before it, <pid>.env: its environment, one NUL-terminated entry each.
// On SIGTERM it writes <pid>.ended and exits 0. It gives up once the ctest timeout of the
// test that started it has passed (LYRANDEL_TEST_TIMEOUT seconds, 60 when that is not set),
// writing <pid>.timeout, so that a failed test never leaves it behind.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

extern char** environ;

namespace {

bool WriteFile(const std::string& path, const std::string& content) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);

    const char* dir = std::getenv("LYRANDEL_FAKE_VIEWER_DIR");
    if (!dir || !*dir)
        return 2;
    const std::string base = std::string(dir) + "/" + std::to_string(getpid());

    std::string environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        environment += *entry;
        environment += '\0';
    }
    if (!WriteFile(base + ".env", environment))
        return 2;

    std::string record;
    char buf[PATH_MAX + 1];
    if (getcwd(buf, sizeof buf))
        record += buf;
    record += '\0';
    const ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n > 0)
        record.append(buf, static_cast<std::size_t>(n));
    record += '\0';
    for (int i = 0; i < argc; ++i) {
        record += argv[i];
        record += '\0';
    }
    if (!WriteFile(base + ".tmp", record) ||
        std::rename((base + ".tmp").c_str(), (base + ".args").c_str()) != 0)
        return 2;

    const char* testTimeout = std::getenv("LYRANDEL_TEST_TIMEOUT");
    long seconds = testTimeout ? std::strtol(testTimeout, nullptr, 10) : 0;
    if (seconds <= 0)
        seconds = 60;
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    end.tv_sec += seconds;
    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        long long left = (end.tv_sec - now.tv_sec) * 1000000000LL + (end.tv_nsec - now.tv_nsec);
        if (left < 0)
            left = 0;
        const timespec limit{static_cast<time_t>(left / 1000000000LL),
                             static_cast<long>(left % 1000000000LL)};
        const int sig = sigtimedwait(&term, nullptr, &limit);
        if (sig == SIGTERM) {
            WriteFile(base + ".ended", "SIGTERM\n");
            return 0;
        }
        if (sig < 0 && errno == EINTR)
            continue;
        WriteFile(base + ".timeout", "no SIGTERM within " + std::to_string(seconds) + " seconds\n");
        return 3;
    }
}
