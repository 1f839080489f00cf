// SPDX-License-Identifier: GPL-3.0-or-later
// Where the booklet, the cover and the card land on the chosen paper.
#pragma once

#include <QString>
#include <QStringList>

class TppReport;

// A length written as "%8.2f" with the user's locale's decimal separator.
QString FormatColumnPosition(double thousandths);

// The first entry equal to `name` when letters are compared without regard to case; -1.
int IndexOfPaper(const QStringList& names, const QString& name);

// Each of the three refuses a paper its area does not fit as the sheet lies: EppError
// naming the paper, its size and the area's, with the page's paper and size as they were.

// The booklet on the chosen paper: both column positions, and top and bottom margins that
// centre the 120 mm booklet pages down the sheet. Needs 240 x 120 mm in landscape.
void ApplyBookletPaper(TppReport& report, const QString& paperName);
// The cover: landscape, the 240 x 120 mm area centred with the left and top margins.
void ApplyCoverPaper(TppReport& report, const QString& paperName);
// The tray card: portrait, 5 mm left of a centred 120 mm, 153 mm centred down the sheet.
// Needs 130 x 153 mm in portrait: the 120 mm with 5 mm either side.
void ApplySpinePaper(TppReport& report, const QString& paperName);
