// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from a fresh process to the main window mapped, against a bare Qt Widgets window
// of the same size in the same program, in one alternating run of fresh processes.
//   bench_startup [--runs R]
#include "app/TForm1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <QApplication>
#include <QWidget>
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

// Ends the process once the window it watches is exposed, that is mapped on the screen.
class ExposeWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            std::fputs("mapped\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

int child(const std::string& which, int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    ExposeWatch watch;
    if (which == "app") {
        auto* form = new TForm1;
        form->winId();
        form->windowHandle()->installEventFilter(&watch);
        form->show();
    } else {
        auto* window = new QWidget;
        window->resize(640, 480);
        window->winId();
        window->windowHandle()->installEventFilter(&watch);
        window->show();
    }
    return QApplication::exec();
}

// Milliseconds from spawning a child of this program until it says its window is mapped.
double timeChild(const char* which) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const char* argv[] = {"/proc/self/exe", "--child", which, nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0)
        std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char buffer[64];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0) {
        std::fprintf(stderr, "the %s window was never mapped\n", which);
        std::exit(1);
    }
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], 1, argv);
    int runs = 15;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    timeChild("bare"); // warm the caches
    timeChild("app");
    std::vector<double> app, bare;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(timeChild("bare"));
        app.push_back(timeChild("app"));
    }
    const double ratio = median(app) / median(bare);
    std::printf("cores: %u, platform %s\n", std::thread::hardware_concurrency(),
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("start to the window mapped (median of %d alternating runs): main window "
                "%.1f ms, bare Qt Widgets window %.1f ms\n",
                runs, median(app), median(bare));
    std::printf("main window / bare window: %.2f; goal at most 1.1: %s\n", ratio,
                ratio <= 1.1 ? "met" : "MISSED");
    return 0;
}
