// SPDX-License-Identifier: GPL-3.0-or-later
// The cover and the tray card as a user finishes them, through a real print server: a box
// set of 45 discs under one long album folder, a long CD name and a long artist.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "PdfCheck.h"
#include "PrivateCups.h"
#include "widgets/TDirectoryListBox.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kQueue = QStringLiteral("Covers");
constexpr int kDiscs = 45;
// 59 and 54 characters.
const QString kName = QStringLiteral("Café Nocturne: The Complete Studio Recordings 1998 to 2019!");
const QString kArtist = QStringLiteral("Élodie Mørk and the Orchestre de Chambre de Lyonnaises");
const QString kAlbum = QStringLiteral("Élodie Mørk/2019 - Café Nocturne (Complete Box)");

// Liberation Sans (Arial's metrics): a word's box from pdftotext is ascent plus descent,
// 2288 of the font's 2048 units per em, high.
double pointsOf(const PdfWord& w) {
    return w.box.height() * 2048.0 / 2288.0;
}

void makeTree(const QString& root) {
    QDir d(root);
    for (int i = 1; i <= kDiscs; ++i) {
        const QString disc = QString("%1/CD%2").arg(kAlbum).arg(i);
        d.mkpath(disc);
        QFile(d.filePath(disc + "/01 Track.mp3")).open(QIODevice::WriteOnly);
    }
}
} // namespace

class TestEndToEndCover : public QObject {
    Q_OBJECT

    PrivateCups cups;
    QTemporaryDir music;
    int jobs = 0;

    QString nextJob(bool landscape) { return cups.nextUprightPdf(kQueue, &jobs, landscape); }

    void walkToCover(TForm1& f, const QString& paper) {
        f.DirectoryListBox1->setDirectory(music.path());
        f.bNext->click(); // scan
        QCOMPARE(f.DirectoryList->model()->rowCount(), kDiscs);
        f.bNext->click();
        f.bNext->click(); // track lines, printers and papers
        QCOMPARE(f.Nb->currentIndex(), 3);
        const int paperIndex = f.ddPaperNames->findText(paper, Qt::MatchFixedString);
        QVERIFY2(paperIndex >= 0, qPrintable(paper));
        f.ddPaperNames->setCurrentIndex(paperIndex);
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), 4);
        f.ebVolName->setText(kName);
        f.ebFurtherText->setText(kArtist);
    }

    // The words of `text` found in reading order on the page, inside `area`.
    static QList<PdfWord> wordsOf(const PdfPage& page, const QString& text, const QRectF& area) {
        QList<PdfWord> out;
        QStringList words = text.split(' ', Qt::SkipEmptyParts);
        words.removeDuplicates();
        for (const QString& word : words)
            for (const PdfWord& w : page.find(word))
                if (area.contains(w.boxMm()))
                    out << w;
        return out;
    }

    static int lineCount(const QList<PdfWord>& words) {
        QList<double> tops;
        for (const PdfWord& w : words) {
            bool known = false;
            for (double t : tops)
                known = known || qAbs(t - w.box.top()) < 1;
            if (!known)
                tops << w.box.top();
        }
        return int(tops.size());
    }

