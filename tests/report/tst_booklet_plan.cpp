// SPDX-License-Identifier: GPL-3.0-or-later
// The booklet's plan without a window: numbering, padding to whole pages and sheets, and
// the saddle-stitch order of the fronts and backs.
#include "engine/ppTypes.h"
#include "report/BookletPlan.h"

#include <QtTest>

namespace {
const QString kBlank = QStringLiteral(" ");

QStringList names(int n) {
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QString("t%1.mp3").arg(i);
    return list;
}

// Booklet page p (from 1) of N numbered tracks at L lines a page, from its definition:
// the tracks (p - 1) x L + 1 to p x L in order, blank lines past the last track.
QStringList pageLines(int p, int N, int L) {
    QStringList lines;
    for (int track = (p - 1) * L + 1; track <= p * L; ++track)
        lines << (track <= N ? QString("%1 - t%2.mp3").arg(track, 4, 10, QChar('0')).arg(track)
                             : kBlank);
    return lines;
}

QStringList pagesLines(const QList<int>& pages, int N, int L) {
    QStringList lines;
    for (int p : pages)
        lines += pageLines(p, N, L);
    return lines;
}
} // namespace

class TestBookletPlan : public QObject {
    Q_OBJECT
private slots:
    // The worked examples with 28 lines a page, the index layout's, and a page of one line.
    void plan_data() {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<int>("linesPerPage");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("front"); // booklet pages in print order
        QTest::addColumn<QList<int>>("back");
        QTest::newRow("N=0") << 0 << 28 << 0 << 0 << 0 << QList<int>{} << QList<int>{};
        QTest::newRow("N=1") << 1 << 28 << 1 << 1 << 112 << QList<int>{4, 1} << QList<int>{2, 3};
        QTest::newRow("N=28") << 28 << 28 << 1 << 1 << 112 << QList<int>{4, 1} << QList<int>{2, 3};
        QTest::newRow("N=29") << 29 << 28 << 2 << 1 << 112 << QList<int>{4, 1} << QList<int>{2, 3};
        QTest::newRow("N=30, S=1")
            << 30 << 28 << 2 << 1 << 112 << QList<int>{4, 1} << QList<int>{2, 3};
        QTest::newRow("N=112") << 112 << 28 << 4 << 1 << 112 << QList<int>{4, 1}
                               << QList<int>{2, 3};
        QTest::newRow("N=113, S=2")
            << 113 << 28 << 5 << 2 << 224 << QList<int>{8, 1, 6, 3} << QList<int>{2, 7, 4, 5};
        QTest::newRow("N=336, S=3") << 336 << 28 << 12 << 3 << 336 << QList<int>{12, 1, 10, 3, 8, 5}
                                    << QList<int>{2, 11, 4, 9, 6, 7};
        QTest::newRow("N=5, L=1") << 5 << 1 << 5 << 2 << 8 << QList<int>{8, 1, 6, 3}
                                  << QList<int>{2, 7, 4, 5};
    }
    void plan() {
        QFETCH(int, tracks);
        QFETCH(int, linesPerPage);
        QFETCH(int, pages);
        QFETCH(int, sheets);
        QFETCH(int, lines);
        QFETCH(QList<int>, front);
        QFETCH(QList<int>, back);
        const BookletPlan plan = BookletPlan::make(names(tracks), true, linesPerPage);
        QCOMPARE(plan.LinesPerPage, linesPerPage);
        QCOMPARE(plan.PageCount, pages);
        QCOMPARE(plan.SheetCount, sheets);
        QList<int> all;
        for (int p = 1; p <= 4 * sheets; ++p)
            all << p;
        QCOMPARE(plan.TrackLines.size(), lines);
        QCOMPARE(plan.TrackLines, pagesLines(all, tracks, linesPerPage));
        QCOMPARE(plan.FrontLines, pagesLines(front, tracks, linesPerPage));
        QCOMPARE(plan.BackLines, pagesLines(back, tracks, linesPerPage));
    }

    void numbering_data() {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        QTest::newRow("first") << true << 0 << "0001 - t1.mp3";
        QTest::newRow("four digits") << true << 9998 << "9999 - t9999.mp3";
        QTest::newRow("five digits") << true << 9999 << "10000 - t10000.mp3";
        QTest::newRow("bare name") << false << 9999 << "t10000.mp3";
    }
    void numbering() {
        QFETCH(bool, numbered);
        QFETCH(int, index);
        QFETCH(QString, line);
        const QStringList lines = BookletPlan::numberedLines(names(10000), numbered);
        QCOMPARE(lines.size(), 10000);
        QCOMPARE(lines.at(index), line);
    }

    // The same name twice stays two lines with their own numbers; lines keep extensions.
    void namesAreNeitherSortedNorMerged() {
        const QStringList lines = BookletPlan::numberedLines({"b.mp3", "a.mp3", "b.mp3"}, true);
        QCOMPARE(lines, QStringList({"0001 - b.mp3", "0002 - a.mp3", "0003 - b.mp3"}));
    }

    void pageWithoutLinesIsAnError() {
        try {
            BookletPlan::padded(names(3), 0);
            QFAIL("no error raised");
        } catch (const EppError& e) {
            QCOMPARE(e.text(), QString("A booklet page of the index layout holds no track line"));
        }
    }
};

QTEST_GUILESS_MAIN(TestBookletPlan)
#include "tst_booklet_plan.moc"
