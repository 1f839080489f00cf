// SPDX-License-Identifier: GPL-3.0-or-later
// Printer and paper choice on page SelectPrinter.
#include "app/TForm1.h"

#include "report/PageGeometry.h"

#include <QComboBox>

void TForm1::FillPrinters() {
    ddPrinter->clear();
    ddPrinter->addItems(Report.PrinterSetup.PrinterNames());
    ddPrinter->setCurrentIndex(ddPrinter->count() > 0 ? 0 : -1);
}

void TForm1::FillPaperNames() {
    const QString current = Report.PrinterSetup.PaperName();
    const QStringList names = Report.PrinterSetup.PaperNames();
    ddPaperNames->clear();
    ddPaperNames->addItems(names);
    ddPaperNames->setCurrentIndex(IndexOfPaper(names, current));
}

void TForm1::ApplyPrinter() {
    // A printer that has gone since the list was filled would silently mean the default
    // printer: the list is filled again and the user told, so that a job only ever goes to
    // the printer the list shows chosen.
    const QString chosen = ddPrinter->currentText();
    if (!chosen.isEmpty() && chosen != QLatin1String("Default") &&
        !Report.PrinterSetup.PrinterNames().contains(chosen)) {
        FillPrinters();
        throw EppError(QStringLiteral("The printer \"%1\" has gone: it is no longer installed. "
                                      "The list of printers has been filled again; choose a "
                                      "printer on the printer page.")
                           .arg(chosen));
    }
    Report.PrinterSetup.SetPrinterName(chosen);
    Report.ShowPrintDialog = false;
    Report.ShowCancelDialog = false;
}

void TForm1::ApplyPaperLayout() {
    ApplyBookletPaper(Report, ddPaperNames->currentText());
}
