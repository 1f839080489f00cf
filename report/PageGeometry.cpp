// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PageGeometry.h"

#include "engine/ppReport.h"

#include <QLocale>

namespace {
constexpr double kTwoPages = 240000; // two booklet pages side by side
constexpr double kOnePage = 120000;  // one booklet page, and the band's height
constexpr double kCardShift = 5000;  // the card starts this far left of centred
constexpr double kCardHeight = 153000;
// The card's area across: from 5 mm left of a centred 120 mm to as far right of it.
constexpr double kCardWidth = kOnePage + 2 * kCardShift;

// A length in millimetres as the user's locale writes it, without needless decimals.
QString millimetres(double thousandths) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(thousandths / 1000.0, 'g', 12);
}

// Sets the paper and checks that an area of needWidth x needHeight fits on the page as it
// lies. A paper too small is refused with an error that names it, its size and the need,
// and the page keeps the paper and the size it had.
void setPaperThatHolds(TppPrinterSetup& setup, const QString& paperName, double needWidth,
                       double needHeight, const QString& what) {
    const QString oldName = setup.PaperName();
    const ppLength oldWidth = setup.mmPaperWidth, oldHeight = setup.mmPaperHeight;
    setup.SetPaperName(paperName);
    if (setup.mmPaperWidth >= needWidth && setup.mmPaperHeight >= needHeight)
        return;
    const QString text =
        QStringLiteral("The paper \"%1\" (%2 x %3 mm) is too small for %4 (%5 x %6 mm).")
            .arg(paperName, millimetres(setup.mmPaperWidth), millimetres(setup.mmPaperHeight), what,
                 millimetres(needWidth), millimetres(needHeight));
    setup.setRaw(setup.PrinterName(), oldName, setup.Orientation());
    setup.mmPaperWidth = oldWidth;
    setup.mmPaperHeight = oldHeight;
    throw EppError(text);
}
} // namespace

QString FormatColumnPosition(double thousandths) {
    QString text = QString::asprintf("%8.2f", thousandths);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

int IndexOfPaper(const QStringList& names, const QString& name) {
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ApplyBookletPaper(TppReport& report, const QString& paperName) {
    report.SetUnits(utMMThousandths);
    TppPrinterSetup& setup = report.PrinterSetup;
    setPaperThatHolds(setup, paperName, kTwoPages, kOnePage,
                      QStringLiteral("two booklet pages side by side"));
    double x = (setup.PaperWidth() - kTwoPages) / 2;
    report.SetColumnPosition(0, FormatColumnPosition(x));
    x = x + kOnePage;
    report.SetColumnPosition(1, FormatColumnPosition(x));
    setup.SetMarginTop((setup.PaperHeight() - kOnePage) / 2);
    // Each column's body is the booklet page itself, 120 mm high on every paper, as on the
    // layout's own A4: the lines the measuring run counted there fit on any paper.
    setup.SetMarginBottom(setup.MarginTop());
}

void ApplyCoverPaper(TppReport& report, const QString& paperName) {
    report.SetUnits(utMMThousandths);
    TppPrinterSetup& setup = report.PrinterSetup;
    setup.SetOrientation(poLandscape);
    setPaperThatHolds(setup, paperName, kTwoPages, kOnePage, QStringLiteral("the booklet cover"));
    const double left = (setup.PaperWidth() - kTwoPages) / 2;
    setup.SetMarginRight(0);
    setup.SetMarginLeft(left);
    setup.SetMarginTop((setup.PaperHeight() - kOnePage) / 2);
}

void ApplySpinePaper(TppReport& report, const QString& paperName) {
    report.SetUnits(utMMThousandths);
    TppPrinterSetup& setup = report.PrinterSetup;
    setup.SetOrientation(poPortrait);
    setPaperThatHolds(setup, paperName, kCardWidth, kCardHeight, QStringLiteral("the tray card"));
    const double left = (setup.PaperWidth() - kOnePage) / 2 - kCardShift;
    setup.SetMarginRight(0);
    setup.SetMarginLeft(left);
    setup.SetMarginTop((setup.PaperHeight() - kCardHeight) / 2);
    setup.SetMarginBottom(setup.MarginTop());
}
