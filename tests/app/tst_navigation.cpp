// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's navigation: Back, Next, New CD and the leave actions they run.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "widgets/TDirectoryListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// Drives the window through real clicks on its buttons and reads back what changed. Before a
// click, plantMarkers puts known values in the file list, the printer list and the report's units;
// scanned, built and applied then tell from what is left of them which leave action ran. Each test
// makes its own TForm1, so no window state passes from one to the next. The tests share the music
// folder and the installed templates, which is why a test that removes a template has to install
// it again.
class TestNavigation : public QObject {
    Q_OBJECT

    QTemporaryDir music;

    // Marks that tell afterwards which leave action ran.
    static void plantMarkers(TForm1& f) {
        // A scan replaces the model's files, so this line is gone from the list once one has run.
        f.cdModel().setFiles({"scan-marker"});
        f.ddPrinter->clear();
        // "Default" stays chosen: a chosen printer that is not installed is refused.
        f.ddPrinter->addItem("Default");
        // Building the printer list drops this second entry; as it is not the chosen one, the
        // choice of printer is not disturbed.
        f.ddPrinter->addItem("build-marker");
        f.ddPrinter->setCurrentIndex(0);
        f.Report.SetUnits(utMillimeters);
    }
    // True once the planted line is gone. The search starts at the first row and stops at the
    // first exact hit, so an empty result means no row holds the marker.
    static bool scanned(TForm1& f) {
        const QAbstractItemModel* rows = f.FileList->model();
        return rows->match(rows->index(0, 0), Qt::DisplayRole, "scan-marker", 1, Qt::MatchExactly)
            .isEmpty();
    }
    static bool built(TForm1& f) { return f.ddPrinter->findText("build-marker") < 0; }
    // Only the paper layout switches the report to thousandths of a millimetre.
    static bool applied(TForm1& f) { return f.Report.Units() == utMMThousandths; }

private slots:
    // The empty a.mp3 is enough for a scan to find, as it matches the default mask *.mp3.
    void initTestCase() {
        apptest::installTemplates();
        QVERIFY(music.isValid());
        QFile(music.filePath("a.mp3")).open(QIODevice::WriteOnly);
    }

    void startsOnFirstPage() {
        TForm1 f;
        QCOMPARE(f.Nb->currentIndex(), 0);
        QVERIFY(!f.bBack->isEnabled());
        QVERIFY(f.bNext->isEnabled());
        QVERIFY(f.frontLines().isEmpty() && f.backLines().isEmpty() && f.trackLines().isEmpty());
        QVERIFY(HelpFilePath.endsWith("/lyrandel.chm"));
        QCOMPARE(QFileInfo(HelpFilePath).absolutePath(), QCoreApplication::applicationDirPath());
    }

