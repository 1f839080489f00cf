// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ppPrinters.h"

namespace {
// What the engine sees before anyone has told it of the system's printers.
class NoPrinters : public ppPrinterCatalogue {
public:
    QStringList printers() const override { return {}; }
    QString defaultPrinter() const override { return {}; }
    QList<ppPaperSize> papers(const QString&) const override { return {}; }
};

// Never destroyed: the system catalogue may hold Qt objects that must not outlive the
// application object, and static destructors run after it is gone.
std::unique_ptr<ppPrinterCatalogue>& catalogueSlot() {
    static auto* slot = new std::unique_ptr<ppPrinterCatalogue>();
    return *slot;
}
} // namespace

const QList<ppPaperSize>& ppBuiltInPapers() {
    // Portrait sizes in thousandths of a mm, as Qt's page sizes define them.
    static const QList<ppPaperSize> papers = {
        {QStringLiteral("A4"), 210000, 297000},
        {QStringLiteral("US Letter"), 215900, 279400},
        {QStringLiteral("US Legal"), 215900, 355600},
        {QStringLiteral("A3"), 297000, 420000},
        {QStringLiteral("A5"), 148000, 210000},
        {QStringLiteral("B5"), 176000, 250000},
        {QStringLiteral("Executive"), 184150, 266700},
        {QStringLiteral("Tabloid"), 279400, 431800},
        {QStringLiteral("Custom"), 210000, 297000},
    };
    return papers;
}

ppPrinterCatalogue& ppCatalogue() {
    auto& slot = catalogueSlot();
    if (!slot) {
        static NoPrinters none;
        return none;
    }
    return *slot;
}

void ppSetCatalogue(std::unique_ptr<ppPrinterCatalogue> catalogue) {
    catalogueSlot() = std::move(catalogue);
}

bool ppHasCatalogue() {
    return catalogueSlot() != nullptr;
}
