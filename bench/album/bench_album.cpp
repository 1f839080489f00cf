// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the album's picture and names after a scan, through the real window offscreen,
// with no printer installed. The tree: TRACKS tagged MP3 files (10,000 unless given), ten
// to a folder, and no picture anywhere: the lookup's longest way, every place a picture
// could be is looked at in vain and the sample's tags are read. Each run, alternating, a
// window with the lookup off (the anchor: the window as it was before it looked for the
// album) and one with it on, each through the same steps:
//  - Next on page Directory: the scan, at whose end the lookup starts beside the window;
//  - the walk to page DirList as a user takes it, with Next on SequenceReport (the booklet's
//    track lines and measuring run, while the lookup reads beside it);
//  - Next on page DirList: until page CoverTemplate is shown, and with the lookup until the
//    names it suggests are in the boxes.
// Goals: entering CoverTemplate takes at most 100 ms more than the anchor, and the booklet's
// Next stays as it was: at most a tenth more, or 5 ms where a tenth is less (the medians;
// here it follows the scan at once, so the lookup reads beside it, which a user's pace on
// pages TrackList and SequenceReport leaves it no time to do).
// Then, with the lookup, Next on page DirList pressed at once after the scan: the page is
// shown as soon, and the names follow when the lookup is done (the longest a user can see
// the boxes empty).
//
//   bench_album [--runs R] [TRACKS]
//
// It exits 1 only when a run did not do its work (an error box, no page change, no names).
#include "AlbumFixtures.h"
#include "app/AlbumLookup.h"
#include "app/TForm1.h"
#include "engine/ppPrinters.h"
#include "widgets/TDirectoryListBox.h"
#include "WindowBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <sched.h>
#include <thread>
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

QStringList g_boxes;

QtMessageHandler g_defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    g_defaultHandler(type, context, message);
}

// The tree of `tracks` tagged tracks, ten to a folder.
bool makeTree(const QString& root, int tracks) {
    for (int i = 0; i < tracks; ++i) {
        const int album = i / 10 + 1;
        const QString folder =
            QString::asprintf("%s/Artist %04d - Album %04d", qPrintable(root), album, album);
        if (i % 10 == 0 && !QDir().mkpath(folder))
            return false;
        const albumfixture::Track tags{QString::asprintf("Album %04d", album),
                                       QString::asprintf("Artist %04d", album),
                                       {},
                                       {}};
        if (!albumfixture::writeTrack(QString::asprintf("%s/%02d - The title of track %d.mp3",
                                                        qPrintable(folder), i % 10 + 1, i + 1),
                                      tags))
            return false;
    }
    return true;
}

struct Run {
    double scan = -1;
    double booklet = -1;
    double enter = -1;
    bool ok = false;
};

bool next(TForm1& f, int from) {
    f.Nb->setCurrentIndex(from);
    f.UpdateButtons();
    f.bNext->click();
    return f.Nb->currentIndex() == from + 1 && g_boxes.isEmpty();
}

