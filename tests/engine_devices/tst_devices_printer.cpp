// SPDX-License-Identifier: GPL-3.0-or-later
// The printer device against a private CUPS: what the printer receives (pages, sizes,
// positions), one-sided whatever the queue's default, and the warning for a printer that
// cannot be used.
#include "DeviceFixtures.h"
#include "engine/devices/ppDevices.h"
#include "engine/devices/ppPreviewWindow.h"
#include "PrivateCups.h"
#include "TestDeadline.h"

#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

using namespace fixture;

namespace {
// initTestCase makes this the server's default queue, so a target with no printer name also ends
// here. The refusal texts in paperThePrinterLacks_data spell the name out, so renaming the queue
// means changing them too.
const QString kQueue = QStringLiteral("LyrandelTest");
const QString kTwoSided = QStringLiteral("LyrandelTwoSided");

// Size, orientation and paper name come from the fixture paper. Tests that need another paper name
// overwrite paperName on the returned target and leave the size alone.
ppPrintTarget targetFor(const Paper& paper, const QString& printer, const QString& job) {
    ppPrintTarget t;
    t.printerName = printer;
    t.paperName = QLatin1String(paper.name);
    t.paperWidth = paper.width;
    t.paperHeight = paper.height;
    t.orientation = paper.orientation;
    t.documentName = job;
    return t;
}
} // namespace

// All tests share one CUPS server, and the jobs captured on a queue add up from test to test and
// from row to row. A test therefore reads capturedCount before it prints and uses that number as
// the index of its own job: with 2 jobs captured before, it waits for 3 and reads job 2. Log
// entries are found by job name instead, so names must differ within a queue.
class TestDevicesPrinter : public QObject {
    Q_OBJECT

    PrivateCups m_cups;

    // The PDF of the queue's job i, turned upright when CUPS laid a landscape page on
    // portrait media.
    QString uprightJob(const QString& queue, int i, const Paper& paper, QString* why) {
        // Jobs count from 0. An empty result means the PDF could not be had, and callers then
        // print why. A paper wider than it is high is what asks pdfUpright for a landscape page.
        const QString pdf = m_cups.jobPdf(queue, i, why);
        return pdf.isEmpty() ? QString() : pdfUpright(pdf, paper.width > paper.height, why);
    }

    // Returns the first entry with this queue and job name, or nullptr. The pointer leads into the
    // caller's list, so the list must be kept in a variable for as long as the entry is used;
    // passing m_cups.pageLog() directly would leave it dangling.
    const PageLogEntry* logEntry(const QList<PageLogEntry>& log, const QString& queue,
                                 const QString& jobName) {
        for (const PageLogEntry& e : log)
            if (e.queue == queue && e.jobName == jobName)
                return &e;
        return nullptr;
    }

private slots:
    void initTestCase() {
        LYRANDEL_START_PRIVATE_CUPS(m_cups);
        QString why;
        QVERIFY2(m_cups.addDefaultQueue(kQueue, &why), qPrintable(why));
        QVERIFY2(m_cups.addQueue(kTwoSided, PrivateCups::twoSidedDefault(), &why), qPrintable(why));
        // Qt must see the private server's default queue. The rows that leave the printer name
        // empty rely on it, because they look for their job on kQueue.
        QCOMPARE(QPrinterInfo::defaultPrinterName(), kQueue);
    }

    void printsAtTrueScale_data() {
        // An index into the papers array of printsAtTrueScale: 0 is A4 landscape, 3 is US Letter
        // landscape. Rows and array must be changed together.
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("printer");
        QTest::newRow("A4 landscape, default printer") << 0 << QString();
        QTest::newRow("A4 portrait, named printer") << 1 << kQueue;
        QTest::newRow("US Letter portrait") << 2 << kQueue;
        QTest::newRow("US Letter landscape") << 3 << QString();
    }

