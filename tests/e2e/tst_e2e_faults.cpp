// SPDX-License-Identifier: GPL-3.0-or-later
// Faults on the print path, met the way a user meets them: the real main window driven
// offscreen through a private CUPS. Each fault must end without a crash, with the outcome
// the program promises, and with the wizard still usable for the next action.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "engine/devices/ppDevices.h"
#include "engine/ppArchive.h"
#include "PdfCheck.h"
#include "PrivateCups.h"
#include "Privileges.h"
#include "widgets/TDirectoryListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <optional>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

// A helper's failed check ends the test function too.
#define WALKED()                                                                                   \
    do {                                                                                           \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace {
const QString kDefaultQueue = QStringLiteral("Booklet");
constexpr int kPageSequence = 2, kPageSelectPrinter = 3, kPageFronts = 4;
const QString kGoneText = QStringLiteral(
    "The printer \"%1\" has gone: it is no longer installed. The list of printers has been "
    "filled again; choose a printer on the printer page.");

// Five tracks in three folders.
void makeTree(const QString& root) {
    QDir d(root);
    d.mkpath("Blues/Live");
    d.mkpath("Jazz");
    for (const char* rel : {"a1.mp3", "a2.mp3", "Blues/b1.mp3", "Jazz/j1.mp3", "Blues/Live/l1.mp3"})
        QFile(d.filePath(rel)).open(QIODevice::WriteOnly);
}

bool isPreview(const QWidget* w) {
    return w->objectName() == QLatin1String("ppPreviewWindow");
}

// Every text the document draws, joined by newlines.
QString documentText(const ppDocument& doc) {
    QStringList texts;
    for (const ppPage& page : doc.pages)
        for (const ppDrawItem& item : page.items)
            if (const auto* t = std::get_if<ppDrawText>(&item))
                texts << t->text;
    return texts.join(QLatin1Char('\n'));
}

// A tmpfs of its own, mounted over a temporary folder for the lifetime of the object.
class SmallTmpfs {
public:
    bool mount(bool readOnly, QString* why) {
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        const QByteArray where = QFile::encodeName(m_dir.path());
        const unsigned long flags = MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        if (::mount("lyrandel-test", where.constData(), "tmpfs", flags, "size=64k,mode=01777") !=
            0) {
            *why = QStringLiteral("cannot mount a tmpfs on %1: %2")
                       .arg(m_dir.path(), QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        m_mounted = true;
        return true;
    }
    // Writes one file until the file system is full.
    bool fill(QString* why) {
        QFile f(path() + QStringLiteral("/filler"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            *why = f.errorString();
            return false;
        }
        const QByteArray block(4096, 'x');
        for (int i = 0; i < 1000; ++i)
            if (f.write(block) != block.size())
                return true;
        *why = QStringLiteral("the tmpfs did not fill up");
        return false;
    }
    void removeFiller() { QFile::remove(path() + QStringLiteral("/filler")); }
    QString path() const { return m_dir.path(); }
    // The entries in it besides the filler.
    QStringList leftBehind() const {
        QStringList names = QDir(path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries |
                                                   QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }
    ~SmallTmpfs() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Sets an environment variable for the lifetime of the object.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvGuard() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};
} // namespace

class TestFaults : public QObject {
    Q_OBJECT

    PrivateCups cups;
    QString cupsWhy; // why the private CUPS is not running
    QTemporaryDir music;

    bool cupsUp() const { return cups.isRunning(); }

    // Scans the tree and presses Next up to page SelectPrinter.
    void walkToSelectPrinter(TForm1& f) {
        f.DirectoryListBox1->setDirectory(music.path());
        f.bNext->click(); // scan
        QCOMPARE(f.FileList->model()->rowCount(), 5);
        f.bNext->click();
        f.bNext->click(); // track lines, measuring, printers and papers
        QCOMPARE(f.Nb->currentIndex(), kPageSelectPrinter);
    }

    // ... then chooses the printer by name (empty: leave "Default") and A4, and leaves it.
    void walkToFronts(TForm1& f, const QString& printer = QString()) {
        walkToSelectPrinter(f);
        if (QTest::currentTestFailed())
            return;
        if (!printer.isEmpty()) {
            const int i = f.ddPrinter->findText(printer);
            QVERIFY2(i > 0, qPrintable(printer));
            f.ddPrinter->setCurrentIndex(i);
        }
        const int paper = f.ddPaperNames->findText("A4", Qt::MatchFixedString);
        QVERIFY(paper >= 0);
        f.ddPaperNames->setCurrentIndex(paper);
        f.bNext->click(); // apply
        QCOMPARE(f.Nb->currentIndex(), kPageFronts);
    }

    // The jobs CUPS knows of, finished or not, for every queue.
    int jobsKnown() const {
        QString out, why;
        if (!cups.runTool("lpstat", {"-W", "all", "-o"}, &out, &why))
            return -1;
        return int(out.split('\n', Qt::SkipEmptyParts).size());
    }

    // The words of the PDF that the queue received as job i (counting from 0).
    QString jobText(const QString& queue, int i) {
        QString why;
        const QString pdf = cups.jobPdf(queue, i, &why);
        QList<PdfPage> pages;
        if (pdf.isEmpty() || !pdfWords(pdf, &pages, &why)) {
            qWarning("%s", qPrintable(why));
            return {};
        }
        QStringList texts;
        for (const PdfPage& p : pages)
            texts << p.text();
        return texts.join('\n');
    }

    // Opens a preview with `button`, records its document's text and page count, closes it.
    struct PreviewSeen {
        int previews = 0;
        int pages = -1;
        QString text;
        QString archive;
        QList<ModalSeen> boxes;
    };
    PreviewSeen preview(TForm1& f, QPushButton* button) {
        PreviewSeen r;
        ModalWatcher watcher([&](QWidget* w) {
            if (isPreview(w)) {
                ++r.previews;
                r.pages = w->property("pageCount").toInt();
                // The later pages may still be coming while the first one is shown; a run
                // that never ends leaves the text empty.
                if (QTest::qWaitFor([w] { return w->property("laidOut").toBool(); },
                                    testWaitMs())) {
                    r.text = documentText(f.Report.LastDocument());
                    r.archive = ppArchiveText(f.Report.LastDocument());
                }
            }
            w->close();
        });
        button->click();
        r.boxes = watcher.boxes();
        return r;
    }

private slots:
    void initTestCase() {
        apptest::installTemplates();
        QVERIFY(music.isValid());
        makeTree(music.path());
        QString why;
        if (!cups.start(&why)) {
            // Without a CUPS of our own nothing may reach the machine's: point the process
            // at a port where nobody answers.
            cupsWhy = why;
            qputenv("CUPS_SERVER",
                    QByteArray("127.0.0.1:") + QByteArray::number(freeLoopbackPort()));
            return;
        }
        QVERIFY2(cups.addQueue(kDefaultQueue, {}, &why), qPrintable(why));
        QVERIFY2(cups.setDefaultQueue(kDefaultQueue, &why), qPrintable(why));
    }

    void init() { apptest::installTemplates(); }

    // The queue chosen on page SelectPrinter goes away after the choice was applied. The
    // booklet prints to the report's printer as applied: the engine warns and prints
    // nothing, whichever printer is the default.
    void deletedQueueBooklet() {
        LYRANDEL_NEED_PRIVATE_CUPS(cups, cupsWhy);
        const QString gone = QStringLiteral("Gone");
        QString why;
        QVERIFY2(cups.addQueue(gone, {}, &why), qPrintable(why));
        TForm1 f;
        walkToFronts(f, gone);
        WALKED();
        QCOMPARE(f.Report.PrinterSetup.PrinterName(), gone);
        QVERIFY2(cups.deleteQueue(gone, &why), qPrintable(why));

        const int defaultJobs = cups.capturedCount(kDefaultQueue);
        const int known = jobsKnown();
        QVERIFY(known >= 0);
        for (QPushButton* print : {f.bPrintFront, f.bPrintBack}) {
            ModalWatcher watcher;
            print->click();
            // A job that went elsewhere all the same must land before the next test counts.
            if (watcher.seen.isEmpty())
                (void)cups.waitForJobs(kDefaultQueue, defaultJobs + 1, testWaitMs(), &why);
            QCOMPARE(watcher.seen.size(), 1);
            QCOMPARE(watcher.seen[0].title, ppPreviewTitle());
            QCOMPARE(watcher.seen[0].text,
                     QString("The printer \"Gone\" cannot be used. Nothing was printed."));
            QVERIFY(!f.busy());
            f.bNext->click();
        }
        QCOMPARE(jobsKnown(), known);
        QCOMPARE(cups.capturedCount(kDefaultQueue), defaultJobs);
        // The preview still works.
        QCOMPARE(preview(f, f.bPreviewBack).previews, 1);
    }

    // The queue chosen on page SelectPrinter goes away while the page is shown. Next does
    // not switch to the default printer behind the user's back: it says the printer has
    // gone, fills the list again and stays on the page. Next once more prints where the
    // list now shows, the default printer.
    void queueDeletedWhileItsPageIsShown() {
        if (!cupsUp())
            QSKIP(qPrintable("private cupsd cannot start: " + cupsWhy));
        const QString gone = QStringLiteral("Leaving");
        QString why;
        QVERIFY2(cups.addQueue(gone, {}, &why), qPrintable(why));
        TForm1 f;
        walkToSelectPrinter(f);
        WALKED();
        f.ddPrinter->setCurrentIndex(f.ddPrinter->findText(gone));
        QCOMPARE(f.ddPrinter->currentText(), gone);
        QVERIFY2(cups.deleteQueue(gone, &why), qPrintable(why));
        {
            ModalWatcher watcher;
            f.bNext->click();
            QCOMPARE(watcher.boxes().size(), 1);
            QCOMPARE(watcher.boxes()[0].title, QString("Lyrandel"));
            QCOMPARE(watcher.boxes()[0].text, kGoneText.arg(gone));
        }
        QCOMPARE(f.Nb->currentIndex(), kPageSelectPrinter);
        QCOMPARE(f.ddPrinter->findText(gone), -1);
        QCOMPARE(f.ddPrinter->currentText(), QString("Default"));
        QVERIFY(f.ddPrinter->findText(kDefaultQueue) > 0);

        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText("A4", Qt::MatchFixedString));
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), kPageFronts);
        const int defaultJobs = cups.capturedCount(kDefaultQueue);
        ModalWatcher watcher;
        f.bPrintFront->click();
        QVERIFY(watcher.seen.isEmpty());
        QVERIFY2(cups.waitForJobs(kDefaultQueue, defaultJobs + 1, testWaitMs(), &why),
                 qPrintable(why));
    }

    // The cover and the card apply the chosen printer again: when it has gone since, they
    // print nothing, say so and fill the list again; the next press prints where the list
    // shows, the default printer. So does the booklet after them, which takes its own
    // layout and the printer again.
    void deletedQueueCoverAndCard() {
        LYRANDEL_NEED_PRIVATE_CUPS(cups, cupsWhy);
        const QString gone = QStringLiteral("Vanished");
        QString why;
        QVERIFY2(cups.addQueue(gone, {}, &why), qPrintable(why));
        TForm1 f;
        walkToFronts(f, gone);
        WALKED();
        QVERIFY2(cups.deleteQueue(gone, &why), qPrintable(why));
        f.ebVolName->setText("Midnight");
        f.ebFurtherText->setText("Quartet");

        const int defaultJobs = cups.capturedCount(kDefaultQueue);
        const int known = jobsKnown();
        {
            ModalWatcher watcher;
            f.bCoverPrint->click();
            QCOMPARE(watcher.boxes().size(), 1);
            QCOMPARE(watcher.boxes()[0].text, kGoneText.arg(gone));
            QCOMPARE(f.ddPrinter->findText(gone), -1);
            QCOMPARE(f.ddPrinter->currentText(), QString("Default"));
            QCOMPARE(jobsKnown(), known); // a job would have been handed over in the click
        }

        ModalWatcher watcher;
        f.bCoverPrint->click();
        QVERIFY2(cups.waitForJobs(kDefaultQueue, defaultJobs + 1, testWaitMs(), &why),
                 qPrintable(why));
        const QString cover = jobText(kDefaultQueue, defaultJobs);
        QVERIFY2(cover.contains("Midnight") && cover.contains("Blues/Live"), qPrintable(cover));
        QCOMPARE(f.Report.PrinterSetup.PrinterName(), QString("Default"));

        f.bPrintSpine->click();
        QVERIFY2(cups.waitForJobs(kDefaultQueue, defaultJobs + 2, testWaitMs(), &why),
                 qPrintable(why));
        const QString card = jobText(kDefaultQueue, defaultJobs + 1);
        QVERIFY2(card.contains("Quartet") && !card.contains("Blues"), qPrintable(card));

        f.bPrintFront->click();
        QVERIFY2(cups.waitForJobs(kDefaultQueue, defaultJobs + 3, testWaitMs(), &why),
                 qPrintable(why));
        QVERIFY(jobText(kDefaultQueue, defaultJobs + 2).contains("0001"));
        QVERIFY(watcher.seen.isEmpty());
    }

    // A stopped queue takes the job and holds it, as it holds any job; the print call
    // returns at once and the job prints when the queue is started again.
    void stoppedQueue() {
        LYRANDEL_NEED_PRIVATE_CUPS(cups, cupsWhy);
        const QString stopped = QStringLiteral("Stopped");
        QString why;
        QVERIFY2(cups.addQueue(stopped, {}, &why), qPrintable(why));
        QVERIFY2(cups.disableQueue(stopped, &why), qPrintable(why));
        TForm1 f;
        walkToFronts(f, stopped);
        WALKED();
        {
            ModalWatcher watcher;
            f.bPrintFront->click(); // returns: nothing waits for the printer
            QVERIFY(!f.busy());
            QVERIFY(watcher.seen.isEmpty());
        }
        QString out;
        QVERIFY2(cups.runTool("lpstat", {"-o", stopped}, &out, &why), qPrintable(why));
        QCOMPARE(out.split('\n', Qt::SkipEmptyParts).size(), 1);
        QVERIFY2(out.startsWith(stopped + "-"), qPrintable(out));
        QVERIFY2(cups.runTool("lpstat", {"-p", stopped}, &out, &why), qPrintable(why));
        QVERIFY2(out.contains("disabled"), qPrintable(out));
        QCOMPARE(cups.capturedCount(stopped), 0);

        // The wizard goes on: the backs join the fronts in the queue.
        f.bNext->click();
        f.bPrintBack->click();
        QVERIFY2(cups.runTool("lpstat", {"-o", stopped}, &out, &why), qPrintable(why));
        QCOMPARE(out.split('\n', Qt::SkipEmptyParts).size(), 2);

        // Started again, the queue prints both, in order.
        QVERIFY2(cups.enableQueue(stopped, &why), qPrintable(why));
        QVERIFY2(cups.waitForJobs(stopped, 2, testWaitMs(), &why), qPrintable(why));
        QVERIFY(jobText(stopped, 0).contains("0001"));
        QVERIFY(!jobText(stopped, 1).contains("0001"));
        QVERIFY2(cups.deleteQueue(stopped, &why), qPrintable(why));
    }

    // The temporary folder cannot take the measuring run's archive: the error is shown,
    // nothing is left in the folder, the lists stay, and the next Next measures anew.
    void temporaryFolder_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("error"); // %1: the folder
        // Full: the file is made, and writing it fails.
        QTest::newRow("full") << false
                              << "^Cannot write the archive file \"%1/cpm[^/\"]+\": .+\\.$";
        // Read-only: not even the file can be made.
        QTest::newRow("read-only")
            << true << "^Cannot create a temporary file in the folder \"%1\"\\.$";
    }
    void temporaryFolder() {
        QFETCH(bool, readOnly);
        QFETCH(QString, error);
        SmallTmpfs tmp;
        QString why;
        const bool mounted = tmp.mount(readOnly, &why);
        if (!mounted && !readOnly)
            QSKIP(qPrintable(why));
        // Without a read-only mount the folder's permissions must do, and they bind only
        // an unprivileged user: the failing Next then runs as one.
        const bool asNobody = !mounted && ::geteuid() == 0;
        if (!mounted)
            QVERIFY(QFile::setPermissions(tmp.path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther));
        if (!readOnly)
            QVERIFY2(tmp.fill(&why), qPrintable(why));

        TForm1 f;
        walkToFronts(f);
        WALKED();
        const QStringList fronts = f.frontLines(), backs = f.backLines();
        QCOMPARE(fronts.size(), 56);
        f.bBack->click();
        f.bBack->click();
        QCOMPARE(f.Nb->currentIndex(), kPageSequence);
        {
            EnvGuard env("TMPDIR", QFile::encodeName(tmp.path()));
            ModalWatcher watcher;
            {
                std::optional<AsUnprivilegedUser> user;
                if (asNobody) {
                    user.emplace();
                    if (!user->ok())
                        QSKIP(qPrintable(why + "; and the test cannot drop its privileges"));
                }
                f.bNext->click();
            }
            QCOMPARE(watcher.seen.size(), 1);
            QCOMPARE(watcher.seen[0].title, QString("Lyrandel"));
            const QString text = watcher.seen[0].text;
            const QRegularExpression form(error.arg(QRegularExpression::escape(tmp.path())));
            QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
            QCOMPARE(f.Nb->currentIndex(), kPageSequence);
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
            QCOMPARE(tmp.leftBehind(), QStringList());
            QCOMPARE(f.frontLines(), fronts);
            QCOMPARE(f.backLines(), backs);
        }
        // Room again (or, read-only, another folder): Next measures and goes on.
        tmp.removeFiller();
        QTemporaryDir spare;
        QVERIFY(spare.isValid());
        {
            EnvGuard env("TMPDIR", QFile::encodeName(readOnly ? spare.path() : tmp.path()));
            ModalWatcher watcher;
            f.bNext->click();
            QVERIFY(watcher.seen.isEmpty());
        }
        QCOMPARE(f.Nb->currentIndex(), kPageSelectPrinter);
        QCOMPARE(f.frontLines(), fronts);
        QCOMPARE(tmp.leftBehind(), QStringList());
        QCOMPARE(QDir(spare.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // "Cover.rtm" is replaced by a broken file between two jobs: the cover job shows the
    // read error and shows no preview; the booklet still previews as before.
    void brokenCoverTemplate_data() {
        QTest::addColumn<bool>("coverFirst");
        QTest::newRow("after the booklet") << false;
        QTest::newRow("after a cover job") << true;
    }
    void brokenCoverTemplate() {
        QFETCH(bool, coverFirst);
        TForm1 f;
        walkToFronts(f);
        WALKED();
        f.ebVolName->setText("Midnight");
        const PreviewSeen before = preview(f, f.bPreviewFront);
        QCOMPARE(before.previews, 1);
        QCOMPARE(before.pages, 1);
        QVERIFY(before.text.contains("0001 - a1"));
        if (coverFirst) {
            const PreviewSeen cover = preview(f, f.bCoverPreview);
            QCOMPARE(cover.previews, 1);
            QVERIFY(cover.text.contains("Midnight"));
        }

        const QString path = breakTemplate("Cover.rtm");
        const PreviewSeen broken = preview(f, f.bCoverPreview);
        QCOMPARE(broken.previews, 0);
        QCOMPARE(broken.boxes.size(), 1);
        QCOMPARE(broken.boxes[0].title, QString("Lyrandel"));
        checkReadError(broken.boxes[0].text, path);
        QCOMPARE(f.printJob(), 1);

        const PreviewSeen after = preview(f, f.bPreviewFront);
        QVERIFY(after.boxes.isEmpty());
        QCOMPARE(after.previews, 1);
        QCOMPARE(after.archive, before.archive);

        // The card is unaffected, and the cover works again once the file is whole.
        QCOMPARE(preview(f, f.bPreviewSpine).previews, 1);
        apptest::installTemplates({"Cover.rtm"});
        const PreviewSeen cover = preview(f, f.bCoverPreview);
        QCOMPARE(cover.previews, 1);
        QVERIFY(cover.text.contains("Midnight"));
    }

    // "Index.rtm" is replaced by a broken file before the booklet is built again: Next on
    // SequenceReport shows the read error, the page stays, and the booklet as built before
    // stays, lines and layout alike.
    void brokenIndexTemplate() {
        TForm1 f;
        walkToFronts(f);
        WALKED();
        const QStringList fronts = f.frontLines(), backs = f.backLines(), tracks = f.trackLines();
        const QStringList positions = f.Report.ColumnPositions();
        const PreviewSeen before = preview(f, f.bPreviewFront);
        QCOMPARE(before.previews, 1);
        f.bBack->click();
        f.bBack->click();
        QCOMPARE(f.Nb->currentIndex(), kPageSequence);

        const QString path = breakTemplate("Index.rtm");
        f.cbSeq->setChecked(false);
        {
            ModalWatcher watcher;
            f.bNext->click();
            QCOMPARE(watcher.seen.size(), 1);
            QCOMPARE(watcher.seen[0].title, QString("Lyrandel"));
            checkReadError(watcher.seen[0].text, path);
        }
        QCOMPARE(f.Nb->currentIndex(), kPageSequence);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(f.frontLines(), fronts);
        QCOMPARE(f.backLines(), backs);
        QCOMPARE(f.trackLines(), tracks);
        QCOMPARE(f.Report.ColumnPositions(), positions);

        // Whole again: Next builds the booklet anew, now without sequence numbers.
        apptest::installTemplates({"Index.rtm"});
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), kPageSelectPrinter);
        QVERIFY(f.frontLines().contains("a1.mp3"));
    }

    // No print server: no printer is listed, printing says so, and preview and PDF work.
    // Runs last: it stops the private CUPS.
    void cupsdNotRunning() {
        if (cupsUp()) {
            const QByteArray server = cups.server().toLatin1();
            cups.stop();
            // Still the dead server for anything that reads the variable afresh.
            qputenv("CUPS_SERVER", server);
        }
        const QString deadServer = qEnvironmentVariable("CUPS_SERVER");
        TForm1 f;
        walkToSelectPrinter(f);
        WALKED();
        QCOMPARE(f.ddPrinter->count(), 0);
        QCOMPARE(f.ddPrinter->currentIndex(), -1);
        QVERIFY(f.ddPaperNames->findText("A4") >= 0);
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText("A4"));
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), kPageFronts);

        {
            ModalWatcher watcher;
            f.bPrintFront->click();
            QCOMPARE(watcher.seen.size(), 1);
            QCOMPARE(watcher.seen[0].title, ppPreviewTitle());
            // The server is gone, not the printers: the box says so.
            QCOMPARE(watcher.seen[0].text,
                     QStringLiteral("The print server \"%1\" cannot be reached. Nothing was "
                                    "printed.")
                         .arg(deadServer));
        }

        {
            // The preview opens; its Save as PDF writes the booklet's page.
            QTemporaryDir out;
            const QString pdf = out.filePath("fronts.pdf");
            int pages = -1;
            QPointer<QWidget> shown; // the preview
            ModalWatcher watcher([&](QWidget* w) {
                if (isPreview(w)) {
                    shown = w;
                    pages = w->property("pageCount").toInt();
                    auto* save = w->findChild<QPushButton*>("saveButton");
                    QVERIFY(save);
                    QTimer::singleShot(0, save, &QPushButton::click);
                    return; // closed once the file dialog is done
                }
                if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                    QVERIFY(edit);
                    edit->setText(pdf);
                    // Once the dialog is done, the PDF is written before the event loop runs
                    // again: the preview closes after that.
                    connect(dialog, &QDialog::finished, shown, [shown] {
                        QMetaObject::invokeMethod(shown, "close", Qt::QueuedConnection);
                    });
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                    return;
                }
                w->close();
            });
            f.bPreviewFront->click();
            QCOMPARE(watcher.count("ppPreviewWindow"), 1);
            QCOMPARE(watcher.boxes().size(), 0);
            QCOMPARE(pages, 1);
            PdfInfo info;
            QString why;
            QVERIFY2(pdfInfo(pdf, &info, &why), qPrintable(why));
            QCOMPARE(info.pages, 1);
            QList<PdfPage> words;
            QVERIFY2(pdfWords(pdf, &words, &why), qPrintable(why));
            QVERIFY2(words[0].text().contains("0001"), qPrintable(words[0].text()));
            QVERIFY(qAbs(words[0].sizeMm().width() - 297) < 0.5);
        }

        // The cover previews as well (the watcher above, gone with its scope, must not
        // answer this preview too).
        QCOMPARE(preview(f, f.bCoverPreview).previews, 1);
    }

private:
    // Replaces a template beside the executable by its first half, as an interrupted copy
    // would leave it. Returns its full path.
    QString breakTemplate(const QString& name) {
        const QString path = QCoreApplication::applicationDirPath() + "/" + name;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return path;
        const QByteArray whole = f.readAll();
        f.close();
        QFile w(path);
        if (w.open(QIODevice::WriteOnly | QIODevice::Truncate))
            w.write(whole.left(whole.size() / 2));
        return path;
    }

    // The engine's read error as the window shows it: the file, the line and the fault.
    static void checkReadError(const QString& text, const QString& path) {
        const QRegularExpression form("^Cannot read the template \"" +
                                      QRegularExpression::escape(path) +
                                      "\": line [1-9][0-9]*, column [0-9]+: .+\\.$");
        QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
    }
};

QTEST_MAIN(TestFaults)
#include "tst_e2e_faults.moc"
