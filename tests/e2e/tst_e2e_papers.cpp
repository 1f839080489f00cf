// SPDX-License-Identifier: GPL-3.0-or-later
// The cover and the tray card on every paper an office printer offers, through a real print
// server whose driver has A3 and Tabloid too; each product checking its own paper; and a
// printer chosen without the paper chosen.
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
const QString kOffice = QStringLiteral("Office"); // the generic driver with A3 and Tabloid
const QString kPlain = QStringLiteral("Plain");   // the generic driver as it comes
constexpr int kDiscs = 45;

// A box set of 45 discs, one track each.
void makeTree(const QString& root) {
    QDir d(root);
    for (int i = 1; i <= kDiscs; ++i) {
        const QString disc = QString("Box/CD%1").arg(i);
        d.mkpath(disc);
        QFile(d.filePath(disc + "/01 Track.mp3")).open(QIODevice::WriteOnly);
    }
}

// A word's box inside an area, in mm, with a hundredth for pdftotext's rounding.
bool inside(const QRectF& area, const QRectF& box) {
    return area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box);
}

QString describe(const QRectF& r) {
    return QString("%1,%2 %3 x %4 mm").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The area of `size` centred on the sheet as it was printed (the driver's sizes are whole
// points, so a sheet may be a little off its nominal size).
QRectF centred(const QSizeF& sheetMm, const QSizeF& size) {
    return QRectF((sheetMm.width() - size.width()) / 2, (sheetMm.height() - size.height()) / 2,
                  size.width(), size.height());
}
} // namespace

class TestEndToEndPapers : public QObject {
    Q_OBJECT

    PrivateCups cups;
    QString cupsWhy;
    QTemporaryDir music;
    QHash<QString, int> taken;
    // Each folder line's box on A4, relative to the cover area's top left corner.
    QHash<QString, QRectF> a4Folders;

    QString nextJob(const QString& queue, bool landscape) {
        return cups.nextUprightPdf(queue, &taken[queue], landscape);
    }

    // No job beyond those taken has reached the queue, nor waits in it.
    void noJob(const QString& queue) {
        QString why;
        // A refused job never reaches the printer: nothing to wait for.
        QVERIFY(!cups.waitForJobs(queue, taken[queue] + 1, 0, &why));
        QString queued;
        QVERIFY2(cups.runTool("lpstat", {"-o", queue}, &queued, &why), qPrintable(why));
        QVERIFY2(queued.trimmed().isEmpty(), qPrintable(queued));
    }

    // Scans, builds the booklet, chooses the printer and the paper on page 3 and presses
    // Next there: any paper goes on to page 4.
    void walkToFronts(TForm1& f, const QString& printer, const QString& paper) {
        f.DirectoryListBox1->setDirectory(music.path());
        f.bNext->click(); // scan
        QCOMPARE(f.DirectoryList->model()->rowCount(), kDiscs);
        f.bNext->click();
        f.bNext->click(); // track lines, printers and papers
        QCOMPARE(f.Nb->currentIndex(), 3);
        const int printerIndex = f.ddPrinter->findText(printer);
        QVERIFY2(printerIndex >= 0, qPrintable(printer));
        f.ddPrinter->setCurrentIndex(printerIndex);
        const int paperIndex = f.ddPaperNames->findText(paper, Qt::MatchFixedString);
        QVERIFY2(paperIndex >= 0, qPrintable(paper));
        f.ddPaperNames->setCurrentIndex(paperIndex);
        const ModalWatcher boxes;
        f.bNext->click();
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('|')));
        QCOMPARE(f.Nb->currentIndex(), 4);
        f.ebVolName->setText("Midnight Sessions");
        f.ebFurtherText->setText("The Quartet");
    }

    // Prints the cover on `paper` and reads it back: every word inside the 240 x 120 mm
    // area centred on the sheet, and each folder line's box relative to the area.
    void printCover(const QString& paper, QHash<QString, QRectF>* folders) {
        TForm1 f;
        walkToFronts(f, kOffice, paper);
        f.bCoverPrint->click();
        const QString pdf = nextJob(kOffice, true);
        QVERIFY(!pdf.isEmpty());
        QList<PdfPage> pages;
        QString why;
        QVERIFY2(pdfWords(pdf, &pages, &why), qPrintable(why));
        QCOMPARE(pages.size(), 1);
        const PdfPage& p = pages[0];
        QVERIFY(p.sizeMm().width() > p.sizeMm().height());
        const QRectF area = centred(p.sizeMm(), {240, 120});
        for (const PdfWord& w : p.words) {
            QVERIFY2(inside(area, w.boxMm()),
                     qPrintable(QString("\"%1\" at %2 outside %3")
                                    .arg(w.text, describe(w.boxMm()), describe(area))));
            if (w.text.startsWith("Box/CD"))
                folders->insert(w.text, w.boxMm().translated(-area.topLeft()));
        }
        QCOMPARE(folders->size(), kDiscs);
        QVERIFY(!p.text().contains("more folders"));
    }

    // The card's frame is its cut line: the ink of the printed card, frame included, inside
    // the card centred on the sheet (half the dotted frame's pen and a pixel of margin).
    void checkCard(const QString& pdf, const QString& paper) {
        QList<PdfPage> pages;
        QString why;
        QVERIFY2(pdfWords(pdf, &pages, &why), qPrintable(why));
        QCOMPARE(pages.size(), 1);
        const PdfPage& p = pages[0];
        QVERIFY2(p.sizeMm().width() < p.sizeMm().height(), qPrintable(paper));
        const QRectF card = centred(p.sizeMm(), {118, 151});
        for (const PdfWord& w : p.words)
            QVERIFY2(inside(card, w.boxMm()),
                     qPrintable(QString("\"%1\" at %2 outside %3")
                                    .arg(w.text, describe(w.boxMm()), describe(card))));
        QVERIFY(p.find("Midnight").size() >= 3); // the panel and both spines
        constexpr int dpi = 150;
        QImage image;
        const QRectF sheet(QPointF(0, 0), p.sizeMm());
        QVERIFY2(pdfRender(pdf, 1, sheet, dpi, &image, &why), qPrintable(why));
        // Any ink, the grey dotted frame's too.
        QRect inked;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 230)
                    inked |= QRect(x, y, 1, 1);
        QVERIFY(!inked.isEmpty());
        const double mmPerPixel = 25.4 / dpi;
        const QRectF ink(inked.left() * mmPerPixel, inked.top() * mmPerPixel,
                         inked.width() * mmPerPixel, inked.height() * mmPerPixel);
        const double slack = 0.5 * 0.5 * kMmPerPoint + mmPerPixel;
        QVERIFY2(card.adjusted(-slack, -slack, slack, slack).contains(ink),
                 qPrintable(QString("ink %1, card %2").arg(describe(ink), describe(card))));
        // The frame itself is there, at the card's edges.
        QVERIFY2(ink.width() > 118 - 1 && ink.height() > 151 - 1, qPrintable(describe(ink)));
    }

