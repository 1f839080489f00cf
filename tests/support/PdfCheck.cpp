// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfCheck.h"

#include "ScopedProcess.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Runs pdftotext, pdfinfo, pdftoppm and qpdf on a PDF and turns their results into words with
// boxes, page sizes, pictures and ink measures. Each program is started through runPoppler, which
// leaves the reason for a failure in `*why`; callers return at once so that this reason stands.
// pdfWords needs pdfInfo as well, to correct the page sizes for rotation, and pdfUpright decides
// from pdfInfo whether pdfTurnPages has to write a turned copy. pdfInk starts no program: it
// measures a picture from pdfRender and must be given the same region and resolution.
bool runPoppler(const QString& program, const QStringList& args, QByteArray* out, QString* why) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        *why = QStringLiteral("%1 is not installed").arg(program);
        return false;
    }
    ScopedProcess p;
    p.start(path, args);
    if (!p.finish()) {
        *why = QStringLiteral("%1 did not finish").arg(program);
        return false;
    }
    *out = p.readAllStandardOutput();
    // qpdf ends with 3 when it only warned.
    const bool ok = p.exitStatus() == QProcess::NormalExit &&
                    (p.exitCode() == 0 || (program == QLatin1String("qpdf") && p.exitCode() == 3));
    // A program that crashed has no meaningful exit code, so the exit status is part of the test.
    // `*out` is already filled here, even when the call then fails.
    if (!ok) {
        *why = QStringLiteral("%1 %2 failed (%3): %4")
                   .arg(program, args.join(QLatin1Char(' ')))
                   .arg(p.exitCode())
                   .arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

} // namespace

// Compares whole words exactly, case included: "Page" finds neither "page" nor "Pages".
QList<PdfWord> PdfPage::find(const QString& text) const {
    QList<PdfWord> found;
    for (const PdfWord& w : words)
        if (w.text == text)
            found << w;
    return found;
}

QString PdfPage::text() const {
    QStringList all;
    for (const PdfWord& w : words)
        all << w.text;
    return all.join(QLatin1Char(' '));
}

// The XML is read as a stream: a page element opens a new entry, and each word goes to the entry
// opened last. `*pages` is emptied only once pdftotext has succeeded, so on a later failure it may
// hold a part of the result.
bool pdfWords(const QString& pdf, QList<PdfPage>* pages, QString* why) {
    QByteArray xml;
    if (!runPoppler(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &xml, why))
        return false;
    pages->clear();
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // Taken before readElementText() below moves the reader on to the word's end tag.
        const auto a = r.attributes();
        if (r.name() == QLatin1String("page")) {
            PdfPage page;
            page.sizePt = QSizeF(a.value(QLatin1String("width")).toDouble(),
                                 a.value(QLatin1String("height")).toDouble());
            pages->append(page);
        } else if (r.name() == QLatin1String("word") && !pages->isEmpty()) {
            PdfWord w;
            const double x1 = a.value(QLatin1String("xMin")).toDouble();
            const double y1 = a.value(QLatin1String("yMin")).toDouble();
            const double x2 = a.value(QLatin1String("xMax")).toDouble();
            const double y2 = a.value(QLatin1String("yMax")).toDouble();
            // Built from two corners, so the width is xMax - xMin: 72 and 100 give 28 points.
            w.box = QRectF(QPointF(x1, y1), QPointF(x2, y2));
            w.text = r.readElementText();
            pages->last().words.append(w);
        }
    }
    // atEnd() is also true after a parse error, so only this check tells broken XML from a
    // finished document.
    if (r.hasError()) {
        *why =
            QStringLiteral("pdftotext -bbox output of %1 unreadable: %2").arg(pdf, r.errorString());
        return false;
    }
    // pdftotext gives the words as the page is shown but the size as it is stored: a page
    // turned by a quarter is shown with its sides exchanged.
    PdfInfo info;
    if (!pdfInfo(pdf, &info, why))
        return false;
    // Bounded by both lists, because pdfInfo checks the number of sizes but not of rotations. The
    // remainder is made positive first: -90 and 270 both give 90 and exchange the sides, while 180
    // gives 0 and does not.
    for (int i = 0; i < pages->size() && i < info.rotations.size(); ++i)
        if (((info.rotations[i] % 180) + 180) % 180 == 90)
            (*pages)[i].sizePt.transpose();
    return true;
}

