// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs: the finished pages reach the output registered for the device type, and
// what the output answers comes back to the caller of Print.
#include "EngineTestSupport.h"

#include <QtTest>

namespace {
// Two printers, the second the default, each with A4.
void installTwoPrinters() {
    auto cat = std::make_unique<FakeCatalogue>();
    cat->printerList = {QStringLiteral("Office"), QStringLiteral("Hall")};
    cat->defaultName = QStringLiteral("Hall");
    const QList<ppPaperSize> a4 = {{QStringLiteral("A4"), 210000, 297000}};
    cat->paperTable.insert(QStringLiteral("Office"), a4);
    cat->paperTable.insert(QStringLiteral("Hall"), a4);
    ppSetCatalogue(std::move(cat));
}

// An output that takes the pages as they come, as the preview does: it looks at the feed
// when it gets it, asks for the first page, and then either lets the run end or returns at
// once (a preview closed before the run was done).
class FeedOutput : public ppOutput {
public:
    bool finishHere = true;
    int expected = -2;
    int pagesAtFirst = -1;
    int itemsOnPageOne = -1;
    bool failed = false;
    int sent = 0;

    ppOutputResult send(const ppDocument&, const ppPrintTarget&) override {
        ++sent;
        return ppOutputResult::printed();
    }
    ppOutputResult sendFeed(ppPageFeed& feed, const ppPrintTarget&) override {
        expected = feed.expectedPageCount();
        pagesAtFirst = int(feed.document().pages.size());
        feed.layOutTo(1);
        if (!feed.document().pages.empty())
            itemsOnPageOne = int(feed.document().pages.front().items.size());
        if (finishHere)
            feed.finish();
        failed = feed.failed();
        return ppOutputResult::printed();
    }
};
} // namespace

class TestOutput : public QObject {
    Q_OBJECT
private slots:
    void init() { installTwoPrinters(); }
    void cleanup() {
        ppRegisterOutput(QStringLiteral("Screen"), nullptr);
        ppRegisterOutput(QStringLiteral("Printer"), nullptr);
    }

    void pagesReachTheOutput_data();
    void pagesReachTheOutput();
    void answerComesBack_data();
    void answerComesBack();
    void noOutputRegistered();
    void pagesAreHandedOverAsTheyCome_data();
    void pagesAreHandedOverAsTheyCome();
    void faultWhileHandingOverIsRaised();
};

// The booklet-like layout holds 28 rows a column (120 mm between the margins, less the
// 5.292 mm header and the 2.646 mm footer, over 3.969 mm rows), two columns a page.
void TestOutput::pagesReachTheOutput_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("preview, one full page") << QStringLiteral("Screen") << 56 << 1;
    QTest::newRow("preview, one row over") << QStringLiteral("Screen") << 57 << 2;
    QTest::newRow("printer, three pages") << QStringLiteral("Printer") << 113 << 3;
}

void TestOutput::pagesReachTheOutput() {
    QFETCH(QString, device);
    QFETCH(int, rows);
    QFETCH(int, pages);
    RecordingOutput& output = recordOutput(device);
    const QString other =
        device == QLatin1String("Screen") ? QStringLiteral("Printer") : QStringLiteral("Screen");
    RecordingOutput& elsewhere = recordOutput(other);
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.PrinterSetup.DocumentName = QStringLiteral("Booklet fronts");
    r.DeviceType = device;
    tracks.pipe.SetRecordCount(rows);

    QVERIFY(r.Print().isPrinted());
    QVERIFY(elsewhere.documents.empty());
    QCOMPARE(int(output.documents.size()), 1);
    const ppDocument& doc = output.documents.front();
    QCOMPARE(int(doc.pages.size()), pages);
    QCOMPARE(pageTexts(doc.pages.front()).constFirst(), QStringLiteral("Track:0"));
    QCOMPARE(pageTexts(doc.pages.back()).constLast(), QStringLiteral("Track:%1").arg(rows - 1));
    for (const ppPage& page : doc.pages) {
        QCOMPARE(page.width, ppLength(297000));
        QCOMPARE(page.height, ppLength(210000));
    }
    // The output is told where: "Default" is the catalogue's default printer.
    const ppPrintTarget& target = output.targets.front();
    QCOMPARE(target.printerName, QStringLiteral("Hall"));
    QCOMPARE(target.paperName, QStringLiteral("A4"));
    QCOMPARE(target.paperWidth, ppLength(297000));
    QCOMPARE(target.paperHeight, ppLength(210000));
    QCOMPARE(target.orientation, poLandscape);
    QCOMPARE(target.documentName, QStringLiteral("Booklet fronts"));
    // The report keeps the pages it sent.
    QCOMPARE(int(r.LastDocument().pages.size()), pages);
}

