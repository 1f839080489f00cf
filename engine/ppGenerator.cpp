// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ppGenerator.h"

#include <QCoreApplication>

#include "engine/ppReport.h"
#include "engine/ppTextFit.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Lays a report out as pages of lines, texts and rectangles, placing bands downwards in columns.
// start() fixes the geometry and opens the first pass, layOutMore() advances by a limited number
// of steps until it returns false, and run() does both at once. A two-pass report begins with a
// counting pass that makes pages without objects but reads the field values a full pass would. If
// a handler stops the run there, the pass is replayed from its recorded values and counts to
// produce the document. The position is kept in members such as m_y, m_column and m_row, so it
// survives between steps.
ppLength bandHeight(const TppBand* band) {
    return band ? std::max(band->mmHeight, 0) : 0;
}

// Sums lengths without overflowing the int range.
ppLength add(long long a, long long b) {
    // The sum is formed in 64 bits and then held at the int limits: 2147483000 + 1000 gives
    // 2147483647 instead of wrapping to a negative length.
    const long long s = a + b;
    return static_cast<ppLength>(std::clamp<long long>(s, INT_MIN, INT_MAX));
}

[[noreturn]] void refuseTooManyBytes(const TppReport& report) {
    throw EppError(QCoreApplication::translate(
                       "ppGenerator", "The report \"%1\" is too large to lay out: its pages would "
                                      "hold more than %2 MiB of drawn objects and text. Use fewer "
                                      "tracks, shorter names or a layout with fewer objects.")
                       .arg(report.UserName)
                       .arg(ppMaxPageBytes >> 20));
}

[[noreturn]] void refuseTooLarge(const TppReport& report) {
    throw EppError(QCoreApplication::translate(
                       "ppGenerator", "The report \"%1\" is too large to lay out: its pages would "
                                      "hold more than %2 drawn objects. Use fewer tracks or a "
                                      "layout with fewer objects.")
                       .arg(report.UserName)
                       .arg(ppMaxDrawItems));
}

bool sameFont(const ppFontSpec& a, const ppFontSpec& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.color == b.color &&
           a.name == b.name;
}

// Adding 360 after the first remainder brings negative angles into range: -90 becomes 270, and 450
// becomes 90. An angle that is no quarter turn, such as 45, counts as 0.
int normalizedRotation(int r) {
    const int turned = ((r % 360) + 360) % 360;
    return turned == 90 || turned == 180 || turned == 270 ? turned : 0;
}
} // namespace

ppGenerator::ppGenerator(TppReport& report) : m_report(report) {}

ppDocument ppGenerator::run() {
    start();
    while (layOutMore(LLONG_MAX)) {
    }
    return takeDocument();
}

void ppGenerator::start() {
    const TppPrinterSetup& setup = m_report.PrinterSetup;
    m_paperWidth = setup.mmPaperWidth;
    m_paperHeight = setup.mmPaperHeight;
    m_top = setup.mmMarginTop;
    m_left = setup.mmMarginLeft;
    // Margins wider than the paper give a width of 0, not a negative one.
    m_printableWidth = std::max(
        0, add(m_paperWidth, -static_cast<long long>(setup.mmMarginLeft) - setup.mmMarginRight));
    // At least one column, which also keeps the division below from dividing by zero.
    m_columns = std::max(1, m_report.Columns);
    // A layout without a column width shares the printable width among its columns.
    m_columnWidth =
        m_report.mmColumnWidth > 0 ? m_report.mmColumnWidth : m_printableWidth / m_columns;
    // The lowest point a detail row may reach, with the column footer's height held back: paper
    // 297000, margin 10000 and footer 8000 give 279000.
    m_bodyBottom = add(add(m_paperHeight, -static_cast<long long>(setup.mmMarginBottom)),
                       -static_cast<long long>(bandHeight(m_report.ColumnFooter.get())));
    m_pipeline = m_report.DataPipeline();
    // Refused before any page is made when the detail rows alone would be too many; the
    // count in placeBand bounds every other way to many objects.
    if (m_report.Detail && m_pipeline &&
        static_cast<long long>(m_report.Detail->objects.size()) * m_pipeline->RecordCount() >
            ppMaxDrawItems)
        refuseTooLarge(m_report);

    // The first of two passes counts; a single pass lays out in full at once.
    m_passes = m_report.PassSetting == psTwoPass ? 2 : 1;
    m_pass = 1;
    m_done = false;
    m_firstPassPages = -1;
    beginPass(m_passes > 1 ? Mode::Count : Mode::Full);
}

