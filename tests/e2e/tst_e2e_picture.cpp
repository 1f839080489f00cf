// SPDX-License-Identifier: GPL-3.0-or-later
// The album's picture on the cover and the tray card, through a real print server and read
// back as pixels: a picture of known colours where it belongs, cut to the front's square
// and the card's panel and never beyond their frames, the texts over it legible; without a
// picture no colour at all.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "PdfCheck.h"
#include "PrivateCups.h"
#include "widgets/TDirectoryListBox.h"

#include <cmath>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kQueue = QStringLiteral("Pictures");
constexpr int kDpi = 100;

const QColor kRed(255, 0, 0), kGreen(0, 160, 0), kNavy(0, 0, 128), kBlack(0, 0, 0);

// 1500 x 1000: four quarters around its middle, red and green above, navy and black below,
// and magenta stripes 150 pixels wide down both sides that neither the square of the cover
// nor the panel of the card (138 : 118) keeps.
QImage knownColours() {
    QImage image(1500, 1000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QColor c = x < 150 || x >= 1350 ? QColor(255, 0, 255)
                       : y < 500            ? (x < 750 ? kRed : kGreen)
                                            : (x < 750 ? kNavy : kBlack);
            image.setPixel(x, y, c.rgb());
        }
    return image;
}

// A colour seen through white of `alpha` / 255.
QColor throughWhite(const QColor& c, int alpha) {
    const auto mix = [&](int v) { return (alpha * 255 + (255 - alpha) * v) / 255; };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

QColor at(const QImage& page, double xMm, double yMm) {
    return QColor(page.pixel(int(xMm * kDpi / 25.4), int(yMm * kDpi / 25.4)));
}

bool near(const QColor& a, const QColor& b) {
    // The PDF may carry the picture compressed with loss.
    return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
           std::abs(a.blue() - b.blue()) <= 24;
}

double luminance(QRgb c) {
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

bool coloured(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 40;
}

// The contrast (WCAG) between the ink of a word and what lies behind it: its darkest and
// its lightest pixel.
double contrast(const QImage& page, const QRectF& mm) {
    double dark = 1, light = 0;
    const QRect px(int(mm.left() * kDpi / 25.4), int(mm.top() * kDpi / 25.4),
                   std::max(1, int(mm.width() * kDpi / 25.4)),
                   std::max(1, int(mm.height() * kDpi / 25.4)));
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x) {
            const double l = luminance(page.pixel(x, y));
            dark = std::min(dark, l);
            light = std::max(light, l);
        }
    return (light + 0.05) / (dark + 0.05);
}

// Every pixel outside `area` (mm, with a margin for the cut line's pen) is white.
int inkOutside(const QImage& page, const QRectF& area) {
    const QRectF grown = area.adjusted(-0.5, -0.5, 0.5, 0.5);
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QPointF mm((x + 0.5) * 25.4 / kDpi, (y + 0.5) * 25.4 / kDpi);
            if (!grown.contains(mm) && qGray(page.pixel(x, y)) < 240)
                ++ink;
        }
    return ink;
}

int magenta(const QImage& page) {
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            n += qRed(c) > 160 && qBlue(c) > 160 && qGreen(c) < 120 ? 1 : 0;
        }
    return n;
}
} // namespace

class TestEndToEndPicture : public QObject {
    Q_OBJECT

    PrivateCups cups;
    QTemporaryDir music;
    int jobs = 0;

