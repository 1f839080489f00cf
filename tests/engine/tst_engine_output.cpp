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

QTEST_MAIN(TestOutput)
#include "tst_engine_output.moc"