// Asking for a page range makes pdfinfo print one size and one rotation line per page instead of a
// single one for the document; the large last page covers them all.
bool pdfInfo(const QString& pdf, PdfInfo* info, QString* why) {
    QByteArray out;
    if (!runPoppler(QStringLiteral("pdfinfo"),
                    {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                     QStringLiteral("100000"), pdf},
                    &out, why))
        return false;
    *info = PdfInfo();
    // A line such as "Page    1 size: 595.276 x 841.89 pts (A4)" yields 595.276 and 841.89. The
    // page number is matched but not used: entries are appended in the order of the lines.
    static const QRegularExpression size(
        QStringLiteral(R"(^Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+) pts)"));
    static const QRegularExpression rot(QStringLiteral(R"(^Page\s+(\d+) rot:\s+(-?\d+))"));
    for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            info->pages = line.mid(6).trimmed().toInt();
        else if (line.startsWith(QLatin1String("Title:")))
            info->title = line.mid(6).trimmed();
        else if (auto m = size.match(line); m.hasMatch())
            info->sizesPt << QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble());
        else if (auto m2 = rot.match(line); m2.hasMatch())
            info->rotations << m2.captured(2).toInt();
    }
    // Lets callers index sizesPt by page up to `pages`. A size line the pattern did not match ends
    // here instead of shifting the sizes of later pages.
    if (info->sizesPt.size() != info->pages) {
        *why = QStringLiteral("pdfinfo gave %1 page sizes for %2 pages of %3")
                   .arg(info->sizesPt.size())
                   .arg(info->pages)
                   .arg(pdf);
        return false;
    }
    return true;
}

// qpdf adds a signed angle to the rotation a page already has, but takes an unsigned one as the
// new rotation. Hence the explicit plus: 90 becomes "--rotate=+90", while -90 brings its own sign.
bool pdfTurnPages(const QString& pdf, const QString& out, int degrees, QString* why) {
    QByteArray ignored;
    const QString turn = QStringLiteral("--rotate=%1%2")
                             .arg(degrees >= 0 ? QStringLiteral("+") : QString())
                             .arg(degrees);
    return runPoppler(QStringLiteral("qpdf"), {turn, pdf, out}, &ignored, why);
}

bool pdfRender(const QString& pdf, int page, const QRectF& regionMm, int dpi, QImage* image,
               QString* why) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *why = QStringLiteral("no temporary folder for pdftoppm");
        return false;
    }
    // Pixels per millimetre. At 254 dpi it is 10, so a region at (20, 30) of 50 x 10 mm is cut at
    // -x 200 -y 300 with -W 500 -H 100.
    const double px = dpi / 25.4;
    const QString prefix = dir.path() + QStringLiteral("/region");
    QByteArray ignored;
    const QString p = QString::number(page);
    if (!runPoppler(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-f"), p, QStringLiteral("-l"), p, QStringLiteral("-r"),
                     QString::number(dpi), QStringLiteral("-x"),
                     QString::number(qRound(regionMm.x() * px)), QStringLiteral("-y"),
                     QString::number(qRound(regionMm.y() * px)), QStringLiteral("-W"),
                     QString::number(qRound(regionMm.width() * px)), QStringLiteral("-H"),
                     QString::number(qRound(regionMm.height() * px)), QStringLiteral("-gray"),
                     QStringLiteral("-singlefile"), pdf, prefix},
                    &ignored, why))
        return false;
    // With -singlefile the name is the prefix and the suffix alone, without a page number; -gray
    // makes it a .pgm. It must be loaded here, as the folder goes when `dir` leaves its scope.
    if (!image->load(prefix + QStringLiteral(".pgm"))) {
        *why = QStringLiteral("pdftoppm wrote no readable image for %1").arg(pdf);
        return false;
    }
    return true;
}

