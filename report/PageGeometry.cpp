// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PageGeometry.h"

#include "engine/ppReport.h"

#include "engine/ppPrinters.h"

#include <algorithm>
#include <climits>
#include <QCoreApplication>
#include <QLocale>

namespace {
constexpr double kTwoPages = 240000; // two booklet pages side by side
constexpr double kOnePage = 120000;  // one booklet page, and the band's height
constexpr double kCardShift = 5000;  // the card's area starts this far left of centred
constexpr double kCardHeight = 153000;
const QString kCustom = QStringLiteral("Custom");

// A length in millimetres as the user's locale writes it, without needless decimals.
QString millimetres(double thousandths) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(thousandths / 1000.0, 'g', 12);
}

// Refuses the page as it lies when an area of needWidth x needHeight does not fit on it.
void requireRoom(const TppPrinterSetup& setup, double needWidth, double needHeight,
                 const QString& what) {
    if (setup.mmPaperWidth >= needWidth && setup.mmPaperHeight >= needHeight)
        return;
    throw EppError(
        QCoreApplication::translate(
            "PageGeometry", "The paper \"%1\" (%2 x %3 mm) is too small for %4 (%5 x %6 mm).")
            .arg(setup.PaperName(), millimetres(setup.mmPaperWidth),
                 millimetres(setup.mmPaperHeight), what, millimetres(needWidth),
                 millimetres(needHeight)));
}

// Sets the paper and checks that the printer offers it and that an area of needWidth x
// needHeight fits on the page as it lies. On a refusal the page keeps the paper and the
// size it had.
void setPaperThatHolds(TppPrinterSetup& setup, const QString& paperName, double needWidth,
                       double needHeight, const QString& what) {
    const QString oldName = setup.PaperName();
    const ppLength oldWidth = setup.mmPaperWidth, oldHeight = setup.mmPaperHeight;
    setup.SetPaperName(paperName);
    try {
        CheckPrinterHasPaper(setup);
        requireRoom(setup, needWidth, needHeight, what);
    } catch (...) {
        setup.setRaw(setup.PrinterName(), oldName, setup.Orientation());
        setup.mmPaperWidth = oldWidth;
        setup.mmPaperHeight = oldHeight;
        throw;
    }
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
    setup.SetPaperName(paperName);
    if (setup.mmPaperWidth < kTwoPages || setup.mmPaperHeight < kOnePage)
        return; // the booklet's runs refuse this paper; the cover and the card may use it
    double x = (setup.PaperWidth() - kTwoPages) / 2;
    report.SetColumnPosition(0, FormatColumnPosition(x));
    x = x + kOnePage;
    report.SetColumnPosition(1, FormatColumnPosition(x));
    setup.SetMarginTop((setup.PaperHeight() - kOnePage) / 2);
    // Each column's body is the booklet page itself, 120 mm high on every paper, as on the
    // layout's own A4: the lines the measuring run counted there fit on any paper.
    setup.SetMarginBottom(setup.MarginTop());
}

void CheckBookletPaper(const TppReport& report) {
    CheckPrinterHasPaper(report.PrinterSetup);
    requireRoom(report.PrinterSetup, kTwoPages, kOnePage,
                QCoreApplication::translate("PageGeometry", "two booklet pages side by side"));
}

void ApplyCoverPaper(TppReport& report, const QString& paperName) {
    report.SetUnits(utMMThousandths);
    TppPrinterSetup& setup = report.PrinterSetup;
    setup.SetOrientation(poLandscape);
    // How far above the area's bottom edge the layout ends its columns on its own paper.
    const double inset = std::max(
        0.0, static_cast<double>(setup.mmMarginBottom) -
                 (static_cast<double>(setup.mmPaperHeight) - setup.mmMarginTop - kOnePage));
    setPaperThatHolds(setup, paperName, kTwoPages, kOnePage,
                      QCoreApplication::translate("PageGeometry", "the booklet cover"));
    const double left = (setup.PaperWidth() - kTwoPages) / 2;
    setup.SetMarginRight(0);
    setup.SetMarginLeft(left);
    setup.SetMarginTop((setup.PaperHeight() - kOnePage) / 2);
    // The area's bottom follows its centred top.
    setup.SetMarginBottom(setup.MarginTop() + inset);
}

