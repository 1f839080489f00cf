// Printer and paper choice on page SelectPrinter.
#include "TForm1.h"

#include "PageGeometry.h"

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
    Report.PrinterSetup.SetPrinterName(ddPrinter->currentText());
    Report.ShowPrintDialog = false;
    Report.ShowCancelDialog = false;
}

void TForm1::ApplyPaperLayout() {
    ApplyBookletPaper(Report, ddPaperNames->currentText());
}
