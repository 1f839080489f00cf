// SPDX-License-Identifier: GPL-3.0-or-later
// Matching names against a name mask.
#include "scan/mask.h"

#include <QByteArray>
#include <QTest>

// Runs NameMask over a table of masks and names and compares each answer with the expected one.
// QTest pairs the slots by name: it calls matches_data() first to fill the table, then matches()
// once for each row. longNamesStayFast() has no table, so it runs once and builds its own input.
class TestMask : public QObject {
    Q_OBJECT
private slots:
    // Columns hold QByteArray rather than QString so that rows can carry bytes that are not valid
    // UTF-8. Column names and types must agree with the QFETCH lines in matches().
    void matches_data() {
        QTest::addColumn<QByteArray>("mask");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("expected");
        // '*' and '?'
        QTest::newRow("star suffix") << QByteArray("*.mp3") << QByteArray("song.mp3") << true;
        QTest::newRow("star matches none") << QByteArray("*.mp3") << QByteArray(".mp3") << true;
        QTest::newRow("star other ext") << QByteArray("*.mp3") << QByteArray("song.mp4") << false;
        QTest::newRow("ext must end") << QByteArray("*.mp3") << QByteArray("a.mp3.txt") << false;
        QTest::newRow("two stars") << QByteArray("*a*b*") << QByteArray("xxaxxbxx") << true;
        QTest::newRow("two stars wrong order") << QByteArray("*a*b*") << QByteArray("bxa") << false;
        // If '*' takes nothing, the first 'a' fits but 'b' then meets the second 'a'. The matcher
        // has to go back and let '*' take one byte, leaving "ab".
        QTest::newRow("star backtracks") << QByteArray("*ab") << QByteArray("aab") << true;
        QTest::newRow("question one") << QByteArray("?.mp3") << QByteArray("a.mp3") << true;
        QTest::newRow("question not none") << QByteArray("?.mp3") << QByteArray(".mp3") << false;
        QTest::newRow("question not two") << QByteArray("?.mp3") << QByteArray("ab.mp3") << false;
        QTest::newRow("exact") << QByteArray("song.mp3") << QByteArray("song.mp3") << true;
        QTest::newRow("prefix only") << QByteArray("song") << QByteArray("song.mp3") << false;
        // case
        QTest::newRow("ASCII case") << QByteArray("*.MP3") << QByteArray("Song.mp3") << true;
        QTest::newRow("ASCII case name")
            << QByteArray("song.mp3") << QByteArray("SONG.MP3") << true;
        QTest::newRow("Unicode case")
            << QByteArray("\xc3\x89t\xc3\xa9.mp3") << QByteArray("\xc3\xa9T\xc3\x89.MP3") << true;
        QTest::newRow("Greek case")
            << QByteArray("\xce\xa3*") << QByteArray("\xcf\x83\xce\xb1") << true;
        QTest::newRow("Unicode differs")
            << QByteArray("\xc3\xa9.mp3") << QByteArray("e.mp3") << false;
        // '?' is one whole character
        QTest::newRow("question two-byte")
            << QByteArray("?.mp3") << QByteArray("\xc3\xa9.mp3") << true;
        // Four bytes form a single code point here, so one '?' must take them all; counting bytes
        // or UTF-16 units would fail this row.
        QTest::newRow("question four-byte")
            << QByteArray("?.mp3") << QByteArray("\xf0\x9f\x8e\xb5.mp3") << true;
        QTest::newRow("two questions, one character")
            << QByteArray("??.mp3") << QByteArray("\xc3\xa9.mp3") << false;
        // bytes that are not UTF-8
        QTest::newRow("invalid byte is one character")
            << QByteArray("?.mp3") << QByteArray("\xff.mp3") << true;
        QTest::newRow("invalid bytes, ASCII folded")
            << QByteArray("*.MP3") << QByteArray("\xfe\xff.mp3") << true;
        // The literal is split because a hex escape takes every hex digit after it: "\xffabc"
        // would be read as one oversized escape.
        QTest::newRow("invalid bytes matched exactly") << QByteArray("\xff*")
                                                       << QByteArray("\xff"
                                                                     "abc")
                                                       << true;
        QTest::newRow("invalid byte differs") << QByteArray("\xfe*")
                                              << QByteArray("\xff"
                                                            "abc")
                                              << false;
        // The name starts with the same byte as the mask, but there it is the first half of a
        // two-byte character, and a mask byte may not match half a character.
        QTest::newRow("invalid byte is not the character it resembles")
            << QByteArray("\xc3*") << QByteArray("\xc3\xa9") << false;
        // no bracket or escape syntax
        QTest::newRow("bracket literal")
            << QByteArray("[ab].mp3") << QByteArray("[ab].mp3") << true;
        QTest::newRow("bracket no class") << QByteArray("[ab].mp3") << QByteArray("a.mp3") << false;
        // In C++ source "a\\*" is three bytes: 'a', a backslash and '*'. The star stays a wildcard
        // and takes the 'b', while the next row fails because its name has no backslash.
        QTest::newRow("backslash literal") << QByteArray("a\\*") << QByteArray("a\\b") << true;
        QTest::newRow("backslash escapes nothing")
            << QByteArray("a\\*") << QByteArray("a*") << false;
        // "*.*" and the empty mask
        QTest::newRow("star dot star with dot") << QByteArray("*.*") << QByteArray("a.b") << true;
        // "*.*" also accepts names without a dot, unlike a literal reading of the mask. The
        // exception does not extend to "a.*", which still rejects "ab" below.
        QTest::newRow("star dot star without dot")
            << QByteArray("*.*") << QByteArray("Rock") << true;
        QTest::newRow("star dot star dot name")
            << QByteArray("*.*") << QByteArray(".hidden") << true;
        QTest::newRow("star alone") << QByteArray("*") << QByteArray("anything") << true;
        QTest::newRow("empty mask") << QByteArray("") << QByteArray("a.mp3") << false;
        QTest::newRow("other dot masks keep the dot")
            << QByteArray("a.*") << QByteArray("ab") << false;
    }
    // toStdString() copies the bytes unchanged, so invalid sequences reach NameMask as written in
    // the table.
    void matches() {
        QFETCH(QByteArray, mask);
        QFETCH(QByteArray, name);
        QFETCH(bool, expected);
        QCOMPARE(NameMask(mask.toStdString()).Matches(name.toStdString()), expected);
    }

    void longNamesStayFast() {
        // Many stars against a long name that does not match: must not blow up.
        const std::string name(255, 'a');
        // The final 'b' can never match, so a matcher trying every way to share 255 letters among
        // the stars would take practically forever. The next line drops the 'b' and must succeed.
        QVERIFY(!NameMask("*a*a*a*a*a*a*a*a*b").Matches(name));
        QVERIFY(NameMask("*a*a*a*a*a*a*a*a*").Matches(name));
    }
};

// The .moc include below supplies the meta-object code that Q_OBJECT needs for a class defined in
// a .cpp file; without it the program does not link.
QTEST_GUILESS_MAIN(TestMask)
#include "tst_mask.moc"
