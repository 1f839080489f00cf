// SPDX-License-Identifier: GPL-3.0-or-later
// The tools a test starts (tesseract, X servers, the help viewers, xrdb, import, ...):
// waited for until the test's deadline, never for a fixed time, and never left running
// when the test lets go of them.
#pragma once

#include "TestDeadline.h"

#include <csignal>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <sys/prctl.h>

// A QProcess that ends its program when it goes out of scope (terminate, then kill) and
// waits for it, so that no test returns, fails or throws past a program still running.
// A test that is killed (ctest's timeout) cannot do that: its programs then end with it.
class ScopedProcess : public QProcess {
public:
    explicit ScopedProcess(QObject* parent = nullptr) : QProcess(parent) {
        setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }
    ScopedProcess(const ScopedProcess&) = delete;
    ScopedProcess& operator=(const ScopedProcess&) = delete;
    ~ScopedProcess() override { stop(); }

    // Ends the program if it still runs and waits until it has.
    void stop() {
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(testWaitMs())) {
            kill();
            waitForFinished(-1); // a killed program always ends
        }
    }

    // Waits for the program to end, at most until the test's deadline; false when it did
    // not end by then or could not be started.
    bool finish() {
        if (state() != QProcess::NotRunning && !waitForFinished(testWaitMs()))
            return false;
        return error() != QProcess::FailedToStart;
    }
};

// The environment tesseract gets: one OpenMP thread. Its threads spin against each other
// on a busy machine, which makes one picture take minutes instead of a second.
inline QProcessEnvironment
ocrEnvironment(QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
    env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    return env;
}
