// SPDX-License-Identifier: GPL-3.0-or-later
// The generator: row order, room checks, column ends, positions, passes, bands.
#include "EngineTestSupport.h"

#include "engine/ppArchive.h"
#include "engine/ppGenerator.h"
#include "engine/ppTemplate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/resource.h>

namespace {
// The requests and column ends that `rows` rows give with `perColumn` rows to a column.
QStringList expectedLog(int rows, int perColumn, int passes) {
    QStringList one;
    int inColumn = 0;
    for (int i = 0; i < rows; ++i) {
        if (inColumn == perColumn) {
            one << QStringLiteral("end");
            inColumn = 0;
        }
        one << QStringLiteral("v%1").arg(i);
        ++inColumn;
    }
    one << QStringLiteral("end");
    QStringList all;
    for (int p = 0; p < passes; ++p)
        all += one;
    return all;
}

const ppDrawText* firstText(const ppPage& page) {
    for (const ppDrawItem& item : page.items)
        if (const auto* t = std::get_if<ppDrawText>(&item))
            return t;
    return nullptr;
}
} // namespace

class TestGenerator : public QObject {
    Q_OBJECT
private slots:
    void requestOrder_data();
    void requestOrder();
    void countChangedAtColumnEnd_data();
    void countChangedAtColumnEnd();
    void noValueForRowThatDoesNotFit();
    void indexLayoutCapacity_data();
    void indexLayoutCapacity();
    void columnPositions_data();
    void columnPositions();
    void rowsLandInColumnsAndPages();
    void linePositions_data();
    void linePositions();
    void titleSummaryAndPageStyle();
    void pageMarksOnEveryPage();
    void noPipelinePrintsOnce();
    void zeroRowsStillPrintsAPage();
    void nothingFitsRaises();
    void unknownPipelineGivesEmptyText();
    void recordIndexNamesTheRow();
    void resetDiscardsTheLastRun();
    void noSecondRunInsideARun();
    void tooManyDrawnObjectsAreRefused_data();
    void tooManyDrawnObjectsAreRefused();
    void longTextsAreBounded_data();
    void longTextsAreBounded();
    void stopRunEndsItEarly_data();
    void stopRunEndsItEarly();
    void stopRunWritesOnlyWhatWasLaidOut();
    void stoppedFirstPassKeepsItsPages_data();
    void stoppedFirstPassKeepsItsPages();
    void stepsMakeNoDifference_data();
    void stepsMakeNoDifference();
};

void TestGenerator::requestOrder_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("pages");
    QTest::newRow("0 rows") << 0 << 2 << 1 << 1;
    QTest::newRow("1 row") << 1 << 2 << 1 << 1;
    QTest::newRow("28 rows fill one column") << 28 << 2 << 1 << 1;
    QTest::newRow("29 rows, 2 columns") << 29 << 2 << 1 << 1;
    QTest::newRow("56 rows, 2 columns") << 56 << 2 << 1 << 1;
    QTest::newRow("57 rows, 2 columns") << 57 << 2 << 1 << 2;
    QTest::newRow("29 rows, 1 column") << 29 << 1 << 1 << 2;
    QTest::newRow("100 rows, 3 columns") << 100 << 3 << 1 << 2;
    QTest::newRow("two passes, 0 rows") << 0 << 2 << 2 << 1;
    QTest::newRow("two passes, 57 rows") << 57 << 2 << 2 << 2;
}

void TestGenerator::requestOrder() {
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, passes);
    QFETCH(int, pages);
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.Columns = columns;
    r.PassSetting = passes == 2 ? psTwoPass : psOnePass;
    r.OnEndColumn = [&] { log << QStringLiteral("end"); };
    tracks.pipe.SetRecordCount(rows);
    const ppDocument doc = r.Generate();
    QCOMPARE(log, expectedLog(rows, 28, passes));
    QCOMPARE(int(doc.pages.size()), pages);
    QCOMPARE(int(r.LastDocument().pages.size()), pages);
}

void TestGenerator::countChangedAtColumnEnd_data() {
    QTest::addColumn<int>("newCount");
    QTest::addColumn<QStringList>("expected");
    QStringList first = expectedLog(28, 28, 1); // v0..v27, end
    QTest::newRow("more rows") << 31 << (first + QStringList{"v28", "v29", "v30", "end"});
    QTest::newRow("rows end with the column") << 28 << first;
    QTest::newRow("fewer than served") << 5 << first;
    QTest::newRow("zero") << 0 << first;
}

