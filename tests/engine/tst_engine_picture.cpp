// SPDX-License-Identifier: GPL-3.0-or-later
// A picture bound to a field: where the page holds it and how many of its pixels, how the
// archive writes it and how the paint function draws it; a list in columns.
#include "engine/ppArchive.h"
#include "engine/ppPaint.h"
#include "engine/ppReport.h"
#include "engine/ppTextFit.h"
#include "EngineTestSupport.h"

#include <QPainter>
#include <QtTest>

namespace {
// A picture of `size` whose four quarters around its middle are red, green (top right),
// blue and black (bottom right), with magenta stripes `stripe` pixels wide down its left
// and right sides.
QImage quarters(QSize size, int stripe) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            QRgb c;
            if (x < stripe || x >= size.width() - stripe)
                c = qRgb(255, 0, 255);
            else if (y < size.height() / 2)
                c = x < size.width() / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0);
            else
                c = x < size.width() / 2 ? qRgb(0, 0, 255) : qRgb(0, 0, 0);
            image.setPixel(x, y, c);
        }
    return image;
}

// A report of one title band on A4 portrait with no margins, holding one picture box.
struct PictureReport {
    TppJITPipeline pipe;
    TppReport report;
    TppDBImage* box = nullptr;
    QImage picture;
    int asked = 0;

