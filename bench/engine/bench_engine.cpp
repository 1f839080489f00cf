// Generation speed of the report engine: the booklet-shaped layout with both passes to the
// archive device, 10,000 rows and 100,000 rows. Prints rows per second and the ratio of the
// two times (goal: 100,000 rows take at most 12 times as long as 10,000).
//   bench_engine [--strict]   (--strict: exit 1 when the ratio misses the goal)
#include "IndexLayout.h"
#include "ppReport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {
// The booklet's own index layout, with its columns where the A4 paper puts them.
void buildLayout(TppReport& r, TppJITPipeline& tracks) {
    r.RegisterPipeline(&tracks);
    BuildIndexLayout(r, tracks);
    r.SetUnits(utMMThousandths);
    r.SetColumnPositions({QStringLiteral("28500.00"), QStringLiteral("148500.00")});
}

// Best of `runs` timings, in seconds, of one print of `rows` rows.
double timeRun(int rows, const QString& archive, int runs) {
    TppJITPipeline tracks;
    tracks.UserName = QStringLiteral("Tracks");
    tracks.OnGetFieldAsString = [&tracks](const QString&) {
        const int i = tracks.RecordIndex() + 1;
        return QStringLiteral("%1 - Track number %2.mp3").arg(i, 4, 10, QLatin1Char('0')).arg(i);
    };
    TppReport report;
    buildLayout(report, tracks);
    report.DeviceType = QStringLiteral("ArchiveFile");
    report.ArchiveFileName = archive;
    report.ShowPrintDialog = false;
    report.ShowCancelDialog = false;
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        tracks.SetRecordCount(rows);
        report.SetDataPipeline(&tracks);
        QElapsedTimer timer;
        timer.start();
        report.Print();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
        report.Reset();
    }
    return best;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool strict = argc > 1 && std::strcmp(argv[1], "--strict") == 0;
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("bench.archive"));
    timeRun(1000, archive, 1); // warm up

    const double t10k = timeRun(10000, archive, 5);
    const double t100k = timeRun(100000, archive, 3);
    const double ratio = t100k / t10k;
    std::printf("engine: 10000 rows, two passes, archive: %.3f s, %.0f rows/s\n", t10k,
                10000 / t10k);
    std::printf("engine: 100000 rows, two passes, archive: %.3f s, %.0f rows/s\n", t100k,
                100000 / t100k);
    std::printf("engine: ratio 100000/10000 = %.2fx (goal at most 12x): %s\n", ratio,
                ratio <= 12.0 ? "met" : "MISSED");
    return strict && ratio > 12.0 ? 1 : 0;
}
