// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a tool to its end, as long as the test may wait (or `timeoutMs`), and keeps what it
// printed, its standard output and error together.
#pragma once

#include "TestDeadline.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ToolRun {
    int exitCode = -1; // -1 as well when it did not start, crashed or was stopped
    QString output;
};

inline ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs = -1,
                       const QString& folder = {},
                       const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setProcessEnvironment(env);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, arguments);
    ToolRun run;
    if (!p.waitForStarted(testWaitMs())) {
        run.output = program + QStringLiteral(" did not start");
        return run;
    }
    if (!p.waitForFinished(timeoutMs < 0 ? testWaitMs() : timeoutMs)) {
        p.kill();
        p.waitForFinished();
        run.output = QString::fromLocal8Bit(p.readAll()) + QStringLiteral("\n[timed out]");
        return run;
    }
    run.output = QString::fromLocal8Bit(p.readAll());
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}