void TestGenerator::countChangedAtColumnEnd() {
    QFETCH(int, newCount);
    QFETCH(QStringList, expected);
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    bool first = true;
    r.OnEndColumn = [&] {
        log << QStringLiteral("end");
        if (first)
            tracks.pipe.SetRecordCount(newCount);
        first = false;
    };
    tracks.pipe.SetRecordCount(68);
    const ppDocument doc = r.Generate();
    QCOMPARE(log, expected);
    QCOMPARE(int(doc.pages.size()), 1);
}

void TestGenerator::noValueForRowThatDoesNotFit() {
    // At every column end the rows asked so far are exactly those placed in the columns.
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    QList<int> askedAtEnd;
    r.OnEndColumn = [&] { askedAtEnd << int(log.size()); };
    tracks.pipe.SetRecordCount(60);
    r.Generate();
    QCOMPARE(askedAtEnd, QList<int>({28, 56, 60}));
    QCOMPARE(log.last(), QStringLiteral("v59"));
}

void TestGenerator::indexLayoutCapacity_data() {
    QTest::addColumn<int>("bottomMargin");
    QTest::addColumn<int>("perColumn");
    // 45000 + 5292 + 28 * 3969 = 161424 <= 210000 - 45000 - 2646 = 162354; a 29th row
    // would end at 165393.
    QTest::newRow("index layout on A4") << 45000 << 28;
    // The 29th row ends exactly at the limit: still fits.
    QTest::newRow("29th row ends exactly at the limit") << 210000 - 165393 - 2646 << 29;
    QTest::newRow("one thousandth too little") << 210000 - 165393 - 2646 + 1 << 28;
}

void TestGenerator::indexLayoutCapacity() {
    QFETCH(int, bottomMargin);
    QFETCH(int, perColumn);
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.PrinterSetup.mmMarginBottom = bottomMargin;
    r.PassSetting = psTwoPass;
    int rowsAtFirstEnd = -1;
    r.OnEndColumn = [&] {
        if (rowsAtFirstEnd < 0)
            rowsAtFirstEnd = tracks.pipe.RecordIndex() + 1;
    };
    tracks.pipe.SetRecordCount(40);
    const ppDocument doc = r.Generate();
    QCOMPARE(rowsAtFirstEnd, perColumn);
    // The footer's rule lies right below the last row of the first column.
    const ppPage& page = doc.pages.front();
    ppLength footerRuleY = -1;
    int lines = 0;
    for (const ppDrawItem& item : page.items)
        if (const auto* l = std::get_if<ppDrawLine>(&item)) {
            ++lines;
            // header rule, then 2 side rules a row, then the footer rule
            if (lines == 2 + 2 * perColumn)
                footerRuleY = l->y1;
        }
    QCOMPARE(footerRuleY, 45000 + 5292 + perColumn * 3969 + 1852);
}

void TestGenerator::columnPositions_data() {
    QTest::addColumn<QStringList>("positions");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("x2");
    QTest::newRow("entries from the paper edge")
        << QStringList{"10000", "130000"} << int(utMMThousandths) << 10000 << 130000;
    QTest::newRow("A4 booklet") << QStringList{"28500.00", "148500.00"} << int(utMMThousandths)
                                << 28500 << 148500;
    QTest::newRow("negative entry")
        << QStringList{"-15000.00", "105000.00"} << int(utMMThousandths) << -15000 << 105000;
    QTest::newRow("millimetres") << QStringList{"19.7", "139.7"} << int(utMillimeters) << 19700
                                 << 139700;
    QTest::newRow("no entries: left margin")
        << QStringList{} << int(utMMThousandths) << 28500 << 148500;
    QTest::newRow("one entry") << QStringList{"5000"} << int(utMMThousandths) << 5000 << 148500;
}

void TestGenerator::columnPositions() {
    QFETCH(QStringList, positions);
    QFETCH(int, units);
    QFETCH(int, x1);
    QFETCH(int, x2);
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.SetUnits(static_cast<TppUnitType>(units));
    r.SetColumnPositions(positions);
    tracks.pipe.SetRecordCount(29);
    const ppDocument doc = r.Generate();
    QList<int> xs;
    for (const ppDrawItem& item : doc.pages.front().items)
        if (const auto* t = std::get_if<ppDrawText>(&item))
            xs << t->box.x();
    QCOMPARE(xs.size(), 29);
    QCOMPARE(xs.first(), x1 + 7938);
    QCOMPARE(xs.last(), x2 + 7938);
}

