// SPDX-License-Identifier: GPL-3.0-or-later
// Printer and paper choice on page SelectPrinter.
#include "app/TForm1.h"

#include "report/PageGeometry.h"

#include <memory>
#include <QComboBox>
#include <QCoreApplication>

namespace {

// Lets `box` show one list of the print choice and write the user's pick back into it;
// `shown` turns an entry into the text the box shows (the choice keeps the entry itself).
void showChoice(QComboBox* box, PrintChoice& choice, void (PrintChoice::*offered)(),
                void (PrintChoice::*chosen)(int),
                const QStringList& (PrintChoice::*entries)() const,
                int (PrintChoice::*index)() const, void (PrintChoice::*choose)(int),
                QString (*shown)(const QString&) = nullptr) {
    // While the box is filled it passes through entries nobody chose.
    auto filling = std::make_shared<bool>(false);
    QObject::connect(&choice, offered, box, [=, &choice] {
        *filling = true;
        box->clear();
        QStringList items = (choice.*entries)();
        if (shown)
            for (QString& item : items)
                item = shown(item);
        box->addItems(items);
        box->setCurrentIndex((choice.*index)());
        *filling = false;
    });
    QObject::connect(&choice, chosen, box, [box](int i) {
        if (box->currentIndex() != i)
            box->setCurrentIndex(i);
    });
    QObject::connect(box, &QComboBox::currentIndexChanged, &choice, [=, &choice](int i) {
        if (!*filling)
            (choice.*choose)(i);
    });
}

} // namespace

void TForm1::ConnectPrintChoice() {
    showChoice(ddPrinter, m_print, &PrintChoice::printersOffered, &PrintChoice::printerChosen,
               &PrintChoice::printers, &PrintChoice::printerIndex, &PrintChoice::choosePrinter,
               [](const QString& printer) {
                   // The engine's name of the system's default printer, in the user's words.
                   return printer == QLatin1String("Default")
                              ? QCoreApplication::translate("TForm1", "Default")
                              : printer;
               });
    showChoice(ddPaperNames, m_print, &PrintChoice::papersOffered, &PrintChoice::paperChosen,
               &PrintChoice::papers, &PrintChoice::paperIndex, &PrintChoice::choosePaper);
}

void TForm1::FillPrinters() {
    const QStringList names = Report.PrinterSetup.PrinterNames();
    m_print.offerPrinters(names, names.isEmpty() ? -1 : 0);
}

void TForm1::FillPaperNames() {
    const QString current = Report.PrinterSetup.PaperName();
    const QStringList names = Report.PrinterSetup.PaperNames();
    m_print.offerPapers(names, IndexOfPaper(names, current));
}

void TForm1::ApplyPrinter() {
    // A printer that has gone since the list was filled would silently mean the default
    // printer: the list is filled again and the user told, so that a job only ever goes to
    // the printer the list shows chosen.
    const QString chosen = m_print.printer();
    if (!chosen.isEmpty() && chosen != QLatin1String("Default") &&
        !Report.PrinterSetup.PrinterNames().contains(chosen)) {
        FillPrinters();
        throw EppError(tr("The printer \"%1\" has gone: it is no longer installed. "
                          "The list of printers has been filled again; choose a "
                          "printer on the printer page.")
                           .arg(chosen));
    }
    Report.PrinterSetup.SetPrinterName(chosen);
    Report.ShowPrintDialog = false;
    Report.ShowCancelDialog = false;
}

void TForm1::ApplyPaperLayout() {
    ApplyBookletPaper(Report, m_print.paper());
}
