// SPDX-License-Identifier: GPL-3.0-or-later
// The templates are found beside the executable even when its folder's name is not valid
// UTF-8: the test copies itself into such a folder, with Index.rtm, and runs the copy.
#include "engine/ppReport.h"
#include "report/DataSources.h"
#include "report/TemplateFiles.h"
#include "ScopedProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kChildVariable = "LYRANDEL_EXEFOLDER_CHILD";

// In the copy: loads Index.rtm the way the window does and tells what happened.
int runChild() {
    TppJITPipeline tracks;
    DefineTracks(tracks);
    TppReport report;
    report.RegisterPipeline(&tracks);
    try {
        LoadTemplate(report, QStringLiteral("Index.rtm"), true);
    } catch (const EppError& e) {
        fprintf(stdout, "%s\n", e.what());
        return 1;
    }
    fprintf(stdout, "columns=%d\n", report.Columns);
    return report.Columns == 2 ? 0 : 1;
}
} // namespace

class TestExeFolder : public QObject {
    Q_OBJECT
private slots:
    void templatesInAFolderThatIsNotUtf8() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // "Caf\xe9" in Latin-1: one byte that starts no UTF-8 sequence.
        const QByteArray folder = QFile::encodeName(dir.path()) + "/Caf\xe9 programs";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const QByteArray exe = folder + "/lyrandel-copy";
        {
            QFile self(QStringLiteral("/proc/self/exe"));
            QVERIFY(self.open(QIODevice::ReadOnly));
            const QByteArray image = self.readAll();
            FILE* out = fopen(exe.constData(), "wb");
            QVERIFY(out);
            QCOMPARE(fwrite(image.constData(), 1, size_t(image.size()), out), size_t(image.size()));
            QCOMPARE(fclose(out), 0);
            QCOMPARE(::chmod(exe.constData(), 0700), 0);
        }
        QFile index(qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + "/report/templates/Index.rtm");
        QVERIFY(index.open(QIODevice::ReadOnly));
        const QByteArray layout = index.readAll();
        FILE* out = fopen((folder + "/Index.rtm").constData(), "wb");
        QVERIFY(out);
        QCOMPARE(fwrite(layout.constData(), 1, size_t(layout.size()), out), size_t(layout.size()));
        QCOMPARE(fclose(out), 0);

        // QProcess takes the program as text; a link with a plain name reaches the copy.
        const QString link = dir.filePath(QStringLiteral("run-copy"));
        QCOMPARE(::symlink(exe.constData(), QFile::encodeName(link).constData()), 0);
        ScopedProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(link, {});
        QVERIFY(child.finish());
        const QString said = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(said + QString::fromLocal8Bit(child.readAllStandardError())));
        QCOMPARE(said, QStringLiteral("columns=2"));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        QCoreApplication app(argc, argv);
        return runChild();
    }
    QCoreApplication app(argc, argv);
    TestExeFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report_exefolder.moc"
