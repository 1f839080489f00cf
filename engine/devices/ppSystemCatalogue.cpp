// The printers and papers the system offers, read from CUPS through QPrinterInfo.
#include "ppPrinters.h"

#include <cmath>
#include <QPageSize>
#include <QPrinterInfo>

namespace {

// Thousandths of a millimetre. A standard size keeps the exact size Qt defines for it
// (A4 210 x 297 mm, Letter 215.9 x 279.4 mm); any other size comes from the driver in
// points and is rounded to whole tenths of a millimetre, as driver tables hold them.
ppPaperSize paperFrom(const QPageSize& size) {
    ppPaperSize paper;
    paper.name = size.name();
    if (size.id() != QPageSize::Custom) {
        const QSizeF mm = QPageSize::size(size.id(), QPageSize::Millimeter);
        paper.width = ppLength(std::lround(mm.width() * 1000.0));
        paper.height = ppLength(std::lround(mm.height() * 1000.0));
    } else {
        // Driver sizes are defined in points; take them unrounded where Qt has them so.
        const bool inPoints = size.definitionUnits() == QPageSize::Point;
        const QSizeF mm =
            inPoints ? size.definitionSize() * (25.4 / 72.0) : size.size(QPageSize::Millimeter);
        auto tenths = [](double millimetres) {
            return ppLength(std::lround(millimetres * 10.0) * 100);
        };
        paper.width = tenths(mm.width());
        paper.height = tenths(mm.height());
    }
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
