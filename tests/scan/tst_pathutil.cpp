// SPDX-License-Identifier: GPL-3.0-or-later
// The path helpers: trailing separators and cutting names.
#include "scan/pathutil.h"

#include <QByteArray>
#include <QTest>

// Checks three path helpers on plain byte strings, without touching the file system. Each helper
// has a table slot ending in _data and a test slot of the same name, which QTest runs once per row
// of that table.
class TestPathUtil : public QObject {
    Q_OBJECT
private slots:
    // A '/' is added only when the path does not already end in one, so an empty path becomes "/"
    // and existing separators are left alone.
    void addTrailingSeparator_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QByteArray("") << QByteArray("/");
        QTest::newRow("folder") << QByteArray("/music") << QByteArray("/music/");
        QTest::newRow("folder with separator") << QByteArray("/music/") << QByteArray("/music/");
        QTest::newRow("root") << QByteArray("/") << QByteArray("/");
        QTest::newRow("relative") << QByteArray("music") << QByteArray("music/");
        QTest::newRow("multi-byte last character")
            << QByteArray("/m\xc3\xbcsik") << QByteArray("/m\xc3\xbcsik/");
        QTest::newRow("two separators stay two") << QByteArray("/a//") << QByteArray("/a//");
    }
    void addTrailingSeparator() {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(AddTrailingSeparator(path.toStdString())), expected);
    }

    void removeTrailingSeparator_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("folder") << QByteArray("/music/rock/") << QByteArray("/music/rock");
        // Root has nothing but its separator, so it becomes empty; AddTrailingSeparator turns that
        // back into "/".
        QTest::newRow("root") << QByteArray("/") << QByteArray("");
        QTest::newRow("no-match marker") << QByteArray("*") << QByteArray("*");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        QTest::newRow("no separator") << QByteArray("/music") << QByteArray("/music");
        // Removal takes off one separator at most, not the whole run.
        QTest::newRow("only one removed") << QByteArray("/a//") << QByteArray("/a/");
    }
    void removeTrailingSeparator() {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(RemoveTrailingSeparator(path.toStdString())), expected);
    }

    // The result may be shorter than maxBytes but not longer, since a character that would be
    // split is dropped whole.
    void cutAtCharBoundary_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("short") << QByteArray("abc") << 5 << QByteArray("abc");
        QTest::newRow("exact") << QByteArray("abcde") << 5 << QByteArray("abcde");
        QTest::newRow("ASCII cut") << QByteArray("abcdef") << 5 << QByteArray("abcde");
        // The two-byte character fills bytes 5 and 6, so a limit of 5 would split it and the cut
        // moves back to 4.
        QTest::newRow("two-byte at the cut")
            << QByteArray("abcd\xc3\xa9z") << 5 << QByteArray("abcd");
        QTest::newRow("two-byte fits")
            << QByteArray("abc\xc3\xa9z") << 5 << QByteArray("abc\xc3\xa9");
        QTest::newRow("three-byte at the cut")
            << QByteArray("abc\xe2\x82\xac") << 5 << QByteArray("abc");
        QTest::newRow("four-byte at the cut")
            << QByteArray("ab\xf0\x9f\x8e\xb5z") << 5 << QByteArray("ab");
        QTest::newRow("invalid bytes count one each")
            << QByteArray("abcd\xff\xfe") << 5 << QByteArray("abcd\xff");
        // These bytes belong to no character, so each stands alone. Stepping back over
        // continuation bytes without looking for a lead byte would lose more than the limit
        // requires.
        QTest::newRow("stray continuation bytes")
            << QByteArray("abcd\x80\x80") << 5 << QByteArray("abcd\x80");
        // \xe2 announces three bytes but 'z' interrupts it after two. Cutting at 6 falls just
        // before 'z' and splits no valid character, so the incomplete pair stays.
        QTest::newRow("truncated sequence")
            << QByteArray("abcd\xe2\x82z") << 6 << QByteArray("abcd\xe2\x82");
    }
    // The limit is stored as int and cast to std::size_t for the call, so table rows must not use
    // negative values.
    void cutAtCharBoundary() {
        QFETCH(QByteArray, text);
        QFETCH(int, maxBytes);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(
                     CutAtCharBoundary(text.toStdString(), static_cast<std::size_t>(maxBytes))),
                 expected);
    }
};

QTEST_GUILESS_MAIN(TestPathUtil)
#include "tst_pathutil.moc"
