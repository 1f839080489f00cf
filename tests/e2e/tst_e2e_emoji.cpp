// SPDX-License-Identifier: GPL-3.0-or-later
// Emoji in the names a user types and the files and folders found: printed through a real
// print server as outlines with ink where each stands, on the booklet, the cover and the
// tray card; and still shown by the window's lists and edit boxes after those prints. Runs
// with the colour emoji face preferred for emoji, as on many desktops (the fixture
// colour-emoji-first.conf), where that face would otherwise draw them: its bitmaps print as
// blank gaps, and once a job has written that face into its PDF, the window shows blank
// every emoji it had not drawn before at a size it had used the face at. So the window draws
// an emoji before the prints, and the emoji it shows after them are new to it.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "PdfCheck.h"
#include "PrivateCups.h"
#include "report/FontCheck.h"
#include "report/TemplateFiles.h"

#include <QComboBox>
#include <QGlyphRun>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRawFont>
#include <QStackedWidget>
#include <QTextLayout>
#include <QtTest>

namespace {
const QString kQueue = QStringLiteral("Emoji");
// Drawn by the window before every print, at the size its lists and edit boxes use.
const QString kFirst = QStringLiteral(u"\U0001F600");

// Every place on the pages where the word `before` and the word `after` stand side by side
// with an emoji between them, which the PDF's text does not name: the gap between the two
// words must hold ink (rendered at 600 dpi) across at least a third of it. `found` counts
// the places. Turned lines (the card's spines) run down or up the page.
void checkInk(const QString& pdf, const QString& before, const QString& after, int* found) {
    QList<PdfPage> pages;
    QString why;
    QVERIFY2(pdfWords(pdf, &pages, &why), qPrintable(why));
    *found = 0;
    for (int p = 0; p < pages.size(); ++p) {
        for (const PdfWord& a : pages[p].find(before)) {
            for (const PdfWord& b : pages[p].find(after)) {
                const QRectF ra = a.boxMm(), rb = b.boxMm();
                QRectF gap;
                bool across = false;
                if (qAbs(ra.center().y() - rb.center().y()) < 0.5) {
                    const QRectF& l = ra.left() < rb.left() ? ra : rb;
                    const QRectF& r = ra.left() < rb.left() ? rb : ra;
                    gap = QRectF(QPointF(l.right(), std::min(l.top(), r.top())),
                                 QPointF(r.left(), std::max(l.bottom(), r.bottom())));
                    across = true;
                } else if (qAbs(ra.center().x() - rb.center().x()) < 0.5) {
                    const QRectF& t = ra.top() < rb.top() ? ra : rb;
                    const QRectF& u = ra.top() < rb.top() ? rb : ra;
                    gap = QRectF(QPointF(std::min(t.left(), u.left()), t.bottom()),
                                 QPointF(std::max(t.right(), u.right()), u.top()));
                }
                // Neighbours only: the emoji and two spaces lie between them.
                const double length = across ? gap.width() : gap.height();
                const double size = across ? gap.height() : gap.width();
                if (gap.isEmpty() || length > 3 * size)
                    continue;
                ++*found;
                QImage image;
                QVERIFY2(pdfRender(pdf, p + 1, gap, 600, &image, &why), qPrintable(why));
                const PdfInk ink = pdfInk(image, gap, 600);
                const QString where = QString("between %1 and %2 at %3,%4 mm (%5 x %6) on page %7")
                                          .arg(before, after)
                                          .arg(gap.left())
                                          .arg(gap.top())
                                          .arg(gap.width())
                                          .arg(gap.height())
                                          .arg(p + 1);
                QVERIFY2(ink.any, qPrintable("no ink " + where));
                const double inked = across ? ink.boxMm.width() : ink.boxMm.height();
                QVERIFY2(inked > length / 3, qPrintable("a dot of ink " + where));
            }
        }
    }
}

// The face that draws `text` in `font`.
QString faceOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.first().rawFont().familyName() : QString();
}

// Pixels of `rect` in `image` that are not the white of the background.
int inkPixels(const QImage& image, const QRect& rect) {
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::min({c.red(), c.green(), c.blue()}) < 200)
                ++n;
        }
    return n;
}

// The ink of an edit box showing only `text`, inside its frame.
int editInk(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->deselect();
    const QImage image = edit->grab().toImage();
    return inkPixels(image, edit->rect().adjusted(3, 3, -3, -3));
}

// The ink of the list's row `row`, which shows only an emoji.
int rowInk(QListView* list, int row) {
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    const QImage image = list->viewport()->grab().toImage();
    return inkPixels(image, rect);
}
} // namespace

class TestEndToEndEmoji : public QObject {
    Q_OBJECT

    PrivateCups cups;
    int jobs = 0;

    QString nextJob(bool landscape) { return cups.nextUprightPdf(kQueue, &jobs, landscape); }

private slots:
    void initTestCase() {
        LYRANDEL_START_PRIVATE_CUPS_WITH_DEFAULT_QUEUE(cups, kQueue);
        apptest::installTemplates();
    }

