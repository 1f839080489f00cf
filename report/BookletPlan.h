// SPDX-License-Identifier: GPL-3.0-or-later
// The track booklet's arithmetic as plain values: from the track names, the numbering
// flag and the lines a booklet page holds to the padded track lines, the page and sheet
// counts and the lines of the sheets' fronts and backs in print order. It needs no window
// and no report; how many lines a page holds is measured by a run of the index layout.
#pragma once

#include <cstdint>
#include <QString>
#include <QStringList>

class Utf8Lines;

struct BookletPlan {
    // The text of a fill line: one space.
    static QString blankLine() { return QStringLiteral(" "); }

    // Line i is name i, after its track number i + 1 as "%.4d - " when `numbered`.
    static QStringList numberedLines(const QStringList& names, bool numbered);
    static QStringList numberedLines(const Utf8Lines& names, bool numbered);
    // The numbered lines filled up with blank lines to whole booklet pages of
    // `linesPerPage` lines, then to whole sheets of four pages, with the page and sheet
    // counts; the fronts and backs stay empty until impose(). EppError when a page holds
    // no line.
    static BookletPlan padded(QStringList trackLines, std::int32_t linesPerPage);
    // Both steps, then impose(): the whole plan.
    static BookletPlan make(const QStringList& names, bool numbered, std::int32_t linesPerPage);

    // Fills FrontLines and BackLines from TrackLines, LinesPerPage and SheetCount: sheet b
    // (0 the outermost) carries pages 4S - 2b and 2b + 1 on its front, 2b + 2 and 4S - 2b - 1
    // on its back, each page LinesPerPage lines; the lines are copied unaltered.
    void impose();

    std::int32_t LinesPerPage = 0;
    std::int32_t PageCount = 0;  // pages that hold tracks
    std::int32_t SheetCount = 0; // sheets of four pages
    QStringList TrackLines;      // the track lines, then the blank fill lines
    QStringList FrontLines;      // the fronts of all sheets, left page then right page
    QStringList BackLines;       // the backs of all sheets, likewise
};
