// SPDX-License-Identifier: GPL-3.0-or-later
// The printer setup's write rules against a fake printer catalogue.
#include "EngineTestSupport.h"

#include <QtTest>

namespace {
// Every call builds a new catalogue, so a test may alter its copy before handing it over with
// std::move, as printerThatHasGoneStaysChosen() does. Sizes are in thousandths of a millimetre
// with the short side first: A4 is 210000 by 297000.
std::unique_ptr<FakeCatalogue> twoPrinters() {
    auto cat = std::make_unique<FakeCatalogue>();
    cat->printerList = {QStringLiteral("Office"), QStringLiteral("Labels")};
    cat->defaultName = QStringLiteral("Office");
    cat->paperTable[QStringLiteral("Office")] = {
        {QStringLiteral("A4"), 210000, 297000},
        {QStringLiteral("Letter"), 215900, 279400},
        {QStringLiteral("A5"), 148000, 210000},
    };
    // The A4 entry here differs from the true A4 by 500 in width and 800 in height, so a page can
    // find it by size but not by name. This printer also lists a "Custom" paper of its own, with a
    // size that no test page has.
    cat->paperTable[QStringLiteral("Labels")] = {
        {QStringLiteral("62mm"), 62000, 100000},
        {QStringLiteral("A4 (label)"), 209500, 297800},
        {QStringLiteral("Custom"), 100000, 100000},
    };
    return cat;
}
} // namespace

// QtTest runs the slots in the order declared and feeds each one from the slot of the same name
// ending in _data, once per row.
class TestSetup : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row. The catalogue is set apart from any TppReport and
    // outlives it, so without this reset the printers of one test would still be there in the
    // next.
    void cleanup() { installNoPrinters(); }

    void printerNames();
    void paperNames();
    void printerName_data();
    void printerName();
    void printerNameWithoutPrinters();
    void printerThatHasGoneStaysChosen();
    void paperName_data();
    void paperName();
    void builtInPapersWithoutPrinters();
    void orientation();
};

void TestSetup::printerNames() {
    // No cleanup() has run before the first test, so the empty state is set up here.
    installNoPrinters();
    TppReport r;
    QVERIFY(r.PrinterSetup.PrinterNames().isEmpty());
    // The report was made before this catalogue arrived: the names must be looked up at each call
    // and not kept from the time of construction. "Default" is put in front of the real names, but
    // only when there are some.
    ppSetCatalogue(twoPrinters());
    QCOMPARE(r.PrinterSetup.PrinterNames(), QStringList({"Default", "Office", "Labels"}));
}

void TestSetup::paperNames() {
    ppSetCatalogue(twoPrinters());
    TppReport r;
    // No printer has been chosen yet, so the papers are those of Office, the catalogue's default,
    // with "Custom" added at the end.
    QCOMPARE(r.PrinterSetup.PaperNames(), QStringList({"A4", "Letter", "A5", "Custom"}));
    r.PrinterSetup.SetPrinterName(QStringLiteral("Labels"));
    // A driver that lists "Custom" itself gets no second one.
    QCOMPARE(r.PrinterSetup.PaperNames(), QStringList({"62mm", "A4 (label)", "Custom"}));
}

// Each row writes a printer name to a landscape page and gives the name then stored, the real
// printer behind it and the paper name found from the page size.
void TestSetup::printerName_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("width"); // page as it lies before, landscape
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<QString>("paper");
    // The table holds A4 as 210000 by 297000 and the page is 297000 by 210000, so the sides have
    // to be swapped for landscape before they are compared.
    QTest::newRow("Default keeps A4") << "Default" << 297000 << 210000 << "Default"
                                      << "Office"
                                      << "A4";
    QTest::newRow("unknown name means Default") << "Nowhere" << 297000 << 210000 << "Default"
                                                << "Office"
                                                << "A4";
    // A Letter page instead of A4 shows that the paper name follows the size and is not simply
    // reset to A4.
    QTest::newRow("empty name means Default") << "" << 279400 << 215900 << "Default"
                                              << "Office"
                                              << "Letter";
    QTest::newRow("named printer") << "Office" << 297000 << 210000 << "Office"
                                   << "Office"
                                   << "A4";
    // 297800 - 297000 = 800 and 210000 - 209500 = 500. Both are below 1000, so the printer's own
    // name for the size is taken.
    QTest::newRow("within 1 mm") << "Labels" << 297000 << 210000 << "Labels"
                                 << "Labels"
                                 << "A4 (label)";
    // One side is 1000 too long and the other 1000 too short: the limit itself still counts as a
    // match, in both directions.
    QTest::newRow("exactly 1 mm off still matches") << "Office" << 298000 << 209000 << "Office"
                                                    << "Office"
                                                    << "A4";
    // 298001 - 297000 = 1001. One side over the limit is enough to lose the match, even though the
    // other side is exact.
    QTest::newRow("just over 1 mm becomes Custom") << "Office" << 298001 << 210000 << "Office"
                                                   << "Office"
                                                   << "Custom";
    // The "Custom" in the Labels table measures 100000 by 100000, so it is not matched by size
    // here: the name is what remains when nothing fits.
    QTest::newRow("no such size becomes Custom") << "Labels" << 279400 << 215900 << "Labels"
                                                 << "Labels"
                                                 << "Custom";
}

