// SPDX-License-Identifier: GPL-3.0-or-later
// How long the preview window takes to show the first page of a long report, offscreen:
//  - from a finished document: the window paints only the page it shows, so the time
//    should not grow with the length;
//  - from Print() of the index layout (both passes and the window) until the first page
//    is painted, against a bare widget's first paint, in one alternating run. The goal is
//    100 ms at 10,000 pages.
//   bench_preview [--runs R] [pages ...]      (default: 100 1000 10000)
#include "engine/devices/ppDevices.h"
#include "engine/devices/ppPreviewWindow.h"
#include "engine/ppReport.h"
#include "report/IndexLayout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <thread>
#include <vector>

namespace {

// A booklet-like sheet: two columns of 28 text rows with their rules.
ppPage sheet(int no) {
    ppPage page;
    page.pageNo = no;
    page.width = 297000;
    page.height = 210000;
    page.orientation = poLandscape;
    for (int column = 0; column < 2; ++column) {
        const ppLength left = 28500 + column * 120000;
        for (int row = 0; row < 28; ++row) {
            ppDrawText t;
            t.box = QRect(left + 7938, 45000 + 5292 + row * 4233, 104000, 4233);
            t.text = QStringLiteral("%1 - Track %2 of sheet %3")
                         .arg(row + 1 + column * 28, 4, 10, QChar('0'))
                         .arg(row + 1)
                         .arg(no);
            t.font->size = 9;
            page.items.push_back(t);
        }
        ppDrawRect frame;
        frame.box = QRect(left, 45000, 120000, 120000);
        frame.pen.style = psDot;
        page.items.push_back(frame);
    }
    return page;
}

struct Figures {
    double firstPageMs = -1;
    double openMs = -1;
};

Figures measure(const ppDocument& doc) {
    ppPrintTarget target;
    target.paperName = QStringLiteral("A4");
    target.paperWidth = 297000;
    target.paperHeight = 210000;
    target.orientation = poLandscape;
    Figures f;
    QElapsedTimer clock;
    clock.start();
    ppPreviewWindow window(doc, target, nullptr);
    QObject::connect(&window, &ppPreviewWindow::pagePainted, &window, [&](int) {
        if (f.firstPageMs < 0) {
            f.firstPageMs = clock.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, &window, &QDialog::reject);
        }
    });
    QTimer::singleShot(0, &window, [&] { f.openMs = clock.nsecsElapsed() / 1e6; });
    // A safety net: a window that never paints ends the run after ten seconds.
    QTimer::singleShot(10000, &window, &QDialog::reject);
    window.exec();
    return f;
}

double median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The anchor: a bare widget of the preview's size, from its making until its first paint.
class BareWidget : public QWidget {
public:
    double firstPaintMs = -1;
    QElapsedTimer clock;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (firstPaintMs < 0) {
            firstPaintMs = clock.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, this, &QWidget::close);
        }
    }
};

double bareFirstPaint() {
    QElapsedTimer clock;
    clock.start();
    BareWidget widget;
    widget.clock = clock;
    widget.resize(800, 600);
    widget.show();
    QTimer::singleShot(10000, &widget, &QWidget::close);
    while (widget.isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return widget.firstPaintMs;
}

// Sees the preview window appear and its first page painted, then closes it.
class PreviewWatch : public QObject {
public:
    explicit PreviewWatch(const QElapsedTimer& clock) : m_clock(clock) {
        qApp->installEventFilter(this);
    }
    ~PreviewWatch() override { qApp->removeEventFilter(this); }
    double firstPageMs = -1;
    int pages = -1;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || pages >= 0)
            return false;
        auto* window = qobject_cast<ppPreviewWindow*>(object);
        if (window == nullptr)
            return false;
        pages = window->pageCount();
        connect(window, &ppPreviewWindow::pagePainted, window, [this, window](int) {
            if (firstPageMs >= 0)
                return;
            firstPageMs = m_clock.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, window, &QDialog::reject);
        });
        // A safety net: a window that never paints is closed after ten seconds.
        QTimer::singleShot(10000, window, &QDialog::reject);
        return false;
    }

private:
    const QElapsedTimer& m_clock;
};

