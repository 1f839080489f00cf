// SPDX-License-Identifier: GPL-3.0-or-later
// Every job tells the user when its output refuses the pages: the measuring run, the
// booklet's fronts and backs, the cover and the card, each through the same warning box.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "engine/devices/ppDevices.h"
#include "FakePrinters.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {
const QString kReason =
    QStringLiteral("The printer \"Office\" cannot be used. Nothing was printed.");
const QString kDetail = QStringLiteral("the queue is paused");

// Counts the documents it is sent and refuses each one.
class RefusingOutput : public ppOutput {
public:
    explicit RefusingOutput(int& sent) : m_sent(sent) {}
    ppOutputResult send(const ppDocument&, const ppPrintTarget&) override {
        ++m_sent;
        return ppOutputResult::refused(kReason, kDetail);
    }

private:
    int& m_sent;
};

// The printer and the preview both refuse while it lives; the system's devices again after.
class RefusingDevices {
public:
    RefusingDevices() {
        ppRegisterOutput(QStringLiteral("Printer"), std::make_unique<RefusingOutput>(sent));
        ppRegisterOutput(QStringLiteral("Screen"), std::make_unique<RefusingOutput>(sent));
    }
    ~RefusingDevices() {
        ppRegisterOutput(QStringLiteral("Printer"), nullptr);
        ppRegisterOutput(QStringLiteral("Screen"), nullptr);
        ppUseSystemDevices();
    }
    RefusingDevices(const RefusingDevices&) = delete;
    RefusingDevices& operator=(const RefusingDevices&) = delete;
    int sent = 0;
};

void useOfficePrinter() {
    auto fake = std::make_unique<FakePrinters>();
    fake->names = {"Office"};
    fake->defaultName = "Office";
    fake->paperList = {{"A4", 210000, 297000}, {"Letter", 215900, 279400}};
    ppSetCatalogue(std::move(fake));
}

// Next on page SequenceReport: the track lines, their measuring run and the lists.
void leaveSequencePage(TForm1& f) {
    f.Nb->setCurrentIndex(2);
    f.UpdateButtons();
    f.bNext->click();
}
} // namespace

class TestJobRefusal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        apptest::installTemplates();
        useOfficePrinter();
    }

    void everyJobShowsTheRefusal_data() {
        QTest::addColumn<QString>("job");
        QTest::newRow("measuring") << "measuring";
        QTest::newRow("fronts") << "fronts";
        QTest::newRow("backs") << "backs";
        QTest::newRow("cover") << "cover";
        QTest::newRow("card") << "card";
    }
    void everyJobShowsTheRefusal() {
        QFETCH(QString, job);
        RefusingDevices devices;
        TForm1 f;
        ModalWatcher watcher;
        if (job == QLatin1String("measuring")) {
            f.setMeasuringDevice(QStringLiteral("Printer"));
            leaveSequencePage(f);
        } else {
            leaveSequencePage(f);
            QCOMPARE(f.Nb->currentIndex(), 3);
            QCOMPARE(f.ddPaperNames->currentText(), QString("A4"));
            f.bNext->click();
            QCOMPARE(f.Nb->currentIndex(), 4);
            QCOMPARE(watcher.seen.size(), 0);
            QPushButton* button = job == QLatin1String("fronts")  ? f.bPrintFront
                                  : job == QLatin1String("backs") ? f.bPreviewBack
                                  : job == QLatin1String("cover") ? f.bCoverPrint
                                                                  : f.bPreviewSpine;
            button->click();
        }
        QCOMPARE(devices.sent, 1);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].className, QString("QMessageBox"));
        QCOMPARE(watcher.seen[0].title, ppPreviewTitle());
        QCOMPARE(watcher.seen[0].text, kReason);
        QCOMPARE(watcher.seen[0].detail, kDetail);
        QVERIFY(!f.busy());
    }
};

QTEST_MAIN(TestJobRefusal)
#include "tst_job_refusal.moc"