void TestGenerator::rowsLandInColumnsAndPages() {
    // Row i lands on page i div 56 + 1, in column (i mod 56) div 28, at row i mod 28.
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.SetUnits(utMMThousandths);
    r.SetColumnPositions({QStringLiteral("28500.00"), QStringLiteral("148500.00")});
    tracks.pipe.SetRecordCount(112);
    const ppDocument doc = r.Generate();
    QCOMPARE(int(doc.pages.size()), 2);
    for (int i = 0; i < 112; i += 13) {
        const ppPage& page = doc.pages[size_t(i / 56)];
        const ppDrawText* hit = nullptr;
        for (const ppDrawItem& item : page.items)
            if (const auto* t = std::get_if<ppDrawText>(&item))
                if (t->text == QStringLiteral("Track:%1").arg(i))
                    hit = t;
        QVERIFY2(hit, qPrintable(QStringLiteral("row %1").arg(i)));
        QCOMPARE(hit->box.x(), ((i % 56) / 28 == 0 ? 28500 : 148500) + 7938);
        QCOMPARE(hit->box.y(), 45000 + 5292 + (i % 28) * 3969);
    }
    QCOMPARE(doc.pages[1].pageNo, 2);
    QCOMPARE(doc.pages[1].width, 297000);
    QCOMPARE(doc.pages[1].orientation, poLandscape);
}

void TestGenerator::linePositions_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("coords");
    // Box left 1000, top 2000, width 3000, height 4000 in a band at (10000, 45000).
    QTest::newRow("top") << int(lpTop) << QList<int>{11000, 47000, 14000, 47000};
    QTest::newRow("bottom") << int(lpBottom) << QList<int>{11000, 51000, 14000, 51000};
    QTest::newRow("left") << int(lpLeft) << QList<int>{11000, 47000, 11000, 51000};
    QTest::newRow("right") << int(lpRight) << QList<int>{14000, 47000, 14000, 51000};
}

void TestGenerator::linePositions() {
    QFETCH(int, position);
    QFETCH(QList<int>, coords);
    TppReport r;
    r.clearLayout();
    r.PassSetting = psOnePass;
    r.SetUnits(utMMThousandths);
    r.SetColumnPositions({QStringLiteral("10000")});
    r.Detail = std::make_unique<TppDetailBand>();
    r.Detail->mmHeight = 5000;
    auto* line = r.Detail->add<TppLine>(QStringLiteral("L"));
    line->Position = static_cast<TppLinePositionType>(position);
    line->mmLeft = 1000;
    line->mmTop = 2000;
    line->mmWidth = 3000;
    line->mmHeight = 4000;
    const ppDocument doc = r.Generate();
    QCOMPARE(int(doc.pages.front().items.size()), 1);
    const auto& d = std::get<ppDrawLine>(doc.pages.front().items.front());
    QCOMPARE((QList<int>{d.x1, d.y1, d.x2, d.y2}), coords);
}