    // Three pages have a leave action that leaves a trace: 0 scans, 2 builds, 3 applies the paper
    // layout. The other rows expect all three marks untouched. Page 9 has no row because Next is
    // disabled there.
    void next_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("scan");
        QTest::addColumn<bool>("build");
        QTest::addColumn<bool>("apply");
        for (int page = 0; page < 9; ++page)
            QTest::addRow("page %d", page) << page << (page == 0) << (page == 2) << (page == 3);
    }
    void next() {
        QFETCH(int, page);
        QFETCH(bool, scan);
        QFETCH(bool, build);
        QFETCH(bool, apply);
        TForm1 f;
        f.DirectoryListBox1->setDirectory(music.path());
        f.Nb->setCurrentIndex(page);
        // The page was set in code, not by a click, and click() on a disabled button does nothing,
        // so the buttons are brought in line with the page first.
        f.UpdateButtons();
        plantMarkers(f);
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), page + 1);
        QCOMPARE(scanned(f), scan);
        QCOMPARE(built(f), build);
        QCOMPARE(applied(f), apply);
        QVERIFY(f.bBack->isEnabled());
        // From page 8 the click leads to 9, the last page, and Next must be disabled; after the
        // other rows it stays enabled.
        QCOMPARE(f.bNext->isEnabled(), page + 1 != 9);
    }

    // Starts at page 1, since Back is disabled on page 0.
    void backRunsNothing_data() {
        QTest::addColumn<int>("page");
        for (int page = 1; page < 10; ++page)
            QTest::addRow("page %d", page) << page;
    }
    void backRunsNothing() {
        QFETCH(int, page);
        TForm1 f;
        f.Nb->setCurrentIndex(page);
        f.UpdateButtons();
        plantMarkers(f);
        f.bBack->click();
        QCOMPARE(f.Nb->currentIndex(), page - 1);
        // Pages 2 and 3 are the telling rows: leaving them by Next builds or applies, leaving them
        // by Back must keep the marks.
        QVERIFY(!scanned(f) && !built(f) && !applied(f));
        QCOMPARE(f.bBack->isEnabled(), page - 1 != 0);
        QVERIFY(f.bNext->isEnabled());
    }

    // The mask and the check box get values other than their initial "*.mp3" and ticked, and the
    // edit boxes are filled, so a reset to the starting state would show.
    void newCdKeepsEveryInput() {
        TForm1 f;
        f.DirectoryListBox1->setDirectory(music.path());
        f.ebFileMask->setText("*.ogg");
        f.cbSeq->setChecked(false);
        f.ebVolName->setText("Blue");
        f.ebFurtherText->setText("Coltrane");
        f.cdModel().setFiles({"kept.mp3"});
        f.Nb->setCurrentIndex(9);
        f.UpdateButtons();
        QVERIFY(!f.bNext->isEnabled());
        f.bNewCD->click();
        QCOMPARE(f.Nb->currentIndex(), 0);
        QVERIFY(!f.bBack->isEnabled());
        QCOMPARE(f.ebFileMask->text(), QString("*.ogg"));
        QVERIFY(!f.cbSeq->isChecked());
        QCOMPARE(f.ebVolName->text(), QString("Blue"));
        QCOMPARE(f.ebFurtherText->text(), QString("Coltrane"));
        QCOMPARE(f.FileList->model()->rowCount(), 1);
        QCOMPARE(f.FileList->model()->index(0, 0).data().toString(), QString("kept.mp3"));
        // What the jobs print from stays too.
        QVERIFY(!f.cdModel().numbered());
        QCOMPARE(f.cdModel().cdName(), QString("Blue"));
        QCOMPARE(f.cdModel().artist(), QString("Coltrane"));
        // Compared as QDir objects, so two spellings of the same folder count as equal.
        QCOMPARE(QDir(f.DirectoryListBox1->Directory()), QDir(music.path()));
    }

    // The CD's data lives in one model: what the user types or ticks reaches it, and the
    // lists, the edit boxes and the check box show what it is given.
    void controlsShowTheCdModel() {
        TForm1 f;
        QVERIFY(f.cdModel().numbered());
        QVERIFY(f.cdModel().cdName().isEmpty() && f.cdModel().artist().isEmpty());
        f.Nb->setCurrentIndex(7);
        f.show();
        // The key clicks below need a window that is really on screen to give the edit boxes the
        // focus.
        QVERIFY(QTest::qWaitForWindowExposed(&f, testWaitMs()));
        f.ebVolName->setFocus();
        QTest::keyClicks(f.ebVolName, "Blue Train");
        QCOMPARE(f.cdModel().cdName(), QString("Blue Train"));
        f.ebFurtherText->setFocus();
        QTest::keyClicks(f.ebFurtherText, "Coltrane");
        QCOMPARE(f.cdModel().artist(), QString("Coltrane"));
        f.Nb->setCurrentIndex(2);
        f.cbSeq->click();
        QVERIFY(!f.cdModel().numbered());

        // Now the other way round, with texts that differ from the typed ones, so that a control
        // that kept its old text is noticed.
        f.cdModel().setCdName("Giant Steps");
        f.cdModel().setArtist("John Coltrane");
        f.cdModel().setNumbered(true);
        QCOMPARE(f.ebVolName->text(), QString("Giant Steps"));
        QCOMPARE(f.ebFurtherText->text(), QString("John Coltrane"));
        QVERIFY(f.cbSeq->isChecked());

        f.cdModel().setScanResults({"a.mp3", "b.mp3"}, {"Disc 1"});
        QCOMPARE(f.FileList->model()->rowCount(), 2);
        QCOMPARE(f.FileList->model()->index(1, 0).data().toString(), QString("b.mp3"));
        QCOMPARE(f.DirectoryList->model()->rowCount(), 1);
        QCOMPARE(f.DirectoryList->model()->index(0, 0).data().toString(), QString("Disc 1"));
        // A new list replaces the one shown, even when it holds the same lines: the list
        // box starts again from nothing.
        int resets = 0;
        connect(f.FileList->model(), &QAbstractItemModel::modelReset, &f, [&] { ++resets; });
        // Selects a row that also exists in the new list; were the model not reset, the selection
        // would survive.
        f.FileList->setCurrentIndex(f.FileList->model()->index(1, 0));
        f.cdModel().setFiles({"a.mp3", "b.mp3"});
        QCOMPARE(resets, 1);
        QCOMPARE(f.FileList->model()->rowCount(), 2);
        QVERIFY(!f.FileList->currentIndex().isValid());
    }

    // After a new scan both lists open at their first line, not where the last one was
    // scrolled to.
    void newScanShowsTheFirstLines() {
        // Sixty folders with one file each make both lists too long for their height, and the long
        // names too wide: i = 7 gives "Folder 07 with a name...".
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QDir d(tree.path());
        for (int i = 0; i < 60; ++i) {
            const QString folder = QString("Folder %1 with a name longer than the list is wide")
                                       .arg(i, 2, 10, QLatin1Char('0'));
            d.mkpath(folder);
            QFile(d.filePath(folder + "/track.mp3")).open(QIODevice::WriteOnly);
        }
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f, testWaitMs()));
        f.DirectoryListBox1->setDirectory(tree.path());
        f.bNext->click(); // scan
        QCOMPARE(f.FileList->model()->rowCount(), 60);
        QListView* lists[] = {f.FileList, f.DirectoryList};
        for (QListView* list : lists) {
            // Brings the list's own page to the front and lets pending events lay it out; its
            // scroll bars need that to have a range.
            f.Nb->setCurrentWidget(list->parentWidget());
            QCoreApplication::processEvents();
            list->scrollToBottom();
            list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
            // Proves the list did scroll, without which the zeros checked after the second scan
            // would mean nothing.
            QVERIFY(list->verticalScrollBar()->value() > 0);
        }
        f.Nb->setCurrentIndex(0);
        f.UpdateButtons();
        f.bNext->click(); // the same scan again
        QCOMPARE(f.DirectoryList->model()->rowCount(), 60);
        for (QListView* list : lists) {
            f.Nb->setCurrentWidget(list->parentWidget());
            QCoreApplication::processEvents();
            QCOMPARE(list->verticalScrollBar()->value(), 0);
            QCOMPARE(list->horizontalScrollBar()->value(), 0);
            QCOMPARE(list->indexAt(QPoint(1, 1)).row(), 0);
        }
    }

    void failingLeaveActionKeepsThePage() {
        apptest::removeTemplate("Index.rtm");
        TForm1 f;
        f.Nb->setCurrentIndex(2);
        f.UpdateButtons();
        apptest::ModalSeen box;
        // Armed before the click, because a modal message box keeps click() from returning until
        // it is closed.
        const auto closer = apptest::closeNextModal(&box);
        f.bNext->click();
        // Put back before the checks: a failing check returns from the function at once, and later
        // tests would then lack the template.
        apptest::installTemplates();
        QVERIFY(box.seen);
        QCOMPARE(box.title, QString("Lyrandel"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text,
                 "File not found: " + QCoreApplication::applicationDirPath() + "/Index.rtm.");
        QCOMPARE(f.Nb->currentIndex(), 2);
        QVERIFY(f.bBack->isEnabled() && f.bNext->isEnabled());
        // No wait cursor may be left behind when the action fails.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void windowIsFixedSize() {
        TForm1 f;
        f.show();
        QCOMPARE(f.size(), QSize(623, 324));
        // Asks for another size in code, which the fixed size must hold off.
        f.resize(800, 600);
        QCOMPARE(f.size(), QSize(623, 324));
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.windowTitle(), QString("Lyrandel"));
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
