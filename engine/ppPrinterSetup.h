// SPDX-License-Identifier: GPL-3.0-or-later
// A report's printer setup: the printer, the paper, the orientation and the margins.
#pragma once

#include "engine/ppTypes.h"

#include <QString>
#include <QStringList>

class TppReport;

// What a layout stores of its printer setup, as one value: the template reader fills it, the
// writer writes it, clearing a layout puts these defaults back.
class TppPrinterLayout {
public:
    QString BinName = QStringLiteral("Default");
    QString DocumentName = QStringLiteral("Report");
    // Raw values in thousandths of a mm.
    ppLength mmPaperWidth = 297000, mmPaperHeight = 210000;
    ppLength mmMarginTop = 45000, mmMarginBottom = 45000, mmMarginLeft = 28500,
             mmMarginRight = 28500;

protected:
    QString m_printerName = QStringLiteral("Default");
    QString m_paperName = QStringLiteral("A4");
    TppOrientation m_orientation = poLandscape;
};

class TppPrinterSetup : public TppPrinterLayout {
public:
    explicit TppPrinterSetup(TppReport* report) : m_report(report) {}

    QString PrinterName() const { return m_printerName; }
    // "Default" or an unknown name chooses the default printer (the setup then holds
    // "Default"); with no printer installed nothing changes. The page keeps its size:
    // the new printer's paper within 1 mm in both directions, else "Custom".
    void SetPrinterName(const QString& name);

    TppOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TppOrientation o); // the other orientation swaps width and height

    QString PaperName() const { return m_paperName; }
    // A name the printer offers (not "Custom"): that size in the current orientation.
    // "Custom", empty or unknown names change only the stored name.
    void SetPaperName(const QString& name);

    // In the report's unit, as the page lies.
    double PaperWidth() const;
    double PaperHeight() const;
    double MarginTop() const;
    double MarginBottom() const;
    double MarginLeft() const;
    double MarginRight() const;
    // Negative values are ignored; fractions of a thousandth are cut toward zero.
    void SetMarginTop(double v);
    void SetMarginBottom(double v);
    void SetMarginLeft(double v);
    void SetMarginRight(double v);

    // "Default" first, then every installed printer; empty when none is installed.
    QStringList PrinterNames() const;
    // The current printer's papers plus "Custom"; the built-in list with no printer.
    QStringList PaperNames() const;

    // The real printer behind PrinterName ("Default" resolved); empty with none.
    QString resolvedPrinter() const;

    // Every value a layout stores (no catalogue rules applied).
    const TppPrinterLayout& layout() const { return *this; }
    void setLayout(const TppPrinterLayout& layout) { TppPrinterLayout::operator=(layout); }

    // Layout state written by a template (no catalogue rules applied).
    void setRaw(const QString& printerName, const QString& paperName, TppOrientation o) {
        m_printerName = printerName;
        m_paperName = paperName;
        m_orientation = o;
    }

private:
    TppUnitType units() const;
    TppReport* m_report;
};