void TestGenerator::titleSummaryAndPageStyle() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.PageStyle = std::make_unique<TppPageStyle>();
    auto* frame = r.PageStyle->add<TppShape>(QStringLiteral("Frame"));
    frame->mmWidth = 240000;
    frame->mmHeight = 120000;
    r.Title = std::make_unique<TppTitleBand>();
    r.Title->mmHeight = 10000;
    r.Title->add<TppLabel>(QStringLiteral("T"))->Caption = QStringLiteral("Title");
    r.Summary = std::make_unique<TppSummaryBand>();
    r.Summary->mmHeight = 5000;
    r.Summary->add<TppLabel>(QStringLiteral("S"))->Caption = QStringLiteral("Summary");
    tracks.pipe.SetRecordCount(60);
    const ppDocument doc = r.Generate();
    // Below the title only 25 rows fit on page 1: 45000 + 10000 + 5292 + 25 * 3969 = 159517.
    QCOMPARE(int(doc.pages.size()), 2);
    const QStringList p1 = pageTexts(doc.pages[0]);
    const QStringList p2 = pageTexts(doc.pages[1]);
    QCOMPARE(p1.first(), QStringLiteral("Title"));
    QCOMPARE(p1.count(QStringLiteral("Title")), 1);
    QCOMPARE(p1.size(), 1 + 25 + 25);
    QCOMPARE(p2.size(), 10 + 1);
    QCOMPARE(p2.last(), QStringLiteral("Summary"));
    QVERIFY(!p1.contains(QStringLiteral("Summary")));
    QVERIFY(!p2.contains(QStringLiteral("Title")));
    for (const ppPage& page : doc.pages) {
        // The page style comes first, at the top left margin corner.
        const auto* rect = std::get_if<ppDrawRect>(&page.items.front());
        QVERIFY(rect);
        QCOMPARE(rect->box, QRect(28500, 45000, 240000, 120000));
    }
    const ppDrawText* title = firstText(doc.pages[0]);
    QCOMPARE(title->box.topLeft(), QPoint(28500, 45000));
    // Page 1's columns start below the title, page 2's at the top margin.
    QCOMPARE(std::get<ppDrawLine>(doc.pages[0].items[2]).y1, 45000 + 10000 + 2381);
    QCOMPARE(std::get<ppDrawLine>(doc.pages[1].items[1]).y1, 45000 + 2381);
}

// The sheet's marks come first on every page, as given, before the page style; the rest of
// each page is what it is without them. They belong to no layout and count as drawn objects.
void TestGenerator::pageMarksOnEveryPage() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.PageStyle = std::make_unique<TppPageStyle>();
    r.PageStyle->add<TppShape>(QStringLiteral("Frame"))->mmWidth = 1000;
    tracks.pipe.SetRecordCount(200); // four pages
    const ppDocument plain = r.Generate();
    ppDrawLine cut;
    cut.x1 = 28500, cut.y1 = 37000, cut.x2 = 28500, cut.y2 = 43000;
    ppDrawRect box;
    box.box = QRect(1000, 2000, 3000, 4000);
    r.PageMarks = {cut, box};
    const ppDocument marked = r.Generate();
    QCOMPARE(marked.pages.size(), plain.pages.size());
    QCOMPARE(int(marked.pages.size()), 4);
    for (std::size_t i = 0; i < marked.pages.size(); ++i) {
        ppPage page = marked.pages[i];
        QCOMPARE(int(page.items.size()), int(plain.pages[i].items.size()) + 2);
        const auto* line = std::get_if<ppDrawLine>(&page.items[0]);
        QVERIFY(line);
        QCOMPARE(QList<int>({line->x1, line->y1, line->x2, line->y2}),
                 QList<int>({28500, 37000, 28500, 43000}));
        QCOMPARE(std::get<ppDrawRect>(page.items[1]).box, box.box);
        page.items.erase(page.items.begin(), page.items.begin() + 2);
        ppDocument rest;
        rest.pages.push_back(page);
        ppDocument same;
        same.pages.push_back(plain.pages[i]);
        QCOMPARE(ppArchiveText(rest), ppArchiveText(same));
    }
    // A template written and read again has none; the report keeps its own.
    TppReport copy;
    copy.RegisterPipeline(&tracks.pipe);
    ppReadTemplate(ppTemplateText(r), QStringLiteral("Index.rtm"), copy);
    QVERIFY(copy.PageMarks.empty());
    QVERIFY(!ppTemplateText(r).contains("37000"));
    // A quarter of the bound on each of the four pages: the rows tip it over.
    r.PageMarks.assign(static_cast<std::size_t>(ppMaxDrawItems / 4), cut);
    try {
        r.Generate();
        QFAIL("no error raised");
    } catch (const EppError& e) {
        QVERIFY2(e.text().contains("too large to lay out"), qPrintable(e.text()));
    }
}

void TestGenerator::noPipelinePrintsOnce() {
    TppReport r;
    buildIndexLike(r, nullptr);
    r.Detail->add<TppLabel>(QStringLiteral("L"))->Caption = QStringLiteral("once");
    r.PassSetting = psTwoPass;
    int ends = 0;
    r.OnEndColumn = [&] { ++ends; };
    const ppDocument doc = r.Generate();
    QCOMPARE(int(doc.pages.size()), 1);
    QCOMPARE(pageTexts(doc.pages[0]), QStringList({QString(), QStringLiteral("once")}));
    QCOMPARE(ends, 2); // one column, in each of the two passes
}

