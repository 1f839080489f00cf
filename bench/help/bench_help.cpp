// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's look-up at start (LoadHelpViewer) with hostile mimeapps.list files of
// the user's, against the same start with empty ones: fresh processes, alternating, each
// finding the same viewer through a list of the system's after the user's.
//   bench_help [--runs R] [--limit SECONDS]
// A start that takes longer than the limit is killed and counted as the limit.
//
// Before the look-up was bounded (one stat for every dash of an id, every id of a list, the
// removed ids a list searched), on 15 busy cores, 3 runs, anchor 6.7 ms: one id of 20,000 dashes
// +1,296 ms; one id of 1 MiB of dashes killed at 60 s; 1 MiB of ids +495 ms; 1 MiB of
// 255-byte ids of dashes +2,254 ms; 1 MiB of removed ids +18 ms, and with 1 MiB of ids after
// them +4,242 ms. Bounded, 11 runs, anchor 7.2 ms: at most +8.5 ms for any of them.
#include "help/hh.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype kMiB = 1024 * 1024;
const QByteArray kType = "application/vnd.ms-htmlhelp";

struct Case {
    const char* name;
    QByteArray list;              // the user's mimeapps.list
    QByteArray dataHomeList = {}; // and the one in the user's applications folder
};

// A group of the list holding `ids` for the help type, and nothing else.
QByteArray listOf(const QByteArray& group, const QByteArray& ids) {
    return "[" + group + "]\n" + kType + "=" + ids + "\n";
}

// Ids made by `make(i)`, up to a list of just under 1 MiB.
template <typename Make> QByteArray filled(const QByteArray& group, Make make) {
    QByteArray ids;
    for (int i = 0;; ++i) {
        const QByteArray id = make(i) + ";";
        if (ids.size() + id.size() + group.size() + kType.size() + 8 > kMiB)
            return listOf(group, ids);
        ids += id;
    }
}

std::vector<Case> cases() {
    const auto gone = [](int i) { return "gone-" + QByteArray::number(i) + ".desktop"; };
    // 255 bytes, a dash every second one: the most prefixes an id within the bound has.
    const auto dashed = [](int i) {
        QByteArray id = QByteArray::number(i) + "-";
        while (id.size() < 255 - 8)
            id += "a-";
        return id.left(255 - 8) + ".desktop";
    };
    return {
        {"empty list (the anchor)", QByteArray()},
        {"40 KB: one id of 20,000 dashes",
         listOf("Default Applications", QByteArray("a-").repeated(20000) + "a.desktop")},
        {"1 MiB: one id of dashes",
         listOf("Default Applications", "x" + QByteArray(kMiB - 80, '-') + ".desktop")},
        {"1 MiB of ids", filled("Default Applications", gone)},
        {"1 MiB of 255-byte ids, dash after dash", filled("Default Applications", dashed)},
        {"1 MiB of removed ids", filled("Removed Associations", gone)},
        {"1 MiB of removed ids, then 1 MiB of ids", filled("Removed Associations", gone),
         filled("Default Applications", gone)},
    };
}

// Sets the XDG folders to those below `root` and looks for the viewer, as the start does.
int child(const char* root) {
    const QString base = QString::fromLocal8Bit(root);
    qputenv("HOME", QFile::encodeName(base + "/home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + "/config"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(base + "/etc"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + "/data"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(base + "/share"));
    qunsetenv("XDG_CURRENT_DESKTOP");
    LoadHelpViewer();
    const bool found = !HelpViewerModule.isNull();
    std::printf("%s\n", found ? qPrintable(HelpViewerModule.Program) : "none");
    return found ? 0 : 1;
}

bool writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Milliseconds from spawning a child of this program until it has ended; the limit when it
// had to be killed.
double timeChild(const QString& root, double limitMs, bool* found) {
    const QByteArray folder = QFile::encodeName(root);
    const char* argv[] = {"/proc/self/exe", "--child", folder.constData(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0)
        std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (done == pid) {
            *found = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            return ms;
        }
        if (ms > limitMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            *found = false;
            return limitMs;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2]);
    int runs = 11;
    double limitMs = 120000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--limit") == 0)
            limitMs = 1000.0 * std::max(1, std::atoi(argv[i + 1]));
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const std::vector<Case> all = cases();
    // Each case a tree of its own: the hostile list in the user's folder, then a list of
    // the system's naming the viewer, whose desktop entry starts /bin/true.
    std::vector<QString> roots;
    for (std::size_t c = 0; c < all.size(); ++c) {
        const QString root = dir.path() + QStringLiteral("/case%1").arg(c);
        const bool ok =
            writeFile(root + "/config/mimeapps.list", all[c].list) &&
            writeFile(root + "/data/applications/mimeapps.list", all[c].dataHomeList) &&
            writeFile(root + "/share/applications/viewer.desktop",
                      "[Desktop Entry]\nType=Application\nName=Viewer\nExec=/bin/true %f\n") &&
            writeFile(root + "/share/applications/mimeapps.list",
                      listOf("Default Applications", "viewer.desktop")) &&
            QDir().mkpath(root + "/home") && QDir().mkpath(root + "/data/applications") &&
            QDir().mkpath(root + "/etc");
        if (!ok || all[c].list.size() > kMiB || all[c].dataHomeList.size() > kMiB) {
            std::fprintf(stderr, "cannot write the case \"%s\"\n", all[c].name);
            return 1;
        }
        roots.push_back(root);
    }
    std::vector<std::vector<double>> ms(all.size());
    std::vector<bool> allFound(all.size(), true);
    bool found = false;
    for (const QString& root : roots)
        timeChild(root, limitMs, &found); // warm the caches
    for (int r = 0; r < runs; ++r)
        for (std::size_t c = 0; c < all.size(); ++c) {
            ms[c].push_back(timeChild(roots[c], limitMs, &found));
            allFound[c] = allFound[c] && found;
        }
    const double anchor = median(ms[0]);
    std::printf("cores: %u; median of %d alternating runs, each a fresh process looking for "
                "the help viewer\n",
                std::thread::hardware_concurrency(), runs);
    bool met = true;
    for (std::size_t c = 0; c < all.size(); ++c) {
        const double m = median(ms[c]);
        const double extra = m - anchor;
        const bool ok = c == 0 || (extra < 100.0 && allFound[c]);
        met = met && ok;
        std::printf("%-40s %10.1f ms  x%-8.2f extra %9.1f ms%s%s\n", all[c].name, m, m / anchor,
                    extra, allFound[c] ? "" : "  (viewer not found)",
                    m >= limitMs ? "  (killed at the limit)" : "");
    }
    std::printf("goal: every hostile list delays the start by under 100 ms and the viewer is "
                "still found: %s\n",
                met ? "met" : "MISSED");
    return 0;
}
