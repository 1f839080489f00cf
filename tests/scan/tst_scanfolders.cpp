// SPDX-License-Identifier: GPL-3.0-or-later
// The first page's scan in the real window: the two list boxes, the busy cursor, batches.
#include "app/TForm1.h"
#include "ModalWatch.h"
#include "scan/general.h"
#include "scanfixture.h"
#include "widgets/BusyCursor.h"
#include "widgets/TDirectoryListBox.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <stdexcept>

namespace {

QStringList Items(const QListWidget* box) {
    QStringList items;
    for (int row = 0; row < box->count(); ++row) {
        items << box->item(row)->text();
    }
    return items;
}

QString Text(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

} // namespace

class TestScanFolders : public QObject {
    Q_OBJECT
private slots:
    void exampleTree() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"d Music", "f Music/intro.mp3", "d Music/Rock", "d Music/Jazz",
                             "d Music/Rock/Live", "f Music/Rock/Live/a.mp3", "f Music/Jazz/b.mp3",
                             "f Music/Jazz/cover.jpg"}),
                 QByteArray());
        TForm1 form;
        form.DirectoryListBox1->setDirectory(Text(tree.path("Music")));
        form.ebFileMask->setText("*.mp3");
        form.FileList->addItem("left from before");
        form.DirectoryList->addItem("left from before");
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(Items(form.FileList), QStringList({"intro.mp3", "b.mp3", "a.mp3"}));
        QCOMPARE(Items(form.DirectoryList), QStringList({"Jazz", "Rock/Live"}));
        // The lists show the CD model, which the booklet and the cover read.
        QCOMPARE(form.cdModel().files(), QStringList({"intro.mp3", "b.mp3", "a.mp3"}));
        QCOMPARE(form.cdModel().folders(), QStringList({"Jazz", "Rock/Live"}));
        QCOMPARE(Screen.Cursor(), int(crDefault));

        // A rescan with another mask replaces both lists.
        form.ebFileMask->setText("*.JPG");
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(Items(form.FileList), QStringList({"cover.jpg"}));
        QCOMPARE(Items(form.DirectoryList), QStringList({"Jazz"}));
    }

    void maskAsTyped_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("leading space is kept") << " *.mp3" << QStringList();
        QTest::newRow("trailing space is kept") << "*.mp3 " << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("folder part") << "Sub/*.mp3" << QStringList({"b.mp3"});
        QTest::newRow("non-ASCII, any case")
            << QString::fromUtf8("\xc3\x89*")
            << QStringList({QString::fromUtf8("\xc3\xa9t\xc3\xa9.mp3")});
    }
    void maskAsTyped() {
        QFETCH(QString, mask);
        QFETCH(QStringList, files);
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f a.mp3", "f \xc3\xa9t\xc3\xa9.mp3", "d Sub", "f Sub/b.mp3"}),
                 QByteArray());
        TForm1 form;
        form.DirectoryListBox1->setDirectory(Text(tree.root()));
        form.ebFileMask->setText(mask);
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(Items(form.FileList), files);
    }

    void namesThatAreNotUtf8() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f a\xff.mp3", "d D\xfe", "f D\xfe/b.mp3"}), QByteArray());
        TForm1 form;
        form.DirectoryListBox1->setDirectory(Text(tree.root()));
        form.ebFileMask->setText("*.mp3");
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(Items(form.FileList), QStringList({Text("a\xff.mp3"), "b.mp3"}));
        QCOMPARE(Items(form.DirectoryList), QStringList({Text("D\xfe")}));
    }

    void startFolderThatIsNotUtf8() {
        // Two folders whose names show alike; the scan starts from the one opened.
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"d caf\xe9", "f caf\xe9/a.mp3", "d caf\xe9/Sub", "f caf\xe9/Sub/b.mp3",
                             "d caf\xe8", "f caf\xe8/other.mp3"}),
                 QByteArray());
        const QByteArray start = QByteArray::fromStdString(tree.path("caf\xe9"));
        TForm1 form;
        form.DirectoryListBox1->setDirectory(QByteArray::fromStdString(tree.root()));
        int row = -1;
        for (int i = 0; i < form.DirectoryListBox1->count(); ++i) {
            if (form.DirectoryListBox1->rowPathBytes(i) == start) {
                row = i;
            }
        }
        QVERIFY(row >= 0);
        form.DirectoryListBox1->setCurrentRow(row); // opens it, as a keyboard move does
        QCOMPARE(form.DirectoryListBox1->DirectoryBytes(), start);
        form.ebFileMask->setText("*.mp3");
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(Items(form.FileList), QStringList({"a.mp3", "b.mp3"}));
        QCOMPARE(Items(form.DirectoryList), QStringList({"Sub"}));
    }

    void startFolderGoneMeanwhile() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"d Gone", "f Gone/a.mp3"}), QByteArray());
        TForm1 form;
        form.DirectoryListBox1->setDirectory(Text(tree.path("Gone")));
        form.ebFileMask->setText("*.mp3");
        form.FileList->addItem("old");
        QVERIFY(RemoveTree(tree.path("Gone")));
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(form.FileList->count(), 0);
        QCOMPARE(form.DirectoryList->count(), 0);
        QCOMPARE(Screen.Cursor(), int(crDefault));
    }

    // An error while the scan runs (here: memory running out as the files of the third
    // folder are listed) ends it where it stands: what was found so far stays, the cursor
    // comes back, the error box shows and the wizard stays on the first page.
    void errorPartWayKeepsWhatWasFound() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f a.mp3", "d A", "f A/b.mp3", "d B", "f B/c.mp3"}), QByteArray());
        TForm1 form;
        form.DirectoryListBox1->setDirectory(Text(tree.root()));
        form.ebFileMask->setText("*.mp3");
        form.FileList->addItem("old");
        form.DirectoryList->addItem("old");
        form.Nb->setCurrentIndex(0);
        form.UpdateButtons();
        // The search reads each folder once, walking it and listing its files in one go;
        // B fails before it is read, after the start folder and A gave their files.
        const std::string failing = tree.path("B") + '/';
        struct HookReset {
            ~HookReset() { FileSearchBeforeFolderHook = nullptr; }
        } reset;
        FileSearchBeforeFolderHook = [&](const std::string& folder) {
            if (folder == failing)
                throw std::runtime_error("Out of memory");
        };
        ModalSeen box;
        const auto closer = closeNextModal(&box);
        form.bNext->click();
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Lyrandel"));
        QCOMPARE(box.text, QStringLiteral("Out of memory."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(!box.busyCursorWhileShown);
        QCOMPARE(Items(form.FileList), QStringList({"a.mp3", "b.mp3"}));
        QCOMPARE(form.cdModel().files(), QStringList({"a.mp3", "b.mp3"}));
        // The folder lines are taken once the search is done: none were found yet.
        QCOMPARE(Items(form.DirectoryList), QStringList());
        QCOMPARE(form.cdModel().folders(), QStringList());
        QCOMPARE(Screen.Cursor(), int(crDefault));
        QCOMPARE(form.Nb->currentIndex(), 0);
    }

    void filledInBatchesUnderTheBusyCursor() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QByteArrayList lines;
        for (int folder = 0; folder < 50; ++folder) {
            lines << "d F" + QByteArray::number(folder);
            for (int file = 0; file < 100; ++file) {
                lines << "f F" + QByteArray::number(folder) + "/" + QByteArray::number(file) +
                             ".mp3";
            }
        }
        QCOMPARE(tree.build(lines), QByteArray());
        TForm1 form;
        form.DirectoryListBox1->setDirectory(Text(tree.root()));
        form.ebFileMask->setText("*.mp3");
        int insertions = 0;
        int rows = 0;
        bool busyMeanwhile = true;
        connect(form.FileList->model(), &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int first, int last) {
                    ++insertions;
                    rows += last - first + 1;
                    busyMeanwhile = busyMeanwhile && Screen.Cursor() == crHourGlass;
                });
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(rows, 5000);
        QVERIFY2(insertions <= 2, qPrintable(QString::number(insertions)));
        QVERIFY(busyMeanwhile);
        QCOMPARE(form.DirectoryList->count(), 50);
        QCOMPARE(Screen.Cursor(), int(crDefault));
    }
};

QTEST_MAIN(TestScanFolders)
#include "tst_scanfolders.moc"