    PictureReport() {
        pipe.UserName = QStringLiteral("Cover");
        pipe.OnGetFieldValue = [this](const QString& field) {
            ++asked;
            return field == QLatin1String("Picture") ? QVariant::fromValue(picture) : QVariant();
        };
        report.RegisterPipeline(&pipe);
        report.clearLayout();
        report.PrinterSetup.mmPaperWidth = 210000;
        report.PrinterSetup.mmPaperHeight = 297000;
        report.PrinterSetup.mmMarginTop = report.PrinterSetup.mmMarginLeft = 0;
        report.PrinterSetup.mmMarginBottom = report.PrinterSetup.mmMarginRight = 0;
        report.Title = std::make_unique<TppTitleBand>();
        report.Title->mmHeight = 1000;
        box = report.Title->add<TppDBImage>(QStringLiteral("Picture"));
        box->DataPipeline = QStringLiteral("Cover");
        box->DataField = QStringLiteral("Picture");
        box->mmLeft = 10000;
        box->mmTop = 20000;
    }
    std::vector<const ppDrawImage*> images() {
        std::vector<const ppDrawImage*> out;
        for (const ppPage& p : report.LastDocument().pages)
            for (const ppDrawItem& item : p.items)
                if (const auto* i = std::get_if<ppDrawImage>(&item))
                    out.push_back(i);
        return out;
    }
};
} // namespace

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    // Figures by hand: 120 mm at 300 dpi are 120 / 25.4 x 300 = 1417.3 pixels, so 1417;
    // 138 mm are 1629.9, so 1629. A 3 : 2 picture filling a square keeps its middle
    // 1000 x 1000; filling a box 138 wide and 118 high upright (turned by 270 degrees on
    // the page, 118 across and 138 down) its middle 1000 x 138 / 118 = 1169.5, so 1169 wide.
    void placement_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("boxMm");
        QTest::addColumn<int>("scaling");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QRect>("placed"); // thousandths of a mm on the page
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("large square, downscaled")
            << QSize(3000, 3000) << QSize(120, 120) << int(isFill) << 0 << 300.0
            << QRect(10000, 20000, 120000, 120000) << QSize(1417, 1417);
        QTest::newRow("small square, as it is")
            << QSize(500, 500) << QSize(120, 120) << int(isFill) << 0 << 300.0
            << QRect(10000, 20000, 120000, 120000) << QSize(500, 500);
        QTest::newRow("wide, its middle")
            << QSize(1500, 1000) << QSize(120, 120) << int(isFill) << 0 << 300.0
            << QRect(10000, 20000, 120000, 120000) << QSize(1000, 1000);
        QTest::newRow("tall, its middle")
            << QSize(1000, 1500) << QSize(120, 120) << int(isFill) << 0 << 300.0
            << QRect(10000, 20000, 120000, 120000) << QSize(1000, 1000);
        // 300 dpi at 120 mm wide: 1417 of 1500 pixels, 1000 x 1417 / 1500 = 944.7 high;
        // 80 mm of the square's height, 20 mm left above and below.
        QTest::newRow("wide, fitted whole")
            << QSize(1500, 1000) << QSize(120, 120) << int(isFit) << 0 << 300.0
            << QRect(10000, 40000, 120000, 80000) << QSize(1417, 945);
        QTest::newRow("turned on a panel")
            << QSize(1500, 1000) << QSize(118, 138) << int(isFill) << 270 << 300.0
            << QRect(10000, 20000, 118000, 138000) << QSize(1169, 1000);
        // 72 dpi at 120 mm: 340.2, so 340.
        QTest::newRow("a lower resolution")
            << QSize(3000, 3000) << QSize(120, 120) << int(isFill) << 0 << 72.0
            << QRect(10000, 20000, 120000, 120000) << QSize(340, 340);
    }
    void placement() {
        QFETCH(QSize, source);
        QFETCH(QSize, boxMm);
        QFETCH(int, scaling);
        QFETCH(int, rotation);
        QFETCH(double, dpi);
        QFETCH(QRect, placed);
        QFETCH(QSize, pixels);
        PictureReport r;
        r.picture = quarters(source, source.width() > source.height() ? 150 : 0);
        r.box->mmWidth = boxMm.width() * 1000;
        r.box->mmHeight = boxMm.height() * 1000;
        r.box->Scaling = TppImageScaling(scaling);
        r.box->Rotation = rotation;
        r.box->MaxResolution = dpi;
        r.report.Generate();
        const auto images = r.images();
        QCOMPARE(images.size(), std::size_t(1));
        const ppDrawImage& d = *images[0];
        QCOMPARE(d.box, placed);
        QCOMPARE(d.image.size(), pixels);
        QCOMPARE(int(d.rotation), rotation);
        // Filled: the magenta stripes are cut off, the quarters keep their places.
        const QImage& i = d.image;
        if (scaling == isFill) {
            for (int x = 0; x < i.width(); x += 7)
                for (int y : {0, i.height() - 1})
                    QVERIFY(i.pixel(x, y) != qRgb(255, 0, 255));
        }
        QCOMPARE(QColor(i.pixel(i.width() / 4, i.height() / 4)), QColor(255, 0, 0));
        QCOMPARE(QColor(i.pixel(3 * i.width() / 4, 3 * i.height() / 4)), QColor(0, 0, 0));
        // The archive names the item, its box, its turn and its pixels.
        const QString archive = ppArchiveText(r.report.LastDocument());
        QVERIFY2(archive.contains(QStringLiteral("image box=%1,%2,%3,%4 rotation=%5 pixels=%6,%7 "
                                                 "digest=")
                                      .arg(placed.x())
                                      .arg(placed.y())
                                      .arg(placed.width())
                                      .arg(placed.height())
                                      .arg(rotation)
                                      .arg(pixels.width())
                                      .arg(pixels.height())),
                 qPrintable(archive));
    }

    // No picture, a value that is no picture, or a pipeline the report does not know: no
    // item at all, and the pages as they would be without the box.
    void nothingToDraw_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("null picture") << 0;
        QTest::newRow("text value") << 1;
        QTest::newRow("unknown pipeline") << 2;
    }
    void nothingToDraw() {
        QFETCH(int, kind);
        PictureReport r;
        r.box->mmWidth = r.box->mmHeight = 50000;
        if (kind == 1)
            r.pipe.OnGetFieldValue = [](const QString&) { return QVariant(QStringLiteral("x")); };
        if (kind == 2)
            r.box->DataPipeline = QStringLiteral("Nowhere");
        r.report.Generate();
        QCOMPARE(r.report.LastDocument().pages.size(), std::size_t(1));
        QVERIFY(r.report.LastDocument().pages[0].items.empty());
        QVERIFY(!ppArchiveText(r.report.LastDocument()).contains(QStringLiteral("image")));
    }

    // Both passes of a two-pass run ask for the picture; a page style that draws it on every
    // page crops and scales it once (the pages share its pixels).
    void everyPageSharesThePixels() {
        PictureReport r;
        r.picture = quarters(QSize(2000, 2000), 0);
        r.report.PassSetting = psTwoPass;
        r.report.PageStyle = std::make_unique<TppPageStyle>();
        auto* box = r.report.PageStyle->add<TppDBImage>(QStringLiteral("Behind"));
        box->DataPipeline = QStringLiteral("Cover");
        box->DataField = QStringLiteral("Picture");
        box->mmWidth = box->mmHeight = 50000;
        r.report.Title.reset();
        r.report.Detail = std::make_unique<TppDetailBand>();
        r.report.Detail->mmHeight = 100000;
        r.report.SetDataPipeline(&r.pipe);
        r.pipe.SetRecordCount(5); // two rows a page: three pages
        r.report.Generate();
        const auto images = r.images();
        QCOMPARE(images.size(), std::size_t(3));
        QCOMPARE(images[0]->image.size(), QSize(590, 590)); // 50 mm at 300 dpi: 590.6
        for (const ppDrawImage* i : images)
            QCOMPARE(i->image.cacheKey(), images[0]->image.cacheKey());
        QCOMPARE(r.asked, 6); // three pages in each of two passes
    }

    // A handler that stops a two-pass run in its counting pass: the pages laid out so far
    // are laid out again from what the run was told, the picture with them, without asking
    // for it a second time.
    void stoppedRunKeepsThePicture() {
        PictureReport r;
        r.picture = quarters(QSize(400, 400), 0);
        r.box->mmWidth = r.box->mmHeight = 30000;
        r.report.PassSetting = psTwoPass;
        r.report.Detail = std::make_unique<TppDetailBand>();
        r.report.Detail->mmHeight = 100000;
        r.report.SetDataPipeline(&r.pipe);
        r.pipe.SetRecordCount(10);
        r.report.OnEndColumn = [&r] { r.report.stopRun(); };
        r.report.Generate();
        const auto images = r.images();
        QCOMPARE(images.size(), std::size_t(1));
        QCOMPARE(images[0]->image.size(), QSize(354, 354)); // 30 mm at 300 dpi: 354.3
        QCOMPARE(r.asked, 1);
    }

    // The paint function fills the box with the picture, turned about the box's middle:
    // at 270 degrees the picture's top lies along the box's left side, its right side at
    // the box's top.
    void paintTurnsThePicture_data() {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("topRight");
        QTest::addColumn<QColor>("bottomLeft");
        QTest::addColumn<QColor>("bottomRight");
        QTest::newRow("upright") << 0 << QColor(255, 0, 0) << QColor(0, 255, 0) << QColor(0, 0, 255)
                                 << QColor(0, 0, 0);
        QTest::newRow("270") << 270 << QColor(0, 255, 0) << QColor(0, 0, 0) << QColor(255, 0, 0)
                             << QColor(0, 0, 255);
        QTest::newRow("90") << 90 << QColor(0, 0, 255) << QColor(255, 0, 0) << QColor(0, 0, 0)
                            << QColor(0, 255, 0);
    }
    void paintTurnsThePicture() {
        QFETCH(int, rotation);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, topRight);
        QFETCH(QColor, bottomLeft);
        QFETCH(QColor, bottomRight);
        ppPage page;
        page.width = page.height = 100000;
        ppDrawImage d;
        // 60 x 40 mm on the page; upright the picture is as wide as the box, turned as high.
        d.box = QRect(20000, 30000, 60000, 40000);
        d.rotation = static_cast<std::int16_t>(rotation);
        d.image = quarters(rotation == 0 ? QSize(60, 40) : QSize(40, 60), 0);
        page.items.emplace_back(d);
        QImage out(100, 100, QImage::Format_RGB32);
        out.fill(Qt::white);
        {
            QPainter p(&out);
            ppPaintPage(page, p, 1.0); // a pixel a millimetre
        }
        QCOMPARE(QColor(out.pixel(25, 35)), topLeft);
        QCOMPARE(QColor(out.pixel(75, 35)), topRight);
        QCOMPARE(QColor(out.pixel(25, 65)), bottomLeft);
        QCOMPARE(QColor(out.pixel(75, 65)), bottomRight);
        // Nothing outside the box.
        for (const QPoint at : {QPoint(19, 50), QPoint(81, 50), QPoint(50, 29), QPoint(50, 71)})
            QCOMPARE(QColor(out.pixel(at)), QColor(Qt::white));
    }

    // A list: as few columns as hold its lines at the largest size, then smaller type, and
    // at the smallest size the lines that find a place. Liberation Sans (Arial's metrics)
    // spaces its lines 2355 / 2048 of an em: 8 pt lines are 3.245 mm apart, 6 pt lines
    // 2.434 mm. A box 74 mm high holds 22 lines at 8 pt, 30 at 6 pt.
    void listColumns_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("kept");
        QTest::newRow("one column") << 22 << 8.0 << 1 << 22;
        QTest::newRow("two columns") << 23 << 8.0 << 2 << 23;
        QTest::newRow("three columns") << 66 << 8.0 << 3 << 66;
        // 81 lines of 27: 74 / 27 = 2.741 mm, 6.75 pt at most, so 6.7.
        QTest::newRow("smaller type") << 81 << 6.7 << 3 << 81;
        QTest::newRow("more than fit") << 200 << 6.0 << 3 << 90;
    }
    void listColumns() {
        QFETCH(int, lines);
        QFETCH(double, size);
        QFETCH(int, columns);
        QFETCH(int, kept);
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text << QStringLiteral("%1 - Track").arg(i, 4, 10, QLatin1Char('0'));
        ppFontSpec font;
        font.name = QStringLiteral("Arial");
        const ppTextMeasure m(font);
        ppTextFitRequest r;
        r.width = 126000;
        r.height = 74000;
        r.largest = 8;
        r.smallest = 6;
        r.elide = ppElideEnd;
        const ppFittedList fit = ppFitList(m, text.join('\n'), r, 3);
        QCOMPARE(fit.size, size);
        QCOMPARE(fit.columns, columns);
        QCOMPARE(int(fit.lines.size()), kept);
        QCOMPARE(fit.dropped, lines - kept);
        QCOMPARE(fit.lines.first(), text.first());
    }
};

QTEST_MAIN(TestPicture)
#include "tst_engine_picture.moc"