void TestGenerator::zeroRowsStillPrintsAPage() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.Summary = std::make_unique<TppSummaryBand>();
    r.Summary->add<TppLabel>(QStringLiteral("S"))->Caption = QStringLiteral("Summary");
    tracks.pipe.SetRecordCount(0);
    const ppDocument doc = r.Generate();
    QVERIFY(log.isEmpty());
    QCOMPARE(int(doc.pages.size()), 1);
    // Header rule, footer rule and the summary.
    QCOMPARE(int(doc.pages[0].items.size()), 3);
    QCOMPARE(std::get<ppDrawLine>(doc.pages[0].items[1]).y1, 45000 + 5292 + 1852);
}

void TestGenerator::nothingFitsRaises() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.Detail->mmHeight = 200000;
    tracks.pipe.SetRecordCount(3);
    try {
        r.Generate();
        QFAIL("no error raised");
    } catch (const EppError& e) {
        QVERIFY(e.text().contains(QStringLiteral("not even one detail row fits")));
    }
    QVERIFY(log.isEmpty());
    // A title that leaves no room on page 1 moves the rows to page 2.
    r.Detail->mmHeight = 3969;
    r.Title = std::make_unique<TppTitleBand>();
    r.Title->mmHeight = 118000;
    const ppDocument doc = r.Generate();
    QCOMPARE(int(doc.pages.size()), 2);
    QCOMPARE(log, QStringList({"v0", "v1", "v2"}));
}

void TestGenerator::unknownPipelineGivesEmptyText() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    auto* other = r.Detail->add<TppDBText>(QStringLiteral("Other"));
    other->DataPipeline = QStringLiteral("Nowhere");
    other->DataField = QStringLiteral("Track");
    tracks.pipe.SetRecordCount(1);
    const ppDocument doc = r.Generate();
    QCOMPARE(pageTexts(doc.pages[0]), QStringList({"Track:0", ""}));
    QCOMPARE(log, QStringList({"v0"}));
}

void TestGenerator::recordIndexNamesTheRow() {
    // The value event is used when no text event is bound, and sees the row's index.
    TppJITPipeline cover;
    cover.UserName = QStringLiteral("Cover");
    QList<int> seen;
    cover.OnGetFieldValue = [&](const QString& f) {
        seen << cover.RecordIndex();
        return QVariant(f + QString::number(cover.RecordIndex()));
    };
    TppReport r;
    buildIndexLike(r, &cover);
    auto* t = static_cast<TppDBText*>(r.Detail->objects.front().get());
    t->DataPipeline = QStringLiteral("Cover");
    t->DataField = QStringLiteral("Directories");
    cover.SetRecordCount(3);
    const ppDocument doc = r.Generate();
    QCOMPARE(seen, QList<int>({0, 1, 2}));
    QCOMPARE(pageTexts(doc.pages[0]),
             QStringList({"Directories0", "Directories1", "Directories2"}));
    TppJITPipeline silent;
    QCOMPARE(silent.fieldText(QStringLiteral("X")), QString());
}

void TestGenerator::resetDiscardsTheLastRun() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    tracks.pipe.SetRecordCount(3);
    r.Generate();
    QCOMPARE(int(r.LastDocument().pages.size()), 1);
    r.Reset();
    QVERIFY(r.LastDocument().pages.empty());
    r.Generate();
    r.SetDataPipeline(&tracks.pipe);
    QVERIFY(r.LastDocument().pages.empty());
}

void TestGenerator::noSecondRunInsideARun() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    tracks.pipe.SetRecordCount(3);
    r.OnEndColumn = [&] { r.Generate(); };
    try {
        r.Generate();
        QFAIL("no error raised");
    } catch (const EppError& e) {
        QVERIFY2(e.text().contains(QStringLiteral("already running")), qPrintable(e.text()));
    }
    r.OnEndColumn = [&] { r.clearLayout(); };
    QVERIFY_THROWS_EXCEPTION(EppError, r.Generate());
    QVERIFY(r.Detail); // the layout was kept
    // The report runs again once the failed run is over.
    r.OnEndColumn = nullptr;
    QCOMPARE(int(r.Generate().pages.size()), 1);
}

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Peak memory of this process so far, in MiB.
long long peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}
} // namespace

