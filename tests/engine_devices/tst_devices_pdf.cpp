// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF device: a hand-built document written at true scale and read back with
// poppler, words and rules to a tenth of a millimetre.
#include "DeviceFixtures.h"
#include "engine/devices/ppDevices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

// Writes documents with ppWritePdf into one temporary folder, then reads each file back through
// pdfInfo, pdfWords and checkPage, so the checks rest on the finished PDF rather than on the
// writer's own state. The failing cases expect an EDeviceError and no file in the target's place.
// The tests share only m_dir, and each one uses file names of its own, so their order does not
// matter.
class TestDevicesPdf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // A failure here makes Qt Test skip every test function, so none runs without a usable folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void positions_data() {
        QTest::addColumn<int>("paper");
        QTest::newRow("A4 landscape") << 0;
        QTest::newRow("A4 portrait") << 1;
        QTest::newRow("US Letter portrait") << 2;
        QTest::newRow("US Letter landscape") << 3;
    }

    void positions() {
        // The column is an index into the papers array below, so rows and array must keep the same
        // order: 2 picks kLetterPortrait and writes positions-2.pdf.
        QFETCH(int, paper);
        const Paper papers[] = {kA4Landscape, kA4Portrait, kLetterPortrait, kLetterLandscape};
        const Paper& p = papers[paper];
        const ppDocument doc = testDocument(p, 3, QStringLiteral("Positions"));
        const QString file = path(QStringLiteral("positions-%1.pdf").arg(paper));
        ppWritePdf(doc, file, QStringLiteral("Positions"));

        QString why;
        PdfInfo info;
        QVERIFY2(pdfInfo(file, &info, &why), qPrintable(why));
        QCOMPARE(info.pages, 3);
        QCOMPARE(info.title, QStringLiteral("Positions"));
        QList<PdfPage> pages;
        QVERIFY2(pdfWords(file, &pages, &why), qPrintable(why));
        // Checked before the loop, which asks checkPage for pages 1 to 3.
        QCOMPARE(pages.size(), 3);
        for (int i = 1; i <= 3; ++i) {
            const QStringList faults = checkPage(file, pages, i, p, i);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

    // Each page keeps its own size and orientation.
    void mixedPapers() {
        ppDocument doc;
        doc.pages = {testPage(1, kA4Landscape), testPage(2, kLetterPortrait),
                     testPage(3, kA4Portrait)};
        const QString file = path(QStringLiteral("mixed.pdf"));
        ppWritePdf(doc, file, QString());
        QString why;
        QList<PdfPage> pages;
        QVERIFY2(pdfWords(file, &pages, &why), qPrintable(why));
        QCOMPARE(pages.size(), 3);
        // Must repeat the order of doc.pages; page numbers start at 1, so page 2 is held against
        // expected[1], kLetterPortrait.
        const Paper expected[] = {kA4Landscape, kLetterPortrait, kA4Portrait};
        for (int i = 1; i <= 3; ++i) {
            const QStringList faults = checkPage(file, pages, i, expected[i - 1], i);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

    // A file that is there already is replaced whole.
    void replacesFile() {
        const QString file = path(QStringLiteral("replace.pdf"));
        {
            // The inner scope closes and flushes f before ppWritePdf opens the same path. The
            // 200,000 filler bytes would leave a tail behind a shorter PDF if the old file were
            // overwritten without being truncated.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(200000, 'x'));
        }
        ppWritePdf(testDocument(kA4Portrait, 1, QString()), file, QString());
        QString why;
        PdfInfo info;
        QVERIFY2(pdfInfo(file, &info, &why), qPrintable(why));
        QCOMPARE(info.pages, 1);
    }

    void unwritable_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing folder") << path(QStringLiteral("no/such/folder/out.pdf"));
        QTest::newRow("a folder") << m_dir.path();
    }

    void unwritable() {
        QFETCH(QString, file);
        const ppDocument doc = testDocument(kA4Portrait, 1, QString());
        try {
            ppWritePdf(doc, file, QString());
            // Reached only when ppWritePdf returns normally; an exception of another type is not
            // caught here.
            QFAIL("no error raised");
        } catch (const EDeviceError& e) {
            QVERIFY2(!e.text().isEmpty(), "empty error text");
            // The empty name only has to give some text, while the other two rows must also carry
            // this message.
            if (!file.isEmpty())
                QVERIFY2(e.text().contains(QStringLiteral("Cannot write the PDF file")),
                         qPrintable(e.text()));
        }
        // Tests isFile rather than existence, because in the "a folder" row the path does exist,
        // as a directory.
        QVERIFY(file.isEmpty() || !QFileInfo(file).isFile());
    }

    // No pages: an error, and no file is left behind.
    void emptyDocument() {
        const QString file = path(QStringLiteral("empty.pdf"));
        // Another exception type fails the check too, not just a normal return.
        QVERIFY_THROWS_EXCEPTION(EDeviceError, ppWritePdf(ppDocument(), file, QString()));
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_MAIN(TestDevicesPdf)
#include "tst_devices_pdf.moc"