private slots:
    void initTestCase() {
        if (!cups.start(&cupsWhy))
            return;
        QString why;
        const QString ppd = cups.genericPpdWithLargePapers(&why);
        QVERIFY2(!ppd.isEmpty(), qPrintable(why));
        QVERIFY2(cups.addQueueWithPpd(kOffice, ppd, {}, &why), qPrintable(why));
        QVERIFY2(cups.addQueue(kPlain, {}, &why), qPrintable(why));
        QVERIFY2(cups.setDefaultQueue(kOffice, &why), qPrintable(why));
        apptest::installTemplates();
        QVERIFY(music.isValid());
        makeTree(music.path());
    }

    // The cover's folder list on every paper that holds the cover: the same rows, columns
    // and type as on A4, every word inside the area. The area's top is centred on each,
    // and the list ends as far above the area's bottom as on A4.
    void coverOnEveryPaper_data() {
        QTest::addColumn<QString>("paper");
        for (const char* paper : {"Letter", "Legal", "ISO B5", "JIS B5", "Executive",
                                  "Eight Point 5x13", "A3", "Tabloid"})
            QTest::newRow(paper) << QString(paper);
    }
    void coverOnEveryPaper() {
        LYRANDEL_NEED_PRIVATE_CUPS(cups, cupsWhy);
        QFETCH(QString, paper);
        if (a4Folders.isEmpty()) {
            printCover("A4", &a4Folders);
            if (QTest::currentTestFailed())
                return;
            // On A4 the 45 folders take three columns at 8 pt, filled 20, 20 and 5: by hand,
            // the column's body from 65 mm (45 + the 16 mm title + the 4 mm column header)
            // to 158 mm (210 - 48 - the 4 mm footer) holds 20 rows of 4.5 mm, two columns 40.
            QSet<int> lefts, tops;
            for (const QRectF& r : std::as_const(a4Folders)) {
                lefts.insert(qRound(r.left()));
                tops.insert(qRound(r.top() * 10));
            }
            QCOMPARE(lefts.size(), 3);
            QCOMPARE(tops.size(), 20);
        }
        QHash<QString, QRectF> folders;
        printCover(paper, &folders);
        if (QTest::currentTestFailed())
            return;
        for (auto it = a4Folders.cbegin(); it != a4Folders.cend(); ++it) {
            const QRectF here = folders.value(it.key());
            const QRectF a4 = it.value();
            QVERIFY2(
                qAbs(here.left() - a4.left()) < 0.3 && qAbs(here.top() - a4.top()) < 0.3 &&
                    qAbs(here.height() - a4.height()) < 0.1,
                qPrintable(
                    QString("%1: %2 here, %3 on A4").arg(it.key(), describe(here), describe(a4))));
        }
    }

    // The tray card inside its area on every paper that holds it, also those too small for
    // the booklet and the cover.
    void cardOnEveryPaper_data() {
        QTest::addColumn<QString>("paper");
        for (const char* paper : {"A4", "Letter", "A5", "Statement"})
            QTest::newRow(paper) << QString(paper);
    }
    void cardOnEveryPaper() {
        LYRANDEL_NEED_PRIVATE_CUPS(cups, cupsWhy);
        QFETCH(QString, paper);
        TForm1 f;
        walkToFronts(f, kOffice, paper);
        f.bPrintSpine->click();
        const QString pdf = nextJob(kOffice, false);
        QVERIFY(!pdf.isEmpty());
        checkCard(pdf, paper);
    }

    // A5 from start to finish: the printer page takes it, the booklet's fronts refuse it
    // with the paper, its size and the booklet's and print nothing, and the card prints on
    // it, inside the sheet.
    void a5FromStartToFinish() {
        LYRANDEL_NEED_PRIVATE_CUPS(cups, cupsWhy);
        TForm1 f;
        walkToFronts(f, kOffice, "A5");
        apptest::ModalSeen box;
        const auto closer = apptest::closeNextModal(&box);
        f.bPrintFront->click();
        QVERIFY(box.seen);
        QCOMPARE(box.title, QString("Lyrandel"));
        QCOMPARE(box.text, QString("The paper \"A5\" (210 x 148 mm) is too small for two booklet "
                                   "pages side by side (240 x 120 mm)."));
        noJob(kOffice);
        // The cover is refused too, for its own size.
        const auto coverCloser = apptest::closeNextModal(&box);
        f.bCoverPrint->click();
        QCOMPARE(box.text, QString("The paper \"A5\" (210 x 148 mm) is too small for the booklet "
                                   "cover (240 x 120 mm)."));
        noJob(kOffice);
        while (f.Nb->currentIndex() < 9)
            f.bNext->click();
        f.bPrintSpine->click();
        const QString pdf = nextJob(kOffice, false);
        QVERIFY(!pdf.isEmpty());
        PdfInfo info;
        QString why;
        QVERIFY2(pdfInfo(pdf, &info, &why), qPrintable(why));
        QCOMPARE(info.pages, 1);
        // A5 as the driver has it: 420 x 595 pt.
        QCOMPARE(info.sizesPt.value(0).toSize(), QSize(420, 595));
        checkCard(pdf, "A5");
    }

    // The paper list holds the default printer's papers. A printer chosen that has no paper
    // of the chosen name refuses every product, naming the printer and the paper, and
    // nothing reaches either printer: never the chosen size's neighbour.
    void printerWithoutThePaper() {
        LYRANDEL_NEED_PRIVATE_CUPS(cups, cupsWhy);
        TForm1 f;
        walkToFronts(f, kPlain, "A3");
        const QString text = "The printer \"Plain\" has no paper \"A3\" (297 x 420 mm). Nothing "
                             "was printed: choose one of its papers on the printer page.";
        for (QPushButton* b : {f.bPrintFront, f.bPrintBack, f.bCoverPrint, f.bPrintSpine}) {
            apptest::ModalSeen box;
            const auto closer = apptest::closeNextModal(&box);
            b->click();
            QVERIFY2(box.seen, qPrintable(b->text()));
            QCOMPARE(box.title, QString("Lyrandel"));
            QCOMPARE(box.text, text);
        }
        noJob(kPlain);
        noJob(kOffice);
        // A paper it has is taken again.
        f.Nb->setCurrentIndex(3);
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText("A4"));
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), 4);
        f.bPrintFront->click();
        QVERIFY(!nextJob(kPlain, true).isEmpty());
    }
};

QTEST_MAIN(TestEndToEndPapers)
#include "tst_e2e_papers.moc"
