// SPDX-License-Identifier: GPL-3.0-or-later
// The first page's scan as the user meets it: in a fresh process of the real window, from
// the press of Next to the list of files painted on the next page, against the same search
// run alone as a whole process that prints the two lists (bench_scan --print-lists); with
// a cold cache against find, cold. Also the memory the window keeps after the scan, against
// the text of its two lists. One alternating run of fresh processes.
//
//   bench_scan_window --root DIR [--runs R] [--cold]
//
// Run it on a display (QT_QPA_PLATFORM=xcb under Xvfb) to time what a desktop shows; DIR
// holds the tree (bench_scan --root DIR makes it). --cold drops the caches before each run
// and needs root.
#include "app/TForm1.h"
#include "widgets/TDirectoryListBox.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QWindow>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long StatusKb(const char* field) {
    FILE* file = std::fopen("/proc/self/status", "re");
    if (file == nullptr) {
        return -1;
    }
    char line[256];
    long kb = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, field, length) == 0) {
            kb = std::atol(line + length);
            break;
        }
    }
    std::fclose(file);
    return kb;
}

// Notes the first paint of a widget after it is armed.
class FirstPaint : public QObject {
public:
    bool armed = false;
    bool painted = false;
    Clock::time_point at;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (armed && !painted && event->type() == QEvent::Paint) {
            painted = true;
            at = Clock::now();
        }
        return false;
    }
};

// One first scan in this fresh process; prints "ms rssBeforeKb rssAfterKb textBytes lines".
int Child(int argc, char** argv, const QString& root) {
    QApplication app(argc, argv);
    TForm1 form;
    form.DirectoryListBox1->setDirectory(root);
    form.ebFileMask->setText(QStringLiteral("*.mp3"));
    form.show();
    QElapsedTimer wait;
    wait.start();
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && wait.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // What start-up left to do is done before the press.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    FirstPaint paint;
    form.FileList->viewport()->installEventFilter(&paint);
    const long before = StatusKb("VmRSS:");
    paint.armed = true;
    const Clock::time_point start = Clock::now();
    form.bNext->click(); // the scan, then the page with the list
    while (!paint.painted && wait.elapsed() < 600000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    const double ms = std::chrono::duration<double, std::milli>(paint.at - start).count();
    // What the scan left to do once the list showed is done before the memory is read.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const long after = StatusKb("VmRSS:");
    std::size_t bytes = 0;
    for (const LineListModel* list : {&form.cdModel().files(), &form.cdModel().folders()}) {
        for (qsizetype i = 0; i < list->size(); ++i) {
            bytes += static_cast<std::size_t>(list->at(i).toUtf8().size()) + 1;
        }
    }
    std::printf("%.3f %ld %ld %zu %d\n", paint.painted ? ms : -1.0, before, after, bytes,
                form.FileList->model()->rowCount());
    std::fflush(stdout);
    std::_Exit(0);
}

struct ChildFigures {
    double ms = -1;
    long beforeKb = 0;
    long afterKb = 0;
    std::size_t textBytes = 0;
    int lines = 0;
};

std::string OwnFolder() {
    char exe[PATH_MAX] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) < 0) {
        return ".";
    }
    std::string path(exe);
    return path.substr(0, path.rfind('/'));
}

// Spawns `args`; returns its output (when `read`) and the milliseconds it ran.
std::pair<std::string, double> Run(const std::vector<std::string>& args, bool read) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (read) {
        if (pipe2(fds, O_CLOEXEC) != 0) {
            std::exit(1);
        }
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot run %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::string out;
    if (read) {
        close(fds[1]);
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        }
        close(fds[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {out, std::chrono::duration<double, std::milli>(Clock::now() - start).count()};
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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const char* Verdict(bool holds) {
    return holds ? "goal holds" : "goal MISSED";
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        return Child(1, argv, QString::fromLocal8Bit(argv[2]));
    }
    std::string root;
    int runs = 5;
    bool cold = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else if (option == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--cold") {
            cold = true;
        } else {
            std::fprintf(stderr, "usage: bench_scan_window --root DIR [--runs R] [--cold]\n");
            return 2;
        }
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: bench_scan_window --root DIR [--runs R] [--cold]\n");
        return 2;
    }
    const std::string own = OwnFolder();
    const std::vector<std::string> window{own + "/bench_scan_window", "--child", root};
    const std::vector<std::string> alone{own + "/bench_scan", "--print-lists", root};
    const std::vector<std::string> find{"find", root, "-iname", "*.mp3"};
    std::printf("cores: %u; platform %s; %s cache\n", std::thread::hardware_concurrency(),
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                    ? "(default)"
                    : qgetenv("QT_QPA_PLATFORM").constData(),
                cold ? "cold" : "warm");
    if (!cold) { // warm the caches
        Run(alone, false);
        Run(find, false);
    }
    std::vector<double> windowTimes;
    std::vector<double> aloneTimes;
    std::vector<double> findTimes;
    std::vector<double> keptKb;
    ChildFigures last;
    for (int run = 0; run < runs; ++run) {
        if (cold) {
            DropCaches();
        }
        const std::string out = Run(window, true).first;
        ChildFigures child;
        if (std::sscanf(out.c_str(), "%lf %ld %ld %zu %d", &child.ms, &child.beforeKb,
                        &child.afterKb, &child.textBytes, &child.lines) != 5 ||
            child.ms < 0) {
            std::fprintf(stderr, "the window gave no time: %s\n", out.c_str());
            return 1;
        }
        windowTimes.push_back(child.ms);
        keptKb.push_back(static_cast<double>(child.afterKb - child.beforeKb));
        last = child;
        if (cold) {
            DropCaches();
            findTimes.push_back(Run(find, false).second);
        } else {
            aloneTimes.push_back(Run(alone, false).second);
        }
    }
    const double windowMs = Median(windowTimes);
    std::printf("Next to the list painted, first scan in a fresh window (median of %d): %.1f ms; "
                "%d files listed\n",
                runs, windowMs, last.lines);
    if (cold) {
        const double findMs = Median(findTimes);
        std::printf("find -iname, cold, whole process: %.1f ms\n", findMs);
        std::printf("window / find, cold: %.2f; goal at most 0.6: %s\n", windowMs / findMs,
                    Verdict(windowMs / findMs <= 0.6));
    } else {
        const double aloneMs = Median(aloneTimes);
        std::printf("the same search alone, a whole process printing its two lists: %.1f ms\n",
                    aloneMs);
        std::printf("window / search alone: %.2f; goal at most 1.15: %s\n", windowMs / aloneMs,
                    Verdict(windowMs / aloneMs <= 1.15));
    }
    const double kept = Median(keptKb) * 1024.0;
    std::printf("memory kept after the scan (RSS growth, median): %.1f MiB for %.2f MB of list "
                "text (UTF-8, a newline a line): %.1f x; goal at most 3: %s\n",
                kept / (1024.0 * 1024.0), static_cast<double>(last.textBytes) / 1e6,
                kept / static_cast<double>(last.textBytes),
                Verdict(kept <= 3.0 * static_cast<double>(last.textBytes)));
    return 0;
}
