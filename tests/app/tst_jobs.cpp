// The cover and the back-and-spine jobs: their geometry, their fields and their errors.
#include "AppTestSupport.h"
#include "FakePrinters.h"
#include "TForm1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {
// A printer with the two common papers and one narrow card.
void usePrinterWithNarrowPaper() {
    auto fake = std::make_unique<FakePrinters>();
    fake->names = {"Office"};
    fake->defaultName = "Office";
    fake->paperList = {
        {"A4", 210000, 297000}, {"Letter", 215900, 279400}, {"Narrow", 100000, 150000}};
    ppSetCatalogue(std::move(fake));
}

// Scans nothing; builds the booklet lists and fills the printer and paper lists.
void prepare(TForm1& f, const QString& paper) {
    f.Nb->setCurrentIndex(2);
    f.UpdateButtons();
    f.bNext->click();
    QCOMPARE(f.Nb->currentIndex(), 3);
    f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(paper));
    QVERIFY(f.ddPaperNames->currentIndex() >= 0);
    f.bNext->click();
}

// Presses a preview button and closes the preview; returns what a box said, if any.
apptest::ModalSeen preview(QPushButton* button) {
    apptest::ModalSeen seen;
    apptest::closeNextModal(&seen);
    button->click();
    return seen;
}

QStringList texts(const ppDocument& doc) {
    QStringList out;
    for (const ppPage& p : doc.pages)
        for (const ppDrawItem& item : p.items)
            if (const auto* t = std::get_if<ppDrawText>(&item))
                out << t->text;
    return out;
}

const ppDrawText* findText(const ppDocument& doc, const QString& text) {
    for (const ppPage& p : doc.pages)
        for (const ppDrawItem& item : p.items)
            if (const auto* t = std::get_if<ppDrawText>(&item); t && t->text == text)
                return t;
    return nullptr;
}
} // namespace

class TestJobs : public QObject {
    Q_OBJECT
private slots:
    // Every test starts with all templates, also after one that removed one and failed.
    void init() {
        apptest::installTemplates();
        usePrinterWithNarrowPaper();
    }

    // Each job's paper margins and orientation: the layout's own where they fit the paper,
    // moved onto another paper's printable area otherwise.
    void jobMargins_data() {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<QStringList>("shown"); // texts the page shows at least `copies` times
        QTest::addColumn<int>("copies");
        const QStringList cover{"Kind of Blue", "Miles Davis", "Disc 1", "Disc 2/Bonus"};
        const QStringList card{"Kind of Blue", "Miles Davis"};
        // The cover's bottom margin is its layout's own; the card's equals its top.
        QTest::newRow("cover A4") << "cover"
                                  << "A4" << 28500 << 45000 << 48000 << cover << 1;
        QTest::newRow("cover Letter") << "cover"
                                      << "Letter" << 19700 << 47950 << 48000 << cover << 1;
        // The area does not fit that card; only the margins matter here.
        QTest::newRow("cover, narrow keeps the layout's")
            << "cover"
            << "Narrow" << 28500 << 45000 << 48000 << QStringList() << 0;
        // The panel and both spines each show the name and the artist.
        QTest::newRow("card A4") << "card"
                                 << "A4" << 40000 << 72000 << 72000 << card << 3;
        QTest::newRow("card Letter") << "card"
                                     << "Letter" << 42950 << 63200 << 63200 << card << 3;
    }
    void jobMargins() {
        QFETCH(QString, job);
        QFETCH(QString, paper);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(QStringList, shown);
        QFETCH(int, copies);
        const bool isCover = job == "cover";
        TForm1 f;
        prepare(f, paper);
        f.ebVolName->setText("Kind of Blue");
        f.ebFurtherText->setText("Miles Davis");
        f.DirectoryList->addItems({"Disc 1", "Disc 2/Bonus"});
        const apptest::ModalSeen seen = preview(isCover ? f.bCoverPreview : f.bPreviewSpine);
        QVERIFY(seen.seen);
        QCOMPARE(f.printJob(), std::uint8_t(isCover ? 1 : 2));
        const TppPrinterSetup& s = f.Report.PrinterSetup;
        QCOMPARE(s.Orientation(), isCover ? poLandscape : poPortrait);
        QCOMPARE(s.mmMarginLeft, left);
        QCOMPARE(s.mmMarginRight, 0);
        QCOMPARE(s.mmMarginTop, top);
        QCOMPARE(s.mmMarginBottom, bottom);
        if (shown.isEmpty())
            return;
        QCOMPARE(f.Report.LastDocument().pages.size(), size_t(1));
        const QStringList texts = ::texts(f.Report.LastDocument());
        for (const QString& t : shown)
            QVERIFY2(texts.count(t) >= copies, qPrintable(t));
    }