void TestSetup::printerName() {
    QFETCH(QString, written);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, printer);
    QFETCH(QString, resolved);
    QFETCH(QString, paper);
    ppSetCatalogue(twoPrinters());
    TppReport r;
    // "Whatever" is in neither paper table, so the paper name checked below can only come from
    // SetPrinterName(). The page size has to be in place before that call, because the name is
    // chosen from it.
    r.PrinterSetup.setRaw(QStringLiteral("Default"), QStringLiteral("Whatever"), poLandscape);
    r.PrinterSetup.mmPaperWidth = width;
    r.PrinterSetup.mmPaperHeight = height;
    r.PrinterSetup.SetPrinterName(written);
    QCOMPARE(r.PrinterSetup.PrinterName(), printer);
    QCOMPARE(r.PrinterSetup.resolvedPrinter(), resolved);
    QCOMPARE(r.PrinterSetup.PaperName(), paper);
    // The page keeps its size.
    QCOMPARE(r.PrinterSetup.mmPaperWidth, width);
    QCOMPARE(r.PrinterSetup.mmPaperHeight, height);
}

// With no printers a named printer falls back to "Default", and the paper keeps its name instead
// of turning into "Custom". resolvedPrinter() is empty, as no real printer stands behind
// "Default".
void TestSetup::printerNameWithoutPrinters() {
    installNoPrinters();
    TppReport r;
    r.PrinterSetup.setRaw(QStringLiteral("Default"), QStringLiteral("A4"), poLandscape);
    r.PrinterSetup.SetPrinterName(QStringLiteral("Office"));
    r.PrinterSetup.SetPrinterName(QString());
    QCOMPARE(r.PrinterSetup.PrinterName(), QStringLiteral("Default"));
    QCOMPARE(r.PrinterSetup.PaperName(), QStringLiteral("A4"));
    QCOMPARE(r.PrinterSetup.resolvedPrinter(), QString());
}

// A printer removed after it was chosen is not swapped for another one: printing to it
// must fail visibly rather than reach a printer the user did not choose.
void TestSetup::printerThatHasGoneStaysChosen() {
    // The choice has to be made while Labels is still listed: a name unknown at the time of
    // writing would become "Default", as the rows of printerName() show.
    ppSetCatalogue(twoPrinters());
    TppReport r;
    r.PrinterSetup.SetPrinterName(QStringLiteral("Labels"));
    auto without = twoPrinters();
    without->printerList.removeAll(QStringLiteral("Labels"));
    ppSetCatalogue(std::move(without));
    QCOMPARE(r.PrinterSetup.PrinterName(), QStringLiteral("Labels"));
    QCOMPARE(r.PrinterSetup.resolvedPrinter(), QStringLiteral("Labels"));
}

// Each row starts from an A4 page lying in the given orientation and gives the size expected once
// the paper name has been written.
void TestSetup::paperName_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Kept as int to suit the column type; paperName() casts them back to TppOrientation.
    const int land = poLandscape, port = poPortrait;
    // The table has 215900 by 279400; for landscape the sides are exchanged as the size is taken
    // over.
    QTest::newRow("Letter landscape") << "Letter" << land << 279400 << 215900;
    QTest::newRow("Letter portrait") << "Letter" << port << 215900 << 279400;
    QTest::newRow("A5 landscape") << "A5" << land << 210000 << 148000;
    QTest::newRow("A5 portrait") << "A5" << port << 148000 << 210000;
    QTest::newRow("Custom keeps size") << "Custom" << land << 297000 << 210000;
    QTest::newRow("Custom keeps size, portrait") << "Custom" << port << 210000 << 297000;
    QTest::newRow("empty keeps size") << "" << land << 297000 << 210000;
    QTest::newRow("empty keeps size, portrait") << "" << port << 210000 << 297000;
    // Tabloid is one of the built-in papers, but those count only when there are no printers.
    // Office does not list it, so the page keeps its A4 size.
    QTest::newRow("unknown keeps size") << "Tabloid" << land << 297000 << 210000;
    QTest::newRow("unknown keeps size, portrait") << "Tabloid" << port << 210000 << 297000;
    QTest::newRow("other letter case is another name") << "letter" << land << 297000 << 210000;
    QTest::newRow("other letter case, portrait") << "letter" << port << 210000 << 297000;
}

