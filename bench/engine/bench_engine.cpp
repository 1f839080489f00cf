// SPDX-License-Identifier: GPL-3.0-or-later
// Generation speed of the report engine and of its archive writer: the booklet-shaped
// layout with both passes to the archive device, 10,000 and 100,000 rows; the archive
// writer against a bare writer of the same bytes, in one alternating run; and the bytes
// against those of the former writer (kept in reference/).
//   bench_engine [--strict]   (--strict: exit 1 when a goal is missed)
//   bench_engine --fit WORDS [LETTERS]   one fitted label of WORDS words ("word", or "a"
//                                        with LETTERS) laid out and painted; prints its lines
//   bench_engine --long-captions [--no-paint]   80 unfitted labels of 65,535 characters
//                                        laid out and painted (or only laid out)
// (the last two are timed as whole processes by run.sh)
#include "engine/ppArchive.h"
#include "engine/ppPaint.h"
#include "engine/ppReport.h"
#include "reference/reference_archive.h"
#include "report/IndexLayout.h"

#include "engine/ppTemplate.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <thread>
#include <vector>

namespace {
// The booklet's own index layout, with its columns where the A4 paper puts them.
void buildLayout(TppReport& r, TppJITPipeline& tracks) {
    r.RegisterPipeline(&tracks);
    BuildIndexLayout(r, tracks);
    r.SetUnits(utMMThousandths);
    r.SetColumnPositions({QStringLiteral("28500.00"), QStringLiteral("148500.00")});
}

struct Bench {
    TppJITPipeline tracks;
    TppReport report;
    QStringList lines; // served from a list, as the booklet serves its track lines
    explicit Bench(const QString& archive) {
        lines.reserve(100000);
        for (int i = 1; i <= 100000; ++i)
            lines << QStringLiteral("%1 - Track number %2.mp3")
                         .arg(i, 4, 10, QLatin1Char('0'))
                         .arg(i);
        tracks.UserName = QStringLiteral("Tracks");
        tracks.OnGetFieldAsString = [this](const QString&) {
            return lines.at(tracks.RecordIndex());
        };
        buildLayout(report, tracks);
        report.DeviceType = QStringLiteral("ArchiveFile");
        report.ArchiveFileName = archive;
        report.ShowPrintDialog = false;
        report.ShowCancelDialog = false;
    }
    // One print of `rows` rows, both passes, to the archive; seconds.
    double print(int rows) {
        tracks.SetRecordCount(rows);
        report.SetDataPipeline(&tracks);
        QElapsedTimer timer;
        timer.start();
        (void)report.Print(); // the archive is written or an error raised
        const double s = timer.nsecsElapsed() / 1e9;
        report.Reset();
        return s;
    }
    ppDocument generate(int rows) {
        tracks.SetRecordCount(rows);
        report.SetDataPipeline(&tracks);
        return report.Generate();
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Writes `bytes` to `path` as the archive writer does, a mebibyte at a time: the bare
// writer, whose bytes are all made already.
double bareWrite(const QByteArray& bytes, const QString& path) {
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::exit(1);
    for (qsizetype at = 0; at < bytes.size(); at += 1 << 20)
        file.write(bytes.constData() + at, std::min<qsizetype>(1 << 20, bytes.size() - at));
    file.close();
    return timer.nsecsElapsed() / 1e9;
}

const char* bareStyle(TppPenStyle s) {
    static const char* const names[] = {"solid", "dash", "dot", "dashdot", "clear"};
    return names[s];
}

void bareText(FILE* f, const QString& s) {
    fputc_unlocked('"', f);
    for (const QChar c : s)
        fputc_unlocked(c.toLatin1(), f); // the booklet's texts are plain ASCII
    fputc_unlocked('"', f);
}

// The bare writer: the plainest code that writes the booklet's pages as these bytes, one
// fprintf at a time into stdio's buffer, with no engine around it. Only for pages of plain
// ASCII texts without escapes (the bytes are compared).
double bareFormatWrite(const ppDocument& doc, const QString& path) {
    QElapsedTimer timer;
    timer.start();
    FILE* f = std::fopen(QFile::encodeName(path).constData(), "w");
    if (f == nullptr)
        std::exit(1);
    static char buffer[1 << 20];
    std::setvbuf(f, buffer, _IOFBF, sizeof buffer);
    std::fputs("LYRANDEL-ARCHIVE 1\ndocument ", f);
    bareText(f, doc.documentName);
    std::fprintf(f, "\npages %zu\n", doc.pages.size());
    for (const ppPage& page : doc.pages) {
        std::fprintf(f, "page %d size=%d,%d %s items=%zu\n", page.pageNo, page.width, page.height,
                     page.orientation == poLandscape ? "landscape" : "portrait", page.items.size());
        for (const ppDrawItem& item : page.items) {
            if (const auto* l = std::get_if<ppDrawLine>(&item)) {
                std::fprintf(f, "line from=%d,%d to=%d,%d pen=#%02x%02x%02x,%s,%g %s\n", l->x1,
                             l->y1, l->x2, l->y2, l->pen.color.red(), l->pen.color.green(),
                             l->pen.color.blue(), bareStyle(l->pen.style), l->pen.weight,
                             l->lineStyle == lsDouble ? "double" : "single");
            } else if (const auto* t = std::get_if<ppDrawText>(&item)) {
                static const char* const aligns[] = {"left", "right", "center"};
                std::fprintf(f, "text box=%d,%d,%d,%d font=", t->box.x(), t->box.y(),
                             t->box.width(), t->box.height());
                bareText(f, t->font->name);
                std::fprintf(
                    f, ",%g,%s,%s,#%02x%02x%02x align=%s rotation=%d %s%s %s text=", t->font->size,
                    t->font->bold ? "bold" : "regular", t->font->italic ? "italic" : "upright",
                    t->font->color.red(), t->font->color.green(), t->font->color.blue(),
                    aligns[t->alignment], t->rotation, t->shrinkToFit ? "shrink" : "noshrink",
                    t->ellipsis ? " ellipsis" : "", t->transparent ? "transparent" : "opaque");
                bareText(f, t->text);
                fputc_unlocked('\n', f);
            } else if (const auto* r = std::get_if<ppDrawRect>(&item)) {
                std::fprintf(f, "rect box=%d,%d,%d,%d pen=#%02x%02x%02x,%s,%g fill=", r->box.x(),
                             r->box.y(), r->box.width(), r->box.height(), r->pen.color.red(),
                             r->pen.color.green(), r->pen.color.blue(), bareStyle(r->pen.style),
                             r->pen.weight);
                if (r->filled)
                    std::fprintf(f, "#%02x%02x%02x\n", r->fill.red(), r->fill.green(),
                                 r->fill.blue());
                else
                    std::fputs("none\n", f);
            }
        }
        std::fputs("end page\n", f);
    }
    std::fputs("end document\n", f);
    std::fclose(f);
    return timer.nsecsElapsed() / 1e9;
}

double timed(const std::function<void()>& f) {
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e9;
}

// A page with what the booklet never prints: escapes, text beyond ASCII (also a lone
// surrogate), several pens, fonts and fills.
ppDocument hostileDocument() {
    ppDocument doc;
    doc.documentName = QStringLiteral("Odd \"name\" \\ \u00e9\u4e2d");
    ppPage page;
    page.pageNo = 1;
    page.width = 297000;
    page.height = 210000;
    page.orientation = poLandscape;
    const QString texts[] = {
        QStringLiteral("plain"),
        QStringLiteral("tab\there\nback\\slash \x01 \x7f \"q\" \u00e9 end"),
        QString(),
        QStringLiteral("\U0001F3B5 note \u00fc\u00df"),
        QString(QChar(0xD800)) + QStringLiteral("lone"),
        QStringLiteral("\r\x1f\x02"),
    };
    int n = 0;
    for (const QString& text : texts) {
        ppDrawText t;
        t.box = QRect(n * 1000, -n * 37, 50000 + n, 3704);
        t.text = text;
        t.font->name = n % 2 ? QStringLiteral("Arial") : QStringLiteral("Caf\u00e9 \"Sans\"");
        t.font->size = 8 + 0.1 * n;
        t.font->bold = n % 3 == 0;
        t.font->italic = n % 2 == 0;
        t.font->color = QColor::fromHsv(n * 40, 200, 100);
        t.alignment = static_cast<TppTextAlignment>(n % 3);
        t.rotation = 90 * (n % 4);
        t.shrinkToFit = n % 2;
        t.ellipsis = n % 3 == 1;
        t.transparent = n % 4 != 2;
        page.items.emplace_back(t);
        ppDrawLine l;
        l.x1 = -n;
        l.y2 = 2147483647 - n;
        l.pen.color = QColor(n * 30, 255 - n * 30, 7);
        l.pen.style = static_cast<TppPenStyle>(n % 5);
        l.pen.weight = 0.125 * n + 1e-7 * (n % 2);
        l.lineStyle = n % 2 ? lsDouble : lsSingle;
        page.items.emplace_back(l);
        ppDrawRect r;
        r.box = QRect(1, 2, 3 * n, 4);
        r.pen = l.pen;
        r.filled = n % 2 == 0;
        r.fill = QColor(10 * n, 20, 30);
        page.items.emplace_back(r);
        ++n;
    }
    doc.pages.push_back(page);
    page.pageNo = 2;
    page.orientation = poPortrait;
    doc.pages.push_back(page);
    return doc;
}
} // namespace

// Set by --no-paint: the same work without painting, the anchor of the painting's cost.
bool g_paint = true;

// Lays out and paints one report of a template whose title holds `labels`; prints a line of
// what was laid out, so that both sides of a comparison show the same work.
int layOutAndPaint(const QString& labels) {
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<report version=\"1\" name=\"Bench\"><title "
                                       "height=\"400000\">%1</title></report>")
                            .arg(labels);
    TppReport r;
    ppReadTemplate(xml.toUtf8(), QStringLiteral("bench.rtm"), r);
    const ppDocument doc = r.Generate();
    QImage image(2100, 2970, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (g_paint) {
        QPainter painter(&image);
        ppPaintPage(doc.pages.at(0), painter, 10);
    }
    long long chars = 0;
    int lines = 0;
    double size = 0;
    for (const ppDrawItem& item : doc.pages.at(0).items)
        if (const auto* t = std::get_if<ppDrawText>(&item)) {
            for (const QString& l : t->lines)
                chars += l.size();
            lines += int(t->lines.size());
            size = t->font->size;
        }
    std::printf("laid out: %lld items, %d fitted lines, %lld characters on them, %g pt\n",
                static_cast<long long>(doc.pages.at(0).items.size()), lines, chars, size);
    return 0;
}

int fitOne(int words, bool letters) {
    const QString caption =
        QString(letters ? QStringLiteral("a ") : QStringLiteral("word ")).repeated(words).trimmed();
    return layOutAndPaint(
        QStringLiteral("<label name=\"Words\" left=\"0\" top=\"0\" width=\"10000000\" "
                       "height=\"20000\" fontName=\"Arial\" fontSize=\"10\" "
                       "shrinkToFit=\"true\" maxLines=\"2\" minFontSize=\"1\" "
                       "caption=\"%1\"/>")
            .arg(caption));
}

int longCaptions() {
    QString labels;
    const QString caption = QString(QStringLiteral("Long caption ")).repeated(5041).left(65535);
    static const char* const aligns[] = {"left", "right", "center"};
    for (int i = 0; i < 80; ++i)
        labels += QStringLiteral("<label name=\"L%1\" left=\"10000\" top=\"%2\" width=\"90000\" "
                                 "height=\"3500\" fontName=\"Arial\" fontSize=\"8\" "
                                 "alignment=\"%3\" %4 caption=\"%5\"/>")
                      .arg(i)
                      .arg(i * 3600)
                      .arg(QLatin1String(aligns[i % 3]))
                      .arg(i % 4 == 3   ? QStringLiteral("shrinkToFit=\"true\"")
                           : i % 4 == 2 ? QStringLiteral("ellipsis=\"true\"")
                                        : QString())
                      .arg(caption);
    return layOutAndPaint(labels);
}

// The first Print() of `rows` rows in a fresh process, and the bytes a row its document
// holds (the heap in use with the document, less without it).
int firstPrint(int rows) {
    QTemporaryDir dir;
    Bench bench(dir.filePath(QStringLiteral("first.archive")));
    const double s = bench.print(rows);
    const std::size_t before = mallinfo2().uordblks;
    const ppDocument doc = bench.generate(rows);
    const std::size_t after = mallinfo2().uordblks;
    const double perRow = double(after - before) / rows;
    const double rate = rows / s;
    std::printf("engine, first Print() of %d rows in a fresh process: %.3f s, %.0f rows/s (goal "
                "at least 500000): %s; document %.0f bytes a row (goal at most 300): %s\n",
                rows, s, rate, rate >= 500000 ? "met" : "MISSED", perRow,
                perRow <= 300 ? "met" : "MISSED");
    return rate >= 500000 && perRow <= 300 ? 0 : 3;
}

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--first-print") == 0) {
        QCoreApplication app(argc, argv);
        return firstPrint(std::atoi(argv[2]));
    }
    if (argc > 2 && std::strcmp(argv[1], "--fit") == 0) {
        QGuiApplication gui(argc, argv);
        return fitOne(std::atoi(argv[2]), argc > 3);
    }
    if (argc > 1 && std::strcmp(argv[1], "--long-captions") == 0) {
        QGuiApplication gui(argc, argv);
        g_paint = !(argc > 2 && std::strcmp(argv[2], "--no-paint") == 0);
        return longCaptions();
    }
    QCoreApplication app(argc, argv);
    const bool strict = argc > 1 && std::strcmp(argv[1], "--strict") == 0;
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("bench.archive"));
    const QString bare = dir.filePath(QStringLiteral("bare.archive"));
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    Bench bench(archive);
    bench.print(1000); // warm up

    // The same bytes as the former writer, on the booklet's pages and on odd ones.
    const ppDocument doc = bench.generate(100000);
    const QByteArray bytes = ppArchiveText(doc).toUtf8();
    const bool sameBooklet = bytes == ReferenceArchiveText(doc).toUtf8();
    const ppDocument odd = hostileDocument();
    const bool sameOdd = ppArchiveText(odd) == ReferenceArchiveText(odd);
    ppWriteArchive(doc, archive);
    QFile written(archive);
    const bool sameFile = written.open(QIODevice::ReadOnly) && written.readAll() == bytes;
    bareFormatWrite(doc, bare);
    QFile bareFile(bare);
    const bool sameBare = bareFile.open(QIODevice::ReadOnly) && bareFile.readAll() == bytes;
    std::printf("bytes against the former writer: 100,000-row booklet %s, odd texts and pens "
                "%s, file %s, bare writer %s\n",
                sameBooklet ? "identical" : "DIFFER", sameOdd ? "identical" : "DIFFER",
                sameFile ? "identical" : "DIFFERS", sameBare ? "identical" : "DIFFERS");

    // One alternating run: whole prints, and the writer against the bare writer.
    std::vector<double> t10k, t100k, writer, former, bareTimes, writeOnly;
    for (int round = 0; round < 5; ++round) {
        t10k.push_back(bench.print(10000));
        t100k.push_back(bench.print(100000));
        writer.push_back(timed([&] { ppWriteArchive(doc, archive); }));
        former.push_back(timed([&] {
            const QByteArray b = ReferenceArchiveText(doc).toUtf8();
            bareWrite(b, archive);
        }));
        bareTimes.push_back(bareFormatWrite(doc, bare));
        writeOnly.push_back(bareWrite(bytes, bare));
    }
    const double s10k = median(t10k);
    const double s100k = median(t100k);
    const double rowsPerSecond = 100000 / s100k;
    const double ratio = s100k / s10k;
    const double writerRatio = median(writer) / median(bareTimes);
    std::printf("engine: 10000 rows, two passes, archive: %.3f s, %.0f rows/s\n", s10k,
                10000 / s10k);
    std::printf("engine: 100000 rows, two passes, archive: %.3f s, %.0f rows/s (before, the "
                "former writer in its place: %.0f rows/s); goal at least 500000 rows/s: %s\n",
                s100k, rowsPerSecond, 100000 / (s100k - median(writer) + median(former)),
                rowsPerSecond >= 500000 ? "met" : "MISSED");
    std::printf("engine: ratio 100000/10000 = %.2fx (goal at most 12x): %s\n", ratio,
                ratio <= 12.0 ? "met" : "MISSED");
    std::printf("archive writer, %lld bytes: %.1f ms, former writer %.1f ms, bare writer of the "
                "same bytes (fprintf) %.1f ms, the bytes alone written %.1f ms\n",
                static_cast<long long>(bytes.size()), median(writer) * 1e3, median(former) * 1e3,
                median(bareTimes) * 1e3, median(writeOnly) * 1e3);
    std::printf("archive writer / bare writer: %.2f (before: %.2f), goal at most 1.2: %s\n",
                writerRatio, median(former) / median(bareTimes),
                writerRatio <= 1.2 ? "met" : "MISSED");
    const bool ok = sameBooklet && sameOdd && sameFile && sameBare && ratio <= 12.0 &&
                    rowsPerSecond >= 500000 && writerRatio <= 1.2;
    return strict && !ok ? 1 : 0;
}