// A layout of 10,000 objects per band with 10,000 rows would draw 100 million objects, tens
// of gigabytes. The run is refused with a message long before memory runs out, whether the
// objects sit in the detail band (known before the run) or in the column header, which one
// row per column repeats.
void TestGenerator::tooManyDrawnObjectsAreRefused_data() {
    QTest::addColumn<bool>("inHeader");
    QTest::newRow("10,000 objects in the detail band") << false;
    QTest::newRow("10,000 objects in the column header") << true;
}

void TestGenerator::tooManyDrawnObjectsAreRefused() {
    QFETCH(bool, inHeader);
    // The layout goes through the template format, as a hostile Index.rtm would.
    QByteArray xml = "<report version=\"1\" columns=\"2\" columnWidth=\"120000\" "
                     "passSetting=\"twoPass\" dataPipeline=\"Tracks\"><printerSetup "
                     "paperWidth=\"297000\" paperHeight=\"210000\" marginTop=\"45000\" "
                     "marginBottom=\"45000\"/>";
    QByteArray objects;
    for (int i = 0; i < 10000; ++i)
        objects += "<line left=\"" + QByteArray::number(i) + "\" width=\"10\" height=\"10\"/>";
    // With the header full, a detail row fills the rest of the column: one row per column.
    if (inHeader)
        xml += "<columnHeader height=\"1000\">" + objects +
               "</columnHeader><detail height=\"100000\"><dbText dataPipeline=\"Tracks\" "
               "dataField=\"Track\"/></detail>";
    else
        xml += "<detail height=\"3969\">" + objects + "</detail>";
    xml += "</report>";
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    r.RegisterPipeline(&tracks.pipe);
    ppReadTemplate(xml, QStringLiteral("Index.rtm"), r);
    tracks.pipe.SetRecordCount(10000);
    const long long before = peakMiB();
    try {
        r.Generate();
        QFAIL("no error raised");
    } catch (const EppError& e) {
        QCOMPARE(e.text(), QStringLiteral("The report \"Report\" is too large to lay out: its "
                                          "pages would hold more than 3500000 drawn objects. Use "
                                          "fewer tracks or a layout with fewer objects."));
    }
    // AddressSanitizer's red zones multiply every allocation; the bound holds for real builds.
    if (!kSanitized)
        QVERIFY2(peakMiB() - before < 1024, qPrintable(QString::number(peakMiB() - before)));
    QVERIFY(r.LastDocument().pages.empty());
}

// The pages' bytes are bounded as well as their objects: each detail row of the index layout
// keeps three objects (88 bytes each in the page model) and its name (2 bytes a character
// and a 40-byte header). A million 100-character names count 504 MB, below the 768 MiB
// (805 MB) bound; 100,000 names of 4,000 characters count 830 MB and are refused, in a
// two-pass run by its counting pass, before anything is laid out; 3,000 characters count
// 630 MB and pass.
void TestGenerator::longTextsAreBounded_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("twoPass");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a million 100-character names") << 1000000 << 100 << true << false;
    QTest::newRow("4,000 characters, two passes") << 100000 << 4000 << true << true;
    QTest::newRow("4,000 characters, one pass") << 100000 << 4000 << false << true;
    QTest::newRow("3,000 characters, one pass") << 100000 << 3000 << false << false;
}

void TestGenerator::longTextsAreBounded() {
    QFETCH(int, rows);
    QFETCH(int, length);
    QFETCH(bool, twoPass);
    QFETCH(bool, refused);
    QStringList log;
    RecordingPipeline tracks(&log);
    const QString name(length, QLatin1Char('n')); // one text shared by every row
    tracks.pipe.OnGetFieldAsString = [&](const QString&) { return name; };
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.PassSetting = twoPass ? psTwoPass : psOnePass;
    tracks.pipe.SetRecordCount(rows);
    ppRunGuard running(r);
    ppGenerator generator(r);
    try {
        generator.start();
        // A counting pass that passes is enough: the full pass lays out what it counted.
        while (!(twoPass && generator.inLastPass()) && generator.layOutMore(10000)) {
        }
        QVERIFY(!refused);
    } catch (const EppError& e) {
        QVERIFY(refused);
        QCOMPARE(e.text(), QStringLiteral("The report \"Report\" is too large to lay out: its "
                                          "pages would hold more than 768 MiB of drawn objects "
                                          "and text. Use fewer tracks, shorter names or a "
                                          "layout with fewer objects."));
        if (twoPass) {
            QVERIFY(!generator.inLastPass());
            for (const ppPage& page : generator.document().pages)
                QVERIFY(page.items.empty());
        }
    }
}

