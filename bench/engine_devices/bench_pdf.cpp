// SPDX-License-Identifier: GPL-3.0-or-later
// PDF output of booklet pages against a bare QPdfWriter drawing the same text and rules,
// in one alternating run; and the pages as painted now against the former paint function
// (kept in reference/), pixel for pixel.
//   bench_pdf [--out DIR]   (--out: leaves present.pdf and former.pdf there for a raster
//                            comparison)
#include "engine/devices/ppDevices.h"
#include "engine/ppPaint.h"
#include "engine/ppReport.h"
#include "reference/reference_paint.h"
#include "report/IndexLayout.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTemporaryDir>
#include <thread>
#include <vector>

namespace {

// The booklet's 100 pages: 50 sheet sides of the index layout, two columns each.
ppDocument bookletDocument() {
    TppJITPipeline tracks;
    tracks.UserName = QStringLiteral("Tracks");
    QStringList lines;
    for (int i = 1; i <= 50 * 56; ++i)
        lines << QStringLiteral("%1 - Track number %2 of the booklet.mp3")
                     .arg(i, 4, 10, QLatin1Char('0'))
                     .arg(i);
    tracks.OnGetFieldAsString = [&](const QString&) { return lines.at(tracks.RecordIndex()); };
    tracks.SetRecordCount(int(lines.size()));
    TppReport report;
    report.RegisterPipeline(&tracks);
    BuildIndexLayout(report, tracks);
    report.SetUnits(utMMThousandths);
    report.SetColumnPositions({QStringLiteral("28500.00"), QStringLiteral("148500.00")});
    report.SetDataPipeline(&tracks);
    return report.Generate();
}

// A page of what the booklet never draws: turned, shrinking, cut and opaque texts in
// several fonts and colours, between rules and frames, some reaching past their boxes.
ppPage oddPage() {
    ppPage page;
    page.pageNo = 1;
    page.width = 297000;
    page.height = 210000;
    page.orientation = poLandscape;
    for (int n = 0; n < 24; ++n) {
        ppDrawText t;
        t.box = QRect(10000 + (n % 4) * 70000, 10000 + (n / 4) * 30000, 20000 + 9000 * (n % 3),
                      3000 + 1500 * (n % 2));
        t.text = n % 5 == 0 ? QStringLiteral("A rather long line of text that does not fit")
                            : QStringLiteral("Track %1 \u00e9\u00df | Wg").arg(n);
        t.font->name = n % 3 ? QStringLiteral("Arial") : QStringLiteral("Liberation Serif");
        t.font->size = 7 + (n / 2) % 6; // pairs share a size, not always a face
        t.font->bold = n % 4 == 1;
        t.font->italic = n % 3 == 2;
        t.font->color = QColor::fromHsv(n * 15, 255, 160);
        t.alignment = static_cast<TppTextAlignment>(n % 3);
        t.rotation = n % 7 == 3 ? 90 * (1 + n % 3) : 0;
        t.shrinkToFit = n % 4 == 2;
        t.ellipsis = n % 5 == 1;
        t.transparent = n % 6 != 4;
        page.items.emplace_back(t);
        if (n % 3 == 0) {
            ppDrawLine l;
            l.x1 = t.box.left();
            l.y1 = l.y2 = t.box.bottom();
            l.x2 = t.box.right();
            l.pen.style = static_cast<TppPenStyle>(n % 4);
            l.lineStyle = n % 2 ? lsDouble : lsSingle;
            page.items.emplace_back(l);
        } else if (n % 3 == 1) {
            ppDrawRect r;
            r.box = t.box.adjusted(-500, -500, 500, 500);
            r.filled = n % 2;
            r.fill = QColor(230, 240, 255);
            page.items.emplace_back(r);
        }
    }
    return page;
}

QPageLayout landscapeA4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

// Writes the pages with `paint` as the PDF device does.
void writePdf(const ppDocument& doc, const QString& path,
              const std::function<void(const ppPage&, QPainter&, double)>& paint) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(landscapeA4());
    QPainter painter(&writer);
    bool first = true;
    for (const ppPage& page : doc.pages) {
        if (!first)
            writer.newPage();
        first = false;
        paint(page, painter, writer.resolution() / 25.4);
    }
}