bool ppGenerator::layOutMore(long long rows) {
    if (m_done)
        return false;
    if (!continuePass(rows))
        return true;
    if (m_mode == Mode::Count && m_report.stopRequested())
        replayStoppedPass();
    if (m_pass == 1)
        m_firstPassPages = static_cast<int>(m_doc.pages.size());
    m_toldValues = {};
    m_toldImages = {};
    m_toldCounts = {};
    if (m_pass == m_passes || m_report.stopRequested()) {
        m_done = true;
        return false;
    }
    ++m_pass;
    beginPass(Mode::Full);
    return true;
}

void ppGenerator::beginPass(Mode mode) {
    m_mode = mode;
    m_doc = ppDocument{};
    m_drawItems = 0;
    m_pageBytes = 0;
    m_stopChecks = 0;
    if (mode != Mode::Replay) {
        m_toldValues.clear();
        m_toldImages.clear();
        m_toldCounts.clear();
        m_stopSeenAt = -1;
    }
    m_valuesRead = m_countChangesRead = m_imagesRead = 0;
    m_countReads = 0;
    m_lastCount = -1;
    // A counting pass keeps a value for every text bound to a field in every row.
    if (mode == Mode::Count && m_report.Detail && m_pipeline) {
        long long fields = 0;
        for (const auto& obj : m_report.Detail->objects)
            fields += dynamic_cast<const TppDBText*>(obj.get()) != nullptr ? 1 : 0;
        m_toldValues.reserve(static_cast<std::size_t>(
            std::min<long long>(fields * m_pipeline->RecordCount(), ppMaxDrawItems)));
    }
    m_doc.documentName = m_report.PrinterSetup.DocumentName;
    m_doc.title = m_report.DocumentTitle;
    // Bands printed before the first row (the title) see the first row.
    if (m_pipeline)
        m_pipeline->SetRecordIndex(0);
    startPage();
    if (m_report.Title)
        placeBand(*m_report.Title, m_left, m_top);
    m_firstPageTop = add(m_top, bandHeight(m_report.Title.get()));
    m_y = m_firstPageTop;
    m_column = 1;
    startColumn();
    m_row = 0;
    m_columnOpen = true;
}

bool ppGenerator::continuePass(long long rows) {
    for (;;) {
        // The step ends before the stop is checked, so that the checks come in the same
        // order however the pass is divided into steps.
        if (rows-- <= 0)
            return false;
        // A handler that has what it needs ends the run here, with nothing more laid out.
        if (stopNow())
            return true;
        // The count is read again at every advance: OnEndColumn may have changed it.
        if (m_row >= recordCount())
            break;
        if (!detailFits()) {
            // An empty column below the title may still leave room on the next page; an
            // empty column at the top margin never will.
            if (m_rowsInColumn == 0 && m_columnTop == m_top)
                throw EppError(QCoreApplication::translate(
                    "ppGenerator",
                    "The report cannot be laid out: not even one detail row fits into a "
                    "column between the top margin and the bottom margin"));
            endColumn();
            m_columnOpen = false;
            if (stopNow())
                return true;
            if (m_row >= recordCount())
                break;
            nextColumn();
            m_columnOpen = true;
            continue;
        }
        placeDetailRow(m_row);
        ++m_row;
    }
    if (m_columnOpen)
        endColumn();
    m_columnOpen = false;
    if (stopNow())
        return true;
    placeSummary();
    return true;
}

