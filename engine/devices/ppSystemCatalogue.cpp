// SPDX-License-Identifier: GPL-3.0-or-later
// The printers and papers the system offers, read from CUPS through QPrinterInfo.
#include "engine/devices/ppDevices.h"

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
    auto tenths = [](double tenthsOfMm) { return ppLength(std::lround(tenthsOfMm) * 100); };
    if (size.id() == QPageSize::Custom && size.definitionUnits() == QPageSize::Point) {
        // From the driver's points: tenths of a mm = points x 254 / 72, which is exact in
        // binary for whole points, so that a half tenth rounds up as it should.
        const QSizeF pt = size.definitionSize();
        paper.width = tenths(pt.width() * 127.0 / 36.0);
        paper.height = tenths(pt.height() * 127.0 / 36.0);
        return paper;
    }
    const QSizeF mm = size.id() != QPageSize::Custom
                          ? QPageSize::size(size.id(), QPageSize::Millimeter)
                          : size.size(QPageSize::Millimeter);
    paper.width = tenths(mm.width() * 10.0);
    paper.height = tenths(mm.height() * 10.0);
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
