// SPDX-License-Identifier: GPL-3.0-or-later
// Text boxes fitted at layout time: wrapping onto a few lines before shrinking, a smallest
// size, an ellipsis only when even that cannot hold the text, a middle that gives way to
// a path's last name, and a size kept below another box's.
#include "engine/ppArchive.h"
#include "engine/ppPaint.h"
#include "engine/ppReport.h"
#include "engine/ppTemplate.h"
#include "engine/ppTextFit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {
const QString kEllipsis = QStringLiteral("\u2026");

// The width of a line as a 1200 dpi printer lays it out, in thousandths of a millimetre.
double printedWidth(const QString& text, const ppFontSpec& spec, double pt) {
    static QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(1200 / 0.0254));
    device.setDotsPerMeterY(int(1200 / 0.0254));
    QFont f(spec.name);
    f.setBold(spec.bold);
    f.setPointSizeF(pt);
    return QFontMetricsF(f, &device).horizontalAdvance(text) / 1200.0 * 25400.0;
}

struct Box {
    double size = 20, smallest = 10;
    int lines = 2;
    bool shrink = true, ellipsis = true, middle = false;
    int width = 100000, height = 30000;
};

// Lays out one label as the only object of a title band and returns what was drawn.
ppDrawText layOut(const QString& text, const Box& b) {
    TppReport r;
    r.PrinterSetup.mmPaperWidth = 297000;
    r.PrinterSetup.mmPaperHeight = 210000;
    r.Title = std::make_unique<TppTitleBand>();
    r.Title->mmHeight = 40000;
    auto* label = r.Title->add<TppLabel>(QStringLiteral("Name"));
    label->Caption = text;
    label->mmWidth = b.width;
    label->mmHeight = b.height;
    label->Font.size = b.size;
    label->Font.bold = true;
    label->MaxLines = b.lines;
    label->ShrinkToFit = b.shrink;
    label->MinFontSize = b.smallest;
    label->Ellipsis = b.ellipsis;
    label->EllipsisInMiddle = b.middle;
    const ppDocument doc = r.Generate();
    for (const ppDrawItem& item : doc.pages.at(0).items)
        if (const auto* t = std::get_if<ppDrawText>(&item))
            return *t;
    return {};
}

// One label in a title band, read from a template as an author would write it.
ppDrawText layOutTemplate(const QString& caption, int width, int height, double size) {
    const QString xml =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report version=\"1\" name=\"Long\">"
            "<title height=\"%1\"><label name=\"Words\" left=\"0\" top=\"0\" width=\"%2\" "
            "height=\"%1\" fontName=\"Arial\" fontSize=\"%3\" shrinkToFit=\"true\" "
            "maxLines=\"2\" minFontSize=\"1\" caption=\"%4\"/></title></report>")
            .arg(height)
            .arg(width)
            .arg(size)
            .arg(caption);
    TppReport r;
    ppReadTemplate(xml.toUtf8(), QStringLiteral("long.rtm"), r);
    const ppDocument doc = r.Generate();
    for (const ppDrawItem& item : doc.pages.at(0).items)
        if (const auto* t = std::get_if<ppDrawText>(&item))
            return *t;
    return {};
}

// Pixels per millimetre of the pictures below: a 1270 dpi printer.
constexpr double kPxPerMm = 50;

