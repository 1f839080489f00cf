// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Help button and its closing, with the fake viewer registered as the
// desktop's help viewer, or with none.
#include "app/TForm1.h"
#include "help/hh.h"
#include "HelpTestEnv.h"
#include "ModalWatch.h"
#include "ScopedProcess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace helptest;

namespace {

const QString kMessage = QStringLiteral(
    "You need Microsoft's HTML Help to read this Help File. You can get it by installing the "
    "latest version of Internet Explorer.");

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

private:
    Env m_env;

    // Runs one press of Help on the window and returns the modal window it showed, if any.
    // It is closed from here as soon as it shows; the press returns only then.
    ModalSeen pressHelp(TForm1& form) {
        const ModalWatcher watcher;
        form.Button1->click();
        return watcher.seen.value(0);
    }

private slots:
    void init() {
        QVERIFY(m_env.setUp());
        UnloadHelpViewer();
    }

    void cleanup() {
        HelpCloseAll();
        QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, testWaitMs());
        UnloadHelpViewer();
        m_env.restore();
    }

    void unavailableHelpShowsTheMessageOnEveryPress_data() {
        QTest::addColumn<bool>("missingProgram");
        QTest::newRow("no association") << false;
        QTest::newRow("association naming a missing program") << true;
    }

    void unavailableHelpShowsTheMessageOnEveryPress() {
        QFETCH(bool, missingProgram);
        if (missingProgram)
            QVERIFY(m_env.registerMissingViewer());
        LoadHelpViewer(); // the start-up step
        QVERIFY(HelpViewerModule.isNull());

        const hh::CallCounts before = hh::Calls();
        {
            TForm1 form;
            form.show();
            for (int press = 1; press <= 2; ++press) {
                const ModalSeen seen = pressHelp(form);
                QVERIFY2(seen.seen, "no message box");
                QCOMPARE(seen.title, QStringLiteral("Lyrandel"));
                QCOMPARE(seen.text, kMessage);
                QCOMPARE(seen.icon, QMessageBox::NoIcon);
                QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
                QVERIFY(seen.modal);
                QVERIFY2(qAbs(seen.centreOffset.x()) <= 1 && qAbs(seen.centreOffset.y()) <= 1,
                         qPrintable(QStringLiteral("the box is off the centre by %1, %2")
                                        .arg(seen.centreOffset.x())
                                        .arg(seen.centreOffset.y())));
            }
            form.close(); // FormClose
            QCOMPARE(hh::Calls().display, before.display);
            QCOMPARE(hh::Calls().closeAll, before.closeAll); // no call when unavailable
            UnloadHelpViewer();
        }
        QVERIFY(m_env.recordedPids().isEmpty());
    }

    void helpOpensTheFileBesideTheExecutable_data() {
        QTest::addColumn<bool>("otherWorkingFolder");
        QTest::newRow("started in its own folder") << false;
        QTest::newRow("started from another folder") << true;
    }

    void helpOpensTheFileBesideTheExecutable() {
        QFETCH(bool, otherWorkingFolder);
        QVERIFY(m_env.registerViewerA());
        if (otherWorkingFolder) {
            const QString elsewhere = m_env.root() + QStringLiteral("/another folder");
            QVERIFY(QDir().mkpath(elsewhere));
            QVERIFY(QDir::setCurrent(elsewhere));
        } else {
            QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
        }
        LoadHelpViewer();
        QVERIFY(!HelpViewerModule.isNull());

        const QString expected = QCoreApplication::applicationDirPath() + "/lyrandel.chm";
        {
            TForm1 form;
            form.show();
            QCOMPARE(HelpFilePath, expected);

            // Two presses, two viewers, each given the full path as one argument; no box.
            QCOMPARE(pressHelp(form).seen, false);
            QCOMPARE(pressHelp(form).seen, false);
            QTRY_COMPARE_WITH_TIMEOUT(m_env.recordedPids().size(), 2, testWaitMs());
            const QList<qint64> pids = m_env.recordedPids();
            for (const qint64 pid : pids)
                QCOMPARE(m_env.readRecord(pid).argv,
                         QStringList({m_env.viewerA, QStringLiteral("--mark"), expected}));
            QCOMPARE(hh::RunningViewerCount(), 2);

            // Closing the window ends them, without waiting for them.
            form.close();
            for (const qint64 pid : pids)
                QTRY_VERIFY_WITH_TIMEOUT(m_env.ended(pid), testWaitMs());
            QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, testWaitMs());
            UnloadHelpViewer();
        }
    }

    // Run by executableFolderWithASpace in a copy of this test; skipped otherwise.
    void childPressesHelp() {
        if (qEnvironmentVariable("LYRANDEL_HELP_CHILD") != QStringLiteral("1"))
            QSKIP("runs only inside executableFolderWithASpace");
        QVERIFY(m_env.registerViewerA());
        LoadHelpViewer();
        QVERIFY(!HelpViewerModule.isNull());
        TForm1 form;
        form.show();
        QCOMPARE(pressHelp(form).seen, false);
        // The parent reads the record; the viewer ends when the window closes.
        QTRY_COMPARE_WITH_TIMEOUT(m_env.recordedPids().size(), 1, testWaitMs());
        const QList<qint64> pids = m_env.recordedPids();
        QFile out(qEnvironmentVariable("LYRANDEL_HELP_CHILD_OUT"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QStringList lines = QStringList{m_env.viewerA} + m_env.readRecord(pids.first()).argv;
        out.write(lines.join(QLatin1Char('\n')).toUtf8());
        out.close();
        form.close();
        QTRY_VERIFY_WITH_TIMEOUT(m_env.ended(pids.first()), testWaitMs());
        UnloadHelpViewer();
    }

    void executableFolderWithASpace() {
        // A copy of this test in a folder whose name has a space presses Help once.
        const QString folder = m_env.root() + QStringLiteral("/Program Files/Lyrandel 1.0");
        const QString copy = folder + QStringLiteral("/lyrandel test");
        QVERIFY(CopyExecutable(QCoreApplication::applicationFilePath(), copy));
        const QString out = m_env.root() + QStringLiteral("/child.txt");
        ScopedProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LYRANDEL_HELP_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("LYRANDEL_HELP_CHILD_OUT"), out);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(m_env.root());
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(copy, {QStringLiteral("childPressesHelp")});
        QVERIFY(child.finish());
        QVERIFY2(child.exitCode() == 0, child.readAll().constData());
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The child's own fake viewer, then what that viewer was started with.
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.mid(1), QStringList({lines.first(), QStringLiteral("--mark"),
                                            folder + QStringLiteral("/lyrandel.chm")}));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"
