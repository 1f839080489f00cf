// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the track booklet through the real window, offscreen, with no printer installed:
//  - Next on the sequence page, which builds the track lines, measures the pages with a run
//    of the index layout to the archive file and imposes the sheets (then fills the printer
//    and paper lists), for 1,000 and 10,000 tracks, and 100,000 when that stays short. The
//    time should grow linearly with the tracks: 10,000 about ten times 1,000.
//    The anchor is the track lines and the imposition alone, as plain lists; the goal is
//    that Next takes at most twice as long (from 10,000 tracks on).
//  - The fronts preview: from the button's click until its window has painted the first page.
//
//  - The size bound: Next on the sequence page with 1,500,000 tracks, once, must pass. The
//    measuring run lays out one column, and its fronts and backs of 750,000 rows each lie
//    within the engine's bound, so nothing may refuse it (a bound that weighed every track
//    and the spare rows of the measuring run refused it above 1,166,620 tracks).
//
//   bench_booklet [--runs R] [--no-preview] [--no-bound] [TRACKS ...]
//
// Without TRACKS it measures 1,000 and 10,000 tracks, then 100,000 when ten times the
// 10,000 figure is under three seconds, then 1,000,000 once when ten times the 100,000
// figure is under ten seconds; the preview is timed for 1,000 and 10,000 tracks.
// It exits 1 only when a run did not do its work (an error box, no page change, no preview).
#include "app/TForm1.h"
#include "engine/devices/ppPreviewWindow.h"
#include "engine/ppPrinters.h"
#include "WindowBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

using windowbench::Clock;
using windowbench::median;
using windowbench::msSince;
using windowbench::NoPrinters;

bool installTemplates() {
    return windowbench::installTemplates(QStringLiteral(LYRANDEL_TEMPLATE_SOURCE_DIR));
}

// Closes any message box the window shows and keeps its text: an error must not leave the
// benchmark waiting, and a run that showed one does not count.
class BoxWatch {
public:
    BoxWatch() {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_texts << box->text();
                box->close();
            }
        });
        m_timer.start();
    }
    // The texts seen since the last call.
    QStringList take() { return std::exchange(m_texts, {}); }

private:
    QTimer m_timer;
    QStringList m_texts;
};

BoxWatch* g_boxes = nullptr;

// The offscreen platform's note on every window shown says nothing about the figures.
QtMessageHandler g_defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    g_defaultHandler(type, context, message);
}

bool reportBoxes(const char* what) {
    const QStringList texts = g_boxes->take();
    for (const QString& text : texts)
        std::fprintf(stderr, "%s showed a message: %s\n", what, qPrintable(text));
    return texts.isEmpty();
}

// Names of the length a real collection has, all different.
QStringList trackNames(int n) {
    QStringList names;
    names.reserve(n);
    for (int i = 1; i <= n; ++i)
        names << QString::asprintf("%02d - Some Artist - The title of track %d.mp3", i % 100, i);
    return names;
}

void fillFiles(TForm1& f, int n) {
    f.cdModel().setFiles(trackNames(n));
}

// The anchor: the track lines and the imposition alone, as plain lists, written here
// without the window, the report or the list box: numbering, blank lines to whole sheets
// of four pages of L lines, then the fronts and backs in saddle-stitch order. Returns
// the lines imposed, so that the work cannot be left out.
qsizetype linesAndImposition(const QStringList& names, int L) {
    QStringList lines;
    lines.reserve(names.size() + 4 * L);
    for (qsizetype i = 0; i < names.size(); ++i)
        lines << QString::number(i + 1).rightJustified(4, QLatin1Char('0')) + QLatin1String(" - ") +
                     names.at(i);
    const qsizetype pages = (lines.size() + L - 1) / L;
    const qsizetype sheets = (pages + 3) / 4;
    while (lines.size() < sheets * 4 * L)
        lines << QStringLiteral(" ");
    QStringList front, back;
    front.reserve(sheets * 2 * L);
    back.reserve(sheets * 2 * L);
    const auto add = [&](QStringList& to, qsizetype page) {
        for (qsizetype i = (page - 1) * L; i < page * L; ++i)
            to << lines.at(i);
    };
    for (qsizetype b = 0; b < sheets; ++b) {
        add(front, 4 * sheets - 2 * b);
        add(front, 2 * b + 1);
        add(back, 2 * b + 2);
        add(back, 4 * sheets - 2 * b - 1);
    }
    return front.size() + back.size();
}

