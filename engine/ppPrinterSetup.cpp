// SPDX-License-Identifier: GPL-3.0-or-later
// The printer setup's write rules: printer, paper, orientation and margins.
#include "engine/ppPrinterSetup.h"

#include "engine/ppPrinters.h"
#include "engine/ppReport.h"

#include <cstdlib>

namespace {
const QString kDefault = QStringLiteral("Default");
const QString kCustom = QStringLiteral("Custom");

// A paper's size as it lies in the given orientation.
void lying(const ppPaperSize& paper, TppOrientation o, ppLength& w, ppLength& h) {
    if (o == poLandscape) {
        w = paper.height;
        h = paper.width;
    } else {
        w = paper.width;
        h = paper.height;
    }
}

// The papers the setup's printer offers; the built-in list (without "Custom") when no
// printer is installed.
QList<ppPaperSize> offeredPapers(const QString& resolvedPrinter) {
    ppPrinterCatalogue& cat = ppCatalogue();
    QList<ppPaperSize> result;
    if (cat.printers().isEmpty()) {
        for (const ppPaperSize& p : ppBuiltInPapers())
            if (p.name != kCustom)
                result.push_back(p);
        return result;
    }
    for (const ppPaperSize& p : cat.papers(resolvedPrinter))
        if (p.name != kCustom)
            result.push_back(p);
    return result;
}

// Writes a length given in the report's unit; negative values are ignored.
void writeNonNegative(ppLength& target, double v, TppUnitType units) {
    const ppLength t = ppToThousandths(v, units);
    if (v < 0 || t < 0)
        return;
    target = t;
}
} // namespace

TppUnitType TppPrinterSetup::units() const {
    return m_report ? m_report->Units() : utMillimeters;
}

QString TppPrinterSetup::resolvedPrinter() const {
    ppPrinterCatalogue& cat = ppCatalogue();
    const QStringList printers = cat.printers();
    if (printers.isEmpty())
        return {};
    // A printer chosen by name stays that printer, also when it has gone since: printing
    // to it then fails with the device's warning instead of reaching another printer.
    if (m_printerName != kDefault && !m_printerName.isEmpty())
        return m_printerName;
    const QString def = cat.defaultPrinter();
    if (!def.isEmpty() && printers.contains(def))
        return def;
    return printers.first();
}

void TppPrinterSetup::SetPrinterName(const QString& name) {
    const QStringList printers = ppCatalogue().printers();
    if (printers.isEmpty())
        return;
    m_printerName = (name != kDefault && printers.contains(name)) ? name : kDefault;

    // The page keeps its size: take the new printer's paper that lies within 1 mm of it
    // in both directions (the closest one when several do), else "Custom".
    QString chosen = kCustom;
    long best = -1;
    for (const ppPaperSize& p : offeredPapers(resolvedPrinter())) {
        ppLength w = 0, h = 0;
        lying(p, m_orientation, w, h);
        const long dw = std::labs(static_cast<long>(w) - mmPaperWidth);
        const long dh = std::labs(static_cast<long>(h) - mmPaperHeight);
        if (dw > 1000 || dh > 1000)
            continue;
        if (best < 0 || dw + dh < best) {
            best = dw + dh;
            chosen = p.name;
        }
    }
    m_paperName = chosen;
}

void TppPrinterSetup::SetOrientation(TppOrientation o) {
    if (o == m_orientation)
        return;
    std::swap(mmPaperWidth, mmPaperHeight);
    m_orientation = o;
}

void TppPrinterSetup::SetPaperName(const QString& name) {
    m_paperName = name;
    if (name.isEmpty() || name == kCustom)
        return;
    for (const ppPaperSize& p : offeredPapers(resolvedPrinter())) {
        if (p.name == name) {
            lying(p, m_orientation, mmPaperWidth, mmPaperHeight);
            return;
        }
    }
}

double TppPrinterSetup::PaperWidth() const {
    return ppFromThousandths(mmPaperWidth, units());
}
double TppPrinterSetup::PaperHeight() const {
    return ppFromThousandths(mmPaperHeight, units());
}

double TppPrinterSetup::MarginTop() const {
    return ppFromThousandths(mmMarginTop, units());
}
double TppPrinterSetup::MarginBottom() const {
    return ppFromThousandths(mmMarginBottom, units());
}
double TppPrinterSetup::MarginLeft() const {
    return ppFromThousandths(mmMarginLeft, units());
}
double TppPrinterSetup::MarginRight() const {
    return ppFromThousandths(mmMarginRight, units());
}
void TppPrinterSetup::SetMarginTop(double v) {
    writeNonNegative(mmMarginTop, v, units());
}
void TppPrinterSetup::SetMarginBottom(double v) {
    writeNonNegative(mmMarginBottom, v, units());
}
void TppPrinterSetup::SetMarginLeft(double v) {
    writeNonNegative(mmMarginLeft, v, units());
}
void TppPrinterSetup::SetMarginRight(double v) {
    writeNonNegative(mmMarginRight, v, units());
}

QStringList TppPrinterSetup::PrinterNames() const {
    const QStringList printers = ppCatalogue().printers();
    if (printers.isEmpty())
        return {};
    QStringList names{kDefault};
    names += printers;
    return names;
}

QStringList TppPrinterSetup::PaperNames() const {
    ppPrinterCatalogue& cat = ppCatalogue();
    QStringList names;
    if (cat.printers().isEmpty()) {
        for (const ppPaperSize& p : ppBuiltInPapers())
            names.push_back(p.name);
        return names;
    }
    for (const ppPaperSize& p : cat.papers(resolvedPrinter()))
        names.push_back(p.name);
    if (!names.contains(kCustom))
        names.push_back(kCustom);
    return names;
}
