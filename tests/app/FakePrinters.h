// SPDX-License-Identifier: GPL-3.0-or-later
// A printer catalogue that the tests control, so that results do not depend on the
// printers of the machine the tests run on.
#pragma once

#include "engine/ppPrinters.h"

class FakePrinters : public ppPrinterCatalogue {
public:
    QStringList names;
    QString defaultName;
    QList<ppPaperSize> paperList;
    QStringList printers() const override { return names; }
    QString defaultPrinter() const override { return defaultName; }
    QList<ppPaperSize> papers(const QString&) const override { return paperList; }
};

// No printer installed: the engine offers its built-in paper list.
inline void useNoPrinters() {
    ppSetCatalogue(std::make_unique<FakePrinters>());
}
