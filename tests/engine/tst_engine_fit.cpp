// SPDX-License-Identifier: GPL-3.0-or-later
// Text boxes fitted at layout time: wrapping onto a few lines before shrinking, a smallest
// size, an ellipsis only when even that cannot hold the text, a middle that gives way to
// a path's last name, and a size kept below another box's.
#include "engine/ppArchive.h"
#include "engine/ppReport.h"
#include "engine/ppTemplate.h"
#include "engine/ppTextFit.h"

#include <QFontMetricsF>
#include <QImage>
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
        QCOMPARE(d.font.size == box.size, fullSize);
        QVERIFY(d.font.size >= box.smallest);
        if (elided)
            QCOMPARE(d.font.size, box.smallest);
        for (const QString& line : d.lines)
            QVERIFY2(printedWidth(line, d.font, d.font.size) <= box.width * 1.01, qPrintable(line));
        QCOMPARE(d.lines.last().endsWith(kEllipsis), elided);
        if (!elided)
            QCOMPARE(d.lines.join(' '), text.simplified());
        // A smaller size is the largest that fits: a tenth of a point more would not.
        if (!fullSize && !elided) {
            const ppTextMeasure m(d.font);
            ppTextFitRequest bigger;
            bigger.width = box.width;
            bigger.height = box.height;
            bigger.largest = bigger.smallest = d.font.size + 0.1;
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
        QVERIFY(d.font.size < box.size);
    }

    // Without ShrinkToFit the size stays and the rest of the text ends in the ellipsis.
    void withoutShrinkTheSizeStays() {
        Box box;
        box.shrink = false;
        box.lines = 1;
        const ppDrawText d = layOut("The Shape of Jazz to Come, Remastered", box);
        QCOMPARE(d.font.size, box.size);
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
            sizes << std::get<ppDrawText>(item).font.size;
        QCOMPARE(sizes.size(), 2);
        QVERIFY(sizes[0] < 26); // the name had to get smaller
        QCOMPARE(sizes[1], std::floor(sizes[0] * 0.75 * 10 + 1e-9) / 10);
        QVERIFY(sizes[1] < 16);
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