CardExtent SpineCardExtent(const TppReport& report) {
    CardExtent e;
    if (!report.Detail || report.Detail->objects.empty())
        return e;
    long long left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
    for (const auto& o : report.Detail->objects) {
        left = std::min<long long>(left, o->mmLeft);
        top = std::min<long long>(top, o->mmTop);
        right = std::max<long long>(right, static_cast<long long>(o->mmLeft) + o->mmWidth);
        bottom = std::max<long long>(bottom, static_cast<long long>(o->mmTop) + o->mmHeight);
    }
    e.left = static_cast<int>(left);
    e.top = static_cast<int>(top);
    e.width = static_cast<int>(right - left);
    e.height = static_cast<int>(bottom - top);
    return e;
}

void ApplySpinePaper(TppReport& report, const QString& paperName) {
    report.SetUnits(utMMThousandths);
    TppPrinterSetup& setup = report.PrinterSetup;
    setup.SetOrientation(poPortrait);
    const CardExtent card = SpineCardExtent(report);
    setPaperThatHolds(setup, paperName, card.width, card.height,
                      QCoreApplication::translate("PageGeometry", "the tray card"));
    const double left = (setup.PaperWidth() - kOnePage) / 2 - kCardShift;
    const double top = (setup.PaperHeight() - kCardHeight) / 2;
    setup.SetMarginRight(0);
    setup.SetMarginLeft(std::max(0.0, left));
    setup.SetMarginTop(std::max(0.0, top));
    setup.SetMarginBottom(setup.MarginTop());
    // A sheet narrower or lower than the card's area, but not than the card: the card moves
    // by what the margin cannot, and its row is no higher than the sheet.
    const auto dx = static_cast<ppLength>(std::min(0.0, left));
    const auto dy = static_cast<ppLength>(std::min(0.0, top));
    if ((dx != 0 || dy != 0) && report.Detail) {
        for (const auto& o : report.Detail->objects) {
            o->mmLeft += dx;
            o->mmTop += dy;
        }
        report.Detail->mmHeight = std::max<ppLength>(0, report.Detail->mmHeight + 2 * dy);
    }
}

void CheckPrinterHasPaper(const TppPrinterSetup& setup) {
    const QString name = setup.PaperName();
    if (name.isEmpty() || name == kCustom)
        return;
    ppPrinterCatalogue& cat = ppCatalogue();
    if (cat.printers().isEmpty())
        return; // the built-in list: no printer to lack it
    const QString printer = setup.resolvedPrinter();
    // A printer that has gone offers nothing: the printer itself says it cannot be used.
    if (!cat.printers().contains(printer))
        return;
    const QList<ppPaperSize> offered = cat.papers(printer);
    for (const ppPaperSize& p : offered)
        if (p.name == name)
            return;
    // The paper list shows the default printer's papers: name the size it gave there.
    QString size;
    QString listed = cat.defaultPrinter();
    if (listed.isEmpty() || !cat.printers().contains(listed))
        listed = cat.printers().first();
    for (const ppPaperSize& p : cat.papers(listed))
        if (p.name == name) {
            size = QCoreApplication::translate("PageGeometry", " (%1 x %2 mm)")
                       .arg(millimetres(p.width), millimetres(p.height));
            break;
        }
    throw EppError(QCoreApplication::translate(
                       "PageGeometry",
                       "The printer \"%1\" has no paper \"%2\"%3. Nothing was printed: "
                       "choose one of its papers on the printer page.")
                       .arg(printer, name, size));
}