    void emojiPrintAndShow_data() {
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("further");
        // musical note, rocket, guitar, optical disc
        QTest::newRow("Unicode 6")
            << QStringLiteral(u"\U0001F3B5") << QStringLiteral(u"\U0001F680")
            << QStringLiteral(u"\U0001F3B8") << QStringLiteral(u"\U0001F4BF");
        // Newer than any emoji Symbola has: smiling face with hearts (11), ringed planet
        // (12), melting face (14), shaking face (15).
        QTest::newRow("Unicode 11 to 15")
            << QStringLiteral(u"\U0001F970") << QStringLiteral(u"\U0001FA90")
            << QStringLiteral(u"\U0001FAE0") << QStringLiteral(u"\U0001FAE8");
    }
    void emojiPrintAndShow() {
        QFETCH(QString, track);
        QFETCH(QString, folder);
        QFETCH(QString, volume);
        QFETCH(QString, further);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.cdModel().setScanResults({"Song " + track + " One.mp3", "Plain.mp3"},
                                   {"Live " + folder + " Set", kFirst});
        f.ebVolName->setText("Rock " + volume + " Hits");
        f.ebFurtherText->setText("The " + further + " Band");
        // Before anything is printed the window shows an emoji.
        f.Nb->setCurrentIndex(6);
        QVERIFY(rowInk(f.DirectoryList, 1) > 10);
        f.Nb->setCurrentIndex(2);
        f.UpdateButtons();
        f.bNext->click(); // track lines, printers and papers
        QCOMPARE(f.Nb->currentIndex(), 3);
        f.bNext->click(); // the default queue, A4
        QCOMPARE(f.Nb->currentIndex(), 4);

        int found = 0;
        f.bPrintFront->click();
        const QString fronts = nextJob(true);
        QVERIFY(!fronts.isEmpty());
        checkInk(fronts, "Song", "One", &found);
        QCOMPARE(found, 1);

        f.bCoverPrint->click();
        const QString cover = nextJob(true);
        QVERIFY(!cover.isEmpty());
        for (const auto& [before, after] :
             {std::pair{"Rock", "Hits"}, std::pair{"The", "Band"}, std::pair{"Live", "Set"}}) {
            checkInk(cover, before, after, &found);
            QVERIFY2(found >= 1, before);
        }

        f.bPrintSpine->click();
        const QString card = nextJob(false);
        QVERIFY(!card.isEmpty());
        for (const auto& [before, after] : {std::pair{"Rock", "Hits"}, std::pair{"The", "Band"}}) {
            checkInk(card, before, after, &found);
            QVERIFY2(found >= 1, before);
        }

        // After the prints the window shows the emoji it drew before, and those it had not
        // drawn yet: in the edit boxes, the folder list and the track list.
        f.Nb->setCurrentIndex(6);
        QVERIFY(rowInk(f.DirectoryList, 1) > 10);
        f.Nb->setCurrentIndex(7);
        for (const QString& emoji : {volume, further, track, folder}) {
            QVERIFY2(editInk(f.ebVolName, emoji) > 10, qPrintable(emoji));
            QVERIFY2(editInk(f.ebFurtherText, emoji) > 10, qPrintable(emoji));
        }
        f.Nb->setCurrentIndex(6);
        f.cdModel().setFolders({f.cdModel().folders().at(0), folder});
        QVERIFY(rowInk(f.DirectoryList, 1) > 10);
        f.Nb->setCurrentIndex(1);
        f.cdModel().setFiles({f.cdModel().files().at(0), track});
        QVERIFY(rowInk(f.FileList, 1) > 10);
    }

    // Once a layout is loaded for print, its font draws each emoji in outlines and the rarer
    // ideographs and CJK marks, which the newer emoji's face has too, keep the system's CJK
    // face; nothing reaches the colour face.
    void layoutFaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("face"); // "CJK": the face that draws 音
        QTest::newRow("guitar") << QStringLiteral(u"\U0001F3B8") << "Symbola";
        QTest::newRow("melting face") << QStringLiteral(u"\U0001FAE0") << "Unifont Upper";
        QTest::newRow("ideograph of plane 2") << QStringLiteral(u"\U00020B9F") << "CJK";
        QTest::newRow("wavy dash") << QStringLiteral(u"\u3030") << "CJK";
        QTest::newRow("part alternation mark") << QStringLiteral(u"\u303D") << "CJK";
    }
    void layoutFaces() {
        QFETCH(QString, text);
        QFETCH(QString, face);
        TForm1 f;
        LoadTemplate(f.Report, QStringLiteral("Cover.rtm"), true);
        CheckLayoutFonts(f.Report);
        const QFont font(QStringLiteral("Arial"));
        if (face == "CJK") {
            face = faceOf(QStringLiteral(u"\u97F3"), font);
            QVERIFY(face.startsWith("Noto Sans CJK"));
        }
        QCOMPARE(faceOf(text, font), face);
    }
};

QTEST_MAIN(TestEndToEndEmoji)
#include "tst_e2e_emoji.moc"