void TestGenerator::stopRunEndsItEarly_data() {
    QTest::addColumn<int>("stopAtEnd");   // the column end that stops the run, from 1; 0: none
    QTest::addColumn<int>("stopAtValue"); // the row whose value request stops it; -1: none
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("pages");
    const QStringList firstColumn = expectedLog(28, 28, 1);
    QTest::newRow("first column end") << 1 << -1 << firstColumn << 1;
    // Three columns of 28 rows: two on page 1, the third on page 2.
    QTest::newRow("third column end") << 3 << -1 << expectedLog(84, 28, 1) << 2;
    QStringList sixRows;
    for (int i = 0; i <= 5; ++i)
        sixRows << QStringLiteral("v%1").arg(i);
    QTest::newRow("value of row 5") << 0 << 5 << sixRows << 1;
}

void TestGenerator::stopRunEndsItEarly() {
    QFETCH(int, stopAtEnd);
    QFETCH(int, stopAtValue);
    QFETCH(QStringList, expected);
    QFETCH(int, pages);
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.PassSetting = psTwoPass; // the second pass does not start either
    tracks.pipe.OnGetFieldAsString = [&](const QString&) {
        const int i = tracks.pipe.RecordIndex();
        log << QStringLiteral("v%1").arg(i);
        if (i == stopAtValue)
            r.stopRun();
        return QString();
    };
    int ends = 0;
    r.OnEndColumn = [&] {
        log << QStringLiteral("end");
        if (++ends == stopAtEnd)
            r.stopRun();
    };
    tracks.pipe.SetRecordCount(1000);
    const ppDocument doc = r.Generate();
    QCOMPARE(log, expected);
    QCOMPARE(int(doc.pages.size()), pages);
    QVERIFY(r.stopRequested());

    // The next run starts afresh and runs to its end; outside a run stopRun does nothing.
    log.clear();
    r.OnEndColumn = [&] { log << QStringLiteral("end"); };
    tracks.pipe.OnGetFieldAsString = [&](const QString&) {
        log << QStringLiteral("v%1").arg(tracks.pipe.RecordIndex());
        return QString();
    };
    tracks.pipe.SetRecordCount(30);
    r.stopRun();
    r.Generate();
    QVERIFY(!r.stopRequested());
    QCOMPARE(log, expectedLog(30, 28, 2));
}

// A measuring run over very many rows writes one page to its archive, not all of them.
void TestGenerator::stopRunWritesOnlyWhatWasLaidOut() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.PassSetting = psTwoPass;
    QTemporaryDir dir;
    r.DeviceType = QStringLiteral("ArchiveFile");
    r.ArchiveFileName = dir.filePath(QStringLiteral("cpm.tmp"));
    r.OnEndColumn = [&] { r.stopRun(); };
    tracks.pipe.SetRecordCount(1000000);
    QVERIFY(r.Print().isPrinted());
    QCOMPARE(log.size(), 28);
    QCOMPARE(int(r.LastDocument().pages.size()), 1);
    QFile file(r.ArchiveFileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), ppArchiveText(r.LastDocument()));
}

// The first of two passes only counts; when a handler stops the run in it, the pages laid
// out so far still hold everything a full pass would have placed on them.
void TestGenerator::stoppedFirstPassKeepsItsPages_data() {
    QTest::addColumn<int>("stopAtEnd");
    QTest::addColumn<int>("stopAtValue");
    QTest::addColumn<int>("countAtSecondEnd"); // -1: the count stays 1000
    QTest::addColumn<QList<int>>("itemsPerPage");
    // A column: its header rule, three objects a row (the text and two side rules), its
    // footer rule.
    QTest::newRow("first column end") << 1 << -1 << -1 << QList<int>{1 + 28 * 3 + 1};
    QTest::newRow("third column end") << 3 << -1 << -1 << QList<int>{2 * 86, 86};
    // The value of row 5 stops it once the sixth row is placed whole: no footer yet.
    QTest::newRow("value of row 5") << 0 << 5 << -1 << QList<int>{1 + 6 * 3};
    QTest::newRow("value of row 60") << 0 << 60 << -1 << QList<int>{2 * 86, 1 + 5 * 3};
    // 60 rows from the second column end: the third column ends after four rows.
    QTest::newRow("fewer rows, third column end")
        << 3 << -1 << 60 << QList<int>{2 * 86, 1 + 4 * 3 + 1};
}