    void printsAtTrueScale() {
        QFETCH(int, paper);
        QFETCH(QString, printer);
        const Paper papers[] = {kA4Landscape, kA4Portrait, kLetterPortrait, kLetterLandscape};
        const Paper& p = papers[paper];
        // The row's index makes the name unique, "Scale test 0" to "Scale test 3", so that
        // logEntry cannot pick up the entry of an earlier row.
        const QString job = QStringLiteral("Scale test %1").arg(paper);
        const ppDocument doc = testDocument(p, 3, job);
        const int before = m_cups.capturedCount(kQueue);
        ModalWatcher watcher;
        QVERIFY(ppPrintDocument(doc, targetFor(p, printer, job)).isPrinted());
        // value(0) yields a default entry when the list is empty, so building the message is no
        // out-of-range access when no window was seen.
        QVERIFY2(watcher.seen.isEmpty(), qPrintable(watcher.seen.value(0).text));

        QString why;
        QVERIFY2(m_cups.waitForJobs(kQueue, before + 1, testWaitMs(), &why), qPrintable(why));
        const QString pdf = uprightJob(kQueue, before, p, &why);
        QVERIFY2(!pdf.isEmpty(), qPrintable(why));
        PdfInfo info;
        QVERIFY2(pdfInfo(pdf, &info, &why), qPrintable(why));
        QCOMPARE(info.pages, 3);
        QList<PdfPage> pages;
        QVERIFY2(pdfWords(pdf, &pages, &why), qPrintable(why));
        // Page numbers count from 1 here, unlike job indexes. The faults of a page are joined one
        // per line, so a failure shows them together.
        for (int i = 1; i <= 3; ++i) {
            const QStringList faults = checkPage(pdf, pages, i, p, i);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
        // The job went out one-sided, under its document name.
        QVERIFY2(m_cups.waitForPageLog(kQueue, before + 1, testWaitMs(), &why), qPrintable(why));
        const QList<PageLogEntry> log = m_cups.pageLog();
        const PageLogEntry* e = logEntry(log, kQueue, job);
        QVERIFY2(e, qPrintable(QStringLiteral("no page log entry named \"%1\"").arg(job)));
        QCOMPARE(e->sides, QStringLiteral("one-sided"));
    }

    // A queue whose default is two-sided: a job sent without options is printed on both
    // sides (the control), a job from the printer device on one side only. Checked both in
    // the job's attributes as CUPS logged them and in what the printer itself was told.
    void oneSidedOnTwoSidedQueue() {
        const int before = m_cups.capturedCount(kTwoSided);
        QString why;
        const QString control = m_cups.tempPath() + QStringLiteral("/control.pdf");
        // The control file is written without a document name; the title in the log comes from the
        // -t option of lp below.
        ppWritePdf(testDocument(kA4Portrait, 2, QString()), control, QString());
        QVERIFY2(m_cups.runTool(QStringLiteral("lp"),
                                {QStringLiteral("-d"), kTwoSided, QStringLiteral("-t"),
                                 QStringLiteral("control job"), control},
                                nullptr, &why),
                 qPrintable(why));
        // Waiting for the control job before sending the next one fixes the order: the control is
        // job before, the device's job is before + 1. The header checks at the end depend on it.
        QVERIFY2(m_cups.waitForJobs(kTwoSided, before + 1, testWaitMs(), &why), qPrintable(why));

        const QString job = QStringLiteral("one-sided job");
        const ppDocument doc = testDocument(kA4Landscape, 2, job);
        QVERIFY(ppPrintDocument(doc, targetFor(kA4Landscape, kTwoSided, job)).isPrinted());
        QVERIFY2(m_cups.waitForJobs(kTwoSided, before + 2, testWaitMs(), &why), qPrintable(why));
        QVERIFY2(m_cups.waitForPageLog(kTwoSided, before + 2, testWaitMs(), &why), qPrintable(why));

        const QList<PageLogEntry> log = m_cups.pageLog();
        const PageLogEntry* c = logEntry(log, kTwoSided, QStringLiteral("control job"));
        const PageLogEntry* e = logEntry(log, kTwoSided, job);
        // Both entries must exist before their sides are read; a failed QVERIFY leaves the test
        // function here.
        QVERIFY(c && e);
        QCOMPARE(c->sides, QStringLiteral("two-sided-long-edge"));
        QCOMPARE(e->sides, QStringLiteral("one-sided"));
        const QByteArray controlHeader = m_cups.jobHeader(kTwoSided, before);
        const QByteArray header = m_cups.jobHeader(kTwoSided, before + 1);
        // The control proves that this queue really turns duplex on by default. Without it, the
        // OFF in the other header could simply be the queue's own setting.
        QVERIFY2(controlHeader.contains("@PJL SET DUPLEX=ON"), controlHeader.constData());
        QVERIFY2(header.contains("@PJL SET DUPLEX=OFF"), header.constData());
        // Finding OFF does not rule out an ON elsewhere in the same header, so that is checked as
        // well.
        QVERIFY2(!header.contains("@PJL SET DUPLEX=ON"), header.constData());
    }

    // The driver was asked for the paper the page has.
    void mediaFollowsPaper_data() {
        // The index picks the page size, paperName is what the target asks for, media is what CUPS
        // must log and pjl what the printer must be told. Plain and borderless A4 share the same
        // PJL line, so only media tells those two apart.
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("paperName");
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("pjl");
        QTest::newRow("A4") << 1 << "A4"
                            << "A4"
                            << "@PJL SET PAPER=A4";
        QTest::newRow("US Letter") << 2 << "Letter"
                                   << "Letter"
                                   << "@PJL SET PAPER=LETTER";
        QTest::newRow("A4 landscape") << 0 << "A4"
                                      << "A4"
                                      << "@PJL SET PAPER=A4";
        // The driver's entry of the paper's own name, where two have the same size.
        QTest::newRow("A4 borderless") << 1 << "A4 (Borderless)"
                                       << "A4.Fullbleed"
                                       << "@PJL SET PAPER=A4";
    }

    void mediaFollowsPaper() {
        QFETCH(int, paper);
        QFETCH(QString, paperName);
        QFETCH(QString, media);
        QFETCH(QString, pjl);
        // Only three papers here, so a row's index may be 0 to 2; US Letter landscape, index 3 in
        // printsAtTrueScale, is not available.
        const Paper papers[] = {kA4Landscape, kA4Portrait, kLetterPortrait};
        const Paper& p = papers[paper];
        const QString job = QStringLiteral("media %1").arg(QTest::currentDataTag());
        ppPrintTarget target = targetFor(p, kQueue, job);
        target.paperName = paperName;
        const int before = m_cups.capturedCount(kQueue);
        QVERIFY(ppPrintDocument(testDocument(p, 1, job), target).isPrinted());
        QString why;
        QVERIFY2(m_cups.waitForJobs(kQueue, before + 1, testWaitMs(), &why), qPrintable(why));
        const QByteArray header = m_cups.jobHeader(kQueue, before);
        QVERIFY2(header.contains(pjl.toLatin1()), header.constData());
        QVERIFY2(m_cups.waitForPageLog(kQueue, before + 1, testWaitMs(), &why), qPrintable(why));
        const QList<PageLogEntry> log = m_cups.pageLog();
        const PageLogEntry* e = logEntry(log, kQueue, job);
        QVERIFY(e);
        QCOMPARE(e->media, media);
    }

    // A paper the driver lacks, by name or at that size, is refused with the printer and the
    // paper named: Qt would otherwise hand CUPS the driver's nearest media without a word.
    void paperThePrinterLacks_data() {
        QTest::addColumn<QString>("paperName");
        QTest::addColumn<int>("width"); // portrait
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("text");
        // Sizes are in thousandths of a millimetre: 297000 x 420000 is reported as 297 x 420 mm.
        // The landscape row expects the same text, so the message must give the upright size
        // whichever way the page lies.
        QTest::newRow("A3, not in the generic driver")
            << "A3" << 297000 << 420000 << false
            << "The printer \"LyrandelTest\" has no paper \"A3\" (297 x 420 mm). Nothing was "
               "printed.";
        QTest::newRow("A3 in landscape")
            << "A3" << 297000 << 420000 << true
            << "The printer \"LyrandelTest\" has no paper \"A3\" (297 x 420 mm). Nothing was "
               "printed.";
        // The driver does know the name A4, but at 210 x 297 mm. This row shows that a matching
        // name alone is not enough.
        QTest::newRow("A4 at another size")
            << "A4" << 210000 << 300000 << false
            << "The printer \"LyrandelTest\" has no paper \"A4\" (210 x 300 mm). Nothing was "
               "printed.";
    }
    void paperThePrinterLacks() {
        QFETCH(QString, paperName);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, landscape);
        QFETCH(QString, text);
        // The columns hold the upright size, so landscape swaps them: A3 becomes 420000 wide and
        // 297000 high. The name is set on the target below.
        const Paper paper{"", landscape ? height : width, landscape ? width : height,
                          landscape ? poLandscape : poPortrait};
        const QString job = QStringLiteral("lacks %1").arg(QTest::currentDataTag());
        ppPrintTarget target = targetFor(paper, kQueue, job);
        target.paperName = paperName;
        const int before = m_cups.capturedCount(kQueue);
        const ppOutputResult result = ppPrintDocument(testDocument(paper, 1, job), target);
        QCOMPARE(result.status, ppOutputResult::Refused);
        QCOMPARE(result.reason, text);
        QString why;
        // This wait is meant to run out, hence a short limit of its own instead of testWaitMs().
        QVERIFY(!m_cups.waitForJobs(kQueue, before + 1, 2000, &why));
    }

