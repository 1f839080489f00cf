// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/IndexLayout.h"

#include "report/StartLayout.h"

#include "engine/ppReport.h"

namespace {
// Every rule of the booklet's frame: a dotted silver hairline.
ppPen framePen() {
    ppPen pen;
    pen.color = QColor(0xC0, 0xC0, 0xC0);
    pen.style = psDot;
    pen.weight = 0.125;
    return pen;
}

// The four lengths are thousandths of a millimetre and give the line's box; `position` picks the
// side of that box the rule runs along. The band owns the line, so the returned pointer is only
// borrowed.
TppLine* addLine(TppBand& band, const char* name, TppLinePositionType position, ppLength left,
                 ppLength top, ppLength width, ppLength height) {
    auto* line = band.add<TppLine>(QString::fromLatin1(name));
    line->Position = position;
    line->mmLeft = left;
    line->mmTop = top;
    line->mmWidth = width;
    line->mmHeight = height;
    line->Pen = framePen();
    line->Style = lsSingle;
    return line;
}
} // namespace

// StartLayout has to come first because it empties the report; the columns, margins and bands
// below would be lost if it ran after them.
void BuildIndexLayout(TppReport& report, TppJITPipeline& tracks) {
    StartLayout(report, tracks, poLandscape, 297000, 210000);
    report.Columns = 2;
    report.mmColumnWidth = 120000;
    // Positions are written in thousandths, then the layout's own unit takes over.
    report.SetUnits(utMMThousandths);
    report.SetColumnPositions({QStringLiteral("10000"), QStringLiteral("130000")});
    report.SetUnits(utMillimeters);
    TppPrinterSetup& setup = report.PrinterSetup;
    // On the A4 sheet these leave 210 - 45 - 45 = 120 mm down and 297 - 28.5 - 28.5 = 240 mm
    // across, which is two booklet pages.
    setup.mmMarginTop = 45000;
    setup.mmMarginBottom = 45000;
    setup.mmMarginLeft = 28500;
    setup.mmMarginRight = 28500;

    report.ColumnHeader = std::make_unique<TppColumnHeaderBand>();
    report.ColumnHeader->mmHeight = 5292;
    addLine(*report.ColumnHeader, "Line3", lpTop, 2381, 2381, 117211, 3969);

    report.Detail = std::make_unique<TppDetailBand>();
    // The row height decides how many tracks a column holds: 120000 less the header's 5292 and the
    // footer's 2646 leaves 112062, room for 28 rows of 3969.
    report.Detail->mmHeight = 3969;
    auto* text = report.Detail->add<TppDBText>(QStringLiteral("DBText1"));
    text->DataPipeline = QStringLiteral("Tracks");
    text->DataField = QStringLiteral("Track");
    text->mmLeft = 7938;
    text->mmTop = 0;
    text->mmWidth = 108744;
    text->mmHeight = 3704;
    text->Font.name = QStringLiteral("Arial");
    text->Font.size = 8;
    text->Font.color = Qt::black;
    text->Transparent = true;
    text->Alignment = taLeftJustified;
    addLine(*report.Detail, "Line1", lpLeft, 2381, 0, 13229, 3969);
    // The right rule ends at 106363 + 13229 = 119592, the same place as the header's rule (2381 +
    // 117211), so the corners meet.
    addLine(*report.Detail, "Line2", lpRight, 106363, 0, 13229, 3969);

    report.ColumnFooter = std::make_unique<TppColumnFooterBand>();
    report.ColumnFooter->mmHeight = 2646;
    addLine(*report.ColumnFooter, "Line4", lpBottom, 2117, 0, 116946, 1852);
}