void TestSetup::paperName() {
    QFETCH(QString, written);
    QFETCH(int, orientation);
    QFETCH(int, width);
    QFETCH(int, height);
    ppSetCatalogue(twoPrinters());
    TppReport r;
    const auto o = static_cast<TppOrientation>(orientation);
    r.PrinterSetup.setRaw(QStringLiteral("Default"), QStringLiteral("A4"), o);
    // The sides must agree with the orientation from the start, since the rows that keep the size
    // expect exactly these values back.
    r.PrinterSetup.mmPaperWidth = o == poLandscape ? 297000 : 210000;
    r.PrinterSetup.mmPaperHeight = o == poLandscape ? 210000 : 297000;
    r.PrinterSetup.SetPaperName(written);
    QCOMPARE(r.PrinterSetup.PaperName(), written); // the name is always stored
    QCOMPARE(r.PrinterSetup.mmPaperWidth, width);
    QCOMPARE(r.PrinterSetup.mmPaperHeight, height);
    // PaperWidth() answers in the report's units. In thousandths of a millimetre it must equal the
    // stored whole number without any scaling.
    r.SetUnits(utMMThousandths);
    QCOMPARE(r.PrinterSetup.PaperWidth(), double(width));
}

void TestSetup::builtInPapersWithoutPrinters() {
    installNoPrinters();
    TppReport r;
    QCOMPARE(r.PrinterSetup.PaperNames(), QStringList({"A4", "US Letter", "US Legal", "A3", "A5",
                                                       "B5", "Executive", "Tabloid", "Custom"}));
    r.PrinterSetup.setRaw(QStringLiteral("Default"), QStringLiteral("A4"), poLandscape);
    // US Letter is 8.5 by 11 inches, 215900 by 279400, and comes out with its sides exchanged
    // because the page is landscape.
    r.PrinterSetup.SetPaperName(QStringLiteral("US Letter"));
    QCOMPARE(r.PrinterSetup.mmPaperWidth, 279400);
    QCOMPARE(r.PrinterSetup.mmPaperHeight, 215900);
    // From here on the page is portrait, so the next two papers keep the short side as their
    // width.
    r.PrinterSetup.SetOrientation(poPortrait);
    r.PrinterSetup.SetPaperName(QStringLiteral("B5"));
    QCOMPARE(r.PrinterSetup.mmPaperWidth, 176000);
    QCOMPARE(r.PrinterSetup.mmPaperHeight, 250000);
    r.PrinterSetup.SetPaperName(QStringLiteral("Executive"));
    QCOMPARE(r.PrinterSetup.mmPaperWidth, 184150);
    QCOMPARE(r.PrinterSetup.mmPaperHeight, 266700);
}

void TestSetup::orientation() {
    TppReport r;
    // The size is written after the orientation and directly, so the page starts as a consistent
    // landscape A4 without passing through SetOrientation().
    r.PrinterSetup.setRaw(QStringLiteral("Default"), QStringLiteral("A4"), poLandscape);
    r.PrinterSetup.mmPaperWidth = 297000;
    r.PrinterSetup.mmPaperHeight = 210000;
    r.PrinterSetup.SetOrientation(poLandscape); // the current one: nothing changes
    QCOMPARE(r.PrinterSetup.mmPaperWidth, 297000);
    // A real change exchanges width and height.
    r.PrinterSetup.SetOrientation(poPortrait);
    QCOMPARE(r.PrinterSetup.Orientation(), poPortrait);
    QCOMPARE(r.PrinterSetup.mmPaperWidth, 210000);
    QCOMPARE(r.PrinterSetup.mmPaperHeight, 297000);
    // Writing the same value again must not exchange the sides a second time, or a portrait page
    // would end up 297000 wide.
    r.PrinterSetup.SetOrientation(poPortrait);
    QCOMPARE(r.PrinterSetup.mmPaperWidth, 210000);
    r.PrinterSetup.SetOrientation(poLandscape);
    QCOMPARE(r.PrinterSetup.mmPaperWidth, 297000);
    QCOMPARE(r.PrinterSetup.mmPaperHeight, 210000);
}

// The tests only compare names and sizes and paint nothing, so an application object without a GUI
// is enough.
QTEST_GUILESS_MAIN(TestSetup)
#include "tst_engine_setup.moc"
