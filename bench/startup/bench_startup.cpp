// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from a fresh process to the main window mapped, against a bare Qt Widgets window
// of the same size in the same program that shows the main window's labels, with their
// texts, fonts (8-point text, bold where the window has it) and places, all at once; in one
// alternating run of fresh processes. The main window's process takes the steps of the
// program's main() up to the window shown. Two end points:
//   mapped  the window's first expose, before it has painted anything;
//   drawn   the same expose handled: every visible control painted, the frame handed to
//           the display and a round trip to it made, so that the labels' text is on the
//           screen.
// The bare window comes in two forms:
//   sized   sizes each label to its text, as the main window sizes its own, so that by its
//           map it has read the system's fonts and measured every text;
//   given   is handed each label's size, measured by this program beforehand, so that by
//           its map it has neither read a font nor measured a glyph: a window that has
//           handled no text yet. It does all of that for its first paint.
// The goals: mapped against the sized window, and drawn against the given one; both at
// most 1.05. Mapped against the given window is printed for information.
//   bench_startup [--runs R]
#include "app/Startup.h"
#include "app/TForm1.h"
#include "help/hh.h"
#include "widgets/WindowFont.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryFile>
#include <QWidget>
#include <QWindow>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Ends the process once the window it watches is exposed, that is mapped on the screen;
// with `drawn`, once that expose has been handled: the window painted and its frame on the
// display.
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(bool drawn) : m_drawn(drawn) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_handling && event->type() == QEvent::Expose &&
            static_cast<QWindow*>(watched)->isExposed()) {
            if (m_drawn) {
                m_handling = true; // the window's own handling, past this filter
                QCoreApplication::sendEvent(watched, event);
                QGuiApplication::sync();
            }
            std::fputs("mapped\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_drawn;
    bool m_handling = false;
};

// The main window's labels as the bare window shows them: one line each, "bold x y w h
// text" with the text in base64.
QByteArray describeLabels(const TForm1& form) {
    QByteArray out;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        const QPoint at = label->mapTo(&form, QPoint(0, 0));
        out += QByteArray::number(label->font().bold() ? 1 : 0) + ' ' + QByteArray::number(at.x()) +
               ' ' + QByteArray::number(at.y()) + ' ' + QByteArray::number(label->width()) + ' ' +
               QByteArray::number(label->height()) + ' ' + label->text().toUtf8().toBase64() + '\n';
    }
    return out;
}

int child(const std::string& which, bool drawn, const char* labelFile, int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The main window's process starts as the program's main() does, step by step: what it
    // sets up before the application object and on it (translations, the window icon, the
    // help viewer's lookup) is part of its start.
    if (which == "app")
        prepareProcess();
    QApplication app(argc, argv);
    ExposeWatch watch(drawn);
    if (which == "app") {
        prepareApplication();
        LyrandelIconLookup icon;
        LoadHelpViewer();
        auto* form = new TForm1(nullptr, TForm1::LabelSizing::FirstPageFirst);
        QApplication::setWindowIcon(icon.take());
        if (const QScreen* screen = form->screen())
            form->move(screen->availableGeometry().center() - form->rect().center());
        form->winId();
        form->windowHandle()->installEventFilter(&watch);
        form->show();
    } else {
        const bool sized = which == "sized";
        auto* window = new QWidget;
        window->resize(631, 351);
        QFile file(QString::fromLocal8Bit(labelFile));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QList<QByteArray> lines = file.readAll().split('\n');
        window->setFont(WindowFont()); // 8-point text, as in the main window
        const QFont bold = WindowBoldFont();
        for (const QByteArray& line : lines) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 6)
                continue;
            auto* label = new QLabel(QString::fromUtf8(QByteArray::fromBase64(f[5])), window);
            label->setTextFormat(Qt::PlainText);
            if (f[0] == "1")
                label->setFont(bold);
            label->setGeometry(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
            if (sized)
                label->adjustSize();
        }
        window->winId();
        window->windowHandle()->installEventFilter(&watch);
        window->show();
    }
    return QApplication::exec();
}

// Milliseconds from spawning a child of this program until it says its window is mapped.
std::string g_labelFile;

double timeChild(const char* which, const char* endPoint) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const char* argv[] = {"/proc/self/exe", "--child",           which,
                          endPoint,         g_labelFile.c_str(), nullptr};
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
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], std::strcmp(argv[3], "drawn") == 0, argv[4], 1, argv);
    int runs = 15;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    // The main window's labels, read from a window made here once, offscreen.
    QTemporaryFile labels;
    int labelCount = 0;
    {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        TForm1 form;
        form.show();
        QApplication::processEvents();
        const QByteArray text = describeLabels(form);
        labelCount = static_cast<int>(text.count('\n'));
        if (!labels.open() || labels.write(text) != text.size() || !labels.flush())
            return 1;
        qputenv("QT_QPA_PLATFORM", platform);
    }
    g_labelFile = labels.fileName().toStdString();
    timeChild("given", "drawn"); // warm the caches
    timeChild("sized", "drawn");
    timeChild("app", "drawn");
    struct Comparison {
        const char* endPoint;
        const char* bare;
        const char* what;
        bool goal;
        std::vector<double> app, anchor;
    };
    Comparison comparisons[] = {
        {"mapped",
         "sized",
         "mapped, before the first paint, against the window that sizes its labels",
         true,
         {},
         {}},
        {"drawn",
         "given",
         "drawn, its text on the screen, against the window handed its label sizes",
         true,
         {},
         {}},
        {"mapped",
         "given",
         "mapped, before the first paint, against the window handed its label sizes (no text "
         "handled yet)",
         false,
         {},
         {}}};
    for (int i = 0; i < runs; ++i) {
        for (Comparison& c : comparisons) {
            c.anchor.push_back(timeChild(c.bare, c.endPoint));
            c.app.push_back(timeChild("app", c.endPoint));
        }
    }
    // The CPUs this process may use (taskset, a container's set), not all the machine has.
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int usable = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
    std::printf("cores: %d of %u, platform %s\n", usable, std::thread::hardware_concurrency(),
                qgetenv("QT_QPA_PLATFORM").constData());
    for (const Comparison& c : comparisons) {
        const double ratio = median(c.app) / median(c.anchor);
        std::printf("start to the window %s (median of %d alternating runs): main window "
                    "%.1f ms, bare Qt Widgets window with the %d labels %.1f ms\n",
                    c.what, runs, median(c.app), labelCount, median(c.anchor));
        if (c.goal)
            std::printf("%s / %s: main window / bare window: %.2f; goal at most 1.05: %s\n",
                        c.endPoint, c.bare, ratio, ratio <= 1.05 ? "met" : "MISSED");
        else
            std::printf("%s / %s: main window / bare window: %.2f; for information, no goal\n",
                        c.endPoint, c.bare, ratio);
    }
    return 0;
}
