// Placeholder: no printers until the CUPS catalogue lands.
#include "ppPrinters.h"

namespace {
class NoPrinters : public ppPrinterCatalogue {
public:
    QStringList printers() const override { return {}; }
    QString defaultPrinter() const override { return {}; }
    QList<ppPaperSize> papers(const QString&) const override { return {}; }
};
} // namespace

std::unique_ptr<ppPrinterCatalogue> ppMakeSystemCatalogue() { return std::make_unique<NoPrinters>(); }
