// SPDX-License-Identifier: GPL-3.0-or-later
// The compact line list: lines of every length, in order, and bytes that never move.
#include "scan/packed.h"

#include <QTest>
#include <string>
#include <vector>

class TestPacked : public QObject {
    Q_OBJECT
private slots:
    void keepsEveryLineInOrder() {
        // Empty lines, short ones, one that fills a block to its last byte, ones longer
        // than a block (64 KiB), and bytes of every value.
        std::vector<std::string> lines{"",
                                       "a",
                                       std::string(65535, 'x'),
                                       "b",
                                       std::string(65536, 'y'),
                                       "",
                                       std::string(200000, 'z')};
        std::string all;
        for (int c = 0; c < 256; ++c) {
            all += static_cast<char>(c);
        }
        lines.push_back(all);
        for (int i = 0; i < 20000; ++i) {
            lines.push_back("line " + std::to_string(i));
        }
        PackedLines packed;
        std::vector<std::string_view> views;
        std::size_t bytes = 0;
        for (const std::string& line : lines) {
            packed.push_back(line);
            views.push_back(packed[packed.size() - 1]);
            bytes += line.size();
        }
        QCOMPARE(packed.size(), lines.size());
        QCOMPARE(packed.textBytes(), bytes);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QVERIFY2(packed[i] == lines[i], qPrintable(QString::number(i)));
            // What was handed out early still reads the same: nothing moved.
            QVERIFY2(views[i].data() == packed[i].data(), qPrintable(QString::number(i)));
        }
    }

    void popBackTakesTheLastLine() {
        PackedLines packed;
        packed.push_back("one");
        packed.push_back("two");
        packed.pop_back();
        packed.push_back("three");
        QCOMPARE(packed.size(), std::size_t(2));
        QCOMPARE(packed[0], std::string_view("one"));
        QCOMPARE(packed[1], std::string_view("three"));
        QCOMPARE(packed.textBytes(), std::size_t(8));
        packed.clear();
        QVERIFY(packed.empty());
        QCOMPARE(packed.textBytes(), std::size_t(0));
    }

    void tooLongALineIsRefused() {
        PackedLines packed;
        packed.push_back("kept");
        QVERIFY_THROWS_EXCEPTION(std::length_error,
                                 packed.push_back(std::string(std::size_t{1} << 24, 'x')));
        QCOMPARE(packed.size(), std::size_t(1));
        QCOMPARE(packed[0], std::string_view("kept"));
    }
};

QTEST_MAIN(TestPacked)
#include "tst_packed.moc"
