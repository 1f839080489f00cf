// SPDX-License-Identifier: GPL-3.0-or-later
// The one paint function, drawn into images at two resolutions.
#include "engine/ppPage.h"
#include "engine/ppPaint.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {
ppPage blankPage() {
    ppPage p;
    p.pageNo = 1;
    p.width = 100000;
    p.height = 100000;
    return p;
}

QImage paint(const ppPage& page, double pxPerMm) {
    const int size = int(100 * pxPerMm);
    QImage img(size, size, QImage::Format_RGB32);
    img.setDotsPerMeterX(int(pxPerMm * 1000));
    img.setDotsPerMeterY(int(pxPerMm * 1000));
    img.fill(Qt::white);
    QPainter painter(&img);
    ppPaintPage(page, painter, pxPerMm);
    painter.end();
    return img;
}

bool dark(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y)) < 160;
}

// Bounding box of every pixel that is not white.
QRect ink(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

ppDrawText text(const QRect& box, const QString& s, double pt = 10) {
    ppDrawText t;
    t.box = box;
    t.text = s;
    t.font->name = QStringLiteral("Arial");
    t.font->size = pt;
    return t;
}
} // namespace

class TestPaint : public QObject {
    Q_OBJECT
private slots:
    void solidAndDottedLines();
    void lineWeightInPoints();
    void textSizeFollowsTheDevice();
    void textIsClippedToItsBox();
    void ellipsisEndsALongLineCleanly();
    void alignmentAndRotation();
    void shrinkToFitNarrowsTheFont();
    void fittedLineStaysWholeAtSmallScales();
    void rectangleAndOpaqueText();
    void longLineLooksAsDrawnWhole_data();
    void longLineLooksAsDrawnWhole();
};

void TestPaint::solidAndDottedLines() {
    ppPage page = blankPage();
    ppDrawLine solid;
    solid.x1 = 10000, solid.y1 = 20000, solid.x2 = 90000, solid.y2 = 20000;
    page.items.emplace_back(solid);
    ppDrawLine dotted = solid;
    dotted.y1 = dotted.y2 = 40000;
    dotted.pen.style = psDot;
    page.items.emplace_back(dotted);
    ppDrawLine clear = solid;
    clear.y1 = clear.y2 = 60000;
    clear.pen.style = psClear;
    page.items.emplace_back(clear);
    const QImage img = paint(page, 10);
    int solidDark = 0, dottedDark = 0, clearDark = 0;
    for (int x = 100; x < 900; ++x) {
        solidDark += dark(img, x, 200) ? 1 : 0;
        dottedDark += dark(img, x, 400) ? 1 : 0;
        clearDark += dark(img, x, 600) ? 1 : 0;
    }
    QCOMPARE(solidDark, 800);
    QVERIFY2(dottedDark > 200 && dottedDark < 600, qPrintable(QString::number(dottedDark)));
    QCOMPARE(clearDark, 0);
    QVERIFY(!dark(img, 50, 200)); // nothing before the line's start
}

void TestPaint::lineWeightInPoints() {
    // 2.835 points are one millimetre: 10 pixels at 10 pixels per mm.
    ppPage page = blankPage();
    ppDrawLine l;
    l.x1 = 10000, l.y1 = 50000, l.x2 = 90000, l.y2 = 50000;
    l.pen.weight = 72.0 / 25.4;
    page.items.emplace_back(l);
    const QRect r = ink(paint(page, 10));
    QVERIFY2(std::abs(r.height() - 10) <= 1, qPrintable(QString::number(r.height())));
    QCOMPARE(r.left(), 100);
    QCOMPARE(r.right(), 899);
}

void TestPaint::textSizeFollowsTheDevice() {
    ppPage page = blankPage();
    page.items.emplace_back(text(QRect(10000, 10000, 80000, 20000), QStringLiteral("HHHH"), 20));
    const QRect lo = ink(paint(page, 5));
    const QRect hi = ink(paint(page, 10));
    // 20 pt is 7.06 mm; the capitals of Liberation Sans are about 0.73 of that high.
    QVERIFY2(hi.height() > 45 && hi.height() < 56, qPrintable(QString::number(hi.height())));
    QVERIFY2(std::abs(hi.height() - 2 * lo.height()) <= 3,
             qPrintable(QStringLiteral("%1 %2").arg(hi.height()).arg(lo.height())));
    QVERIFY2(std::abs(hi.width() - 2 * lo.width()) <= 4,
             qPrintable(QStringLiteral("%1 %2").arg(hi.width()).arg(lo.width())));
}

