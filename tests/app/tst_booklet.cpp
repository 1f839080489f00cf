// The track booklet: numbering, measuring, padding, imposition and the paper geometry,
// driven through the real window.
#include "AppTestSupport.h"
#include "FakePrinters.h"
#include "TForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {
const QString kBlank = QStringLiteral(" ");

void fillFiles(TForm1& f, int n) {
    f.FileList->clear();
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QString("t%1.mp3").arg(i);
    f.FileList->addItems(names);
}

// Presses Next on page SequenceReport.
void build(TForm1& f) {
    f.Nb->setCurrentIndex(2);
    f.UpdateButtons();
    f.bNext->click();
}

// The booklet page (from 1) that a line of the padded track lines belongs to, read from
// its track number; 0 for a blank line.
int pageOfLine(const QString& line, int L) {
    if (line == kBlank)
        return 0;
    const int track = line.section(QLatin1Char(' '), 0, 0).toInt();
    return (track - 1) / L + 1;
}

QList<int> pagesOf(const QStringList& lines, int L) {
    QList<int> pages;
    for (int i = 0; i < lines.size(); i += L)
        pages << pageOfLine(lines.at(i), L);
    return pages;
}
} // namespace

class TestBooklet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        apptest::installTemplates();
        useNoPrinters();
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void numbering_data() {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QString>("first");
        QTest::newRow("with numbers") << true << "0001 - t1.mp3";
        QTest::newRow("bare names") << false << "t1.mp3";
    }
    void numbering() {
        QFETCH(bool, numbered);
        QFETCH(QString, first);
        TForm1 f;
        fillFiles(f, 3);
        f.FileList->addItem("t1.mp3"); // the same name from another folder
        f.cbSeq->setChecked(numbered);
        build(f);
        QCOMPARE(f.Nb->currentIndex(), 3);
        QCOMPARE(f.trackLines().at(0), first);
        QCOMPARE(f.trackLines().at(3), numbered ? QString("0004 - t1.mp3") : QString("t1.mp3"));
        QCOMPARE(f.trackLines().at(4), kBlank);
    }

    void measuring_data() {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<int>("lines");
        QTest::newRow("N=0") << 0 << 0 << 0 << 0;
        QTest::newRow("N=1") << 1 << 1 << 1 << 112;
        QTest::newRow("N=28") << 28 << 1 << 1 << 112;
        QTest::newRow("N=29") << 29 << 2 << 1 << 112;
        QTest::newRow("N=112") << 112 << 4 << 1 << 112;
        QTest::newRow("N=113") << 113 << 5 << 2 << 224;
    }
    void measuring() {
        QFETCH(int, tracks);
        QFETCH(int, pages);
        QFETCH(int, sheets);
        QFETCH(int, lines);
        TForm1 f;
        fillFiles(f, tracks);
        build(f);
        QCOMPARE(f.linesPerPage(), 28);
        QCOMPARE(f.pageCount(), pages);
        QCOMPARE(f.sheetCount(), sheets);
        QCOMPARE(f.trackLines().size(), lines);
        for (int i = tracks; i < lines; ++i)
            QCOMPARE(f.trackLines().at(i), kBlank);
        QCOMPARE(f.frontLines().size(), lines / 2);
        QCOMPARE(f.backLines().size(), lines / 2);
        QVERIFY(f.measuring());
    }

    void imposition_data() {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<QList<int>>("back");
        QTest::newRow("S=1") << 112 << QList<int>{4, 1} << QList<int>{2, 3};
        QTest::newRow("S=2") << 224 << QList<int>{8, 1, 6, 3} << QList<int>{2, 7, 4, 5};
        QTest::newRow("S=3") << 336 << QList<int>{12, 1, 10, 3, 8, 5}
                             << QList<int>{2, 11, 4, 9, 6, 7};
    }
    void imposition() {
        QFETCH(int, tracks);
        QFETCH(QList<int>, front);
        QFETCH(QList<int>, back);
        TForm1 f;
        fillFiles(f, tracks);
        build(f);
        QCOMPARE(pagesOf(f.frontLines(), 28), front);
        QCOMPARE(pagesOf(f.backLines(), 28), back);
    }

    void thirtyTracks() {
        TForm1 f;
        fillFiles(f, 30);
        build(f);
        const QStringList& front = f.frontLines();
        const QStringList& back = f.backLines();
        for (int i = 0; i < 28; ++i) {
            QCOMPARE(front.at(i), kBlank);
            QCOMPARE(front.at(28 + i), QString::asprintf("%.4d - t%d.mp3", i + 1, i + 1));
            QCOMPARE(back.at(28 + i), kBlank);
        }
        QCOMPARE(back.at(0), QString("0029 - t29.mp3"));
        QCOMPARE(back.at(1), QString("0030 - t30.mp3"));
        for (int i = 2; i < 28; ++i)
            QCOMPARE(back.at(i), kBlank);
    }

    void rebuildReplacesEverything() {
        TForm1 f;
        fillFiles(f, 200);
        build(f);
        QCOMPARE(f.sheetCount(), 2);
        fillFiles(f, 3);
        build(f);
        QCOMPARE(f.sheetCount(), 1);
        QCOMPARE(f.trackLines().size(), 112);
        QCOMPARE(f.frontLines().size(), 56);
        QVERIFY(!f.frontLines().join("").contains("t200"));
    }

    // The preview shows one page per sheet side: two sheets, two pages each way.
    void previewPageCount_data() {
        QTest::addColumn<bool>("backs");
        QTest::newRow("fronts") << false;
        QTest::newRow("backs") << true;
    }
    void previewPageCount() {
        QFETCH(bool, backs);
        TForm1 f;
        fillFiles(f, 150);
        build(f);
        QCOMPARE(f.sheetCount(), 2);
        f.bNext->click(); // applies the printer and the paper
        int pages = -1;
        apptest::ModalSeen seen;
        apptest::closeNextModal(&seen,
                                [&](QWidget* w) { pages = w->property("pageCount").toInt(); });
        (backs ? f.bPreviewBack : f.bPreviewFront)->click();
        QVERIFY(seen.seen);
        QCOMPARE(seen.className, QString("ppPreviewWindow"));
        QCOMPARE(pages, 2);
        QCOMPARE(f.printingBacks(), backs);
        QVERIFY(!f.measuring());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void paperGeometry_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<double>("top");
        QTest::newRow("A4") << "A4"
                            << "C" << QStringList{"28500.00", "148500.00"} << 45000.0;
        QTest::newRow("US Letter") << "US Letter"
                                   << "C" << QStringList{"19700.00", "139700.00"} << 47950.0;
        QTest::newRow("A4, comma") << "A4"
                                   << "de_DE" << QStringList{"28500,00", "148500,00"} << 45000.0;
    }
    void paperGeometry() {
        QFETCH(QString, paper);
        QFETCH(QString, locale);
        QFETCH(QStringList, positions);
        QFETCH(double, top);
        QLocale::setDefault(QLocale(locale));
        TForm1 f;
        fillFiles(f, 5);
        build(f);
        QCOMPARE(f.ddPaperNames->currentText(), QString("A4"));
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(paper));
        f.bNext->click(); // leaves SelectPrinter
        QCOMPARE(f.Nb->currentIndex(), 4);
        QCOMPARE(f.Report.ColumnPositions(), positions);
        QCOMPARE(f.Report.mmColumnPosition(0), int(positions[0].left(5).toInt()));
        QCOMPARE(f.Report.PrinterSetup.MarginTop(), top);
        QCOMPARE(f.Report.PrinterSetup.mmMarginBottom, 45000);
        QCOMPARE(f.Report.PrinterSetup.mmMarginLeft, 28500);
    }

    void missingIndexTemplate() {
        TForm1 f;
        fillFiles(f, 30);
        build(f);
        const QStringList front = f.frontLines(), back = f.backLines();
        apptest::removeTemplate("Index.rtm");
        apptest::ModalSeen box;
        apptest::closeNextModal(&box);
        fillFiles(f, 3);
        build(f);
        apptest::installTemplates();
        QVERIFY(box.seen);
        QCOMPARE(box.text,
                 "File not found: " + QCoreApplication::applicationDirPath() + "/Index.rtm.");
        QCOMPARE(f.Nb->currentIndex(), 2);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(f.frontLines(), front);
        QCOMPARE(f.backLines(), back);
    }

    // A FIFO in the place of Index.rtm: Next on page 2 says so at once, naming the file,
    // instead of freezing the window until something writes to the FIFO.
    void indexTemplateThatIsAFifo() {
        TForm1 f;
        fillFiles(f, 3);
        const QString path = QCoreApplication::applicationDirPath() + "/Index.rtm";
        apptest::removeTemplate("Index.rtm");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        apptest::ModalSeen box;
        apptest::closeNextModal(&box);
        build(f);
        apptest::installTemplates();
        QVERIFY(box.seen);
        QCOMPARE(box.text, "Cannot read the template \"" + path + "\": it is not a regular file.");
        QCOMPARE(f.Nb->currentIndex(), 2);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void missingTemporaryFolder() {
        QTemporaryDir base;
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", (base.path() + "/missing").toLocal8Bit());
        TForm1 f;
        fillFiles(f, 3);
        apptest::ModalSeen box;
        apptest::closeNextModal(&box);
        build(f);
        qputenv("TMPDIR", old);
        QVERIFY(box.seen);
        QCOMPARE(box.text,
                 "Cannot create a temporary file in the folder \"" + base.path() + "/missing\".");
        QCOMPARE(f.Nb->currentIndex(), 2);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(QDir(base.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void sharedTemporaryFolderWithoutStickyBitIsRefused() {
        QTemporaryDir tmp;
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::Permissions(0x7777)));
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        TForm1 f;
        fillFiles(f, 3);
        apptest::ModalSeen box;
        apptest::closeNextModal(&box);
        build(f);
        qputenv("TMPDIR", old);
        QVERIFY(box.seen);
        QCOMPARE(box.text, "The temporary folder \"" + tmp.path() +
                               "\" may be written to by every user and has no sticky bit: "
                               "another user could replace the temporary file there. Set "
                               "TMPDIR to a folder of your own.");
        QCOMPARE(f.Nb->currentIndex(), 2);
        QVERIFY(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void measuringLeavesNoFile() {
        QTemporaryDir tmp;
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        TForm1 f;
        fillFiles(f, 3);
        build(f);
        qputenv("TMPDIR", old);
        QCOMPARE(f.Nb->currentIndex(), 3);
        QVERIFY(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_MAIN(TestBooklet)
#include "tst_booklet.moc"
