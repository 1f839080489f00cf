// SPDX-License-Identifier: GPL-3.0-or-later
// A private CUPS for tests: its own cupsd on a loopback port, with every folder in a
// temporary directory, and queues whose jobs land in files through loopback listeners.
// Set LYRANDEL_KEEP_CUPS=1 to keep its folder (logs, captured jobs) after the run.
// It never touches the machine's own CUPS, its queues or its default printer: the test
// process alone is pointed at it (CUPS_SERVER), before QPrinterInfo is first used.
//
//     PrivateCups cups;
//     LYRANDEL_START_PRIVATE_CUPS(cups);            // QSKIPs with the reason if cupsd fails
//     QVERIFY2(cups.addQueue("Q", {}, &why), qPrintable(why));
//     QVERIFY2(cups.setDefaultQueue("Q", &why), qPrintable(why));
//     ... print to "Q" ...
//     QVERIFY2(cups.waitForJobs("Q", 1, testWaitMs(), &why), qPrintable(why));
//     QString pdf = cups.jobPdf("Q", 0, &why);      // the PDF the printer received
#pragma once

#include "TestDeadline.h"

#include <memory>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class JobCapture;

// A loopback port that was free a moment ago, with nothing listening on it; 0 if none.
quint16 freeLoopbackPort();

// One line of the private CUPS's page log: written once per finished job.
struct PageLogEntry {
    QString queue;
    int jobId = 0;
    QString sides;       // the job's "sides" attribute: "one-sided", "two-sided-long-edge", ...
    QString media;       // the job's "media" attribute, "-" when it has none
    QString orientation; // "orientation-requested", "-" when the job has none
    QString pages;       // the page number or "total"
    QString copies;
    QString jobName;
};

class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups(); // stops cupsd and the listeners, restores the environment

    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Starts cupsd and points this process at it. False with the reason when cupsd is
    // missing or does not come up; nothing has been changed then.
    bool start(QString* why);
    void stop();
    bool isRunning() const;
    // "127.0.0.1:PORT", the value CUPS_SERVER holds while it runs.
    QString server() const;
    QString tempPath() const;

    // Adds an enabled queue with the generic PDF driver (default A4) and its own loopback
    // listener. `options` are extra "-o" values for lpadmin, e.g. "sides=two-sided-long-edge"
    // or "Duplex=DuplexNoTumble" for a queue whose default is two-sided.
    bool addQueue(const QString& name, const QStringList& options, QString* why);
    // The same with a driver file of the test's own (lpadmin -P), e.g. a copy of the generic
    // driver with more papers (withExtraPapers).
    bool addQueueWithPpd(const QString& name, const QString& ppdFile, const QStringList& options,
                         QString* why);
    // Writes a copy of the generic PDF driver that also offers A3 (842 x 1191 pt) and
    // Tabloid (792 x 1224 pt), as an office printer does, into this server's folder; returns
    // its path, or empty with the reason.
    QString genericPpdWithLargePapers(QString* why) const;
    // The lpadmin options of a queue whose default is two-sided, both as the job attribute
    // ("sides-default") and as the driver's own option ("Duplex").
    static QStringList twoSidedDefault() {
        return {QStringLiteral("sides-default=two-sided-long-edge"),
                QStringLiteral("Duplex=DuplexNoTumble")};
    }
    bool setDefaultQueue(const QString& name, QString* why);
    // addQueue with no options, then setDefaultQueue: the one printer most tests print to.
    bool addDefaultQueue(const QString& name, QString* why) {
        return addQueue(name, {}, why) && setDefaultQueue(name, why);
    }
    bool deleteQueue(const QString& name, QString* why);
    // Stops the queue (cupsdisable): it still accepts jobs but holds them.
    bool disableQueue(const QString& name, QString* why);
    bool enableQueue(const QString& name, QString* why);
    // The queue refuses new jobs (cupsreject), or takes them again (cupsaccept).
    bool rejectJobs(const QString& name, QString* why);
    bool acceptJobs(const QString& name, QString* why);

    // Jobs the queue's listener has received completely, in order of arrival.
    int capturedCount(const QString& queue) const;
    // Waits (processing events) until at least n jobs have arrived, at most timeoutMs.
    bool waitForJobs(const QString& queue, int n, int timeoutMs, QString* why) const;
    // The raw bytes the "printer" received for job i (counting from 0).
    QString capturedFile(const QString& queue, int i) const;
    // The PDF inside job i, extracted from the print job language around it, as a file.
    QString jobPdf(const QString& queue, int i, QString* why) const;
    // The PDF of the job after the `*taken` already looked at: waits for it as long as the test may
    // and counts it as taken. Empty, with the reason in `why`, when none comes.
    QString nextJobPdf(const QString& queue, int* taken, QString* why) const;
    // The same, with its pages as they were printed (CUPS lays a landscape page onto
    // portrait media: it is turned back). Empty, with a warning that says why, when none
    // comes.
    QString nextUprightPdf(const QString& queue, int* taken, bool landscape) const;
    // The job-language header that came before the PDF, e.g. "@PJL SET DUPLEX=OFF".
    QByteArray jobHeader(const QString& queue, int i) const;

    // The page log, one entry per finished job of every queue.
    QList<PageLogEntry> pageLog() const;
    // Waits until the page log holds at least n entries for the queue.
    bool waitForPageLog(const QString& queue, int n, int timeoutMs, QString* why) const;
    QString errorLog() const;

    // Runs one of the CUPS command-line tools against this server (with -h where the tool
    // takes it). Returns false with the tool's output in `why` when it fails.
    bool runTool(const QString& program, const QStringList& args, QString* output,
                 QString* why) const;

private:
    bool addQueueWith(const QString& name, const QStringList& driver, const QStringList& options,
                      QString* why);
    bool writeConfig(QString* why);
    bool waitUntilAnswering(QString* why);
    void setEnvironment();
    void restoreEnvironment();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_cupsd;
    quint16 m_port = 0;
    QHash<QString, std::shared_ptr<JobCapture>> m_queues;
    QHash<QByteArray, std::pair<bool, QByteArray>> m_savedEnv;
    bool m_envSet = false;
};

// Starts the private CUPS or skips the test with the reason.
#define LYRANDEL_START_PRIVATE_CUPS(cups)                                                          \
    do {                                                                                           \
        QString lyrandelWhy_;                                                                      \
        if (!(cups).start(&lyrandelWhy_))                                                          \
            QSKIP(qPrintable(QStringLiteral("private cupsd cannot start: ") + lyrandelWhy_));      \
    } while (false)

// Starts `cups` as above, then adds the queue `queue` to the generic PDF printer and makes it
// the default one; the test fails with the reason when the queue cannot be added.
#define LYRANDEL_START_PRIVATE_CUPS_WITH_DEFAULT_QUEUE(cups, queue)                                \
    do {                                                                                           \
        LYRANDEL_START_PRIVATE_CUPS(cups);                                                         \
        QString lyrandelQueueWhy_;                                                                 \
        QVERIFY2((cups).addDefaultQueue((queue), &lyrandelQueueWhy_),                              \
                 qPrintable(lyrandelQueueWhy_));                                                   \
    } while (false)

// For a test class that started `cups` once in initTestCase and kept the reason in `why`
// when it could not: QSKIPs a test function that needs it, with that reason.
#define LYRANDEL_NEED_PRIVATE_CUPS(cups, why)                                                      \
    do {                                                                                           \
        if (!(cups).isRunning())                                                                   \
            QSKIP(qPrintable(QStringLiteral("private cupsd cannot start: ") + (why)));             \
    } while (false)
