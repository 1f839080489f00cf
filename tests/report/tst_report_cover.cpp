// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list on the cover's back: every folder on one cover, in more columns or
// smaller type down to 7 points, a count of the rest beyond that, and no two folders alike.
#include "engine/devices/ppDevices.h"
#include "engine/ppReport.h"
#include "report/CoverFolders.h"
#include "report/DataSources.h"

#include <QSet>
#include <QtTest>

namespace {
const QString kEllipsis = QStringLiteral("\u2026");

QStringList discs(const QString& album, int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString("%1/CD%2").arg(album).arg(i);
    return out;
}
} // namespace

class TestReportCover : public QObject {
    Q_OBJECT
    TppJITPipeline cover;
    QStringList served;

    // The shipped cover layout on A4 or US Letter, as the cover job places it.
    void load(TppReport& r, bool letter) {
        r.RegisterPipeline(&cover);
        r.Template.FileName =
            qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + "/report/templates/Cover.rtm";
        r.Template.LoadFromFile();
        r.SetDataPipeline(&cover);
        TppPrinterSetup& s = r.PrinterSetup;
        s.mmPaperWidth = letter ? 279400 : 297000;
        s.mmPaperHeight = letter ? 215900 : 210000;
        s.mmMarginLeft = letter ? 19700 : 28500;
        s.mmMarginTop = letter ? 47950 : 45000;
    }

private slots:
    void initTestCase() {
        DefineCover(cover);
        cover.OnGetFieldAsString = [this](const QString& field) {
            return FieldKey(field) == "DIRECTORIES" ? served.value(cover.RecordIndex()) : QString();
        };
    }

    // Rows per column, worked out by hand from the layout: the list runs from the top
    // margin + 16 mm title + 4 mm column header to the bottom margin (48 mm) less a 4 mm
    // column footer; a row is 4.5 mm at 8 pt and shrinks with the type. A4: 65 to 158 mm,
    // 93 mm: 20 rows at 8 pt, 23 at 7 pt (3.938 mm). Letter: 67.95 to 163.9 mm: 21 at 8 pt.
    void fitsOneCover_data() {
        QTest::addColumn<bool>("letter");
        QTest::addColumn<int>("folders");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("left"); // folders the last line says are left out
        QTest::newRow("A4, 3") << false << 3 << 1 << 8.0 << 0;
        QTest::newRow("A4, 20: one column") << false << 20 << 1 << 8.0 << 0;
        QTest::newRow("A4, 21: two columns") << false << 21 << 2 << 8.0 << 0;
        QTest::newRow("Letter, 21: one column") << true << 21 << 1 << 8.0 << 0;
        QTest::newRow("A4, 45: three columns") << false << 45 << 3 << 8.0 << 0;
        QTest::newRow("A4, 61: smaller type") << false << 61 << 3 << 7.5 << 0;
        QTest::newRow("A4, 92: 7 pt in four columns") << false << 92 << 4 << 7.0 << 0;
        // Four columns at 7 pt are too narrow for the line that counts the rest; three
        // hold 69 lines: 68 folders and "… and 132 more folders".
        QTest::newRow("A4, 200: the rest counted") << false << 200 << 3 << 7.0 << 132;
    }
    void fitsOneCover() {
        QFETCH(bool, letter);
        QFETCH(int, folders);
        QFETCH(int, columns);
        QFETCH(double, size);
        QFETCH(int, left);
        TppReport r;
        load(r, letter);
        const QStringList all = discs("Élodie Mørk/2019 - Café Nocturne (Complete Box)", folders);
        served = FitCoverFolders(r, all);
        QCOMPARE(r.Columns, columns);
        cover.SetRecordCount(int(served.size()));
        const ppDocument doc = r.Generate();
        QCOMPARE(doc.pages.size(), size_t(1));
        if (qEnvironmentVariableIsSet("LYRANDEL_SHOTS"))
            ppWritePdf(doc,
                       qEnvironmentVariable("LYRANDEL_SHOTS") +
                           QString("/cover-%1-%2.pdf").arg(letter ? "Letter" : "A4").arg(folders),
                       "Cover");

        const ppLength backRight = r.PrinterSetup.mmMarginLeft + 120000;
        QStringList printed;
        for (const ppDrawItem& item : doc.pages[0].items)
            if (const auto* t = std::get_if<ppDrawText>(&item); t && served.contains(t->text)) {
                QCOMPARE(t->font->size, size);
                QVERIFY2(t->box.right() <= backRight - 2000, qPrintable(t->text));
                QCOMPARE(t->lines.size(), 1);
                QCOMPARE(t->lines[0], t->text); // fits as served
                printed << t->text;
            }
        QCOMPARE(printed, served);
        QCOMPARE(QSet<QString>(printed.cbegin(), printed.cend()).size(), printed.size());
        const int shown = left ? int(served.size()) - 1 : folders;
        for (int i = 0; i < shown; ++i)
            QVERIFY2(printed[i].endsWith(QString("/CD%1").arg(i + 1)), qPrintable(printed[i]));
        if (left)
            QCOMPARE(printed.last(), kEllipsis + QString(" and %1 more folders").arg(left));
    }

    // Folders that differ only in the middle of a long path still print differently.
    void noTwoFoldersAlike() {
        TppReport r;
        load(r, false);
        QStringList all;
        for (const char* album :
             {"Album One (Remastered Deluxe Edition)", "Album Two (Remastered Deluxe Edition)"})
            all << discs(QString("Artist/%1").arg(album), 22);
        served = FitCoverFolders(r, all);
        QCOMPARE(served.size(), all.size());
        QCOMPARE(QSet<QString>(served.cbegin(), served.cend()).size(), served.size());
        for (int i = 0; i < all.size(); ++i) {
            const QString own = all[i].mid(all[i].lastIndexOf('/'));
            QVERIFY2(served[i].endsWith(own), qPrintable(served[i]));
        }
        QVERIFY(served[0].contains(kEllipsis)); // the columns are narrow enough to elide
    }
};

QTEST_MAIN(TestReportCover)
#include "tst_report_cover.moc"