void TestPaint::textIsClippedToItsBox() {
    ppPage page = blankPage();
    page.items.emplace_back(
        text(QRect(10000, 10000, 20000, 3000), QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWW"), 14));
    const QRect r = ink(paint(page, 10));
    QVERIFY(!r.isEmpty());
    QVERIFY2(
        QRect(100, 100, 200, 30).contains(r),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    // A line break does not start a second line.
    ppPage two = blankPage();
    two.items.emplace_back(text(QRect(10000, 10000, 80000, 20000), QStringLiteral("A\nB")));
    const QRect t = ink(paint(two, 10));
    QVERIFY(t.height() < 40);
}

void TestPaint::ellipsisEndsALongLineCleanly() {
    const QRect box(10000, 10000, 20000, 5000);
    auto inkOf = [&](bool ellipsis) {
        ppPage page = blankPage();
        ppDrawText t = text(box, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), 14);
        t.ellipsis = ellipsis;
        page.items.emplace_back(t);
        return ink(paint(page, 10));
    };
    const QRect cut = inkOf(false);
    const QRect elided = inkOf(true);
    // Clipped, a glyph is cut off at the box's right edge; with the ellipsis the line ends
    // in whole characters inside the box.
    QVERIFY2(cut.right() >= 298, qPrintable(QString::number(cut.right())));
    QVERIFY(!elided.isEmpty());
    QVERIFY2(elided.right() < cut.right(), qPrintable(QString::number(elided.right())));
    QVERIFY(QRect(100, 100, 200, 50).contains(elided));
}

void TestPaint::alignmentAndRotation() {
    const QRect box(10000, 10000, 80000, 10000);
    auto inkOf = [&](TppTextAlignment a, int rotation) {
        ppPage page = blankPage();
        ppDrawText t = text(box, QStringLiteral("Hello"));
        t.alignment = a;
        t.rotation = rotation;
        page.items.emplace_back(t);
        return ink(paint(page, 10));
    };
    const QRect left = inkOf(taLeftJustified, 0);
    const QRect right = inkOf(taRightJustified, 0);
    const QRect centre = inkOf(taCentered, 0);
    const QRect turned = inkOf(taLeftJustified, 180);
    QVERIFY(left.left() < 110);
    QVERIFY(right.right() > 890);
    QVERIFY(std::abs(centre.center().x() - 500) <= 3);
    // Turned about the box's centre: the start of the text now lies at the right edge, and
    // the text hangs from the box's bottom.
    QVERIFY(turned.right() > 890);
    QVERIFY(turned.bottom() > left.bottom());
    QVERIFY(std::abs(turned.width() - left.width()) <= 2);
    QVERIFY(turned.bottom() <= 200);

    // At 270 degrees a tall box holds a line that reads upwards: the ink is tall and
    // narrow, starts at the box's bottom and stays inside the box.
    const QRect tall(10000, 10000, 10000, 80000);
    ppPage page = blankPage();
    ppDrawText up = text(tall, QStringLiteral("Hello"));
    up.rotation = 270;
    page.items.emplace_back(up);
    const QRect upInk = ink(paint(page, 10));
    QVERIFY(upInk.height() > 2 * upInk.width());
    QVERIFY(QRect(100, 100, 100, 800).contains(upInk));
    QVERIFY(upInk.bottom() > 880);
    QVERIFY(std::abs(upInk.height() - left.width()) <= 2);
}

void TestPaint::shrinkToFitNarrowsTheFont() {
    const QString s = QStringLiteral("A rather long spine title that will not fit");
    const QRect box(10000, 10000, 40000, 10000);
    ppPage plain = blankPage();
    plain.items.emplace_back(text(box, s, 12));
    ppPage shrunk = blankPage();
    ppDrawText t = text(box, s, 12);
    t.shrinkToFit = true;
    shrunk.items.emplace_back(t);
    const QRect a = ink(paint(plain, 10));
    const QRect b = ink(paint(shrunk, 10));
    QVERIFY2(b.height() < a.height() * 0.8,
             qPrintable(QStringLiteral("%1 %2").arg(b.height()).arg(a.height())));
    QVERIFY(b.right() <= 500);
    QVERIFY(b.width() > 300); // it still fills most of the box
}

// A line fitted at layout time, drawn small as in a whole-page preview: the screen's font
// comes only in whole pixel sizes, so a size narrowed by the width it lacks may round up
// to the same width again. The line must still be drawn whole, not cut at the box's edge
// with its ellipsis lost. Centred, a cut line touches both ends of its box.
void TestPaint::fittedLineStaysWholeAtSmallScales() {
    const QRect box(10000, 10000, 54000, 4000);
    const QRect wide = box.adjusted(-9000, 0, 9000, 0); // the same centre, room to spare
    const auto inkIn = [](const QRect& b, double pxPerMm) {
        ppPage page = blankPage();
        ppDrawText t = text(b, QString(), 6);
        t.font->bold = true;
        t.alignment = taCentered;
        t.lines = QStringList{QStringLiteral("Symphonies Nos 1-9 and the Complete Overture\u2026")};
        page.items.emplace_back(t);
        return ink(paint(page, pxPerMm));
    };
    QStringList cut;
    for (int tenth = 10; tenth <= 40; ++tenth) {
        const double pxPerMm = tenth / 10.0;
        const double boxPx = box.width() / 1000.0 * pxPerMm;
        const QRect natural = inkIn(wide, pxPerMm);
        const QRect r = inkIn(box, pxPerMm);
        // Too wide at its own size, it must come out narrower than the box, not as wide.
        if (natural.width() > boxPx + 1 && (r.isEmpty() || r.width() >= std::floor(boxPx) - 1))
            cut << QStringLiteral("%1 px/mm: %2 px of ink in a box of %3 px (%4 at its size)")
                       .arg(pxPerMm)
                       .arg(r.width())
                       .arg(boxPx)
                       .arg(natural.width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestPaint::rectangleAndOpaqueText() {
    ppPage page = blankPage();
    ppDrawRect rect;
    rect.box = QRect(10000, 10000, 80000, 80000);
    rect.filled = true;
    rect.fill = Qt::black;
    page.items.emplace_back(rect);
    ppDrawText t = text(QRect(20000, 20000, 20000, 20000), QString());
    t.transparent = false;
    page.items.emplace_back(t);
    const QImage img = paint(page, 10);
    QVERIFY(dark(img, 150, 150));
    QVERIFY(!dark(img, 300, 300)); // the opaque box is white
    QVERIFY(!dark(img, 50, 50));
}

QTEST_MAIN(TestPaint)
// A line of 65,535 characters in a box that shows a few dozen is drawn only as far as the
// box shows it, and looks as the whole line drawn into the box does: its beginning, its end
// or its middle by the alignment, and its beginning with the ellipsis.
void TestPaint::longLineLooksAsDrawnWhole_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("ellipsis");
    QTest::addColumn<QString>("line");
    const QString words = QString("Long caption, ").repeated(4681) + "the end";
    const QString varied = QString("iWiW mmm l. ").repeated(5957) + "the end";
    QTest::newRow("left") << int(taLeftJustified) << false << words;
    QTest::newRow("right") << int(taRightJustified) << false << words;
    QTest::newRow("centred") << int(taCentered) << false << words;
    QTest::newRow("centred, letters of many widths") << int(taCentered) << false << varied;
    QTest::newRow("right, with the ellipsis") << int(taRightJustified) << true << words;
}

void TestPaint::longLineLooksAsDrawnWhole() {
    QFETCH(int, alignment);
    QFETCH(bool, ellipsis);
    QFETCH(QString, line);
    QVERIFY(line.size() > 60000);
    const QRect box(5000, 10000, 90000, 5000);
    ppPage page = blankPage();
    ppDrawText t = text(box, line, 8);
    t.alignment = TppTextAlignment(alignment);
    t.ellipsis = ellipsis;
    page.items.emplace_back(t);
    const QImage drawn = paint(page, 10);

    // The whole line drawn into the box by Qt itself.
    QImage whole(drawn.size(), QImage::Format_RGB32);
    whole.setDotsPerMeterX(10000);
    whole.setDotsPerMeterY(10000);
    whole.fill(Qt::white);
    {
        QPainter painter(&whole);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8 * 10 * 25.4 / 72.0 * 72.0 / whole.logicalDpiY());
        painter.setFont(f);
        const QRectF r(50, 100, 900, 50);
        const int flags = Qt::AlignTop | Qt::TextSingleLine |
                          (alignment == taLeftJustified    ? Qt::AlignLeft
                           : alignment == taRightJustified ? Qt::AlignRight
                                                           : Qt::AlignHCenter);
        const QString shown =
            ellipsis ? QFontMetricsF(f, &whole).elidedText(line, Qt::ElideRight, r.width()) : line;
        painter.drawText(r, flags, shown);
    }
    int differ = 0, inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const int a = qGray(drawn.pixel(x, y)), b = qGray(whole.pixel(x, y));
            inked += b < 200 ? 1 : 0;
            differ += std::abs(a - b) > 64 ? 1 : 0;
        }
    QVERIFY(inked > 1000);
    // Where the middle is found by adding up advances, a pixel's shift at most.
    QVERIFY2(differ <= inked / 20, qPrintable(QStringLiteral("%1 of %2").arg(differ).arg(inked)));
}

#include "tst_engine_paint.moc"