    // The folder list lands at the same place inside the cover area on any paper.
    void folderColumnFollowsTheArea() {
        QList<QPoint> places;
        for (const QString paper : {"A4", "Letter"}) {
            TForm1 f;
            prepare(f, paper);
            f.DirectoryList->addItem("Disc 1");
            preview(f.bCoverPreview);
            const ppDrawText* t = findText(f.Report.LastDocument(), "Disc 1");
            QVERIFY(t);
            const TppPrinterSetup& s = f.Report.PrinterSetup;
            places << QPoint(t->box.left() - s.mmMarginLeft, t->box.top() - s.mmMarginTop);
        }
        QCOMPARE(places[0], places[1]);
        QVERIFY(places[0].x() >= 0 && places[0].x() < 120000);
    }

    void coverWithoutFolders() {
        TForm1 f;
        prepare(f, "A4");
        f.ebVolName->setText("Empty");
        preview(f.bCoverPreview);
        QCOMPARE(f.Cover.RecordCount(), 0);
        QCOMPARE(f.Report.LastDocument().pages.size(), size_t(1));
        QVERIFY(texts(f.Report.LastDocument()).contains("Empty"));
    }

    void fieldNamesInAnyCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("spine");
        QTest::newRow("VolumeName") << "VolumeName"
                                    << "CD"
                                    << "CD";
        QTest::newRow("volumename") << "volumename"
                                    << "CD"
                                    << "CD";
        QTest::newRow("FURTHERTEXT") << "FURTHERTEXT"
                                     << "Artist"
                                     << "Artist";
        QTest::newRow("dummy") << "dummy"
                               << ""
                               << " ";
        QTest::newRow("unknown") << "Tracks"
                                 << ""
                                 << "";
    }
    void fieldNamesInAnyCase() {
        QFETCH(QString, name);
        QFETCH(QString, cover);
        QFETCH(QString, spine);
        TForm1 f;
        f.ebVolName->setText("CD");
        f.ebFurtherText->setText("Artist");
        QCOMPARE(f.CoverGetFieldAsString(name), cover);
        QCOMPARE(f.CoverGetFieldValue(name).toString(), cover);
        QCOMPARE(f.SpineGetFieldAsString(name), spine);
        QCOMPARE(f.SpineGetFieldValue(name).toString(), spine);
    }

    void missingTemplateStopsOnlyThatJob_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("cover") << "Cover.rtm";
        QTest::newRow("card") << "Spine.rtm";
    }
    void missingTemplateStopsOnlyThatJob() {
        QFETCH(QString, file);
        TForm1 f;
        prepare(f, "A4");
        f.DirectoryList->addItem("Disc 1");
        apptest::removeTemplate(file);
        QPushButton* broken = file == "Cover.rtm" ? f.bCoverPreview : f.bPreviewSpine;
        QPushButton* other = file == "Cover.rtm" ? f.bPreviewSpine : f.bCoverPreview;
        const apptest::ModalSeen box = preview(broken);
        QCOMPARE(box.className, QString("QMessageBox"));
        QCOMPARE(box.text,
                 "File not found: " + QCoreApplication::applicationDirPath() + "/" + file + ".");
        // The other job and the booklet still open their preview.
        QCOMPARE(preview(other).className, QString("ppPreviewWindow"));
        QCOMPARE(preview(f.bPreviewFront).className, QString("ppPreviewWindow"));
    }

    // Back to the printer page after a cover job: another paper is taken without an error
    // and the booklet lands on it.
    void paperChangedAfterCover() {
        TForm1 f;
        f.FileList->addItems({"a.mp3", "b.mp3"});
        prepare(f, "A4");
        preview(f.bCoverPreview);
        f.Nb->setCurrentIndex(3);
        f.UpdateButtons();
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText("Letter"));
        apptest::ModalSeen box;
        apptest::closeNextModal(&box, {}, 300);
        f.bNext->click();
        QTest::qWait(400); // let the watcher run out, so that it closes nothing of later tests
        QVERIFY2(!box.seen, qPrintable(box.text));
        QCOMPARE(f.Nb->currentIndex(), 4);
        QCOMPARE(f.Report.ColumnPositions().value(0).trimmed(), QString("19700.00"));
        QCOMPARE(f.Report.PrinterSetup.mmMarginTop, 47950);
    }

    // After a cover or card job, the booklet prints with its own layout again.
    void bookletAfterCover() {
        TForm1 f;
        f.FileList->addItems({"a.mp3", "b.mp3"});
        prepare(f, "Letter");
        preview(f.bPreviewSpine);
        size_t pages = 0;
        bool found = false;
        apptest::ModalSeen seen;
        apptest::closeNextModal(&seen, [&](QWidget*) {
            // The run resets the report when the preview closes: look while it is open.
            const ppDocument& doc = f.Report.LastDocument();
            pages = doc.pages.size();
            found = findText(doc, "0001 - a") != nullptr;
        });
        f.bPreviewFront->click();
        QVERIFY(seen.seen);
        QCOMPARE(pages, size_t(1));
        QVERIFY(found);
        QCOMPARE(f.Report.PrinterSetup.Orientation(), poLandscape);
        QCOMPARE(f.Report.ColumnPositions().value(0).trimmed(), QString("19700.00"));
    }
};

QTEST_MAIN(TestJobs)
#include "tst_jobs.moc"
