// SPDX-License-Identifier: GPL-3.0-or-later
// The CD's lists held as UTF-8: what a file system's bytes show as, order and repeats
// kept, and the list model that serves them to a list box.
#include "report/LineText.h"

#include <QSignalSpy>
#include <QtTest>

class TestLineText : public QObject {
    Q_OBJECT
private slots:
    // A name reads as it did when each line was a QString made by QString::fromLocal8Bit:
    // UTF-8 as it is, every byte that is not UTF-8 as U+FFFD.
    void namesReadAsDecoded_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown"); // by hand; empty: only as the decoder reads it
        QTest::newRow("ascii") << QByteArray("Song.mp3") << QString("Song.mp3");
        QTest::newRow("empty") << QByteArray("") << QString("");
        QTest::newRow("two bytes")
            << QByteArray("caf\xc3\xa9.mp3") << QStringView(u"caf\u00e9.mp3").toString();
        QTest::newRow("four bytes")
            << QByteArray("\xf0\x9f\x8e\xb5.mp3") << QStringView(u"\U0001F3B5.mp3").toString();
        QTest::newRow("lone ff") << QByteArray("bad\xff.mp3")
                                 << QStringView(u"bad\ufffd.mp3").toString();
        QTest::newRow("ff fe") << QByteArray("bad\xff\xfe.mp3")
                               << QStringView(u"bad\ufffd\ufffd.mp3").toString();
        QTest::newRow("cut short") << QByteArray("a\xc3") << QStringView(u"a\ufffd").toString();
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QString();
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80x") << QString();
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString();
        QTest::newRow("mark first") << QByteArray("\xef\xbb\xbf"
                                                  "a.mp3")
                                    << QString();
        QTest::newRow("two marks first") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                                       "a")
                                         << QStringView(u"\ufeffa").toString();
        QTest::newRow("mark inside")
            << QByteArray("a\xef\xbb\xbf.mp3") << QStringView(u"a\ufeff.mp3").toString();
        QTest::newRow("noncharacter") << QByteArray("\xef\xbf\xbe") << QString();
        QTest::newRow("newline") << QByteArray("new\nline.mp3") << QString("new\nline.mp3");
    }
    void namesReadAsDecoded() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        Utf8Lines lines;
        lines.appendLocal8Bit("before");
        lines.appendLocal8Bit(bytes);
        lines.appendLocal8Bit("after");
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1), QString::fromLocal8Bit(bytes));
        if (!shown.isEmpty() || bytes.isEmpty())
            QCOMPARE(lines.at(1), shown);
        QCOMPARE(lines.utf8(1).toByteArray(), QString::fromLocal8Bit(bytes).toUtf8());
        QCOMPARE(lines.at(0), QString("before"));
        QCOMPARE(lines.at(2), QString("after"));
    }

    // Lines keep their order, repeats and empty lines; the text is their bytes alone.
    void orderAndRepeatsKept() {
        const QStringList given{"b.mp3",
                                "a.mp3",
                                "b.mp3",
                                "",
                                QStringView(u"\u00c4pfel.mp3").toString(),
                                " ",
                                QStringView(u"\ufeffmark.mp3").toString()};
        const Utf8Lines lines = Utf8Lines::fromStringList(given);
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.toStringList(), given);
        QCOMPARE(lines.utf8(3).size(), 0);
        QCOMPARE(lines.utf8(4).toByteArray(), QByteArray("\xc3\x84pfel.mp3"));
        QCOMPARE(lines.textBytes(), 5 + 5 + 5 + 0 + 10 + 1 + 11);
        QVERIFY(Utf8Lines().empty());
        QCOMPARE(Utf8Lines().toStringList(), QStringList());
    }

    // Row i of the model shows line i; a new list resets whoever shows it, once.
    void modelServesTheLines() {
        LineListModel model;
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.setLines(Utf8Lines::fromStringList({"Disc 2", "Disc 1", "Disc 2"}));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.rowCount(model.index(0, 0)), 0); // rows have no rows below them
        QCOMPARE(model.index(0, 0).data().toString(), QString("Disc 2"));
        QCOMPARE(model.index(1, 0).data(Qt::DisplayRole).toString(), QString("Disc 1"));
        QCOMPARE(model.index(2, 0).data(Qt::EditRole).toString(), QString("Disc 2"));
        QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
        QVERIFY(!model.index(0, 0).data(Qt::CheckStateRole).isValid());
        QVERIFY(!model.index(3, 0).isValid());
        const Qt::ItemFlags flags = model.flags(model.index(0, 0));
        QVERIFY(flags.testFlag(Qt::ItemIsSelectable) && flags.testFlag(Qt::ItemIsEnabled));
        QVERIFY(!flags.testFlag(Qt::ItemIsEditable) && !flags.testFlag(Qt::ItemIsUserCheckable));
        QCOMPARE(model.toStringList(), QStringList({"Disc 2", "Disc 1", "Disc 2"}));

        model.setLines(Utf8Lines());
        QCOMPARE(resets.size(), 2);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLineText)
#include "tst_line_text.moc"