    void walkToCover(TForm1& f) {
        f.DirectoryListBox1->setDirectory(music.path());
        f.bNext->click(); // scan
        f.bNext->click();
        f.bNext->click(); // track lines, printers and papers
        QCOMPARE(f.Nb->currentIndex(), 3);
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText("A4", Qt::MatchFixedString));
        f.bNext->click();
        f.ebVolName->setText("Kind of Blue");
        f.ebFurtherText->setText("Miles Davis");
    }

    // The job as printed, its page rendered and its words; kept beside the test's output
    // when LYRANDEL_KEEP_PAGES names a folder.
    void printed(QPushButton* button, bool landscape, const QString& name, QImage* page,
                 PdfPage* words) {
        button->click();
        const QString pdf = cups.nextUprightPdf(kQueue, &jobs, landscape);
        QVERIFY(!pdf.isEmpty());
        QString why;
        QVERIFY2(pdfRenderPage(pdf, 1, kDpi, page, &why), qPrintable(why));
        QList<PdfPage> pages;
        QVERIFY2(pdfWords(pdf, &pages, &why), qPrintable(why));
        QCOMPARE(pages.size(), 1);
        *words = pages[0];
        const QString keep = qEnvironmentVariable("LYRANDEL_KEEP_PAGES");
        if (!keep.isEmpty()) {
            page->save(keep + "/" + name + ".png");
            QFile::remove(keep + "/" + name + ".pdf");
            QFile::copy(pdf, keep + "/" + name + ".pdf");
        }
    }