void TestOutput::answerComesBack_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("detail");
    QTest::newRow("refused with the system's words")
        << int(ppOutputResult::Refused)
        << QStringLiteral("The printer \"Hall\" cannot be used. Nothing was printed.")
        << QStringLiteral("not accepting jobs");
    QTest::newRow("refused, no detail")
        << int(ppOutputResult::Refused)
        << QStringLiteral("No printer is installed. Nothing was printed.") << QString();
    QTest::newRow("cancelled") << int(ppOutputResult::Cancelled) << QString() << QString();
}

void TestOutput::answerComesBack() {
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(QString, detail);
    RecordingOutput& output = recordOutput(QStringLiteral("Printer"));
    output.answer = {ppOutputResult::Status(status), reason, detail};
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.DeviceType = QStringLiteral("Printer");
    tracks.pipe.SetRecordCount(3);

    const ppOutputResult result = r.Print();
    QCOMPARE(int(output.documents.size()), 1);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.reason, reason);
    QCOMPARE(result.detail, detail);
    QVERIFY(!result.isPrinted());
}

// With nothing registered for the device type the run does not start.
void TestOutput::noOutputRegistered() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.DeviceType = QStringLiteral("Screen");
    tracks.pipe.SetRecordCount(3);
    try {
        (void)r.Print();
        QFAIL("no error raised");
    } catch (const EDeviceError& e) {
        QCOMPARE(e.text(),
                 QStringLiteral("No output is registered for the device type \"Screen\""));
    }
    QVERIFY(log.isEmpty());
}

void TestOutput::pagesAreHandedOverAsTheyCome_data() {
    QTest::addColumn<bool>("finishHere");
    QTest::newRow("the output lets the run end") << true;
    QTest::newRow("the output returns first") << false;
}

// 150 rows at 56 a page: three pages, counted by the first pass before any is handed over.
void TestOutput::pagesAreHandedOverAsTheyCome() {
    QFETCH(bool, finishHere);
    auto owned = std::make_unique<FeedOutput>();
    FeedOutput& output = *owned;
    output.finishHere = finishHere;
    ppRegisterOutput(QStringLiteral("Screen"), std::move(owned));
    TwoPassIndexLike run(QStringLiteral("Screen"), 150);
    TppReport& r = run.report;
    QStringList& log = run.log;
    r.OnEndColumn = [&] { log << QStringLiteral("end"); };

    QVERIFY(r.Print().isPrinted());
    QCOMPARE(output.expected, 3);
    // The last pass had begun its first page, and nothing more, when the output got it.
    QCOMPARE(output.pagesAtFirst, 1);
    // Page 1 whole: two columns of a header rule, 28 rows of three objects, a footer rule.
    QCOMPARE(output.itemsOnPageOne, 2 * (1 + 28 * 3 + 1));
    QVERIFY(!output.failed);
    QCOMPARE(output.sent, 0);
    // Either way every value is asked and every column end told in both passes, and the
    // report keeps the whole document.
    QStringList onePass;
    for (int i = 0; i < 150; ++i) {
        if (i > 0 && i % 28 == 0)
            onePass << QStringLiteral("end");
        onePass << QStringLiteral("v%1").arg(i);
    }
    onePass << QStringLiteral("end");
    QCOMPARE(log, onePass + onePass);
    QCOMPARE(int(r.LastDocument().pages.size()), 3);
    QCOMPARE(pageTexts(r.LastDocument().pages.back()).constLast(), QStringLiteral("Track:149"));
}

// A fault of the run after the first page is handed over ends the run and reaches the
// caller of Print; an output that waits for the end sends nothing.
void TestOutput::faultWhileHandingOverIsRaised() {
    for (const bool feedAware : {true, false}) {
        auto owned = std::make_unique<FeedOutput>();
        FeedOutput* feedOutput = owned.get();
        RecordingOutput* plain = nullptr;
        if (feedAware)
            ppRegisterOutput(QStringLiteral("Printer"), std::move(owned));
        else
            plain = &recordOutput(QStringLiteral("Printer"));
        TwoPassIndexLike run(QStringLiteral("Printer"), 150);
        TppReport& r = run.report;
        TppJITPipeline& tracks = run.tracks.pipe;
        int asked = 0;
        tracks.OnGetFieldAsString = [&](const QString&) -> QString {
            // Row 100 of the second pass.
            if (++asked == 150 + 101)
                throw EppError(QStringLiteral("The track list went away"));
            return QStringLiteral("x");
        };
        try {
            (void)r.Print();
            QFAIL("no error raised");
        } catch (const EppError& e) {
            QCOMPARE(e.text(), QStringLiteral("The track list went away"));
        }
        if (feedAware) {
            QVERIFY(feedOutput->failed);
            QCOMPARE(feedOutput->sent, 0);
        } else {
            QVERIFY(plain->documents.empty());
        }
        QCOMPARE(asked, 150 + 101);
    }
}

QTEST_MAIN(TestOutput)
#include "tst_engine_output.moc"