    void unusablePrinter_data() {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("detail");
        // Every string contains a null QString, so the first two rows demand nothing of the
        // detail; only the refusing queue must give its reason.
        QTest::newRow("unknown queue") << QStringLiteral("NoSuchPrinter") << QString();
        QTest::newRow("markup in the name") << QStringLiteral("<h1>BIG<i>x") << QString();
        QTest::newRow("queue refusing jobs")
            << QStringLiteral("Refusing") << QStringLiteral("not accepting jobs");
    }

    void unusablePrinter() {
        QFETCH(QString, printer);
        QFETCH(QString, detail);
        QString why;
        // Only this row needs a real queue, and it must exist before it can be told to reject
        // jobs. The other names must stay unknown to the server.
        if (printer == QLatin1String("Refusing")) {
            QVERIFY2(m_cups.addQueue(printer, {}, &why), qPrintable(why));
            QVERIFY2(m_cups.rejectJobs(printer, &why), qPrintable(why));
        }
        ModalWatcher watcher;
        const ppDocument doc = testDocument(kA4Portrait, 1, QStringLiteral("refused"));
        const ppOutputResult result =
            ppPrintDocument(doc, targetFor(kA4Portrait, printer, QStringLiteral("refused")));
        // The device tells, the caller shows.
        QVERIFY(watcher.seen.isEmpty());
        QCOMPARE(result.status, ppOutputResult::Refused);
        QCOMPARE(
            result.reason,
            QStringLiteral("The printer \"%1\" cannot be used. Nothing was printed.").arg(printer));
        QVERIFY2(result.detail.contains(detail), qPrintable(result.detail));
        // The watcher is still in place and now has to see exactly one box, with the reason taken
        // over unchanged.
        ppShowRefusal(result);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].className, QStringLiteral("QMessageBox"));
        QCOMPARE(watcher.seen[0].title, ppPreviewTitle());
        QCOMPARE(watcher.seen[0].text, result.reason);
        QVERIFY2(watcher.seen[0].detail.contains(detail), qPrintable(watcher.seen[0].detail));
        // The text carries the printer's name, and a message box may take a name with tags for
        // rich text. Plain text shows it as it is spelled.
        QVERIFY(watcher.seen[0].plainText);
        QCOMPARE(m_cups.capturedCount(printer), 0); // refused before anything was sent
    }

    // A stopped queue holds the job and prints it when it is started again: that is no
    // failure, and no warning is shown.
    void stoppedQueueHoldsJob() {
        const QString queue = QStringLiteral("Stopped");
        QString why;
        QVERIFY2(m_cups.addQueue(queue, {}, &why), qPrintable(why));
        // Disabling stops the printing but the queue goes on accepting jobs, unlike rejectJobs in
        // unusablePrinter. The queue is this test's own, so no other test's jobs get stuck and its
        // count starts at 0.
        QVERIFY2(m_cups.disableQueue(queue, &why), qPrintable(why));
        ModalWatcher watcher;
        const ppDocument doc = testDocument(kA4Portrait, 1, QStringLiteral("held"));
        QVERIFY(ppPrintDocument(doc, targetFor(kA4Portrait, queue, QStringLiteral("held")))
                    .isPrinted());
        QVERIFY(watcher.seen.isEmpty());
        // CUPS holds the job, not yet sent to the printer.
        QString held;
        QVERIFY2(
            m_cups.runTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}, &held, &why),
            qPrintable(why));
        // lpstat -o prints one line for each waiting job; skipping empty parts drops the piece
        // after the last line break.
        QCOMPARE(held.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 1);
        QCOMPARE(m_cups.capturedCount(queue), 0);
        // Started only after the held state has been checked, since the job may leave the queue
        // from here on.
        QVERIFY2(m_cups.enableQueue(queue, &why), qPrintable(why));
        QVERIFY2(m_cups.waitForJobs(queue, 1, testWaitMs(), &why), qPrintable(why));
    }

    // Print in the preview window goes the printer's way, without a dialog.
    void printFromPreview() {
        const int before = m_cups.capturedCount(kQueue);
        const QString job = QStringLiteral("from preview");
        const ppDocument doc = testDocument(kA4Landscape, 2, job);
        const ppPrintTarget target = targetFor(kA4Landscape, QString(), job);
        int previews = 0;
        // Set up before ppShowPreview, because the handler has to work while that call is running:
        // previews is compared as soon as it returns. The button is found by its object name.
        ModalWatcher watcher([&](QWidget* w) {
            if (w->objectName() == QLatin1String("ppPreviewWindow")) {
                ++previews;
                w->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
            }
            // Closes any window the watcher reports, so an unexpected dialog is counted in seen
            // rather than left waiting for a user.
            w->close();
        });
        ppShowPreview(doc, target, nullptr);
        QCOMPARE(previews, 1);
        QCOMPARE(watcher.seen.size(), 1); // no print dialog, no warning
        QString why;
        QVERIFY2(m_cups.waitForJobs(kQueue, before + 1, testWaitMs(), &why), qPrintable(why));
        const QString pdf = uprightJob(kQueue, before, kA4Landscape, &why);
        QVERIFY2(!pdf.isEmpty(), qPrintable(why));
        QList<PdfPage> pages;
        QVERIFY2(pdfWords(pdf, &pages, &why), qPrintable(why));
        // The number of pages is settled before checkPage is asked for page 2.
        QCOMPARE(pages.size(), 2);
        const QStringList faults = checkPage(pdf, pages, 2, kA4Landscape, 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// The tests open widgets, the preview window and the message box, so they need the full
// application object that QTEST_MAIN creates.
QTEST_MAIN(TestDevicesPrinter)
#include "tst_devices_printer.moc"