void waitForLookup(TForm1& f) {
    while (f.albumLookupRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

Run once(const QString& root, bool lookup) {
    Run r;
    TForm1 f;
    f.setAlbumLookupEnabled(lookup);
    f.DirectoryListBox1->setDirectory(root);
    Clock::time_point start = Clock::now();
    if (!next(f, 0))
        return r;
    r.scan = msSince(start);
    if (!next(f, 1))
        return r;
    start = Clock::now();
    if (!next(f, 2))
        return r;
    r.booklet = msSince(start);
    for (int page = 3; page < 6; ++page)
        if (!next(f, page))
            return r;
    start = Clock::now();
    if (!next(f, 6))
        return r;
    if (lookup)
        waitForLookup(f);
    r.enter = msSince(start);
    r.ok = !lookup || !f.ebVolName->text().isEmpty();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    int runs = 5;
    int tracks = 10000;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, atoi(argv[++i]));
        else
            tracks = std::max(10, atoi(argv[i]));
    }
    ppSetCatalogue(std::make_unique<NoPrinters>());
    if (!installTemplates()) {
        std::fprintf(stderr, "cannot install the templates\n");
        return 1;
    }
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            g_boxes << box->text();
            box->close();
        }
    });
    boxes.start(50);

    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Music"));
    std::printf("making %d tagged tracks...\n", tracks);
    std::fflush(stdout);
    if (!makeTree(root, tracks)) {
        std::fprintf(stderr, "cannot make the tree in %s\n", qPrintable(root));
        return 1;
    }

    std::vector<double> scan[2], booklet[2], enter[2];
    for (int r = 0; r < runs; ++r)
        for (const bool lookup : {false, true}) {
            const Run run = once(root, lookup);
            if (!run.ok) {
                std::fprintf(stderr, "a run did not do its work: %s\n",
                             qPrintable(g_boxes.join(QStringLiteral("; "))));
                return 1;
            }
            scan[lookup].push_back(run.scan);
            booklet[lookup].push_back(run.booklet);
            enter[lookup].push_back(run.enter);
        }

    // Next on DirList at once after the scan: the page, then the names.
    std::vector<double> shown, named, alone;
    for (int r = 0; r < runs; ++r) {
        TForm1 f;
        f.DirectoryListBox1->setDirectory(root);
        if (!next(f, 0))
            return 1;
        const Clock::time_point start = Clock::now();
        if (!next(f, 6))
            return 1;
        shown.push_back(msSince(start));
        waitForLookup(f);
        named.push_back(msSince(start));
        if (f.ebVolName->text().isEmpty())
            return 1;
    }
    // The lookup alone on this thread, for the tracks it reads.
    int read = 0;
    {
        std::vector<std::string> lines;
        for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            lines.push_back(QFile::encodeName(name).toStdString());
        for (int r = 0; r < runs; ++r) {
            const std::atomic<bool> cancelled{false};
            const Clock::time_point start = Clock::now();
            const AlbumFindings found = AlbumLookup::run(
                AlbumLookupRequest::forScan(QFile::encodeName(root).toStdString(), "*.mp3", lines),
                cancelled);
            alone.push_back(msSince(start));
            read = found.tracksRead;
        }
    }

    const auto ratio = [](double a, double b) { return a > 0 ? b / a : 0.0; };
    cpu_set_t cpus;
    const int cores = sched_getaffinity(0, sizeof(cpus), &cpus) == 0
                          ? CPU_COUNT(&cpus)
                          : static_cast<int>(std::thread::hardware_concurrency());
    std::printf("%d cores; %d tracks in %d folders; medians of %d runs, alternating\n", cores,
                tracks, (tracks + 9) / 10, runs);
    std::printf("%-36s %10s %10s %8s\n", "", "anchor", "lookup", "ratio");
    const double s0 = median(scan[0]), s1 = median(scan[1]);
    const double b0 = median(booklet[0]), b1 = median(booklet[1]);
    const double e0 = median(enter[0]), e1 = median(enter[1]);
    std::printf("%-36s %8.1f ms %7.1f ms %8.2f\n", "scan (Next on Directory)", s0, s1,
                ratio(s0, s1));
    std::printf("%-36s %8.1f ms %7.1f ms %8.2f  goal <= 1.10 or +5 ms: %s\n",
                "booklet (Next on SequenceReport)", b0, b1, ratio(b0, b1),
                ratio(b0, b1) <= 1.10 || b1 - b0 <= 5 ? "held" : "NOT HELD");
    std::printf("%-36s %8.1f ms %7.1f ms %+7.1f ms  goal <= +100 ms: %s\n",
                "entering CoverTemplate, names in", e0, e1, e1 - e0,
                e1 - e0 <= 100 ? "held" : "NOT HELD");
    std::printf("Next on DirList at once after the scan: page shown in %.1f ms, names in the "
                "boxes after %.1f ms\n",
                median(shown), median(named));
    std::printf("the lookup alone: %.1f ms for %d tracks' tags\n", median(alone), read);
    return 0;
}
