// SPDX-License-Identifier: GPL-3.0-or-later
// Where the booklet, the cover and the card land on the chosen paper.
#pragma once

#include <QString>
#include <QStringList>

class TppReport;
class TppPrinterSetup;

// A length written as "%8.2f" with the user's locale's decimal separator.
QString FormatColumnPosition(double thousandths);

// The first entry equal to `name` when letters are compared without regard to case; -1.
int IndexOfPaper(const QStringList& names, const QString& name);

// The booklet on the chosen paper: both column positions, and top and bottom margins that
// centre the 120 mm booklet pages down the sheet. It refuses no paper (the printer page
// applies it, and the cover and the card may use a paper the booklet cannot): on a paper
// that cannot hold the pages the layout keeps its own geometry, and the booklet's runs
// refuse it with CheckBookletPaper.
void ApplyBookletPaper(TppReport& report, const QString& paperName);
// Refuses, with an EppError naming the paper, its size and the booklet's, a page that
// cannot hold two booklet pages side by side (240 x 120 mm in landscape), and a paper the
// report's printer does not offer (CheckPrinterHasPaper).
void CheckBookletPaper(const TppReport& report);

// The cover and the card refuse a paper their product does not fit as the sheet lies, and
// one the printer does not offer: EppError naming the paper, its size and the product's,
// with the page's paper and size as they were.

// The cover: landscape, the 240 x 120 mm area centred with the left and top margins, and
// the bottom margin as far inside the area's bottom edge as the layout has it on its own
// paper, so that the folder list has the same room on every paper.
void ApplyCoverPaper(TppReport& report, const QString& paperName);
// The tray card: portrait, 5 mm left of a centred 120 mm, 153 mm centred down the sheet,
// which centres the card itself on the sheet. Needs the card's own extent only: on a paper
// narrower or lower than that area, the card's objects move left or up where the margin
// cannot go below zero.
void ApplySpinePaper(TppReport& report, const QString& paperName);

// The card's printed extent: the box around every object of the layout's detail band, in
// thousandths of a millimetre (118 x 151 mm for the shipped layout).
struct CardExtent {
    int left = 0, top = 0, width = 0, height = 0;
};
CardExtent SpineCardExtent(const TppReport& report);

// Refuses, with an EppError naming the printer and the paper, a paper name the report's
// printer does not offer: the page would otherwise keep another paper's size and reach the
// printer on that. Empty names and "Custom" stand for the page's own size and pass.
void CheckPrinterHasPaper(const TppPrinterSetup& setup);
