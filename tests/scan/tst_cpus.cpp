// SPDX-License-Identifier: GPL-3.0-or-later
// The CPUs the search's readers follow: the affinity mask and the cgroup's quota.
#include "scan/cpus.h"

#include <cstdio>
#include <fstream>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// The CPUs of this process's affinity mask, in order.
std::vector<int> AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set)) {
                cpus.push_back(cpu);
            }
        }
    }
    return cpus;
}

// UsableCpus() in a child whose affinity mask holds only `cpus`; -1 when the child could
// not be made or pinned.
int UsableCpusPinnedTo(const std::vector<int>& cpus) {
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (const int cpu : cpus) {
            CPU_SET(cpu, &set);
        }
        if (sched_setaffinity(0, sizeof set, &set) != 0) {
            _exit(255);
        }
        _exit(static_cast<int>(std::min(UsableCpus(), 254U)));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace

class TestCpus : public QObject {
    Q_OBJECT
private slots:
    void cpuMax_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<unsigned>("cpus");
        QTest::newRow("no limit") << QByteArray("max 100000\n") << 0U;
        QTest::newRow("no limit, no period") << QByteArray("max") << 0U;
        QTest::newRow("two CPUs") << QByteArray("200000 100000\n") << 2U;
        QTest::newRow("a part rounds up") << QByteArray("150000 100000\n") << 2U;
        QTest::newRow("less than one is one") << QByteArray("10000 100000\n") << 1U;
        QTest::newRow("another period") << QByteArray("300000 50000") << 6U;
        QTest::newRow("period left out") << QByteArray("400000") << 4U;
        QTest::newRow("empty") << QByteArray("") << 0U;
        QTest::newRow("no number") << QByteArray("lots 100000") << 0U;
        QTest::newRow("zero period") << QByteArray("100000 0") << 0U;
        QTest::newRow("zero quota") << QByteArray("0 100000") << 0U;
        QTest::newRow("negative") << QByteArray("-1 100000") << 0U;
        QTest::newRow("trailing junk") << QByteArray("200000 100000x") << 0U;
    }
    void cpuMax() {
        QFETCH(QByteArray, text);
        QFETCH(unsigned, cpus);
        QCOMPARE(CpuMaxLimit(std::string_view(text.constData(), text.size())), cpus);
    }

    // The tightest quota on the way up to the hierarchy's root counts, wherever it is set.
    void quotaAboveCounts_data() {
        QTest::addColumn<QString>("top");    // cpu.max of root/a
        QTest::addColumn<QString>("middle"); // of root/a/b
        QTest::addColumn<QString>("own");    // of root/a/b/c; empty: no file
        QTest::addColumn<unsigned>("cpus");
        QTest::newRow("none") << "max 100000"
                              << "max 100000"
                              << "max 100000" << 0U;
        QTest::newRow("own") << "max 100000"
                             << "max 100000"
                             << "300000 100000" << 3U;
        QTest::newRow("above") << "max 100000"
                               << "200000 100000"
                               << "max 100000" << 2U;
        QTest::newRow("top, no own file") << "100000 100000"
                                          << "max 100000"
                                          << "" << 1U;
        QTest::newRow("tightest of two") << "500000 100000"
                                         << "max 100000"
                                         << "250000 100000" << 3U;
    }
    void quotaAboveCounts() {
        QFETCH(QString, top);
        QFETCH(QString, middle);
        QFETCH(QString, own);
        QFETCH(unsigned, cpus);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string root = dir.path().toStdString() + "/cgroup";
        QVERIFY(QDir().mkpath(QString::fromStdString(root + "/a/b/c")));
        WriteFile(root + "/a/cpu.max", top.toStdString());
        WriteFile(root + "/a/b/cpu.max", middle.toStdString());
        if (!own.isEmpty()) {
            WriteFile(root + "/a/b/c/cpu.max", own.toStdString());
        }
        QCOMPARE(CgroupCpuLimit(root + "/a/b/c", root), cpus);
        QCOMPARE(CgroupCpuLimit(root + "/a/b/c/", root + '/'), cpus);
        // Nothing outside the hierarchy is read: a limit above its root does not count.
        WriteFile(dir.path().toStdString() + "/cpu.max", "100000 100000");
        QCOMPARE(CgroupCpuLimit(root + "/a/b/c", root), cpus);
    }

    // A process pinned to fewer CPUs than the machine has counts only those.
    void followsTheAffinityMask() {
        const std::vector<int> allowed = AllowedCpus();
        QVERIFY(!allowed.empty());
        QVERIFY(UsableCpus() <= allowed.size());
        QCOMPARE(UsableCpusPinnedTo({allowed.front()}), 1);
        if (allowed.size() < 3) {
            QSKIP("fewer than three CPUs to pin a child to");
        }
        const int two = UsableCpusPinnedTo({allowed[0], allowed[2]});
        // A cgroup quota of one CPU would make it 1; otherwise the two CPUs count.
        QVERIFY2(two == 2 || (two == 1 && UsableCpus() == 1), qPrintable(QString::number(two)));
    }
};

QTEST_MAIN(TestCpus)
#include "tst_cpus.moc"