// The index layout with `pages` sheet sides of tracks, printed to the screen.
class IndexReport {
public:
    explicit IndexReport(int pages) {
        m_tracks.UserName = QStringLiteral("Tracks");
        const int rows = pages * 56;
        m_lines.reserve(rows);
        for (int i = 1; i <= rows; ++i)
            m_lines << QStringLiteral("%1 - Some Artist - The title of track %1.mp3").arg(i);
        m_tracks.OnGetFieldAsString = [this](const QString&) {
            return m_lines.at(m_tracks.RecordIndex());
        };
        m_tracks.SetRecordCount(rows);
        m_report.RegisterPipeline(&m_tracks);
        BuildIndexLayout(m_report, m_tracks);
        m_report.SetUnits(utMMThousandths);
        m_report.SetColumnPositions({QStringLiteral("28500.00"), QStringLiteral("148500.00")});
        m_report.SetDataPipeline(&m_tracks);
        m_report.DeviceType = QStringLiteral("Screen");
    }
    // Print() until the preview's first page is painted; -1 when it was not.
    double firstPageMs(int expectedPages) {
        m_tracks.SetRecordIndex(0);
        QElapsedTimer clock;
        clock.start();
        PreviewWatch watch(clock);
        const ppOutputResult result = m_report.Print();
        if (!result.isPrinted() || watch.pages != expectedPages) {
            std::fprintf(stderr, "the preview showed %d pages, not %d\n", watch.pages,
                         expectedPages);
            return -1;
        }
        return watch.firstPageMs;
    }

private:
    TppJITPipeline m_tracks;
    QStringList m_lines;
    TppReport m_report;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes;
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            sizes << QString::fromLocal8Bit(argv[i]).toInt();
    }
    ppUseSystemDevices();
    if (sizes.isEmpty())
        sizes = {100, 1000, 10000};

    // One warm-up so that fonts and the window system are loaded before the figures.
    {
        ppDocument warm;
        warm.pages.push_back(sheet(1));
        measure(warm);
    }
    std::printf("preview of a report of N landscape pages (56 rows each), offscreen\n");
    std::printf("%8s %16s %18s\n", "pages", "window open ms", "first page ms");
    int failures = 0;
    for (int n : sizes) {
        ppDocument doc;
        doc.documentName = QStringLiteral("bench");
        doc.pages.reserve(size_t(n));
        for (int i = 1; i <= n; ++i)
            doc.pages.push_back(sheet(i));
        const Figures f = measure(doc);
        std::printf("%8d %16.1f %18.1f\n", n, f.openMs, f.firstPageMs);
        if (f.firstPageMs < 0)
            ++failures;
    }
    std::printf("goal: the first page of a 100-page report in well under 500 ms\n");

    std::printf("\nfrom Print() of the index layout (two passes) until the preview's first page "
                "is painted,\nagainst a bare widget's first paint, alternating, median of %d; "
                "cores: %u\n",
                runs, std::thread::hardware_concurrency());
    std::printf("%8s %10s %16s %15s %8s\n", "pages", "rows", "first page ms", "bare paint ms",
                "ratio");
    bool goalHolds = true;
    bool goalMeasured = false;
    for (int n : sizes) {
        IndexReport report(n);
        report.firstPageMs(n); // untimed: the layout's fonts are loaded
        std::vector<double> first, bare;
        for (int r = 0; r < runs; ++r) {
            bare.push_back(bareFirstPaint());
            first.push_back(report.firstPageMs(n));
        }
        if (*std::min_element(first.begin(), first.end()) < 0) {
            ++failures;
            std::printf("%8d  failed\n", n);
            continue;
        }
        const double f = median(first), b = median(bare);
        std::printf("%8d %10d %16.1f %15.1f %8.1f\n", n, n * 56, f, b, b > 0 ? f / b : -1.0);
        if (n == 10000) {
            goalMeasured = true;
            goalHolds = f <= 100;
        }
    }
    if (goalMeasured)
        std::printf("preview's first page from Print() at 10,000 pages: goal at most 100 ms %s\n",
                    goalHolds ? "holds" : "does NOT hold");
    else
        std::printf("preview's first page from Print(): the goal is measured at 10,000 pages\n");
    return failures == 0 ? 0 : 1;
}
