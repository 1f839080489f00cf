// SPDX-License-Identifier: GPL-3.0-or-later
// Lays a report out into pages: passes -> pages -> columns -> rows.
#pragma once

#include "engine/ppPage.h"

#include <QHash>

class TppReport;
class TppBand;
class TppComponent;
class TppTextComponent;
class TppJITPipeline;

// Most drawn objects (lines, texts, rectangles) the pages of one run may hold. A drawn object
// takes about 230 bytes with its text, so a run stays well below 1 GB; a million tracks of
// the index layout draw about 3.1 million.
constexpr long long ppMaxDrawItems = 3500000;

class ppGenerator {
public:
    explicit ppGenerator(TppReport& report);
    // Runs every pass the report asks for and returns the pages of the last one.
    ppDocument run();
    // Pages laid out by the first pass (the page count the last pass knows).
    int firstPassPageCount() const { return m_firstPassPages; }

private:
    void runPass();
    void startPage();
    void startColumn();
    bool detailFits() const;
    void placeDetailRow(int row);
    void endColumn();
    void nextColumn();
    void placeSummary();
    void placeBand(const TppBand& band, ppLength x, ppLength y);
    void placeObject(const TppComponent& obj, ppLength x, ppLength y);
    void fitText(const TppTextComponent& box, ppDrawText& d);
    ppLength columnLeft(int column) const;
    ppPage& page() { return m_doc.pages.back(); }

    TppReport& m_report;
    TppJITPipeline* m_pipeline = nullptr;
    ppDocument m_doc;
    int m_firstPassPages = 0;

    // Geometry of the run, fixed when the run starts.
    ppLength m_paperWidth = 0, m_paperHeight = 0;
    ppLength m_firstPageTop = 0; // columns of page 1 start below the title
    ppLength m_top = 0, m_left = 0, m_printableWidth = 0;
    ppLength m_columnWidth = 0;
    ppLength m_bodyBottom = 0; // lowest bottom a detail row may have
    int m_columns = 1;

    // Where the run stands.
    int m_column = 1;         // column on the current page, from 1
    ppLength m_columnX = 0;   // left edge of the current column
    ppLength m_y = 0;         // next free position down the current column
    ppLength m_columnTop = 0; // where the current column's header starts
    int m_rowsInColumn = 0;
    // Fitted font sizes of the band being placed, by object name.
    QHash<QString, double> m_fittedSizes;
    long long m_drawItems = 0; // drawn objects of this pass so far
};