QImage blankPicture(int widthMm, int heightMm) {
    QImage image(int(widthMm * kPxPerMm), int(heightMm * kPxPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(kPxPerMm * 1000));
    image.setDotsPerMeterY(int(kPxPerMm * 1000));
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle around every pixel with ink.
QRect inkBounds(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(row[x]) < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

class TestFit : public QObject {
    Q_OBJECT

private slots:
    void wrapsBeforeItShrinks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fullSize");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("elided");
        // A 100 mm box at 20 pt bold holds about 25 characters a line.
        QTest::newRow("short: one line at full size") << "Blue Train" << true << 1 << false;
        QTest::newRow("two lines at full size")
            << "The Shape of Jazz to Come, Remastered" << true << 2 << false;
        QTest::newRow("two lines, smaller")
            << "Café Nocturne: The Complete Studio Recordings 1998 to 2019!" << false << 2 << false;
        QTest::newRow("too long even at the smallest size")
            << QString("Café Nocturne: The Complete Studio Recordings 1998 to 2019! ").repeated(3)
            << false << 2 << true;
    }
    void wrapsBeforeItShrinks() {
        QFETCH(QString, text);
        QFETCH(bool, fullSize);
        QFETCH(int, lines);
        QFETCH(bool, elided);
        const Box box;
        const ppDrawText d = layOut(text, box);
        QCOMPARE(d.text, text); // the whole value stays with the item
        QCOMPARE(d.lines.size(), lines);
        QCOMPARE(d.font->size == box.size, fullSize);
        QVERIFY(d.font->size >= box.smallest);
        if (elided)
            QCOMPARE(d.font->size, box.smallest);
        for (const QString& line : d.lines)
            QVERIFY2(printedWidth(line, d.font, d.font->size) <= box.width * 1.01,
                     qPrintable(line));
        QCOMPARE(d.lines.last().endsWith(kEllipsis), elided);
        if (!elided)
            QCOMPARE(d.lines.join(' '), text.simplified());
        // A smaller size is the largest that fits: a tenth of a point more would not.
        if (!fullSize && !elided) {
            const ppTextMeasure m(d.font);
            ppTextFitRequest bigger;
            bigger.width = box.width;
            bigger.height = box.height;
            bigger.largest = bigger.smallest = d.font->size + 0.1;
            bigger.maxLines = 2;
            bigger.elide = ppElideEnd;
            QVERIFY(ppFitText(m, text, bigger).elided);
        }
    }

    // As many lines as the box's height holds: a box for one line wraps onto none.
    void theHeightLimitsTheLines() {
        Box box;
        box.height = 9000; // one line of 20 pt needs about 8.1 mm, two need 16.2
        const ppDrawText d = layOut("The Shape of Jazz to Come, Remastered", box);
        QCOMPARE(d.lines.size(), 1);
        QVERIFY(d.font->size < box.size);
    }

    // Without ShrinkToFit the size stays and the rest of the text ends in the ellipsis.
    void withoutShrinkTheSizeStays() {
        Box box;
        box.shrink = false;
        box.lines = 1;
        const ppDrawText d = layOut("The Shape of Jazz to Come, Remastered", box);
        QCOMPARE(d.font->size, box.size);
        QCOMPARE(d.lines.size(), 1);
        QVERIFY(d.lines[0].endsWith(kEllipsis));
    }

    void middleGivesWayToTheLastName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        const QString path = "Élodie Mørk/2019 - Café Nocturne (Complete Box)/CD12";
        QTest::newRow("fits") << "Élodie Mørk/CD12" << 60000 << "Élodie Mørk/CD12"
                              << "Élodie Mørk/CD12";
        QTest::newRow("keeps the beginning it can")
            << path << 60000 << "Élodie Mørk/2019" << kEllipsis + "/CD12";
        QTest::newRow("a name cut short gives way whole")
            << path << 30000 << "Élodie Mørk/" + kEllipsis + "/CD12"
            << "/CD12";
        QTest::newRow("only the end fits") << path << 7000 << kEllipsis << "12";
        QTest::newRow("a name without a path keeps both ends")
            << "Symphonie fantastique opus 14" << 30000 << "Symph"
            << "s 14";
    }
    void middleGivesWayToTheLastName() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, start);
        QFETCH(QString, end);
        ppFontSpec font;
        font.size = 8;
        const ppTextMeasure m(font);
        const QString line = ppElide(m, 8, text, width, ppElideMiddle);
        QVERIFY2(line.startsWith(start), qPrintable(line));
        QVERIFY2(line.endsWith(end), qPrintable(line));
        QVERIFY2(printedWidth(line, font, 8) <= width * 1.01, qPrintable(line));
        QCOMPARE(line == text, text == start);
    }

    // A size below another box's: a long artist under a long CD name stays smaller.
    void sizeBelowAnotherBox() {
        TppReport r;
        r.Title = std::make_unique<TppTitleBand>();
        auto* name = r.Title->add<TppLabel>(QStringLiteral("Name"));
        name->Caption = "Café Nocturne: The Complete Studio Recordings 1998 to 2019!";
        auto* artist = r.Title->add<TppLabel>(QStringLiteral("Artist"));
        artist->Caption = "Élodie Mørk";
        for (TppLabel* l : {name, artist}) {
            l->mmWidth = 100000;
            l->mmHeight = 25000;
            l->MaxLines = 2;
            l->ShrinkToFit = true;
            l->MinFontSize = 9;
        }
        name->Font.size = 26;
        artist->Font.size = 16;
        artist->SizeBelow = "Name";
        artist->SizeRatio = 0.75;
        const ppDocument doc = r.Generate();
        QList<double> sizes;
        for (const ppDrawItem& item : doc.pages.at(0).items)
            sizes << std::get<ppDrawText>(item).font->size;
        QCOMPARE(sizes.size(), 2);
        QVERIFY(sizes[0] < 26); // the name had to get smaller
        QCOMPARE(sizes[1], std::floor(sizes[0] * 0.75 * 10 + 1e-9) / 10);
        QVERIFY(sizes[1] < 16);
    }

    // Thousands of words in one box 10 m wide: the whole text on two lines at the largest
    // size that holds it. The sizes follow from Liberation Sans' advances (in em: "word" 2.167
    // and a space 0.278, "a" 0.556): 2,048 words are 17.7 m at 10 pt, 8,192 are 70.7 m
    // (two 10 m lines at 2.83 pt), 32,767 one-letter words 96.4 m at 10 pt (2.07 pt).
    void thousandsOfWordsInOneBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        // At the largest size, 10 pt.
        QTest::newRow("2,048 words") << QString("word ").repeated(2048).trimmed() << 10.0;
        QTest::newRow("8,192 words") << QString("word ").repeated(8192).trimmed() << 2.8;
        QTest::newRow("32,767 letters") << QString("a ").repeated(32767).trimmed() << 2.0;
    }
    void thousandsOfWordsInOneBox() {
        QFETCH(QString, text);
        QFETCH(double, size);
        const int width = 10000000;
        const ppDrawText d = layOutTemplate(text, width, 20000, 10);
        QCOMPARE(d.lines.size(), 2);
        QCOMPARE(d.font->size, size);
        QCOMPARE(d.lines.join(' '), text);
        for (const QString& line : d.lines)
            QVERIFY(printedWidth(line, d.font, d.font->size) <= width * 1.01);
        // The two lines are full: a tenth of a point more does not hold the text.
        if (size == 10)
            return;
        ppTextFitRequest bigger;
        bigger.width = width;
        bigger.height = 20000;
        bigger.largest = bigger.smallest = d.font->size + 0.1;
        bigger.maxLines = 2;
        bigger.elide = ppElideEnd;
        QVERIFY(ppFitText(ppTextMeasure(d.font), text, bigger).elided);
    }

    // No box lays out more than ppMaxFittedChars characters: a longer text is cut there
    // and says so with "…", whatever room the box has; a word longer than a line breaks.
    void aFittedBoxHoldsABoundedText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << QString("a ").repeated(60000);
        QTest::newRow("one word") << QString("b").repeated(100000);
        QTest::newRow("pairs") << QString("\U0001D11E").repeated(40000);
    }
    void aFittedBoxHoldsABoundedText() {
        QFETCH(QString, text);
        // A field's value (a template's caption holds at most 65,536 characters).
        Box box;
        box.width = 10000000;
        box.height = 20000;
        box.size = 10;
        box.smallest = 1;
        const ppDrawText d = layOut(text, box);
        const QString shown = d.lines.join(QString());
        QVERIFY(shown.size() <= ppMaxFittedChars);
        QVERIFY(shown.endsWith(kEllipsis));
        QVERIFY(d.lines.size() <= 2);
        QString kept = d.lines.join(' ');
        kept.chop(kEllipsis.size());
        QVERIFY(text.startsWith(kept.trimmed()) || text.remove(' ').startsWith(kept.remove(' ')));
        QVERIFY(!kept.isEmpty() && !kept.back().isHighSurrogate());
    }

    // A line in a fallback font taller than the box's own (Noto Sans CJK below Liberation
    // Sans) keeps every glyph whole: its ink lies inside the box without touching an edge,
    // and is as tall and as wide as the same line drawn without any clip. Boxes as the
    // cover, the tray card and the spines have them.
    void everyScriptWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("smallest");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("valign");
        QTest::addColumn<int>("rotation");
        const struct {
            const char* box;
            int width, height;
            double size, smallest;
            int lines, valign, rotation;
        } boxes[] = {
            {"spine", 55000, 4500, 9, 6.5, 1, vaCenter, 0},
            {"cover back", 108000, 6000, 11, 8, 1, vaTop, 0},
            {"cover front", 104000, 25000, 26, 10, 2, vaBottom, 0},
            {"card panel", 30000, 126000, 24, 10, 2, vaBottom, 270},
            {"folder list", 106000, 4000, 8, 8, 1, vaTop, 0},
        };
        const struct {
            const char* script;
            const char* text;
        } names[] = {
            {"Japanese", "Homogenic \u65e5\u672c\u8a9e"},
            {"Chinese", "Homogenic \u4e2d\u6587\u4e13\u8f91"},
            {"Korean", "Homogenic \ud55c\uad6d\uc5b4"},
            {"Greek", "Homogenic \u039f\u03bc\u03bf\u03b3\u03b5\u03bd\u03ae\u03c2"},
            {"Latin", "Homogenic quietly"},
        };
        for (const auto& b : boxes)
            for (const auto& n : names)
                QTest::addRow("%s, %s", b.box, n.script)
                    << QString::fromUtf8(n.text) << b.width << b.height << b.size << b.smallest
                    << b.lines << b.valign << b.rotation;
    }
    void everyScriptWhole() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, size);
        QFETCH(double, smallest);
        QFETCH(int, maxLines);
        QFETCH(int, valign);
        QFETCH(int, rotation);
        QVERIFY2(QFontDatabase::families().contains("Noto Sans CJK JP"),
                 "the CJK fonts (fonts-noto-cjk) are needed");
        TppReport r;
        r.Title = std::make_unique<TppTitleBand>();
        r.Title->mmHeight = height + 20000;
        auto* label = r.Title->add<TppLabel>(QStringLiteral("Name"));
        label->Caption = text;
        label->mmLeft = 5000;
        label->mmTop = 5000;
        label->mmWidth = width;
        label->mmHeight = height;
        label->Font.size = size;
        label->Font.bold = true;
        label->MaxLines = maxLines;
        label->ShrinkToFit = smallest < size;
        label->MinFontSize = smallest;
        label->Ellipsis = true;
        label->EllipsisInMiddle = smallest == size;
        label->VerticalAlignment = TppVerticalAlignment(valign);
        label->Rotation = rotation;
        const ppDocument doc = r.Generate();
        const ppDrawText d = std::get<ppDrawText>(doc.pages.at(0).items.at(0));
        QCOMPARE(d.lines.size(), 1);
        QCOMPARE(d.lines[0], text);

        // The picture holds the box and 5 mm around it.
        ppPage shifted = doc.pages.at(0);
        std::get<ppDrawText>(shifted.items.at(0)).box.moveTopLeft(QPoint(5000, 5000));
        QImage page = blankPicture(width / 1000 + 10, height / 1000 + 10);
        {
            QPainter painter(&page);
            ppPaintPage(shifted, painter, kPxPerMm);
        }
        const QRect box(int(5 * kPxPerMm), int(5 * kPxPerMm), int(width / 1000.0 * kPxPerMm),
                        int(height / 1000.0 * kPxPerMm));
        const QRect ink = inkBounds(page);
        QVERIFY(!ink.isNull());
        QVERIFY2(box.adjusted(1, 1, -1, -1).contains(ink),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 in box %5,%6 %7x%8")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));

        // The same line drawn at a point, where nothing clips it, across the picture.
        const int side = std::max(width, height) / 1000 + 10;
        QImage free = blankPicture(side, side);
        {
            QPainter painter(&free);
            QFont f(d.font->name);
            f.setBold(true);
            f.setPointSizeF(d.font->size * kPxPerMm * 25.4 / 72.0 * 72.0 / free.logicalDpiY());
            painter.setFont(f);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(box.left(), free.height() / 2.0), d.lines[0]);
        }
        QRect whole = inkBounds(free);
        if (rotation == 90 || rotation == 270)
            whole = whole.transposed();
        QVERIFY2(std::abs(ink.height() - whole.height()) <= 2,
                 qPrintable(QStringLiteral("ink %1 px high, unclipped %2")
                                .arg(ink.height())
                                .arg(whole.height())));
        QVERIFY(std::abs(ink.width() - whole.width()) <= whole.width() / 50 + 2);
    }

    // The archive holds the fitted lines; the template keeps the fitting attributes and
    // writes none of them at their defaults.
    void archiveAndTemplate() {
        Box box;
        const ppDrawText d = layOut("The Shape of Jazz to Come, Remastered", box);
        ppDocument doc;
        doc.pages.emplace_back();
        doc.pages[0].items.emplace_back(d);
        const QString text = ppArchiveText(doc);
        QVERIFY2(
            text.contains(" valign=top line=\"" + d.lines[0] + "\" line=\"" + d.lines[1] + "\""),
            qPrintable(text));

        TppReport r;
        r.Title = std::make_unique<TppTitleBand>();
        auto* plain = r.Title->add<TppLabel>(QStringLiteral("Plain"));
        auto* fitted = r.Title->add<TppLabel>(QStringLiteral("Fitted"));
        fitted->MaxLines = 2;
        fitted->MinFontSize = 6.5;
        fitted->VerticalAlignment = vaBottom;
        fitted->SizeBelow = QStringLiteral("Plain");
        fitted->SizeRatio = 0.75;
        fitted->Ellipsis = true;
        fitted->EllipsisInMiddle = true;
        const QByteArray xml = ppTemplateText(r);
        QVERIFY(xml.contains("maxLines=\"2\" minFontSize=\"6.5\" verticalAlignment=\"bottom\" "
                             "sizeBelow=\"Plain\" sizeRatio=\"0.75\""));
        QVERIFY(xml.contains("ellipsis=\"middle\""));
        QCOMPARE(xml.count("maxLines"), 1);
        TppReport back;
        ppReadTemplate(xml, QStringLiteral("test.rtm"), back);
        const auto* read = dynamic_cast<const TppLabel*>(back.Title->objects.at(1).get());
        QVERIFY(read);
        QCOMPARE(read->MaxLines, 2);
        QCOMPARE(read->MinFontSize, 6.5);
        QCOMPARE(read->VerticalAlignment, vaBottom);
        QCOMPARE(read->SizeBelow, QStringLiteral("Plain"));
        QCOMPARE(read->SizeRatio, 0.75);
        QVERIFY(read->Ellipsis && read->EllipsisInMiddle);
        QCOMPARE(ppTemplateText(back), xml);
        Q_UNUSED(plain);
    }
};

QTEST_MAIN(TestFit)
#include "tst_engine_fit.moc"
