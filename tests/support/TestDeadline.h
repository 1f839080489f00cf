// SPDX-License-Identifier: GPL-3.0-or-later
// How long a test may wait for what it expects: until shortly before ctest (or QtTest's
// own watchdog) would stop it. A busy or slow machine then only makes a test slower, and a
// wait that does run out still fails with the test's own message rather than a kill.
// Waits are measured in real time, never in timer ticks or fixed pauses.
#pragma once

#include <algorithm>
#include <QDeadlineTimer>
#include <QtGlobal>

namespace testdeadline {

// The ctest timeout of the test (LYRANDEL_TEST_TIMEOUT, set by lyrandel_add_test), bounded
// by QtTest's watchdog of one test function (QTEST_FUNCTION_TIMEOUT, 5 minutes by default),
// less a margin for the report; counted from the moment the test program starts.
inline qint64 budgetMs() {
    bool ok = false;
    qint64 ctestMs = qEnvironmentVariableIntValue("LYRANDEL_TEST_TIMEOUT", &ok) * qint64(1000);
    if (!ok || ctestMs <= 0)
        ctestMs = 60000; // run by hand: the default of lyrandel_add_test
    qint64 functionMs = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    if (!ok || functionMs <= 0)
        functionMs = 300000;
    const qint64 limit = std::min(ctestMs, functionMs);
    return limit - std::max<qint64>(10000, limit / 6);
}

inline const QDeadlineTimer kEnd{budgetMs()};

} // namespace testdeadline

// The deadline of every wait of this test.
inline QDeadlineTimer testDeadline() {
    return testdeadline::kEnd;
}

// What is left of it in milliseconds, for the calls that take an int (QTest::qWaitFor,
// QTRY_*_WITH_TIMEOUT, QProcess::waitFor*); 0 once it has passed.
inline int testWaitMs() {
    return int(std::clamp<qint64>(testdeadline::kEnd.remainingTime(), 0, 0x7fffffff));
}
