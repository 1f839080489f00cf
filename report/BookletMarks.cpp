// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/BookletMarks.h"

#include "engine/ppReport.h"

#include <algorithm>

namespace {
constexpr ppLength kPage = 120000;       // one booklet page; the strip is two of them across
constexpr ppLength kShortestMark = 1000; // a mark any shorter is no help to the ruler

ppDrawLine mark(TppPenStyle style, ppLength x1, ppLength y1, ppLength x2, ppLength y2) {
    ppDrawLine line;
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
    line.pen.color = Qt::black;
    line.pen.style = style;
    line.pen.weight = 0.5;
    line.lineStyle = lsSingle;
    return line;
}

// The stretch of a mark that runs away from the strip's edge at `edge`, outwards in the
// direction `outwards` (+1 or -1), on a paper that ends at 0 and `paperEnd`; false when
// the margin there has no room for it.
bool stretch(ppLength edge, int outwards, ppLength paperEnd, ppLength& from, ppLength& to) {
    const ppLength margin = outwards < 0 ? edge : paperEnd - edge;
    const ppLength length = std::min(kBookletMarkLength, margin - kBookletMarkGap);
    if (length < kShortestMark)
        return false;
    from = edge + outwards * kBookletMarkGap;
    to = from + outwards * length;
    return true;
}
} // namespace

std::vector<ppDrawItem> BookletMarks(ppLength paperWidth, ppLength paperHeight, ppLength left,
                                     ppLength top) {
    const ppLength right = left + 2 * kPage;
    const ppLength bottom = top + kPage;
    const ppLength fold = left + kPage;
    std::vector<ppDrawItem> marks;
    ppLength from = 0, to = 0;
    // Down from the top edge and up from the bottom edge: the left and right cuts, and the
    // fold between them.
    for (const auto& [y, outwards] : {std::pair{top, -1}, std::pair{bottom, 1}}) {
        if (!stretch(y, outwards, paperHeight, from, to))
            continue;
        marks.emplace_back(mark(psSolid, left, from, left, to));
        marks.emplace_back(mark(psDash, fold, from, fold, to));
        marks.emplace_back(mark(psSolid, right, from, right, to));
    }
    // Out from the left and right edges: the top and bottom cuts.
    for (const auto& [x, outwards] : {std::pair{left, -1}, std::pair{right, 1}}) {
        if (!stretch(x, outwards, paperWidth, from, to))
            continue;
        marks.emplace_back(mark(psSolid, from, top, to, top));
        marks.emplace_back(mark(psSolid, from, bottom, to, bottom));
    }
    return marks;
}

std::vector<ppDrawItem> BookletMarks(const TppReport& report) {
    const TppPrinterSetup& setup = report.PrinterSetup;
    return BookletMarks(setup.mmPaperWidth, setup.mmPaperHeight, report.mmColumnPosition(0),
                        setup.mmMarginTop);
}