// The anchor's median time for n names at 28 lines a page, the index layout's.
double timeAnchor(int n, int repeats) {
    const QStringList names = trackNames(n);
    std::vector<double> times;
    qsizetype imposed = 0;
    for (int r = 0; r < repeats; ++r) {
        const Clock::time_point start = Clock::now();
        imposed += linesAndImposition(names, 28);
        times.push_back(msSince(start));
    }
    if (imposed < 0)
        std::printf("?\n");
    return median(times);
}

// Presses Next on page SequenceReport; the time of the click, or -1 when it failed.
double timeBuild(TForm1& f) {
    f.Nb->setCurrentIndex(2);
    f.UpdateButtons();
    const Clock::time_point start = Clock::now();
    f.bNext->click();
    const double ms = msSince(start);
    const bool boxesOk = reportBoxes("Next on the sequence page");
    if (!boxesOk || f.Nb->currentIndex() != 3) {
        std::fprintf(stderr, "Next on the sequence page did not reach the printer page\n");
        return -1;
    }
    return ms;
}

// The booklet the measuring must give for `n` tracks at `L` lines a page.
bool checkShape(const TForm1& f, int n) {
    const int L = f.linesPerPage();
    if (L <= 0)
        return n == 0;
    const int pages = (n + L - 1) / L;
    const int sheets = (pages + 3) / 4;
    const bool ok = f.pageCount() == pages && f.sheetCount() == sheets &&
                    f.frontLines().size() == qsizetype(sheets) * 2 * L &&
                    f.backLines().size() == qsizetype(sheets) * 2 * L;
    if (!ok)
        std::fprintf(stderr, "%d tracks: %d pages, %d sheets, %lld front lines (expected %d, %d)\n",
                     n, f.pageCount(), f.sheetCount(),
                     static_cast<long long>(f.frontLines().size()), pages, sheets);
    return ok;
}

struct PreviewRun {
    double shownMs = -1;     // the click until the window is shown (the run and the window)
    double firstPageMs = -1; // the click until the first page has been painted
    double closedMs = -1;    // the click until the action has returned after the close
    int pages = -1;
};

// Sees the preview window appear and its first page painted, then closes it.
class PreviewWatch : public QObject {
public:
    explicit PreviewWatch(Clock::time_point start) : m_start(start) {
        qApp->installEventFilter(this);
    }
    ~PreviewWatch() override { qApp->removeEventFilter(this); }
    PreviewRun run;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || run.shownMs >= 0)
            return false;
        auto* window = qobject_cast<ppPreviewWindow*>(object);
        if (window == nullptr)
            return false;
        run.shownMs = msSince(m_start);
        run.pages = window->pageCount();
        connect(window, &ppPreviewWindow::pagePainted, window, [this, window](int) {
            if (run.firstPageMs >= 0)
                return;
            run.firstPageMs = msSince(m_start);
            QTimer::singleShot(0, window, &QDialog::reject);
        });
        return false;
    }

private:
    Clock::time_point m_start;
};

PreviewRun timePreview(TForm1& f) {
    // A window that never paints is closed after a minute.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    safety.start(60000);
    const Clock::time_point start = Clock::now();
    PreviewWatch watch(start);
    f.bPreviewFront->click();
    watch.run.closedMs = msSince(start);
    if (!reportBoxes("The fronts preview") || watch.run.firstPageMs < 0) {
        std::fprintf(stderr, "the fronts preview did not show its first page\n");
        watch.run.firstPageMs = -1;
    }
    return watch.run;
}

