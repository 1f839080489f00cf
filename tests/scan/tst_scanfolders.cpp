// SPDX-License-Identifier: GPL-3.0-or-later
// The first page's scan in the real window: the two list boxes, the busy cursor, batches.
#include "app/TForm1.h"
#include "ModalWatch.h"
#include "scan/general.h"
#include "scanfixture.h"
#include "widgets/BusyCursor.h"
#include "widgets/ResponsiveWait.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TEffectsPanel.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>
#include <stdexcept>

namespace {

// The lines a list box shows, in its order.
QStringList Items(const QAbstractItemView* box) {
    QStringList items;
    const QAbstractItemModel* rows = box->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        items << rows->index(row, 0).data(Qt::DisplayRole).toString();
    }
    return items;
}

QString Text(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// Calls `onPaint` on each paint event a widget receives.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    std::function<void()> onPaint;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && onPaint)
            onPaint();
        return false;
    }
};

// Lets a search wait in its hook until the window's thread says it may go on.
class Gate {
public:
    void open() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    // True once open, false when the deadline passed first.
    bool waitOpen(QDeadlineTimer deadline) {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_open) {
            if (deadline.hasExpired())
                return false;
            m_changed.wait_for(
                lock, std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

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
        form.cdModel().setScanResults({"left from before"}, {"left from before"});
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(Items(form.FileList), QStringList({"intro.mp3", "b.mp3", "a.mp3"}));
        QCOMPARE(Items(form.DirectoryList), QStringList({"Jazz", "Rock/Live"}));
        // The lists show the CD model, which the booklet and the cover read.
        QCOMPARE(form.cdModel().files().toStringList(),
                 QStringList({"intro.mp3", "b.mp3", "a.mp3"}));
        QCOMPARE(form.cdModel().folders().toStringList(), QStringList({"Jazz", "Rock/Live"}));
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
        // Trimming the mask would turn this into *.mp3 and find files; kept as typed, it asks for
        // names that begin with a space, and the tree has none.
        QTest::newRow("leading space is kept") << " *.mp3" << QStringList();
        QTest::newRow("trailing space is kept") << "*.mp3 " << QStringList();
        // An empty mask finds nothing; it does not stand for all files.
        QTest::newRow("empty") << "" << QStringList();
        // The folder part limits the match to Sub, so a.mp3 in the start folder is left out.
        QTest::newRow("folder part") << "Sub/*.mp3" << QStringList({"b.mp3"});
        // The mask begins with a capital E acute and the file name with the small one, so ignoring
        // case has to work beyond ASCII too.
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
        // The bytes ff and fe occur in no valid UTF-8 text. A hex escape takes in every hex digit
        // after it, so the character that follows one here must not be 0-9 or a-f.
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
        // The start path stays in bytes, since decoding it would lose what tells the two folders
        // apart.
        const QByteArray start = QByteArray::fromStdString(tree.path("caf\xe9"));
        TForm1 form;
        form.DirectoryListBox1->setDirectory(QByteArray::fromStdString(tree.root()));
        int row = -1;
        // The row is looked up by its path bytes because the shown text could fit either folder.
        // With no match, row stays -1 and the check below ends the test before a row is set.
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
        // other.mp3 lies in the sibling folder, so its absence shows that the right one was
        // scanned.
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
        form.cdModel().setScanResults({"old"}, {"old"});
        QVERIFY(RemoveTree(tree.path("Gone")));
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(Items(form.FileList), QStringList());
        QCOMPARE(Items(form.DirectoryList), QStringList());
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
        form.cdModel().setScanResults({"old"}, {"old"});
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
        QCOMPARE(form.cdModel().files().toStringList(), QStringList({"a.mp3", "b.mp3"}));
        // The folder lines are taken once the search is done: none were found yet.
        QCOMPARE(Items(form.DirectoryList), QStringList());
        QCOMPARE(form.cdModel().folders().toStringList(), QStringList());
        QCOMPARE(Screen.Cursor(), int(crDefault));
        QCOMPARE(form.Nb->currentIndex(), 0);
    }

    // While the search is held in a folder, the window goes on painting and answers what
    // is asked of it from outside (as the desktop's pings and the accessibility bus do),
    // but takes no input: the hourglass shows, the wizard stays on its page, Close and the
    // keyboard do nothing and a second press of Next starts no second scan. Once the
    // search goes on, the lists are those of an undisturbed scan and the wizard moves on;
    // the close box pressed meanwhile then closes the window, as it did when the window
    // waited for the search without painting.
    void windowAliveWhileScanning() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f a.mp3", "d A", "f A/b.mp3", "d B", "f B/c.mp3"}), QByteArray());
        // The window closes at the end; the test's application goes on.
        struct KeepRunning {
            KeepRunning() { QGuiApplication::setQuitOnLastWindowClosed(false); }
            ~KeepRunning() { QGuiApplication::setQuitOnLastWindowClosed(true); }
        } keepRunning;
        TForm1 form;
        // What the search reads is counted below; the album's lookup, which lists the
        // eligible folders again on a thread of its own after the search, is not the search.
        form.setAlbumLookupEnabled(false);
        form.DirectoryListBox1->setDirectory(Text(tree.root()));
        form.ebFileMask->setText("*.mp3");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PaintWatch paints(form.EffectsPanel1);

        struct Seen {
            bool answered = false;
            bool busy = false;
            int cursor = crDefault;
            Qt::CursorShape shape = Qt::ArrowCursor;
            int page = -1;
            int waits = 0;
            bool closedMeanwhile = true;
        } seen;
        std::atomic<int> reads{0};
        std::atomic<bool> painted{false};
        Gate gate;     // opened once the window has answered and painted again
        QObject probe; // queued calls to it are dropped when the test has moved on
        const std::string held = tree.path("A") + '/';
        struct HookReset {
            ~HookReset() { FileSearchBeforeFolderHook = nullptr; }
        } reset;
        FileSearchBeforeFolderHook = [&](const std::string& folder) {
            if (folder != held)
                return;
            if (++reads > 1)
                return; // a second scan: counted, not held
            // Asked from another thread, as the accessibility bus asks; answered only by a
            // window thread that runs its events.
            QMetaObject::invokeMethod(
                &probe,
                [&] {
                    seen.answered = true;
                    seen.busy = form.busy();
                    seen.cursor = Screen.Cursor();
                    seen.shape = QGuiApplication::overrideCursor()
                                     ? QGuiApplication::overrideCursor()->shape()
                                     : Qt::ArrowCursor;
                    seen.page = form.Nb->currentIndex();
                    seen.waits = ResponsiveWaitsRunning();
                    // Input the user gives meanwhile goes nowhere; the close box waits
                    // until the search is done.
                    QCloseEvent closeBox; // as the window system hands it on
                    QCoreApplication::sendEvent(form.windowHandle(), &closeBox);
                    seen.closedMeanwhile = closeBox.isAccepted() || !form.isVisible();
                    QTest::mouseClick(form.bClose, Qt::LeftButton);
                    QTest::keyClicks(form.ebFileMask, "x");
                    // A press that bypasses the input (as a screen reader's action does)
                    // starts nothing either.
                    form.bNext->click();
                    paints.onPaint = [&] {
                        painted = true;
                        gate.open();
                    };
                    form.EffectsPanel1->update();
                },
                Qt::QueuedConnection);
            gate.waitOpen(testDeadline());
        };
        form.bNext->click();
        paints.onPaint = nullptr;
        QVERIFY2(seen.answered, "the window did not answer while the search ran");
        QVERIFY2(painted, "the window did not paint while the search ran");
        QVERIFY(seen.busy);
        QCOMPARE(seen.cursor, int(crHourGlass));
        QCOMPARE(seen.shape, Qt::WaitCursor);
        QCOMPARE(seen.page, 0);
        QCOMPARE(seen.waits, 1);
        QCOMPARE(reads.load(), 1);
        QVERIFY(!seen.closedMeanwhile);
        QVERIFY(form.isVisible());
        QCOMPARE(form.ebFileMask->text(), QStringLiteral("*.mp3"));
        QCOMPARE(Items(form.FileList), QStringList({"a.mp3", "b.mp3", "c.mp3"}));
        QCOMPARE(Items(form.DirectoryList), QStringList({"A", "B"}));
        QCOMPARE(form.Nb->currentIndex(), 1);
        QCOMPARE(Screen.Cursor(), int(crDefault));
        QVERIFY(!form.busy());
        // Then the close box pressed meanwhile closes the window.
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 20000);
    }

    // The list box takes the whole list at once, under the busy cursor: one reset to no
    // lines as the scan starts, one to the lines it found.
    void filledAtOnceUnderTheBusyCursor() {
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
        form.cdModel().setFiles({"old"});
        QList<int> resets; // the rows after each
        bool busyMeanwhile = true;
        const QAbstractItemModel* rows = form.FileList->model();
        connect(rows, &QAbstractItemModel::modelReset, this, [&] {
            resets << rows->rowCount();
            busyMeanwhile = busyMeanwhile && Screen.Cursor() == crHourGlass;
        });
        connect(rows, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int first, int last) { resets << -(last - first + 1); });
        QVERIFY(form.LeavePage(0, true));
        QCOMPARE(resets, QList<int>({0, 5000}));
        QVERIFY(busyMeanwhile);
        QCOMPARE(Items(form.FileList).size(), 5000);
        QCOMPARE(Items(form.DirectoryList).size(), 50);
        QCOMPARE(Screen.Cursor(), int(crDefault));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestScanFolders)
#include "tst_scanfolders.moc"
