// SPDX-License-Identifier: GPL-3.0-or-later
// Lengths: units, cutting toward zero, negative margins, column position texts.
#include "EngineTestSupport.h"

#include <climits>
#include <cmath>
#include <limits>
#include <QLocale>
#include <QtTest>

// Checks how lengths given as doubles or as text turn into whole thousandths of a millimetre, and
// how they read back in the report's unit. Functions ending in _data fill a table, and Qt Test
// runs the function of the same name once for each row, fetching the cells by column name. Units
// travel through the tables as plain ints and are cast back to TppUnitType before use. Reports are
// built fresh inside the tests, so the default locale is the one state they share.
class TestUnits : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row, so a de_DE row of columnPositions cannot change how the next
    // row's text is parsed.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void conversion_data();
    void conversion();
    void fromThousandths();
    void margins_data();
    void margins();
    void columnWidth();
    void columnPositions_data();
    void columnPositions();
    void missingEntryRaisesListError();
};

void TestUnits::conversion_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("expected");
    const int mm = utMillimeters, th = utMMThousandths;
    QTest::newRow("mm whole") << 28.5 << mm << 28500;
    // 2.01 * 1000 is 2009.9999999999998 in binary, and a bare cast would give 2009. The conversion
    // has to absorb that error before cutting, yet still cut 1999.9 to 1999 two rows down.
    QTest::newRow("mm binary artefact 2.01") << 2.01 << mm << 2010;
    QTest::newRow("mm binary artefact 8.12") << 8.12 << mm << 8120;
    QTest::newRow("mm fraction cut") << 1.9999 << mm << 1999;
    QTest::newRow("mm below a thousandth") << 0.0009 << mm << 0;
    // -1999.9 becomes -1999; rounding down with floor would give -2000.
    QTest::newRow("mm negative cut toward zero") << -1.9999 << mm << -1999;
    QTest::newRow("mm negative") << -15.0 << mm << -15000;
    QTest::newRow("th whole") << 19700.0 << th << 19700;
    QTest::newRow("th fraction cut") << 47950.9 << th << 47950;
    QTest::newRow("th negative fraction cut") << -47950.9 << th << -47950;
    QTest::newRow("th float artefact") << 47949.9999999999 << th << 47950;
    QTest::newRow("th single precision 47950") << double(float(95900.0) / 2) << th << 47950;
    // Casting a double outside the int range is undefined in C++, so the limits must be applied
    // before the cast.
    QTest::newRow("th too large") << 1e300 << th << INT_MAX;
    QTest::newRow("th too small") << -1e300 << th << INT_MIN;
    // NaN compares false with both limits and would slip past a range check, hence its own result
    // of 0.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << th << 0;
}

void TestUnits::conversion() {
    QFETCH(double, value);
    QFETCH(int, units);
    QFETCH(int, expected);
    QCOMPARE(ppToThousandths(value, static_cast<TppUnitType>(units)), expected);
}

void TestUnits::fromThousandths() {
    QCOMPARE(ppFromThousandths(47950, utMillimeters), 47.95);
    QCOMPARE(ppFromThousandths(47950, utMMThousandths), 47950.0);
    TppReport r;
    r.SetUnits(utMillimeters);
    // No size was set, so 297 by 210 mm is what a new report starts with.
    QCOMPARE(r.PrinterSetup.PaperWidth(), 297.0);
    r.SetUnits(utMMThousandths);
    QCOMPARE(r.PrinterSetup.PaperHeight(), 210000.0);
}

void TestUnits::margins_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<double>("written");
    QTest::addColumn<int>("stored");
    QTest::newRow("thousandths") << int(utMMThousandths) << 47950.0 << 47950;
    QTest::newRow("thousandths fraction") << int(utMMThousandths) << 63200.75 << 63200;
    QTest::newRow("millimetres fraction") << int(utMillimeters) << 72.0005 << 72000;
    QTest::newRow("zero") << int(utMMThousandths) << 0.0 << 0;
    // Negative rows expect the 45000 that margins() puts in beforehand: the setter leaves the old
    // margin alone and does not clamp to 0.
    QTest::newRow("negative ignored") << int(utMMThousandths) << -15000.0 << 45000;
    // -0.0001 mm is -0.1 thousandths, which cuts to 0. Expecting 45000 proves that the sign is
    // tested before the cut.
    QTest::newRow("small negative ignored") << int(utMillimeters) << -0.0001 << 45000;
}