void TestGenerator::stoppedFirstPassKeepsItsPages() {
    QFETCH(int, stopAtEnd);
    QFETCH(int, stopAtValue);
    QFETCH(int, countAtSecondEnd);
    QFETCH(QList<int>, itemsPerPage);
    // The same stop in a run of one pass, which lays out in full from the start, and in a
    // run of two.
    QString archive[2];
    QStringList logs[2];
    for (const int passes : {1, 2}) {
        QStringList& log = logs[passes - 1];
        RecordingPipeline tracks(&log);
        TppReport r;
        buildIndexLike(r, &tracks.pipe);
        r.PassSetting = passes == 2 ? psTwoPass : psOnePass;
        tracks.pipe.OnGetFieldAsString = [&](const QString&) {
            const int i = tracks.pipe.RecordIndex();
            log << QStringLiteral("v%1").arg(i);
            if (i == stopAtValue)
                r.stopRun();
            return QStringLiteral("row %1").arg(i);
        };
        int ends = 0;
        r.OnEndColumn = [&] {
            log << QStringLiteral("end");
            if (++ends == 2 && countAtSecondEnd >= 0)
                tracks.pipe.SetRecordCount(countAtSecondEnd);
            if (ends == stopAtEnd)
                r.stopRun();
        };
        tracks.pipe.SetRecordCount(1000);
        const ppDocument doc = r.Generate();
        QList<int> items;
        for (const ppPage& page : doc.pages)
            items << int(page.items.size());
        QCOMPARE(items, itemsPerPage);
        QCOMPARE(pageTexts(doc.pages.front()).constFirst(), QStringLiteral("row 0"));
        archive[passes - 1] = ppArchiveText(doc);
    }
    QCOMPARE(logs[1], logs[0]);
    QCOMPARE(archive[1], archive[0]);
}

// A run laid out in steps, as an output that takes pages as they come lays it out, asks
// for the same values, tells the same column ends and gives the same pages as in one go.
void TestGenerator::stepsMakeNoDifference_data() {
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("stopAtValue");
    QTest::addColumn<int>("rowsPerStep");
    QTest::newRow("two passes, a row a step") << 2 << -1 << 1;
    QTest::newRow("two passes, 7 rows a step") << 2 << -1 << 7;
    QTest::newRow("one pass, 5 rows a step") << 1 << -1 << 5;
    QTest::newRow("stopped in the first pass, a row a step") << 2 << 40 << 1;
    QTest::newRow("stopped in the first pass, 3 rows a step") << 2 << 70 << 3;
}

void TestGenerator::stepsMakeNoDifference() {
    QFETCH(int, passes);
    QFETCH(int, stopAtValue);
    QFETCH(int, rowsPerStep);
    QStringList logs[2];
    QString archive[2];
    for (const bool inSteps : {false, true}) {
        QStringList& log = logs[inSteps];
        RecordingPipeline tracks(&log);
        TppReport r;
        buildIndexLike(r, &tracks.pipe);
        r.PassSetting = passes == 2 ? psTwoPass : psOnePass;
        const auto value = tracks.pipe.OnGetFieldAsString;
        tracks.pipe.OnGetFieldAsString = [&](const QString& field) {
            if (tracks.pipe.RecordIndex() == stopAtValue)
                r.stopRun();
            return value(field);
        };
        // The count grows at the second column end.
        int ends = 0;
        r.OnEndColumn = [&] {
            log << QStringLiteral("end");
            if (++ends == 2)
                tracks.pipe.SetRecordCount(130);
        };
        tracks.pipe.SetRecordCount(100);
        ppDocument doc;
        if (inSteps) {
            ppRunGuard running(r);
            ppGenerator generator(r);
            generator.start();
            int steps = 0;
            while (generator.layOutMore(rowsPerStep))
                ++steps;
            QVERIFY(steps >= (stopAtValue < 0 ? 130 : stopAtValue) / rowsPerStep);
            doc = generator.takeDocument();
        } else {
            doc = r.Generate();
        }
        archive[inSteps] = ppArchiveText(doc);
    }
    QCOMPARE(logs[1], logs[0]);
    QCOMPARE(archive[1], archive[0]);
}

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_engine_generator.moc"