bool pdfRenderPage(const QString& pdf, int page, int dpi, QImage* image, QString* why) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *why = QStringLiteral("no temporary folder for pdftoppm");
        return false;
    }
    const QString prefix = dir.path() + QStringLiteral("/page");
    QByteArray ignored;
    const QString p = QString::number(page);
    if (!runPoppler(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-f"), p, QStringLiteral("-l"), p, QStringLiteral("-r"),
                     QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                     pdf, prefix},
                    &ignored, why))
        return false;
    if (!image->load(prefix + QStringLiteral(".png"))) {
        *why = QStringLiteral("pdftoppm wrote no readable image for %1").arg(pdf);
        return false;
    }
    *image = image->convertToFormat(QImage::Format_RGB32);
    return true;
}

PdfInk pdfInk(const QImage& image, const QRectF& regionMm, int dpi) {
    PdfInk ink;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // pdfRender rounds the region's corner to a pixel, so the origin is rounded the same way: 10
    // mm at 150 dpi is 59.06 pixels, cut at 59, which is 9.99 mm.
    const double mmPerPx = 25.4 / dpi;
    // The region was cut at whole pixels.
    const double x0 = qRound(regionMm.x() * dpi / 25.4) * mmPerPx;
    const double y0 = qRound(regionMm.y() * dpi / 25.4) * mmPerPx;
    // Start values outside the picture: the first dark pixel replaces all four, and `right`
    // staying at -1 means there was none.
    int left = grey.width(), right = -1, top = grey.height(), bottom = -1;
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            const double dark = (255 - row[x]) / 255.0;
            sum += dark;
            // Half a pixel is added because a pixel's darkness sits at its centre, not at its left
            // edge.
            sx += dark * (x + 0.5);
            sy += dark * (y + 0.5);
            // Only pixels darker than mid-grey widen the box, while lighter ones still weigh in
            // the centre through the sums above.
            if (row[x] < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // A region with nothing but faint grey also counts as having no ink.
    if (right < 0 || sum <= 0)
        return ink;
    ink.any = true;
    // Both edge pixels belong to the box, hence the + 1: at 254 dpi, left 10 and right 19 are 10
    // pixels, or 1 mm.
    ink.boxMm = QRectF(x0 + left * mmPerPx, y0 + top * mmPerPx, (right - left + 1) * mmPerPx,
                       (bottom - top + 1) * mmPerPx);
    ink.centreMm = QPointF(x0 + sx / sum * mmPerPx, y0 + sy / sum * mmPerPx);
    return ink;
}

QString pdfUpright(const QString& pdf, bool landscape, QString* why) {
    PdfInfo info;
    if (!pdfInfo(pdf, &info, why))
        return {};
    if (info.pages == 0) {
        *why = QStringLiteral("%1 has no pages").arg(pdf);
        return {};
    }
    QSizeF first = info.sizesPt.value(0);
    // value(0) gives 0, no turn, should pdfinfo have listed no rotation.
    if (((info.rotations.value(0) % 180) + 180) % 180 == 90)
        first.transpose();
    // Only the first page decides, though every page is then turned. A page shown as 595 x 842 is
    // returned as it is for portrait and turned for landscape; a square page counts as portrait.
    if ((first.width() > first.height()) == landscape)
        return pdf;
    QString upright = pdf;
    if (upright.endsWith(QLatin1String(".pdf")))
        upright.chop(4);
    upright += QStringLiteral("-upright.pdf");
    return pdfTurnPages(pdf, upright, 90, why) ? upright : QString();
}