// Runs without a step limit, so the layOutMore call that finds the stop does the whole replay.
void ppGenerator::replayStoppedPass() {
    beginPass(Mode::Replay);
    while (!continuePass(LLONG_MAX)) {
    }
}

// Checks are numbered within a pass. The counting pass notes the number at which it first saw the
// stop, say 41, and the replay ends at its own 41st check without asking the report. Adding or
// moving a check must therefore affect both alike.
bool ppGenerator::stopNow() {
    ++m_stopChecks;
    if (m_mode == Mode::Replay)
        return m_stopChecks >= m_stopSeenAt;
    if (!m_report.stopRequested())
        return false;
    if (m_mode == Mode::Count && m_stopSeenAt < 0)
        m_stopSeenAt = m_stopChecks;
    return true;
}

// Logs just the changes, each with the number of the read. A count of 100 that drops to 60 at read
// 45 is kept as (0, 100) and (45, 60); the replay answers 100 for reads 0 to 44 and 60 from then
// on. Without a pipeline the count is 1, so the detail band is placed once.
int ppGenerator::recordCount() {
    const long long read = m_countReads++;
    if (m_mode == Mode::Replay) {
        if (m_countChangesRead < m_toldCounts.size() &&
            m_toldCounts[m_countChangesRead].first == read)
            m_lastCount = m_toldCounts[m_countChangesRead++].second;
        return m_lastCount;
    }
    const int n = m_pipeline ? m_pipeline->RecordCount() : 1;
    if (m_mode == Mode::Count && n != m_lastCount)
        m_toldCounts.emplace_back(read, n);
    m_lastCount = n;
    return n;
}

// The replay takes values back in the order they were recorded and does not ask the pipeline
// again. This works because the counting branch of placeBand reads fields in the same order as
// placeObject.
QString ppGenerator::fieldValue(TppJITPipeline& pipeline, const QString& field) {
    if (m_mode == Mode::Replay)
        return m_valuesRead < m_toldValues.size() ? m_toldValues[m_valuesRead++] : QString();
    QString value = pipeline.fieldText(field);
    if (m_mode == Mode::Count)
        m_toldValues.push_back(value);
    return value;
}

QImage ppGenerator::imageValue(TppJITPipeline& pipeline, const QString& field) {
    if (m_mode == Mode::Replay)
        return m_imagesRead < m_toldImages.size() ? m_toldImages[m_imagesRead++] : QImage();
    const QVariant value = pipeline.fieldValue(field);
    QImage image = value.canConvert<QImage>() ? qvariant_cast<QImage>(value) : QImage();
    if (m_mode == Mode::Count)
        m_toldImages.push_back(image);
    return image;
}

namespace {
// Where a picture of `size` pixels goes in a box of `area` (thousandths of a mm) turned by
// `rotation`: the part of it that is drawn, the box it fills on the page and how many pixels
// the page keeps of it.
struct ImagePlan {
    QRect source; // pixels of the picture
    QRect box;    // on the page
    QSize pixels; // kept
};

ImagePlan planImage(const QSize& size, const QRect& area, int rotation, TppImageScaling scaling,
                    double maxDpi) {
    ImagePlan plan;
    plan.source = QRect(QPoint(0, 0), size);
    plan.box = area;
    const bool across = rotation == 90 || rotation == 270;
    // The box as the picture stands in it, upright.
    const double bw = across ? area.height() : area.width();
    const double bh = across ? area.width() : area.height();
    if (size.isEmpty() || bw <= 0 || bh <= 0) {
        plan.pixels = QSize();
        return plan;
    }
    const double sw = size.width(), sh = size.height();
    double dw = bw, dh = bh; // the part of the box the picture fills, upright
    if (scaling == isFill) {
        // The middle of the picture with the box's proportions.
        if (sw * bh > sh * bw) {
            const int w = std::max(1, int(std::lround(sh * bw / bh)));
            plan.source = QRect((size.width() - w) / 2, 0, w, size.height());
        } else {
            const int h = std::max(1, int(std::lround(sw * bh / bw)));
            plan.source = QRect(0, (size.height() - h) / 2, size.width(), h);
        }
    } else {
        if (sw * bh > sh * bw)
            dh = bw * sh / sw;
        else
            dw = bh * sw / sh;
        const double pw = across ? dh : dw, ph = across ? dw : dh;
        plan.box = QRect(area.x() + int(std::lround((area.width() - pw) / 2)),
                         area.y() + int(std::lround((area.height() - ph) / 2)),
                         int(std::lround(pw)), int(std::lround(ph)));
    }
    // Never more pixels than the resolution asks for at the printed size, never more than
    // the picture has.
    const double dpi = std::clamp(maxDpi, 1.0, 2400.0);
    const double most = std::max(1.0, std::floor(dw / 25400.0 * dpi));
    if (plan.source.width() > most) {
        const double scale = most / plan.source.width();
        plan.pixels = QSize(int(most), std::max(1, int(std::lround(plan.source.height() * scale))));
    } else {
        plan.pixels = plan.source.size();
    }
    return plan;
}
} // namespace