private slots:
    void initTestCase() {
        LYRANDEL_START_PRIVATE_CUPS_WITH_DEFAULT_QUEUE(cups, kQueue);
        apptest::installTemplates();
        QVERIFY(music.isValid());
        QDir d(music.path());
        for (const char* track : {"01 So What.mp3", "02 Freddie Freeloader.mp3",
                                  "03 Blue in Green.mp3", "04 All Blues.mp3"})
            QVERIFY(QFile(d.filePath(track)).open(QIODevice::WriteOnly));
    }

    // A4 landscape: the cover's area is 28.5 to 268.5 mm across and 45 to 165 mm down, the
    // front its right half. The band of white (191 / 255) lies over the front's lowest 40 mm,
    // from 125 mm down.
    void cover() {
        TForm1 f;
        walkToCover(f);
        f.cdModel().setPicture(knownColours(), "cover.png");
        QImage page;
        PdfPage words;
        printed(f.bCoverPrint, true, "cover", &page, &words);
        if (QTest::currentTestFailed())
            return;
        // The quarters in their places above the band, and through it below.
        QVERIFY(near(at(page, 178.5, 60), kRed));
        QVERIFY(near(at(page, 238.5, 60), kGreen));
        QVERIFY(near(at(page, 178.5, 115), kNavy));
        QVERIFY(near(at(page, 238.5, 115), kBlack));
        QVERIFY(near(at(page, 151, 162), throughWhite(kNavy, 191)));
        QVERIFY(near(at(page, 266, 162), throughWhite(kBlack, 191)));
        // Cut to a square, not squeezed into it; nothing beyond the cut frame; the back
        // half holds no picture.
        QCOMPARE(magenta(page), 0);
        QCOMPARE(inkOutside(page, QRectF(28.5, 45, 240, 120)), 0);
        for (double x = 30; x < 147; x += 1)
            for (double y = 46; y < 164; y += 1)
                QVERIFY2(!coloured(at(page, x, y).rgb()),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
        // The CD name and the artist on the band, each word standing out from what lies
        // behind it.
        int onBand = 0;
        for (const QString w : {"Kind", "Blue", "Miles", "Davis"})
            for (const PdfWord& word : words.find(w)) {
                if (word.boxMm().left() < 148.5)
                    continue; // the back's heading
                QVERIFY2(word.boxMm().top() >= 125, qPrintable(w));
                const double c = contrast(page, word.boxMm());
                QVERIFY2(c >= 7, qPrintable(QString("%1: %2").arg(w).arg(c)));
                ++onBand;
            }
        QCOMPARE(onBand, 4);
    }

    // A4 portrait: the card is 46 to 164 mm across and 73 to 224 mm down, its panel between
    // the folds 79.5 to 217.5 mm. In the case the card's top is the sheet's left edge, so the
    // picture lies turned: its top along the sheet's left, its right side at the sheet's
    // top. The band (179 / 255) lies 3 mm inside the panel from its left: 49 mm across,
    // 82.5 to 214.5 mm down, and it ends 2 mm past the track list's last line. The list
    // starts 86 mm across; its four lines at 8 pt are 1.15 em apart in Arial's metrics
    // (9.2 pt, 3.245 mm), so they end at 98.98 mm and the band at 100.98 mm. Past it the
    // picture shows at full strength.
    void card() {
        TForm1 f;
        walkToCover(f);
        f.cdModel().setPicture(knownColours(), "cover.png");
        QImage page;
        PdfPage words;
        printed(f.bPrintSpine, false, "card", &page, &words);
        if (QTest::currentTestFailed())
            return;
        const QRectF band(49, 82.5, 51.98, 132);
        QVERIFY(near(at(page, 47.5, 90), kGreen));
        QVERIFY(near(at(page, 47.5, 207), kRed));
        QVERIFY(near(at(page, 162.5, 90), kBlack));
        QVERIFY(near(at(page, 162.5, 207), kNavy));
        QVERIFY(near(at(page, 75, 84), throughWhite(kGreen, 179)));
        QVERIFY(near(at(page, 75, 213), throughWhite(kRed, 179)));
        // The band's far edge: washed just before it, full strength just after it.
        QVERIFY(near(at(page, 100, 100), throughWhite(kGreen, 179)));
        QVERIFY(near(at(page, 102, 100), kGreen));
        QVERIFY(near(at(page, 110, 84), kBlack));
        QVERIFY(near(at(page, 110, 213), kNavy));
        // Most of the panel shows the picture unwashed: all of it but the band, 52 x 132 of
        // 118 x 138 mm (58 %).
        int panel = 0, unwashed = 0;
        for (double x = 46.2; x < 164; x += 0.5)
            for (double y = 79.7; y < 217.5; y += 0.5) {
                const QColor c = at(page, x, y);
                ++panel;
                unwashed += near(c, kRed) || near(c, kGreen) || near(c, kNavy) ||
                                    (near(c, kBlack) && !band.contains(x, y))
                                ? 1
                                : 0;
            }
        QVERIFY2(unwashed * 2 >= panel, qPrintable(QString("%1 of %2").arg(unwashed).arg(panel)));
        QCOMPARE(magenta(page), 0);
        QCOMPARE(inkOutside(page, QRectF(46, 73, 118, 151)), 0);
        // The spines hold no picture.
        for (const double top : {73.0, 217.5})
            for (double x = 47; x < 163; x += 1)
                for (double y = top + 0.7; y < top + 6; y += 0.5)
                    QVERIFY(!coloured(at(page, x, y).rgb()));
        // The CD name, the artist and the tracks on the panel, numbered and without
        // extensions: each word on the band and legible over the picture.
        for (const QString w :
             {"Kind", "Blue", "Miles", "Davis", "0001", "Freeloader", "0004", "Blues"}) {
            int onPanel = 0;
            for (const PdfWord& word : words.find(w)) {
                if (word.boxMm().top() < 79.5 || word.boxMm().bottom() > 217.5)
                    continue; // a spine
                QVERIFY2(band.contains(word.boxMm()), qPrintable(w));
                const double c = contrast(page, word.boxMm());
                QVERIFY2(c >= 7, qPrintable(QString("%1: %2").arg(w).arg(c)));
                ++onPanel;
            }
            QVERIFY2(onPanel >= 1, qPrintable(w));
        }
        QVERIFY(words.find("So").size() >= 1);
        QVERIFY(!words.text().contains(".mp3"));
    }

    // Without a picture neither page holds any colour, and the front has no band.
    void withoutPicture() {
        TForm1 f;
        walkToCover(f);
        QVERIFY(f.cdModel().picture().isNull());
        for (const bool cover : {true, false}) {
            QImage page;
            PdfPage words;
            printed(cover ? f.bCoverPrint : f.bPrintSpine, cover,
                    cover ? "plain-cover" : "plain-card", &page, &words);
            if (QTest::currentTestFailed())
                return;
            int colour = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    colour += coloured(page.pixel(x, y)) ? 1 : 0;
            QCOMPARE(colour, 0);
            if (cover) // the front's middle, where the picture and its band would be, is blank
                QVERIFY(qGray(at(page, 151, 162).rgb()) > 250);
        }
    }
};

QTEST_MAIN(TestEndToEndPicture)
#include "tst_e2e_picture.moc"
