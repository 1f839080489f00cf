// SPDX-License-Identifier: GPL-3.0-or-later
// What printers and papers the system offers, behind one small interface.
#pragma once

#include "engine/ppTypes.h"

#include <memory>
#include <QList>
#include <QString>
#include <QStringList>

struct ppPaperSize {
    QString name;       // as the driver names it
    ppLength width = 0; // portrait, thousandths of a mm
    ppLength height = 0;
};

class ppPrinterCatalogue {
public:
    virtual ~ppPrinterCatalogue() = default;
    // Installed printers in the system's order, without "Default"; empty when none.
    virtual QStringList printers() const = 0;
    // The system's default printer; empty when none.
    virtual QString defaultPrinter() const = 0;
    // The paper sizes a printer offers in its driver's order, without "Custom".
    virtual QList<ppPaperSize> papers(const QString& printer) const = 0;
};

// Sizes offered when no printer is installed, "Custom" last.
const QList<ppPaperSize>& ppBuiltInPapers();

// The catalogue the engine uses: the one set last (the program sets the system's at start,
// a test its own); until one is set, a catalogue without printers.
ppPrinterCatalogue& ppCatalogue();
void ppSetCatalogue(std::unique_ptr<ppPrinterCatalogue> catalogue);
// True once a catalogue has been set.
bool ppHasCatalogue();