ppDrawImage ppGenerator::placedImage(const TppDBImage& box, const QImage& picture,
                                     const QRect& area) {
    if (m_imageMemo.box == &box && m_imageMemo.key == picture.cacheKey() &&
        m_imageMemo.area.size() == area.size() && m_imageMemo.scaling == box.Scaling &&
        m_imageMemo.rotation == box.Rotation && m_imageMemo.maxResolution == box.MaxResolution) {
        ppDrawImage d = m_imageMemo.placed;
        d.box.translate(area.topLeft() - m_imageMemo.area.topLeft());
        return d;
    }
    const int rotation = normalizedRotation(box.Rotation);
    const ImagePlan plan =
        planImage(picture.size(), area, rotation, box.Scaling, box.MaxResolution);
    ppDrawImage d;
    d.box = plan.box;
    d.rotation = static_cast<std::int16_t>(rotation);
    if (!plan.pixels.isEmpty()) {
        QImage part = plan.source == picture.rect() ? picture : picture.copy(plan.source);
        d.image = part.size() == plan.pixels
                      ? part
                      : part.scaled(plan.pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_imageMemo = {picture.cacheKey(), area, &box, box.Scaling, box.Rotation, box.MaxResolution, d};
    return d;
}

void ppGenerator::columnEnded() {
    // The replay lays out what the handler already saw; it is not told twice.
    if (m_mode != Mode::Replay && m_report.OnEndColumn)
        m_report.OnEndColumn();
}

void ppGenerator::startPage() {
    ppPage p;
    if (!m_doc.pages.empty()) {
        // A full page keeps no spare room, and the next one takes as much at once.
        std::vector<ppDrawItem>& full = m_doc.pages.back().items;
        full.shrink_to_fit();
        p.items.reserve(full.size());
    }
    p.pageNo = static_cast<int>(m_doc.pages.size()) + 1;
    p.width = m_paperWidth;
    p.height = m_paperHeight;
    p.orientation = m_report.PrinterSetup.Orientation();
    m_doc.pages.push_back(std::move(p));
    // The sheet's own marks come first; they count as drawn objects like any other.
    if (!m_report.PageMarks.empty()) {
        m_drawItems += static_cast<long long>(m_report.PageMarks.size());
        if (m_drawItems > ppMaxDrawItems)
            refuseTooLarge(m_report);
        if (m_mode != Mode::Count)
            page().items = m_report.PageMarks;
    }
    // The page style lies behind everything else on the page.
    if (m_report.PageStyle)
        placeBand(*m_report.PageStyle, m_left, m_top);
}

void ppGenerator::startColumn() {
    m_columnX = columnLeft(m_column);
    // Noted before the header moves m_y, because continuePass compares it with m_top to tell
    // whether a fresh page could offer more room.
    m_columnTop = m_y;
    m_rowsInColumn = 0;
    if (m_report.ColumnHeader) {
        placeBand(*m_report.ColumnHeader, m_columnX, m_y);
        m_y = add(m_y, bandHeight(m_report.ColumnHeader.get()));
    }
}

bool ppGenerator::detailFits() const {
    const ppLength h = bandHeight(m_report.Detail.get());
    // A row that ends exactly on the limit fits: with a limit of 279000 and a height of 6000, m_y
    // may be up to 273000. The 64-bit sum cannot wrap.
    return static_cast<long long>(m_y) + h <= m_bodyBottom;
}

void ppGenerator::placeDetailRow(int row) {
    // Field values are asked while the record index names the row.
    if (m_pipeline)
        m_pipeline->SetRecordIndex(row);
    if (m_report.Detail) {
        placeBand(*m_report.Detail, m_columnX, m_y);
        m_y = add(m_y, bandHeight(m_report.Detail.get()));
    }
    // Counted even when there is no detail band.
    ++m_rowsInColumn;
}

void ppGenerator::endColumn() {
    if (m_report.ColumnFooter) {
        // The footer follows the last row directly and does not sit at the foot of the page.
        placeBand(*m_report.ColumnFooter, m_columnX, m_y);
        m_y = add(m_y, bandHeight(m_report.ColumnFooter.get()));
    }
    columnEnded();
}

void ppGenerator::nextColumn() {
    if (m_column < m_columns) {
        ++m_column;
    } else {
        m_column = 1;
        startPage();
    }
    // Asked after a new page may have been started, so the title's space is left free on page 1
    // alone.
    m_y = page().pageNo == 1 ? m_firstPageTop : m_top;
    startColumn();
}

void ppGenerator::placeSummary() {
    if (!m_report.Summary)
        return;
    const ppLength h = bandHeight(m_report.Summary.get());
    // No column footer is taken off here, so the summary may reach down to the margin. If it is
    // too tall even from m_top, the test below keeps it where it is and adds no blank page.
    const ppLength pageBottom =
        add(m_paperHeight, -static_cast<long long>(m_report.PrinterSetup.mmMarginBottom));
    // A summary that does not fit below the last column goes to a page of its own.
    if (static_cast<long long>(m_y) + h > pageBottom && m_y > m_top) {
        startPage();
        m_y = m_top;
    }
    placeBand(*m_report.Summary, m_left, m_y);
    m_y = add(m_y, h);
}

// Columns count from 1. Positions set in the report come first; columns beyond that list are
// spaced evenly, so with m_left 10000 and a width of 60000 column 3 starts at 130000.
ppLength ppGenerator::columnLeft(int column) const {
    const int i = column - 1;
    if (i < m_report.ColumnPositions().size())
        return m_report.mmColumnPosition(i);
    return add(m_left, static_cast<long long>(i) * m_columnWidth);
}

const std::vector<ppGenerator::Placed>& ppGenerator::objectsOf(const TppBand& band) {
    for (auto& [known, placed] : m_bands)
        if (known == &band && placed.size() == band.objects.size())
            return placed;
    std::vector<Placed> placed;
    placed.reserve(band.objects.size());
    for (const auto& obj : band.objects) {
        Placed p;
        p.object = obj.get();
        if (obj) {
            p.line = dynamic_cast<const TppLine*>(obj.get());
            p.text = dynamic_cast<const TppTextComponent*>(obj.get());
            p.label = dynamic_cast<const TppLabel*>(obj.get());
            p.field = dynamic_cast<const TppDBText*>(obj.get());
            p.shape = dynamic_cast<const TppShape*>(obj.get());
            p.image = dynamic_cast<const TppDBImage*>(obj.get());
            if (p.text)
                p.font = p.text->Font;
        }
        placed.push_back(p);
    }
    for (auto& [known, old] : m_bands)
        if (known == &band) {
            old = std::move(placed);
            return old;
        }
    m_bands.emplace_back(&band, std::move(placed));
    return m_bands.back().second;
}

void ppGenerator::placeBand(const TppBand& band, ppLength x, ppLength y) {
    m_fittedSizes.clear();
    m_drawItems += static_cast<long long>(band.objects.size());
    if (m_drawItems > ppMaxDrawItems)
        refuseTooLarge(m_report);
    m_pageBytes += static_cast<long long>(band.objects.size() * sizeof(ppDrawItem));
    const std::vector<Placed>& objects = objectsOf(band);
    if (m_mode == Mode::Count) {
        // Counting keeps no objects, but asks for every value a full pass asks for, and
        // counts what the full pass will keep of them: a run too large is refused before
        // that pass begins.
        for (const Placed& p : objects) {
            if (p.image && p.object->Visible) {
                if (TppJITPipeline* pipeline = m_report.findPipeline(p.image->DataPipeline)) {
                    const QImage picture = imageValue(*pipeline, p.image->DataField);
                    const QRect area(0, 0, std::max(0, p.object->mmWidth),
                                     std::max(0, p.object->mmHeight));
                    const QSize kept =
                        planImage(picture.size(), area, normalizedRotation(p.image->Rotation),
                                  p.image->Scaling, p.image->MaxResolution)
                            .pixels;
                    m_pageBytes += 4LL * kept.width() * kept.height();
                }
                continue;
            }
            if (!p.text || !p.object->Visible)
                continue;
            if (p.label) {
                countText(*p.text, p.label->Caption);
            } else if (p.field) {
                if (TppJITPipeline* pipeline = m_report.findPipeline(p.field->DataPipeline))
                    countText(*p.text, fieldValue(*pipeline, p.field->DataField));
            }
        }
    } else {
        for (const Placed& p : objects)
            if (p.object && p.object->Visible)
                placeObject(p, x, y);
    }
    if (m_pageBytes > ppMaxPageBytes)
        refuseTooManyBytes(m_report);
}

void ppGenerator::countText(const TppTextComponent& box, const QString& text) {
    // A fitted text keeps its lines besides, at most as long as the text.
    const long long n = std::min<long long>(text.size(), ppMaxFittedChars);
    m_pageBytes += ppTextBytes(text.size()) + (box.isFitted() ? ppTextBytes(n) + 24 : 0);
}

const ppTextMeasure& ppGenerator::measureFor(const ppFontSpec& font) {
    for (const auto& [spec, measure] : m_measures)
        if (spec.name == font.name && spec.bold == font.bold && spec.italic == font.italic)
            return *measure;
    // A run draws in a few fonts; should a layout name ever so many, start again.
    if (m_measures.size() >= 64)
        m_measures.clear();
    m_measures.emplace_back(font, std::make_unique<ppTextMeasure>(font));
    return *m_measures.back().second;
}

void ppGenerator::fitText(const TppTextComponent& box, ppDrawText& d) {
    const bool across = d.rotation == 90 || d.rotation == 270;
    ppTextFitRequest r;
    r.width = across ? d.box.height() : d.box.width();
    r.height = across ? d.box.width() : d.box.height();
    r.largest = box.Font.size;
    if (!box.SizeBelow.isEmpty()) {
        const auto other = m_fittedSizes.constFind(box.SizeBelow);
        if (other != m_fittedSizes.constEnd())
            r.largest = std::min(r.largest, *other * box.SizeRatio);
    }
    r.smallest = box.ShrinkToFit ? (box.MinFontSize > 0 ? box.MinFontSize : 1.0) : r.largest;
    r.largest = std::max(r.largest, r.smallest);
    r.maxLines = box.MaxLines;
    r.elide = !box.Ellipsis ? ppElideNone : box.EllipsisInMiddle ? ppElideMiddle : ppElideEnd;
    if (box.ListColumns > 0) {
        const ppFittedList list = ppFitList(measureFor(box.Font), d.text, r, box.ListColumns);
        d.font->size = list.size;
        d.lines = list.lines;
        d.columns = static_cast<std::uint8_t>(list.columns);
        d.verticalAlignment = box.VerticalAlignment;
        d.shrinkToFit = false;
        d.ellipsis = false;
        m_fittedSizes.insert(box.UserName, list.size);
        return;
    }
    const ppFittedText fit = ppFitText(measureFor(box.Font), d.text, r);
    d.font->size = fit.size;
    d.lines = fit.lines;
    d.verticalAlignment = box.VerticalAlignment;
    // The lines fit as laid out; the paint function draws them as they are.
    d.shrinkToFit = false;
    d.ellipsis = false;
    m_fittedSizes.insert(box.UserName, fit.size);
}

void ppGenerator::placeObject(const Placed& placed, ppLength x, ppLength y) {
    const TppComponent& obj = *placed.object;
    const ppLength left = add(x, obj.mmLeft);
    const ppLength top = add(y, obj.mmTop);
    const ppLength right = add(left, obj.mmWidth);
    const ppLength bottom = add(top, obj.mmHeight);
    std::vector<ppDrawItem>& items = page().items;

    if (const TppLine* line = placed.line) {
        ppDrawLine d;
        d.pen = line->Pen;
        d.lineStyle = line->Style;
        switch (line->Position) {
        case lpTop:
            d.x1 = left, d.y1 = top, d.x2 = right, d.y2 = top;
            break;
        case lpBottom:
            d.x1 = left, d.y1 = bottom, d.x2 = right, d.y2 = bottom;
            break;
        case lpLeft:
            d.x1 = left, d.y1 = top, d.x2 = left, d.y2 = bottom;
            break;
        case lpRight:
            d.x1 = right, d.y1 = top, d.x2 = right, d.y2 = bottom;
            break;
        }
        items.emplace_back(d);
        return;
    }
    if (const TppTextComponent* text = placed.text) {
        ppDrawText d;
        d.box = QRect(left, top, std::max(0, obj.mmWidth), std::max(0, obj.mmHeight));
        if (!sameFont(*placed.font, text->Font))
            placed.font = text->Font;
        d.font = placed.font;
        d.alignment = text->Alignment;
        d.rotation = normalizedRotation(text->Rotation);
        d.shrinkToFit = text->ShrinkToFit;
        d.ellipsis = text->Ellipsis;
        d.transparent = text->Transparent;
        if (const TppLabel* label = placed.label) {
            d.text = label->Caption;
        } else if (const TppDBText* db = placed.field) {
            // A pipeline name the report does not know gives empty text.
            if (TppJITPipeline* p = m_report.findPipeline(db->DataPipeline))
                d.text = fieldValue(*p, db->DataField);
        }
        if (text->isFitted())
            fitText(*text, d);
        m_pageBytes += ppTextBytes(d.text.size());
        for (const QString& line : d.lines)
            m_pageBytes += ppTextBytes(line.size());
        items.emplace_back(std::move(d));
        return;
    }
    if (const TppDBImage* image = placed.image) {
        // A pipeline the report does not know, or no picture, draws nothing.
        TppJITPipeline* p = m_report.findPipeline(image->DataPipeline);
        if (!p)
            return;
        const QImage picture = imageValue(*p, image->DataField);
        if (picture.isNull())
            return;
        ppDrawImage d = placedImage(
            *image, picture, QRect(left, top, std::max(0, obj.mmWidth), std::max(0, obj.mmHeight)));
        if (d.image.isNull())
            return;
        m_pageBytes += d.image.sizeInBytes();
        items.emplace_back(std::move(d));
        return;
    }
    if (const TppShape* shape = placed.shape) {
        ppDrawRect d;
        d.box = QRect(left, top, std::max(0, obj.mmWidth), std::max(0, obj.mmHeight));
        d.pen = shape->Pen;
        d.filled = shape->Filled;
        d.fill = shape->Brush;
        items.emplace_back(d);
    }
}
