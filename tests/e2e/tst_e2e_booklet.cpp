// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of one CD through a real print server: scan a folder tree, press Next
// through the wizard, print the booklet's fronts and backs, the cover and the tray card
// to a private CUPS queue, and read back what the printer received.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "PdfCheck.h"
#include "PrivateCups.h"
#include "widgets/TDirectoryListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kQueue = QStringLiteral("Booklet");
constexpr double kTextInset = 7.938; // the track text's left edge inside its column
constexpr double kHeader = 5.292;    // the column header above the first row
constexpr double kRow = 3.969;

struct Paper {
    QString name; // as the driver names it
    double width; // landscape, mm
    double height;
};

// Thirty tracks in four folders; the files are created out of name order.
void makeTree(const QString& root) {
    QDir d(root);
    d.mkpath("Blues/Live");
    d.mkpath("Jazz");
    const auto touch = [&](const QString& rel) {
        QFile(d.filePath(rel)).open(QIODevice::WriteOnly);
    };
    for (int i = 5; i >= 1; --i)
        touch(QString("r%1.mp3").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 10; i >= 1; --i)
        touch(QString("Blues/b%1.mp3").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 10; i >= 1; --i)
        touch(QString("Jazz/j%1.mp3").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 5; i >= 1; --i)
        touch(QString("Blues/Live/l%1.mp3").arg(i, 2, 10, QLatin1Char('0')));
    touch("Jazz/cover.jpg");
}

// Where to cut and fold, on the page as printed (mm): the strip centred on it, at each
// corner a mark continuing each edge 2 to 8 mm out into the margin, and above and below the
// middle a dashed one, whose dashes (1 mm, with 0.5 mm between) end 7.5 mm out. Each mark
// is found as the ink in a small region around it, within 0.3 mm at both ends and across.
void checkMarks(const QString& pdf, const QSizeF& page) {
    const double left = (page.width() - 240) / 2, top = (page.height() - 120) / 2;
    struct Mark {
        QPointF from, to;
    };
    QList<Mark> marks;
    for (const double x : {left, left + 120, left + 240}) {
        const double far = x == left + 120 ? 7.5 : 8;
        marks << Mark{{x, top - far}, {x, top - 2}} << Mark{{x, top + 122}, {x, top + 120 + far}};
    }
    for (const double y : {top, top + 120})
        marks << Mark{{left - 8, y}, {left - 2, y}} << Mark{{left + 242, y}, {left + 248, y}};
    for (const Mark& m : marks) {
        const QRectF span = QRectF(m.from, m.to).normalized();
        const QRectF region =
            span.adjusted(span.width() > 0 ? -1 : -1.5, span.height() > 0 ? -1 : -1.5,
                          span.width() > 0 ? 1 : 1.5, span.height() > 0 ? 1 : 1.5)
                .intersected(QRectF(QPointF(0, 0), page));
        QImage image;
        QString why;
        QVERIFY2(pdfRender(pdf, 1, region, 600, &image, &why), qPrintable(why));
        const PdfInk ink = pdfInk(image, region, 600);
        const QString where = QString("mark %1,%2 - %3,%4 mm, ink %5,%6 - %7,%8 mm")
                                  .arg(span.left())
                                  .arg(span.top())
                                  .arg(span.right())
                                  .arg(span.bottom())
                                  .arg(ink.boxMm.left())
                                  .arg(ink.boxMm.top())
                                  .arg(ink.boxMm.right())
                                  .arg(ink.boxMm.bottom());
        QVERIFY2(ink.any, qPrintable(where));
        const QRectF box = ink.boxMm;
        const double across = span.width() > 0 ? box.center().y() - span.center().y()
                                               : box.center().x() - span.center().x();
        QVERIFY2(qAbs(across) < 0.3, qPrintable(where));
        if (span.width() > 0)
            QVERIFY2(qAbs(box.left() - span.left()) < 0.3 && qAbs(box.right() - span.right()) < 0.3,
                     qPrintable(where));
        else
            QVERIFY2(qAbs(box.top() - span.top()) < 0.3 && qAbs(box.bottom() - span.bottom()) < 0.3,
                     qPrintable(where));
    }
}