void TestUnits::margins() {
    QFETCH(int, units);
    QFETCH(double, written);
    QFETCH(int, stored);
    TppReport r;
    r.SetUnits(static_cast<TppUnitType>(units));
    // Written straight to the fields, past the setters; the value must match the negative rows of
    // the table.
    r.PrinterSetup.mmMarginTop = r.PrinterSetup.mmMarginBottom = 45000;
    r.PrinterSetup.mmMarginLeft = r.PrinterSetup.mmMarginRight = 45000;
    r.PrinterSetup.SetMarginTop(written);
    r.PrinterSetup.SetMarginBottom(written);
    r.PrinterSetup.SetMarginLeft(written);
    r.PrinterSetup.SetMarginRight(written);
    QCOMPARE(r.PrinterSetup.mmMarginTop, stored);
    QCOMPARE(r.PrinterSetup.mmMarginBottom, stored);
    QCOMPARE(r.PrinterSetup.mmMarginLeft, stored);
    QCOMPARE(r.PrinterSetup.mmMarginRight, stored);
    // Read back in the report's unit, as the engine holds it.
    QCOMPARE(r.PrinterSetup.MarginTop(),
             ppFromThousandths(stored, static_cast<TppUnitType>(units)));
}

void TestUnits::columnWidth() {
    TppReport r;
    r.SetUnits(utMillimeters);
    r.SetColumnWidth(120.0009);
    QCOMPARE(r.mmColumnWidth, 120000);
    QCOMPARE(r.ColumnWidth(), 120.0);
    // Changing the unit leaves the stored 120000 as it is; only the value read back is scaled
    // differently.
    r.SetUnits(utMMThousandths);
    QCOMPARE(r.ColumnWidth(), 120000.0);
}

void TestUnits::columnPositions_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    const int th = utMMThousandths, mm = utMillimeters;
    QTest::newRow("%8.2f on A4") << "C" << th << "28500.00" << 28500;
    QTest::newRow("blanks around") << "C" << th << "   19700.00  " << 19700;
    QTest::newRow("negative") << "C" << th << "-15000.00" << -15000;
    QTest::newRow("fraction cut") << "C" << th << "139700.99" << 139700;
    QTest::newRow("negative fraction cut") << "C" << th << "-0.99" << 0;
    QTest::newRow("millimetres") << "C" << mm << "10.5" << 10500;
    QTest::newRow("millimetres artefact") << "C" << mm << "2.01" << 2010;
    QTest::newRow("empty") << "C" << th << "" << 0;
    QTest::newRow("blanks only") << "C" << th << "   " << 0;
    QTest::newRow("no number") << "C" << th << "abc" << 0;
    // Text that is not a number from end to end counts as 0; the leading 12 is not salvaged.
    QTest::newRow("number then text") << "C" << th << "12x" << 0;
    QTest::newRow("comma in C locale") << "C" << th << "28500,00" << 0;
    QTest::newRow("comma locale") << "de_DE" << th << "28500,00" << 28500;
    QTest::newRow("comma locale, blanks") << "de_DE" << th << "  148500,00" << 148500;
    QTest::newRow("comma locale, point is no decimal") << "de_DE" << th << "28500.00" << 0;
    QTest::newRow("comma locale, millimetres") << "de_DE" << mm << "4,02" << 4020;
}

void TestUnits::columnPositions() {
    QFETCH(QString, locale);
    QFETCH(int, units);
    QFETCH(QString, text);
    QFETCH(int, stored);
    // Locale and unit are set before any text is written, so the result holds whether the text is
    // converted on writing or on reading.
    QLocale::setDefault(QLocale(locale));
    TppReport r;
    r.SetUnits(static_cast<TppUnitType>(units));
    // Two entries are needed first, because SetColumnPosition replaces an existing entry and
    // raises an error for index 1 otherwise.
    r.SetColumnPositions({QStringLiteral("0"), QStringLiteral("0")});
    r.SetColumnPosition(1, text);
    QCOMPARE(r.mmColumnPosition(1), stored);
    QCOMPARE(r.ColumnPositions().at(1), text); // read back as written
    // The same text now goes in through the whole-list setter, which must convert it just as the
    // single-entry setter did.
    r.SetColumnPositions({text});
    QCOMPARE(r.mmColumnPosition(0), stored);
}

void TestUnits::missingEntryRaisesListError() {
    TppReport r;
    r.SetUnits(utMMThousandths);
    r.SetColumnPositions({QStringLiteral("10000"), QStringLiteral("130000")});
    r.SetColumnPosition(0, QStringLiteral("28500.00"));
    try {
        // With two entries the valid indexes are 0 and 1, so 2 is the first one past the end.
        r.SetColumnPosition(2, QStringLiteral("1"));
        QFAIL("no error raised");
    } catch (const EListError& e) {
        QCOMPARE(e.text(), QStringLiteral("List index out of bounds (2)"));
    }
    QVERIFY_THROWS_EXCEPTION(EListError, r.SetColumnPosition(-1, QStringLiteral("1")));
    // The entry written before stays written.
    QCOMPARE(r.mmColumnPosition(0), 28500);
    // A refused write must not lengthen the list either.
    QCOMPARE(r.ColumnPositions().size(), 2);

    // Without any positions even index 0 is out of bounds.
    TppReport none;
    try {
        none.SetColumnPosition(0, QStringLiteral("1"));
        QFAIL("no error raised");
    } catch (const EListError& e) {
        QCOMPARE(e.text(), QStringLiteral("List index out of bounds (0)"));
    }
}

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_engine_units.moc"