struct SizeFigures {
    int tracks = 0;
    double medianMs = -1;
    double anchorMs = -1; // the track lines and the imposition alone
    double minMs = -1;
    double maxMs = -1;
    int linesPerPage = 0;
    int pages = 0;
    int sheets = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    int runs = 9;
    bool preview = true;
    bool bound = true;
    QList<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--runs") && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == QLatin1String("--no-preview")) {
            preview = false;
        } else if (arg == QLatin1String("--no-bound")) {
            bound = false;
        } else if (bool ok = false; arg.toInt(&ok) >= 0 && ok) {
            sizes << arg.toInt();
        } else {
            std::fprintf(
                stderr,
                "usage: bench_booklet [--runs R] [--no-preview] [--no-bound] [TRACKS ...]\n");
            return 2;
        }
    }
    const bool ownSizes = sizes.isEmpty();
    if (ownSizes)
        sizes = {1000, 10000};
    if (!installTemplates())
        return 1;
    ppSetCatalogue(std::make_unique<NoPrinters>());
    BoxWatch boxes;
    g_boxes = &boxes;

    TForm1 form;
    form.cbSeq->setChecked(true);
    int failures = 0;

    // One untimed run, so that the templates, fonts and caches are loaded before the figures.
    fillFiles(form, 1000);
    if (timeBuild(form) < 0)
        return 1;

    std::printf("Next on the sequence page (track lines, measuring run, imposition), offscreen, "
                "median of %d\n",
                runs);
    std::printf("%8s %6s %6s %7s %11s %13s %19s %10s %12s\n", "tracks", "lines", "pages", "sheets",
                "median ms", "ms per 1,000", "min..max ms", "anchor ms", "Next/anchor");
    std::vector<SizeFigures> figures;
    const auto measureSize = [&](int n, int repeats) {
        fillFiles(form, n);
        std::vector<double> times;
        bool ok = true;
        for (int r = 0; r < repeats && ok; ++r) {
            const double ms = timeBuild(form);
            ok = ms >= 0 && checkShape(form, n);
            if (ok)
                times.push_back(ms);
        }
        if (!ok) {
            ++failures;
            std::printf("%8d  failed\n", n);
            return;
        }
        SizeFigures s;
        s.tracks = n;
        s.medianMs = median(times);
        s.minMs = *std::min_element(times.begin(), times.end());
        s.maxMs = *std::max_element(times.begin(), times.end());
        s.linesPerPage = form.linesPerPage();
        s.pages = form.pageCount();
        s.sheets = form.sheetCount();
        s.anchorMs = timeAnchor(n, repeats);
        std::printf("%8d %6d %6d %7d %11.1f %13.2f %10.1f..%-8.1f %10.1f %12.2f\n", n,
                    s.linesPerPage, s.pages, s.sheets, s.medianMs,
                    n > 0 ? s.medianMs * 1000.0 / n : 0.0, s.minMs, s.maxMs, s.anchorMs,
                    s.anchorMs > 0 ? s.medianMs / s.anchorMs : -1.0);
        std::fflush(stdout);
        figures.push_back(s);
    };
    for (int n : sizes)
        measureSize(n, runs);
    if (ownSizes) {
        const auto tenThousand = std::find_if(
            figures.begin(), figures.end(), [](const SizeFigures& s) { return s.tracks == 10000; });
        if (tenThousand != figures.end() && tenThousand->medianMs * 10 < 3000) {
            measureSize(100000, std::max(1, std::min(runs, 3)));
        } else {
            std::printf("%8d  not run: about %.0f ms a run expected\n", 100000,
                        tenThousand != figures.end() ? tenThousand->medianMs * 10 : -1.0);
        }
        // A million tracks, once, when that stays short: the measuring run must not lay out
        // and write the whole booklet.
        const auto hundredThousand =
            std::find_if(figures.begin(), figures.end(),
                         [](const SizeFigures& s) { return s.tracks == 100000; });
        if (hundredThousand != figures.end() && hundredThousand->medianMs * 10 < 10000)
            measureSize(1000000, 1);
        else
            std::printf("%8d  not run: more than 10 s a run expected\n", 1000000);
    }
    const auto figureFor = [&](int n) -> const SizeFigures* {
        for (const SizeFigures& s : figures)
            if (s.tracks == n)
                return &s;
        return nullptr;
    };
    for (const auto& [big, small] :
         {std::pair{10000, 1000}, std::pair{100000, 10000}, std::pair{1000000, 100000}}) {
        const SizeFigures* b = figureFor(big);
        const SizeFigures* s = figureFor(small);
        if (b != nullptr && s != nullptr && s->medianMs > 0)
            std::printf("ratio %d/%d tracks: %.2f (goal: about 10, linear)\n", big, small,
                        b->medianMs / s->medianMs);
    }
    // The goal for Next on the sequence page: at most twice the time of the track lines and
    // the imposition alone, from 10,000 tracks on (below that the fixed costs, the template
    // and the printer lists, outweigh the tracks).
    for (const SizeFigures& s : figures) {
        if (s.tracks < 10000 || s.anchorMs <= 0)
            continue;
        const double ratio = s.medianMs / s.anchorMs;
        std::printf("Next/anchor at %d tracks: %.2f (goal: at most 2) %s\n", s.tracks, ratio,
                    ratio <= 2.0 ? "holds" : "does NOT hold");
    }

    if (bound) {
        // Once, untimed as a goal: whether the booklet of 1,500,000 tracks is taken.
        constexpr int kBoundTracks = 1500000;
        fillFiles(form, kBoundTracks);
        const double ms = timeBuild(form);
        const bool taken = ms >= 0 && checkShape(form, kBoundTracks);
        std::printf("\nsize bound: Next on the sequence page with %d tracks: %s "
                    "(%d lines a page, %d sheets, %.0f ms) (goal: passes) %s\n",
                    kBoundTracks, taken ? "passes" : "refused", form.linesPerPage(),
                    form.sheetCount(), ms, taken ? "holds" : "does NOT hold");
        std::fflush(stdout);
        if (!taken)
            ++failures;
    }

    if (preview) {
        const int previewRuns = std::max(1, std::min(runs, 3));
        std::printf("\nfronts preview: the click until the first page is painted, offscreen, "
                    "median of %d\n",
                    previewRuns);
        std::printf("%8s %14s %15s %15s %17s\n", "tracks", "preview pages", "window shown ms",
                    "first page ms", "closed again ms");
        for (int n : sizes) {
            if (n > 10000 || (ownSizes && n != 1000 && n != 10000))
                continue;
            fillFiles(form, n);
            if (timeBuild(form) < 0) {
                ++failures;
                continue;
            }
            form.bNext->click(); // leaves the printer page: the printer and the paper apply
            if (!reportBoxes("Next on the printer page") || form.Nb->currentIndex() != 4) {
                std::fprintf(stderr, "Next on the printer page did not reach the fronts page\n");
                ++failures;
                continue;
            }
            std::vector<double> shown, first, closed;
            int pages = -1;
            for (int r = 0; r < previewRuns; ++r) {
                const PreviewRun run = timePreview(form);
                if (run.firstPageMs < 0) {
                    ++failures;
                    break;
                }
                shown.push_back(run.shownMs);
                first.push_back(run.firstPageMs);
                closed.push_back(run.closedMs);
                pages = run.pages;
            }
            if (first.size() == std::size_t(previewRuns))
                std::printf("%8d %14d %15.1f %15.1f %17.1f\n", n, pages, median(shown),
                            median(first), median(closed));
            else
                std::printf("%8d  failed\n", n);
            std::fflush(stdout);
        }
    }
    return failures == 0 ? 0 : 1;
}