private slots:
    void initTestCase() {
        LYRANDEL_START_PRIVATE_CUPS_WITH_DEFAULT_QUEUE(cups, kQueue);
        apptest::installTemplates();
        QVERIFY(music.isValid());
        makeTree(music.path());
        QCOMPARE(kName.size(), 59);
        QCOMPARE(kArtist.size(), 54);
    }

    void boxSet_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("A4") << "A4" << 297.0 << 210.0;
        QTest::newRow("US Letter") << "Letter" << 279.4 << 215.9;
    }
    void boxSet() {
        QFETCH(QString, paper);
        QFETCH(double, width);
        QFETCH(double, height);
        TForm1 f;
        walkToCover(f, paper);

        f.bCoverPrint->click();
        const QString cover = nextJob(true);
        QVERIFY(!cover.isEmpty());
        QList<PdfPage> pages;
        QString why;
        QVERIFY2(pdfWords(cover, &pages, &why), qPrintable(why));
        QCOMPARE(pages.size(), 1); // one cover, however many folders
        const PdfPage& p = pages[0];
        const QRectF area((width - 240) / 2, (height - 120) / 2, 240, 120);
        const QRectF back(area.left(), area.top(), 120, 120);
        const QRectF front(area.left() + 120, area.top(), 120, 120);

        // Every folder's own name, each on a line of its own, in the back half.
        QStringList seen;
        for (const PdfWord& w : p.words)
            if (back.contains(w.boxMm()))
                seen << w.text;
        for (int i = 1; i <= kDiscs; ++i) {
            const QString own = QString("/CD%1").arg(i);
            QCOMPARE(int(std::count_if(seen.cbegin(), seen.cend(),
                                       [&](const QString& t) { return t.endsWith(own); })),
                     1);
        }
        QVERIFY(!p.text().contains("more folders"));

        // The CD name on the front: whole, on at most two lines, at 14 pt or more, and
        // larger than the artist.
        const QList<PdfWord> name = wordsOf(p, kName, front);
        QCOMPARE(name.size(), 9); // its nine words, each once
        QVERIFY(lineCount(name) <= 2);
        const QList<PdfWord> artist = wordsOf(p, kArtist, front);
        QCOMPARE(artist.size(), 9); // "de" twice on the page, so twice here
        QVERIFY(lineCount(artist) <= 2);
        for (const PdfWord& n : name) {
            QVERIFY2(pointsOf(n) >= 14, qPrintable(QString::number(pointsOf(n))));
            for (const PdfWord& a : artist)
                QVERIFY(pointsOf(n) > pointsOf(a));
        }
        for (const PdfWord& a : artist)
            QVERIFY(pointsOf(a) >= 9);

        // The card: the panel and both spines carry the name, never below their minimums.
        f.bPrintSpine->click();
        const QString card = nextJob(false);
        QVERIFY(!card.isEmpty());
        pages.clear();
        QVERIFY2(pdfWords(card, &pages, &why), qPrintable(why));
        QCOMPARE(pages.size(), 1);
        // The panel's lines run up the sheet: across them a word's box is its width. The
        // card lies 1 mm below the centred 153 mm (the paper is the landscape one stood up).
        const double cardTop = (width - 153) / 2 + 1;
        int tracks = 0;
        for (const PdfWord& w : pages[0].words) {
            const double middle = w.boxMm().center().y();
            const bool onPanel = middle > cardTop + 6.5 && middle < cardTop + 151 - 6.5;
            const double across = onPanel ? w.box.width() : w.box.height();
            QVERIFY2(across * 2048.0 / 2288.0 >= 6 - 0.05, qPrintable(w.text));
            tracks += w.text == "Track" ? 1 : 0;
        }
        QVERIFY(pages[0].find("Nocturne:").size() >= 1);
        QCOMPARE(tracks, kDiscs); // every disc's one track listed on the panel
    }

    // The printed card as an image: on the sheet both spines' texts stand upright and
    // start at the strip's left end, so with the card turned a quarter clockwise into the
    // case (the sheet's left edge at the card's top) both read from top to bottom. A name
    // of capital Ts shows which way up it stands: the bars, and so most of the ink, are
    // at the top of an upright T.
    void spinesOnThePrintedCard() {
        TForm1 f;
        walkToCover(f, "A4");
        f.ebVolName->setText("TTTTTT");
        f.ebFurtherText->clear();
        f.bPrintSpine->click();
        const QString card = nextJob(false);
        QVERIFY(!card.isEmpty());
        // A4 portrait: the card starts 40 + 6 mm in and 72 + 1 mm down; 118 x 151 mm with
        // 6.5 mm spines at its top and bottom.
        const double left = 46, top = 73;
        for (const double stripTop : {top, top + 151 - 6.5}) {
            // Inside the cut and fold lines.
            const QRectF strip(left + 1, stripTop + 0.8, 116, 4.9);
            QImage image;
            QString why;
            QVERIFY2(pdfRender(card, 1, strip, 600, &image, &why), qPrintable(why));
            const PdfInk ink = pdfInk(image, strip, 600);
            QVERIFY(ink.any);
            QVERIFY2(ink.boxMm.left() < left + 4 && ink.boxMm.right() < left + 59,
                     qPrintable(QString::number(ink.boxMm.left())));
            QVERIFY2(ink.centreMm.y() < ink.boxMm.center().y(), "the Ts stand on their heads");
            QVERIFY(ink.boxMm.width() > ink.boxMm.height()); // along the strip
        }
    }
};

QTEST_MAIN(TestEndToEndCover)
#include "tst_e2e_cover.moc"
