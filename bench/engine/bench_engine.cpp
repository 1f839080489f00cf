// Generation speed of the report engine: the booklet-shaped layout with both passes to the
// archive device, 10,000 rows and 100,000 rows. Prints rows per second and the ratio of the
// two times (goal: 100,000 rows take at most 12 times as long as 10,000).
//   bench_engine [--strict]   (--strict: exit 1 when the ratio misses the goal)
#include "ppReport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {
void buildLayout(TppReport& r, TppJITPipeline& tracks) {
    r.clearLayout();
    r.Columns = 2;
    r.mmColumnWidth = 120000;
    r.PassSetting = psTwoPass;
    r.RegisterPipeline(&tracks);
    r.SetDataPipeline(&tracks);
    r.SetUnits(utMMThousandths);
    r.SetColumnPositions({QStringLiteral("28500.00"), QStringLiteral("148500.00")});
    ppPen pen;
    pen.color = QColor(0xC0, 0xC0, 0xC0);
    pen.style = psDot;
    pen.weight = 0.125;
    auto line = [&](TppBand& b, TppLinePositionType pos, ppLength l, ppLength t, ppLength w,
                    ppLength h) {
        auto* o = b.add<TppLine>(QStringLiteral("Line"));
        o->Position = pos;
        o->mmLeft = l;
        o->mmTop = t;
        o->mmWidth = w;
        o->mmHeight = h;
        o->Pen = pen;
    };
    r.ColumnHeader = std::make_unique<TppColumnHeaderBand>();
    r.ColumnHeader->mmHeight = 5292;
    line(*r.ColumnHeader, lpTop, 2381, 2381, 117211, 3969);
    r.Detail = std::make_unique<TppDetailBand>();
    r.Detail->mmHeight = 3969;
    auto* text = r.Detail->add<TppDBText>(QStringLiteral("DBText1"));
    text->DataPipeline = QStringLiteral("Tracks");
    text->DataField = QStringLiteral("Track");
    text->mmLeft = 7938;
    text->mmWidth = 108744;
    text->mmHeight = 3704;
    text->Font.size = 8;
    line(*r.Detail, lpLeft, 2381, 0, 13229, 3969);
    line(*r.Detail, lpRight, 106363, 0, 13229, 3969);
    r.ColumnFooter = std::make_unique<TppColumnFooterBand>();
    r.ColumnFooter->mmHeight = 2646;
    line(*r.ColumnFooter, lpBottom, 2117, 0, 116946, 1852);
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
