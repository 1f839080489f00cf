// SPDX-License-Identifier: GPL-3.0-or-later
// Where to cut a booklet sheet and where to fold it: marks in the sheet's margins, outside
// the 240 x 120 mm strip of its two booklet pages.
#pragma once

#include "engine/ppPage.h"

#include <vector>

class TppReport;

// How far outside the strip a mark begins, and how long it is at most.
constexpr ppLength kBookletMarkGap = 2000;
constexpr ppLength kBookletMarkLength = 6000;

// The marks of a booklet sheet with its strip at `left`, `top` on a paper `paperWidth` x
// `paperHeight` as it lies: at each corner a crop mark along each of the two edges that
// meet there, continuing the edge out into the margin (solid); above and below the middle
// a fold mark (dashed). Each mark starts kBookletMarkGap from the strip and is
// kBookletMarkLength long, cut short at the paper's edge; where that leaves less than 1 mm,
// the margin has none. Black lines of half a point.
std::vector<ppDrawItem> BookletMarks(ppLength paperWidth, ppLength paperHeight, ppLength left,
                                     ppLength top);
// The marks for the booklet as `report` lays it out: the strip from the first column's
// position and the top margin.
std::vector<ppDrawItem> BookletMarks(const TppReport& report);