// The bare writer: one font and one pen for all texts, every text drawn in its box, every
// rule drawn (dotted where the page's is), with nothing of the engine around it.
void bareWrite(const ppDocument& doc, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(landscapeA4());
    QPainter painter(&writer);
    const double px = writer.resolution() / 25.4 / 1000.0;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.0 * writer.resolution() / 72.0 * 72.0 / writer.logicalDpiY());
    painter.setFont(font);
    QPen pen(Qt::black);
    pen.setWidthF(0.75 * writer.resolution() / 72.0);
    QPen dotted(pen);
    dotted.setStyle(Qt::DotLine);
    bool first = true;
    for (const ppPage& page : doc.pages) {
        if (!first)
            writer.newPage();
        first = false;
        painter.setPen(pen);
        for (const ppDrawItem& item : page.items) {
            if (const auto* t = std::get_if<ppDrawText>(&item)) {
                const QRectF box(t->box.x() * px, t->box.y() * px, t->box.width() * px,
                                 t->box.height() * px);
                painter.drawText(box, Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine, t->text);
            } else if (const auto* l = std::get_if<ppDrawLine>(&item)) {
                painter.setPen(l->pen.style == psDot ? dotted : pen);
                painter.drawLine(QPointF(l->x1 * px, l->y1 * px), QPointF(l->x2 * px, l->y2 * px));
                painter.setPen(pen);
            } else if (const auto* r = std::get_if<ppDrawRect>(&item)) {
                painter.drawRect(QRectF(r->box.x() * px, r->box.y() * px, r->box.width() * px,
                                        r->box.height() * px));
            }
        }
    }
}

double seconds(const std::function<void()>& f) {
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e9;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Paints every page with both functions onto images at a printer-like and a screen-like
// resolution, unclipped as on paper and clipped to a frame as the preview clips to its
// sheet; counts the pages that differ.
int differingPages(const ppDocument& doc) {
    int differ = 0;
    for (const double pxPerMm : {11.811, 4.0})
        for (const bool clipped : {false, true}) {
            for (const ppPage& page : doc.pages) {
                const QSize size(int(page.width * pxPerMm / 1000.0) + 40,
                                 int(page.height * pxPerMm / 1000.0) + 40);
                QImage before(size, QImage::Format_RGB32);
                QImage after(size, QImage::Format_RGB32);
                for (QImage* image : {&before, &after}) {
                    image->fill(Qt::white);
                    QPainter painter(image);
                    painter.setRenderHint(QPainter::Antialiasing);
                    painter.setRenderHint(QPainter::TextAntialiasing);
                    if (clipped)
                        painter.setClipRect(QRect(12, 12, size.width() - 60, size.height() - 60));
                    painter.translate(12, 12);
                    if (image == &before)
                        ReferencePaintPage(page, painter, pxPerMm);
                    else
                        ppPaintPage(page, painter, pxPerMm);
                }
                differ += before != after;
            }
        }
    return differ;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString out;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--out"))
            out = QString::fromLocal8Bit(argv[i + 1]);
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("present.pdf"));
    const QString former = dir.filePath(QStringLiteral("former.pdf"));
    const QString bare = dir.filePath(QStringLiteral("bare.pdf"));

    const ppDocument doc = bookletDocument();
    ppDocument odd;
    odd.pages.push_back(oddPage());
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    std::printf("pages painted now against the former paint function: %d of %zu booklet "
                "pages differ, %d of 4 odd ones\n",
                differingPages(doc), 4 * doc.pages.size(), differingPages(odd));
    if (!out.isEmpty()) {
        ppWritePdf(doc, out + QStringLiteral("/present.pdf"), doc.documentName);
        writePdf(doc, out + QStringLiteral("/former.pdf"), ReferencePaintPage);
    }

    std::vector<double> now, before, anchor;
    for (int round = 0; round < 7; ++round) {
        now.push_back(seconds([&] { ppWritePdf(doc, present, doc.documentName); }));
        anchor.push_back(seconds([&] { bareWrite(doc, bare); }));
        before.push_back(seconds([&] { writePdf(doc, former, ReferencePaintPage); }));
    }
    const double ratio = median(now) / median(anchor);
    std::printf("PDF of %zu booklet pages (%zu sheet sides): %.0f ms, former painter %.0f ms, "
                "bare QPdfWriter %.0f ms\n",
                2 * doc.pages.size(), doc.pages.size(), median(now) * 1e3, median(before) * 1e3,
                median(anchor) * 1e3);
    std::printf("PDF / bare QPdfWriter: %.2f (before: %.2f); goal at most 1.1: %s\n", ratio,
                median(before) / median(anchor), ratio <= 1.1 ? "met" : "MISSED");
    return 0;
}
