// The printers and papers the system offers, read from CUPS through QPrinterInfo.
#include "ppPrinters.h"

#include <cmath>
#include <QPageSize>
#include <QPrinterInfo>

namespace {

// Thousandths of a millimetre, in whole tenths of a millimetre as driver tables hold them.
// A standard size takes the exact size Qt defines for it (A4 210 x 297 mm, Letter
// 215.9 x 279.4 mm, so these stay exact); any other size comes from the driver's points.
ppPaperSize paperFrom(const QPageSize& size) {
    ppPaperSize paper;
    paper.name = size.name();
    QSizeF mm;
    if (size.id() != QPageSize::Custom)
        mm = QPageSize::size(size.id(), QPageSize::Millimeter);
    else if (size.definitionUnits() == QPageSize::Point)
        mm = size.definitionSize() * (25.4 / 72.0); // unrounded, as the driver gave it
    else
        mm = size.size(QPageSize::Millimeter);
    auto tenths = [](double millimetres) {
        return ppLength(std::lround(millimetres * 10.0) * 100);
    };
    paper.width = tenths(mm.width());
    paper.height = tenths(mm.height());
    return paper;
}

class SystemCatalogue : public ppPrinterCatalogue {
public:
    QStringList printers() const override { return QPrinterInfo::availablePrinterNames(); }

    QString defaultPrinter() const override { return QPrinterInfo::defaultPrinterName(); }

    QList<ppPaperSize> papers(const QString& printer) const override {
        QList<ppPaperSize> list;
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
        if (info.isNull())
            return list;
        for (const QPageSize& size : info.supportedPageSizes()) {
            if (!size.isValid())
                continue;
            ppPaperSize paper = paperFrom(size);
            // The engine offers its own "Custom" entry; a driver's custom range is not a size.
            if (paper.name.isEmpty() || paper.name == QLatin1String("Custom") || paper.width <= 0 ||
                paper.height <= 0)
                continue;
            list << paper;
        }
        return list;
    }
};

} // namespace

std::unique_ptr<ppPrinterCatalogue> ppMakeSystemCatalogue() {
    return std::make_unique<SystemCatalogue>();
}