// The names in the order the booklet numbers them: breadth-first, name order inside.
QStringList expectedTracks() {
    QStringList t;
    for (int i = 1; i <= 5; ++i)
        t << QString("r%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 10; ++i)
        t << QString("b%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 10; ++i)
        t << QString("j%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 5; ++i)
        t << QString("l%1").arg(i, 2, 10, QLatin1Char('0'));
    return t;
}
} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

    PrivateCups cups;
    QTemporaryDir music;
    int jobs = 0;

    // The PDF of the next job, turned upright when CUPS laid landscape onto portrait media.
    QString nextJob(bool landscape) { return cups.nextUprightPdf(kQueue, &jobs, landscape); }

    // Walks the wizard from the first page to PrintFronts with the given paper.
    void walkToFronts(TForm1& f, const QString& paper) {
        f.DirectoryListBox1->setDirectory(music.path());
        f.bNext->click(); // scan
        QCOMPARE(f.FileList->model()->rowCount(), 30);
        f.bNext->click();
        QVERIFY(f.cbSeq->isChecked());
        f.bNext->click(); // track lines, measuring, printers and papers
        QCOMPARE(f.Nb->currentIndex(), 3);
        QCOMPARE(f.ddPrinter->itemText(0), QString("Default"));
        QVERIFY(f.ddPrinter->findText(kQueue) > 0);
        QCOMPARE(f.ddPrinter->currentIndex(), 0);
        const int paperIndex = f.ddPaperNames->findText(paper, Qt::MatchFixedString);
        QStringList offered;
        for (int i = 0; i < f.ddPaperNames->count(); ++i)
            offered << f.ddPaperNames->itemText(i);
        QVERIFY2(paperIndex >= 0, qPrintable(paper + " not among " + offered.join(", ")));
        f.ddPaperNames->setCurrentIndex(paperIndex);
        f.bNext->click(); // apply
        QCOMPARE(f.Nb->currentIndex(), 4);
    }

private slots:
    void initTestCase() {
        LYRANDEL_START_PRIVATE_CUPS_WITH_DEFAULT_QUEUE(cups, kQueue);
        apptest::installTemplates();
        QVERIFY(music.isValid());
        makeTree(music.path());
    }

    void booklet_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("A4") << "A4" << 297.0 << 210.0;
        QTest::newRow("US Letter") << "Letter" << 279.4 << 215.9;
        QTest::newRow("JIS B5") << "JIS B5" << 257.0 << 182.0;
        QTest::newRow("Legal") << "Legal" << 355.6 << 215.9;
    }
    void booklet() {
        QFETCH(QString, paper);
        QFETCH(double, width);
        QFETCH(double, height);
        TForm1 f;
        walkToFronts(f, paper);
        const QStringList tracks = expectedTracks();

        f.bPrintFront->click();
        const QString fronts = nextJob(true);
        QVERIFY(!fronts.isEmpty());
        f.bNext->click();
        f.bPrintBack->click();
        const QString backs = nextJob(true);
        QVERIFY(!backs.isEmpty());

        // One sheet: fronts carry pages 4 (blank) and 1, backs pages 2 and 3 (blank).
        struct Expect {
            QString pdf;
            int firstTrack; // from 1
            int count;
            bool rightColumn;
        };
        for (const Expect& e : {Expect{fronts, 1, 28, true}, Expect{backs, 29, 2, false}}) {
            PdfInfo info;
            QString why;
            QVERIFY2(pdfInfo(e.pdf, &info, &why), qPrintable(why));
            QCOMPARE(info.pages, 1);
            QList<PdfPage> pages;
            QVERIFY2(pdfWords(e.pdf, &pages, &why), qPrintable(why));
            const PdfPage& page = pages.first();
            // Within a millimetre: the driver's table gives JIS B5 in whole points, 518 x 727,
            // half a millimetre off the 182 x 257 mm that Qt sends, and CUPS centres the page
            // it gets on that media. So the booklet is placed from the centre of the page.
            const QSizeF size = page.sizeMm();
            QVERIFY2(qAbs(size.width() - width) < 1.0 && qAbs(size.height() - height) < 1.0,
                     qPrintable(QString("%1 x %2 mm").arg(size.width()).arg(size.height())));
            const double column = (size.width() - 240) / 2 + (e.rightColumn ? 120 : 0);
            const double firstRowTop = (size.height() - 120) / 2 + kHeader;
            checkMarks(e.pdf, size);
            QVERIFY2(!page.text().contains(".mp3"), qPrintable(page.text()));
            int numbers = 0;
            for (const PdfWord& w : page.words)
                if (w.text.size() == 4 && w.text.toInt() > 0)
                    ++numbers;
            QCOMPARE(numbers, e.count);
            for (int k = 0; k < e.count; ++k) {
                const int track = e.firstTrack + k;
                const QList<PdfWord> number = page.find(QString::asprintf("%.4d", track));
                QVERIFY2(number.size() == 1, qPrintable(QString::number(track)));
                const QRectF box = number.first().boxMm();
                QVERIFY2(qAbs(box.left() - (column + kTextInset)) < 0.2,
                         qPrintable(QString("track %1 at %2 mm").arg(track).arg(box.left())));
                const double rowTop = firstRowTop + k * kRow;
                QVERIFY2(box.top() >= rowTop - 0.05 && box.top() < rowTop + 1.2,
                         qPrintable(QString("track %1 top %2 mm, row %3")
                                        .arg(track)
                                        .arg(box.top())
                                        .arg(rowTop)));
                const QList<PdfWord> name = page.find(tracks.at(track - 1));
                QVERIFY2(name.size() == 1, qPrintable(tracks.at(track - 1)));
                QVERIFY(qAbs(name.first().boxMm().center().y() - box.center().y()) < 0.3);
            }
        }

        // Every job went out one-sided.
        QString why;
        QVERIFY2(cups.waitForPageLog(kQueue, jobs, testWaitMs(), &why), qPrintable(why));
        for (const PageLogEntry& e : cups.pageLog())
            QVERIFY2(e.sides == "one-sided" || e.sides == "-", qPrintable(e.sides));
    }

    // A paper too small for the booklet is taken on the printer page and refused by the
    // booklet's print button; one too small for the tray card itself by the card's. The
    // error names the paper, its size and the product's, and no job reaches the queue.
    void paperTooSmall_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("text");
        QTest::newRow("booklet on A5")
            << "A5" << false
            << "The paper \"A5\" (210 x 148 mm) is too small for two booklet pages side by side "
               "(240 x 120 mm).";
        // 105 x 148 mm: lower than the card's 151 mm.
        QTest::newRow("card on A6")
            << "A6" << true
            << "The paper \"A6\" (105 x 148 mm) is too small for the tray card (118 x 151 mm).";
    }
    void paperTooSmall() {
        QFETCH(QString, paper);
        QFETCH(bool, card);
        QFETCH(QString, text);
        TForm1 f;
        walkToFronts(f, paper);
        apptest::ModalSeen box;
        const auto closer = apptest::closeNextModal(&box);
        (card ? f.bPrintSpine : f.bPrintFront)->click();
        QVERIFY(box.seen);
        QCOMPARE(box.title, QString("Lyrandel"));
        QCOMPARE(box.text, text);
        // The box came before any page was laid out: nothing was handed to CUPS, so none
        // reached the printer and none waits in the queue.
        QString why;
        QCOMPARE(cups.capturedCount(kQueue), jobs);
        QString queued;
        QVERIFY2(cups.runTool("lpstat", {"-o", kQueue}, &queued, &why), qPrintable(why));
        QVERIFY2(queued.trimmed().isEmpty(), qPrintable(queued));
    }

    void coverAndCard_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("A4") << "A4" << 297.0 << 210.0;
        QTest::newRow("US Letter") << "Letter" << 279.4 << 215.9;
    }
    void coverAndCard() {
        QFETCH(QString, paper);
        QFETCH(double, width);
        QFETCH(double, height);
        TForm1 f;
        walkToFronts(f, paper);
        f.ebVolName->setText("Midnight");
        f.ebFurtherText->setText("Quartet");
        QCOMPARE(f.DirectoryList->model()->rowCount(), 3);

        f.bCoverPrint->click();
        const QString cover = nextJob(true);
        QVERIFY(!cover.isEmpty());
        QList<PdfPage> pages;
        QString why;
        QVERIFY2(pdfWords(cover, &pages, &why), qPrintable(why));
        QCOMPARE(pages.size(), 1);
        const QRectF area((width - 240) / 2, (height - 120) / 2, 240, 120);
        const QRectF back(area.left(), area.top(), 120, 120);
        const QRectF front(area.left() + 120, area.top(), 120, 120);
        const auto inside = [](const QList<PdfWord>& words, const QRectF& r) {
            if (words.isEmpty())
                return false;
            for (const PdfWord& w : words)
                if (!r.contains(w.boxMm()))
                    return false;
            return true;
        };
        QVERIFY(inside(pages[0].find("Quartet"), area));
        bool nameOnFront = false;
        for (const PdfWord& w : pages[0].find("Midnight"))
            nameOnFront = nameOnFront || front.contains(w.boxMm());
        QVERIFY(nameOnFront);
        for (const QString folder : {"Blues", "Jazz", "Blues/Live"})
            QVERIFY2(inside(pages[0].find(folder), back), qPrintable(folder));

        f.bPrintSpine->click();
        const QString card = nextJob(false);
        QVERIFY(!card.isEmpty());
        pages.clear();
        QVERIFY2(pdfWords(card, &pages, &why), qPrintable(why));
        QCOMPARE(pages.size(), 1);
        const PdfPage& p = pages[0];
        QVERIFY(qAbs(p.sizeMm().width() - height) < 0.5); // portrait
        const QRectF cardArea((height - 120) / 2 - 5, (width - 153) / 2, 130, 153);
        QVERIFY(inside(p.find("Midnight"), cardArea));
        QVERIFY(inside(p.find("Quartet"), cardArea));
        QVERIFY(p.find("Midnight").size() >= 3);
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e_booklet.moc"
