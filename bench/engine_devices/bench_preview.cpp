// SPDX-License-Identifier: GPL-3.0-or-later
// How long the preview window takes to show the first page of a long report, offscreen.
// The window paints only the page it shows, so the time should not grow with the length.
//   bench_preview [pages ...]      (default: 100 1000 10000)
#include "engine/devices/ppDevices.h"
#include "engine/devices/ppPreviewWindow.h"

#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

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
            t.font.size = 9;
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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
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
    return failures == 0 ? 0 : 1;
}
