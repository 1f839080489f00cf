// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the installed fonts can draw the layouts' text. Built twice: with the machine's
// fonts, and with a fontconfig setup that finds no font at all (LYRANDEL_NO_FONTS), where
// every job refuses to print black boxes and names the package to install.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "FakePrinters.h"
#include "report/FontCheck.h"
#include "report/TemplateFiles.h"

#include <QPushButton>
#include <QtTest>

namespace {
#ifdef LYRANDEL_NO_FONTS
constexpr bool kFonts = false;
#else
constexpr bool kFonts = true;
#endif

const QString kNoFontText = QStringLiteral(
    "No installed font can draw the text of this layout (font \"Arial\"): it would print as "
    "black boxes. Install the package fonts-liberation2 and start Lyrandel again.");
} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        apptest::installTemplates();
        useNoPrinters();
    }

    void layoutsCanBeDrawn_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("index") << "Index.rtm";
        QTest::newRow("cover") << "Cover.rtm";
        QTest::newRow("card") << "Spine.rtm";
    }
    void layoutsCanBeDrawn() {
        QFETCH(QString, file);
        TForm1 f;
        LoadTemplate(f.Report, file, false);
        QString fault;
        try {
            CheckLayoutFonts(f.Report);
        } catch (const EppError& e) {
            fault = e.text();
        }
        QCOMPARE(fault, kFonts ? QString() : kNoFontText);
    }

    // The cover's preview opens only when its text can be drawn; else the error box says
    // why, and nothing is shown or printed.
    void coverPreview() {
        TForm1 f;
        apptest::ModalSeen seen;
        const auto closer = apptest::closeNextModal(&seen);
        f.bCoverPreview->click();
        QVERIFY(seen.seen);
        if (kFonts) {
            QCOMPARE(seen.className, QString("ppPreviewWindow"));
        } else {
            QCOMPARE(seen.className, QString("QMessageBox"));
            QCOMPARE(seen.title, QString("Lyrandel"));
            QCOMPARE(seen.text, kNoFontText);
            QVERIFY(f.Report.LastDocument().pages.empty());
        }
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
