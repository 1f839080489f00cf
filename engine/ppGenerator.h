// SPDX-License-Identifier: GPL-3.0-or-later
// Lays a report out into pages: passes -> pages -> columns -> rows.
#pragma once

#include "engine/ppPage.h"
#include "engine/ppTextFit.h"

#include <memory>
#include <QHash>
#include <utility>
#include <vector>

class TppReport;
class TppBand;
class TppComponent;
class TppTextComponent;
class TppLine;
class TppLabel;
class TppDBText;
class TppShape;
class TppDBImage;
class TppJITPipeline;

// Most drawn objects (lines, texts, rectangles) the pages of one run may hold; a million
// tracks of the index layout draw about 3.1 million.
constexpr long long ppMaxDrawItems = 3500000;
// Most bytes the pages of one run may hold, as ppPageBytes counts them: every drawn object
// at its size in the page model and every text (a fitted one's lines too) at two bytes a
// character and its header. Pages hold no spare room (each is trimmed when it is full), so
// the document stays below this and a run well below 1 GB. A million tracks of the index
// layout with 100-character names count about 500 MB (a drawn object is 88 bytes); 3.5
// million objects with 255-character texts would count 2 GB and are refused.
constexpr long long ppMaxPageBytes = 768LL << 20;
// What a text takes in the pages of a run, as the bound above counts it.
constexpr long long ppTextBytes(long long characters) {
    return characters > 0 ? 2 * characters + 40 : 0;
}

// Marks a report as running for its lifetime, refusing a second run inside the first; a
// report's own runs hold one, and so must whoever drives a ppGenerator by hand.
class ppRunGuard {
public:
    explicit ppRunGuard(TppReport& report);
    ~ppRunGuard();
    ppRunGuard(const ppRunGuard&) = delete;
    ppRunGuard& operator=(const ppRunGuard&) = delete;
    // Throws `refusal` (a text of the context "ppReport" with %1 for the report's name,
    // marked for translation where it is written) while `report` runs.
    static void refuseWhileRunning(const TppReport& report, const char* refusal);

private:
    TppReport& m_report;
};

// A run lays out every pass the report asks for. The first of two passes only counts the
// pages: it asks for every value and calls every handler as a full pass does, but keeps no
// drawn objects. Should a handler stop the run in that pass, the pages it had counted are
// laid out again from what it was told, without asking or calling anything a second time.
class ppGenerator {
public:
    explicit ppGenerator(TppReport& report);
    // Runs every pass the report asks for and returns the pages of the last one.
    ppDocument run();

    // The same run in steps, for an output that takes the pages as they come: start()
    // fixes the geometry and begins the first pass; each layOutMore() places at most
    // `rows` detail rows, and no more once the current pass has ended, and returns false
    // when the whole run is done.
    void start();
    bool layOutMore(long long rows);
    // True once the last pass is being laid out (or the run is done): from then on
    // document() only grows.
    bool inLastPass() const { return m_done || m_pass == m_passes; }
    bool done() const { return m_done; }
    // The pages of the pass being laid out; once done, those of the run.
    const ppDocument& document() const { return m_doc; }
    ppDocument takeDocument() { return std::move(m_doc); }
    // Pages laid out by the first pass (the page count the last pass knows); -1 before
    // the first pass has ended.
    int firstPassPageCount() const { return m_firstPassPages; }

private:
    // How a pass treats the values and handlers: asked and called, with drawn objects kept
    // (Full) or not (Count); or read back from what the counting pass was told (Replay).
    enum class Mode { Full, Count, Replay };
    void beginPass(Mode mode);
    // Places up to `rows` detail rows; true when the pass has ended.
    bool continuePass(long long rows);
    // The pages of a counting pass that a handler stopped, laid out in full.
    void replayStoppedPass();
    bool stopNow();
    int recordCount();
    QString fieldValue(TppJITPipeline& pipeline, const QString& field);
    QImage imageValue(TppJITPipeline& pipeline, const QString& field);
    // The picture of an image box as the page keeps it, cropped and scaled once for the
    // same picture in the same box.
    ppDrawImage placedImage(const TppDBImage& box, const QImage& picture, const QRect& area);
    void columnEnded();
    void startPage();
    void startColumn();
    bool detailFits() const;
    void placeDetailRow(int row);
    void endColumn();
    void nextColumn();
    void placeSummary();
    // An object of a band with what it is, found out once per run rather than per row.
    struct Placed {
        const TppComponent* object = nullptr;
        const TppLine* line = nullptr;
        const TppTextComponent* text = nullptr;
        const TppLabel* label = nullptr;
        const TppDBText* field = nullptr;
        const TppShape* shape = nullptr;
        const TppDBImage* image = nullptr;
        // The text's font, shared by every item drawn from it (made again should a handler
        // change the box's font during the run).
        mutable ppFontRef font;
    };
    const std::vector<Placed>& objectsOf(const TppBand& band);
    void placeBand(const TppBand& band, ppLength x, ppLength y);
    void placeObject(const Placed& placed, ppLength x, ppLength y);
    void countText(const TppTextComponent& box, const QString& text);
    void fitText(const TppTextComponent& box, ppDrawText& d);
    // The measure of a font, made once a run.
    const ppTextMeasure& measureFor(const ppFontSpec& font);
    ppLength columnLeft(int column) const;
    ppPage& page() { return m_doc.pages.back(); }

    TppReport& m_report;
    TppJITPipeline* m_pipeline = nullptr;
    ppDocument m_doc;
    int m_firstPassPages = -1;
    int m_pass = 0, m_passes = 1;
    bool m_done = false;
    Mode m_mode = Mode::Full;
    // What a counting pass was told, in order, for the replay after a stop: the values,
    // the record counts read at the advances (each read where the count changed, with the
    // new count) and the check at which the stop was seen.
    std::vector<QString> m_toldValues;
    std::vector<QImage> m_toldImages;
    std::size_t m_imagesRead = 0;
    std::vector<std::pair<long long, int>> m_toldCounts;
    std::size_t m_valuesRead = 0, m_countChangesRead = 0;
    long long m_countReads = 0;
    int m_lastCount = 0;
    long long m_stopChecks = 0, m_stopSeenAt = -1;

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
    int m_row = 0;             // next detail row of the pass
    bool m_columnOpen = false; // the current column's footer is still to come
    // Fitted font sizes of the band being placed, by object name.
    QHash<QString, double> m_fittedSizes;
    long long m_drawItems = 0; // drawn objects of this pass so far
    long long m_pageBytes = 0; // what they take, as ppMaxPageBytes counts it
    std::vector<std::pair<const TppBand*, std::vector<Placed>>> m_bands;
    std::vector<std::pair<ppFontSpec, std::unique_ptr<ppTextMeasure>>> m_measures;
    // The last picture placed, for a page style that draws it on every page.
    struct ImageMemo {
        qint64 key = 0;
        QRect area;
        const TppDBImage* box = nullptr;
        TppImageScaling scaling = isFill;
        int rotation = 0;
        double maxResolution = 0;
        ppDrawImage placed;
    } m_imageMemo;
};
