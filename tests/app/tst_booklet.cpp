// SPDX-License-Identifier: GPL-3.0-or-later
// The track booklet: numbering, measuring, padding, imposition and the paper geometry,
// driven through the real window.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "engine/ppArchive.h"
#include "FakePrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {
// What a padding row holds in the padded track lines. It is one space and not an empty string, so
// a comparison with "" would miss it.
const QString kBlank = QStringLiteral(" ");

// Track i is named after its own position, so its sequence number and the digits in its name agree
// and a misplaced line shows at once. The list replaces the one before it; n = 0 gives an empty
// list.
void fillFiles(TForm1& f, int n) {
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QString("t%1.mp3").arg(i);
    f.cdModel().setFiles(names);
}

// Presses Next on page SequenceReport.
void build(TForm1& f) {
    // The booklet is measured, padded and imposed inside the click. When that succeeds the window
    // stands on page 3, and when it fails it stays on page 2 behind a message, which is why
    // callers check the index or watch for a dialog. One more Next then leads from 3 to page 4 and
    // its booklet buttons.
    f.Nb->setCurrentIndex(2);
    f.UpdateButtons();
    f.bNext->click();
}

// The booklet page (from 1) that a line of the padded track lines belongs to, read from
// its track number; 0 for a blank line.
int pageOfLine(const QString& line, int L) {
    if (line == kBlank)
        return 0;
    // Works on numbered lines only: the text before the first space is the track number, so "0029
    // - t29.mp3" gives 29. A bare name would give 0 and be taken for page 1.
    const int track = line.section(QLatin1Char(' '), 0, 0).toInt();
    // With L = 28, track 28 gives 27 / 28 + 1 = 1 and track 29 gives 28 / 28 + 1 = 2.
    return (track - 1) / L + 1;
}

// A printer whose driver offers many papers (portrait sizes, thousandths of a mm).
void usePrinterWithManyPapers() {
    // The tests call this before they make their window. The last two papers stand on either side
    // of the limit: turned to landscape, "Just fits" is exactly 240 x 120 mm, while "Almost" is
    // 0.1 mm too low.
    auto fake = std::make_unique<FakePrinters>();
    fake->names = {"Office"};
    fake->defaultName = "Office";
    fake->paperList = {
        {"Letter", 215900, 279400},   {"A4", 210000, 297000},        {"Legal", 215900, 355600},
        {"ISO B5", 176000, 250000},   {"JIS B5", 182000, 257000},    {"A3", 297000, 420000},
        {"Tabloid", 279400, 431800},  {"A5", 148000, 210000},        {"A6", 105000, 148000},
        {"Own size", 121700, 245300}, {"Just fits", 120000, 240000}, {"Almost", 119900, 240000}};
    // The catalogue takes ownership and is shared by the whole process, so cleanup() has to put
    // the empty one back after each test.
    ppSetCatalogue(std::move(fake));
}

// The pages of a booklet preview, once all are laid out.
ppDocument previewedPages(TForm1& f, QPushButton* button) {
    // Filled by the callback while the preview is still open, so the caller gets a copy that
    // outlives the window. If the pages are not laid out in time, QVERIFY leaves just the callback
    // and the document stays empty; the page count each caller checks then fails too.
    ppDocument doc;
    apptest::ModalSeen seen;
    const auto closer = apptest::closeNextModal(&seen, [&](QWidget* w) {
        // The later pages may still be coming while the first one is shown.
        QVERIFY(QTest::qWaitFor([w] { return w->property("laidOut").toBool(); }, testWaitMs()));
        doc = f.Report.LastDocument();
    });
    // The dialog runs its own event loop inside this call, so the closer has to be in place
    // beforehand and `seen` can be read directly afterwards.
    button->click();
    if (!seen.seen)
        qWarning("no preview was shown");
    return doc;
}

// A file that cannot be opened gives a text naming it instead of an empty string, so that a
// comparison with it fails with the path in the message.
QString readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<cannot open %1>").arg(path);
    return QString::fromUtf8(file.readAll());
}

// Reads the first line of each block of L lines, which stands for the whole page because tracks
// fill a page from the top. The 56 front lines of a full sheet are sampled at 0 and 28 and give
// {4, 1}. L must not be 0.
QList<int> pagesOf(const QStringList& lines, int L) {
    QList<int> pages;
    for (int i = 0; i < lines.size(); i += L)
        pages << pageOfLine(lines.at(i), L);
    return pages;
}
} // namespace

// Each test makes a window of its own, but the printer catalogue, the default locale, the
// environment and the templates beside the program belong to the process. A test that changes one
// of these has to put it back or leave that to cleanup().
class TestBooklet : public QObject {
    Q_OBJECT
private slots:
    // The measuring run needs Index.rtm in the program's folder, so the templates must be there
    // before the first build(). No printer is needed for it: most tests here measure with an empty
    // catalogue.
    void initTestCase() {
        apptest::installTemplates();
        useNoPrinters();
    }
    // Qt Test calls this after each test function and each data row, also after a failed one, so a
    // comma locale or a fake printer cannot reach the next row.
    void cleanup() {
        QLocale::setDefault(QLocale::c());
        useNoPrinters();
    }

    void numbering_data() {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QString>("first");
        QTest::newRow("with numbers") << true << "0001 - t1.mp3";
        QTest::newRow("bare names") << false << "t1.mp3";
    }
    // Four files, two of them with the same name. The number comes from the position in the list,
    // so the second t1.mp3 becomes 0004 and is not merged with the first. The fifth line is
    // already padding.
    void numbering() {
        QFETCH(bool, numbered);
        QFETCH(QString, first);
        TForm1 f;
        fillFiles(f, 3);
        // the same name from another folder
        f.cdModel().setFiles(f.cdModel().files().toStringList() + QStringList{"t1.mp3"});
        f.cbSeq->setChecked(numbered);
        build(f);
        QCOMPARE(f.Nb->currentIndex(), 3);
        QCOMPARE(f.trackLines().at(0), first);
        QCOMPARE(f.trackLines().at(3), numbered ? QString("0004 - t1.mp3") : QString("t1.mp3"));
        QCOMPARE(f.trackLines().at(4), kBlank);
    }

    // Pages are tracks / 28 rounded up, sheets are pages / 4 rounded up, and the lines are padded
    // to whole sheets of 4 x 28 = 112. So 113 tracks need 5 pages, hence 2 sheets and 224 lines.
    // The rows at 28/29 and 112/113 sit on either side of a new page and a new sheet; no tracks at
    // all give no sheet and no padding.
    void measuring_data() {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<int>("lines");
        QTest::newRow("N=0") << 0 << 0 << 0 << 0;
        QTest::newRow("N=1") << 1 << 1 << 1 << 112;
        QTest::newRow("N=28") << 28 << 1 << 1 << 112;
        QTest::newRow("N=29") << 29 << 2 << 1 << 112;
        QTest::newRow("N=112") << 112 << 4 << 1 << 112;
        QTest::newRow("N=113") << 113 << 5 << 2 << 224;
    }
    void measuring() {
        QFETCH(int, tracks);
        QFETCH(int, pages);
        QFETCH(int, sheets);
        QFETCH(int, lines);
        TForm1 f;
        fillFiles(f, tracks);
        build(f);
        // Rows are 3.969 mm high and start 5.292 mm down the 120 mm page, as bookletOnEveryPaper()
        // checks. Row 28 ends at 116.424 mm; a 29th would end at 120.393 mm, beyond the page.
        QCOMPARE(f.linesPerPage(), 28);
        QCOMPARE(f.pageCount(), pages);
        QCOMPARE(f.sheetCount(), sheets);
        QCOMPARE(f.trackLines().size(), lines);
        for (int i = tracks; i < lines; ++i)
            QCOMPARE(f.trackLines().at(i), kBlank);
        // A sheet has two pages on each side, so fronts and backs share the padded lines equally:
        // 56 and 56 for one sheet.
        QCOMPARE(f.frontLines().size(), lines / 2);
        QCOMPARE(f.backLines().size(), lines / 2);
        // The measuring state outlasts the build and is left when a booklet side is previewed, as
        // previewPageCount() checks.
        QVERIFY(f.measuring());
    }

    // The pages are ordered for sheets that are stacked and folded in the middle. With S sheets,
    // the two pages side by side add up to 4S + 1: for S = 2 the first front holds 8 and 1, its
    // back 2 and 7, the second front 6 and 3, its back 4 and 5. The higher number is on the left
    // on fronts and on the right on backs.
    void imposition_data() {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<QList<int>>("front");
        QTest::addColumn<QList<int>>("back");
        QTest::newRow("S=1") << 112 << QList<int>{4, 1} << QList<int>{2, 3};
        QTest::newRow("S=2") << 224 << QList<int>{8, 1, 6, 3} << QList<int>{2, 7, 4, 5};
        QTest::newRow("S=3") << 336 << QList<int>{12, 1, 10, 3, 8, 5}
                             << QList<int>{2, 11, 4, 9, 6, 7};
    }
    // The track counts are whole multiples of 112, so no page is blank and each sampled line
    // carries a number that pagesOf() can turn into a page.
    void imposition() {
        QFETCH(int, tracks);
        QFETCH(QList<int>, front);
        QFETCH(QList<int>, back);
        TForm1 f;
        fillFiles(f, tracks);
        build(f);
        QCOMPARE(pagesOf(f.frontLines(), 28), front);
        QCOMPARE(pagesOf(f.backLines(), 28), back);
    }

    // A sheet that is partly filled: tracks 1 to 28 are page 1, tracks 29 and 30 are page 2, and
    // pages 3 and 4 are blank. The front is therefore blank on the left (page 4) with page 1 on
    // the right, and the back has page 2 on the left and a blank page 3 on the right.
    void thirtyTracks() {
        TForm1 f;
        fillFiles(f, 30);
        build(f);
        const QStringList& front = f.frontLines();
        const QStringList& back = f.backLines();
        for (int i = 0; i < 28; ++i) {
            QCOMPARE(front.at(i), kBlank);
            QCOMPARE(front.at(28 + i), QString::asprintf("%.4d - t%d.mp3", i + 1, i + 1));
            QCOMPARE(back.at(28 + i), kBlank);
        }
        QCOMPARE(back.at(0), QString("0029 - t29.mp3"));
        QCOMPARE(back.at(1), QString("0030 - t30.mp3"));
        for (int i = 2; i < 28; ++i)
            QCOMPARE(back.at(i), kBlank);
    }

    // Going from many tracks to few is the case where old lines could be left behind: 200 tracks
    // make 8 pages on 2 sheets, 3 tracks make one sheet, and t200 must be gone from the fronts.
    void rebuildReplacesEverything() {
        TForm1 f;
        fillFiles(f, 200);
        build(f);
        QCOMPARE(f.sheetCount(), 2);
        fillFiles(f, 3);
        build(f);
        QCOMPARE(f.sheetCount(), 1);
        QCOMPARE(f.trackLines().size(), 112);
        QCOMPARE(f.frontLines().size(), 56);
        QVERIFY(!f.frontLines().join("").contains("t200"));
    }

    // The preview shows one page per sheet side: two sheets, two pages each way.
    void previewPageCount_data() {
        QTest::addColumn<bool>("backs");
        QTest::newRow("fronts") << false;
        QTest::newRow("backs") << true;
    }
    void previewPageCount() {
        QFETCH(bool, backs);
        TForm1 f;
        fillFiles(f, 150);
        build(f);
        QCOMPARE(f.sheetCount(), 2);
        f.bNext->click(); // applies the printer and the paper
        // Keeps -1 if the callback never runs, which sets that case apart from a preview that
        // reports 0 pages.
        int pages = -1;
        apptest::ModalSeen seen;
        const auto closer = apptest::closeNextModal(
            &seen, [&](QWidget* w) { pages = w->property("pageCount").toInt(); });
        (backs ? f.bPreviewBack : f.bPreviewFront)->click();
        QVERIFY(seen.seen);
        QCOMPARE(seen.className, QString("ppPreviewWindow"));
        QCOMPARE(pages, 2);
        // The same report serves measuring, fronts and backs, and these two flags tell which run
        // it is in. Pressing a preview button has to set the side and end the measuring state.
        QCOMPARE(f.printingBacks(), backs);
        QVERIFY(!f.measuring());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Every booklet page is the same 120 mm square on every paper that holds two side by
    // side: centred on the sheet, the measured lines in each column, the frame inside it.
    void bookletOnEveryPaper_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("locale");
        // The text is padded to eight characters, so 5000.00 has a leading space, and it uses the
        // locale's decimal sign. The comma row makes sure that a German locale changes how a
        // position is written and not where the column lies.
        QTest::addColumn<QStringList>("positions"); // thousandths, as "%8.2f" writes them
        QTest::addColumn<int>("top");               // thousandths
        // Landscape sizes: (width - 240) / 2 across, (height - 120) / 2 down.
        QTest::newRow("A4") << "A4"
                            << "C" << QStringList{"28500.00", "148500.00"} << 45000;
        QTest::newRow("A4, comma") << "A4"
                                   << "de_DE" << QStringList{"28500,00", "148500,00"} << 45000;
        QTest::newRow("Letter") << "Letter"
                                << "C" << QStringList{"19700.00", "139700.00"} << 47950;
        QTest::newRow("Legal") << "Legal"
                               << "C" << QStringList{"57800.00", "177800.00"} << 47950;
        QTest::newRow("ISO B5") << "ISO B5"
                                << "C" << QStringList{" 5000.00", "125000.00"} << 28000;
        QTest::newRow("JIS B5") << "JIS B5"
                                << "C" << QStringList{" 8500.00", "128500.00"} << 31000;
        QTest::newRow("A3") << "A3"
                            << "C" << QStringList{"90000.00", "210000.00"} << 88500;
        QTest::newRow("Tabloid") << "Tabloid"
                                 << "C" << QStringList{"95900.00", "215900.00"} << 79700;
        QTest::newRow("custom 245.3 x 121.7") << "Own size"
                                              << "C" << QStringList{" 2650.00", "122650.00"} << 850;
        QTest::newRow("custom, just fits") << "Just fits"
                                           << "C" << QStringList{"    0.00", "120000.00"} << 0;
    }
    void bookletOnEveryPaper() {
        QFETCH(QString, paper);
        QFETCH(QString, locale);
        QFETCH(QStringList, positions);
        QFETCH(int, top);
        // Set before the window is made, so that everything the window formats uses this locale;
        // cleanup() goes back to the C locale.
        QLocale::setDefault(QLocale(locale));
        usePrinterWithManyPapers();
        TForm1 f;
        fillFiles(f, 150); // six pages of tracks on two sheets
        build(f);
        const int L = f.linesPerPage();
        QCOMPARE(L, 28);
        // A4 is chosen at the start although Letter comes first in the printer's list, so the test
        // has to pick its paper explicitly.
        QCOMPARE(f.ddPaperNames->currentText(), QString("A4"));
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(paper));
        QCOMPARE(f.ddPaperNames->currentText(), paper);
        f.bNext->click(); // leaves SelectPrinter
        QCOMPARE(f.Nb->currentIndex(), 4);
        const TppPrinterSetup& s = f.Report.PrinterSetup;
        QCOMPARE(f.Report.ColumnPositions(), positions);
        QCOMPARE(s.mmMarginTop, top);
        QCOMPARE(s.mmMarginBottom, top);
        // The paper width in the setup is already the landscape one: for A4 (297000 - 240000) / 2
        // = 28500, and the second column starts one page width further, at 148500.
        const int x0 = (s.mmPaperWidth - 240000) / 2;
        QCOMPARE(f.Report.mmColumnPosition(0), x0);
        QCOMPARE(f.Report.mmColumnPosition(1), x0 + 120000);

        // The fronts: pages 8 and 1, then 6 and 3, 28 rows in each column.
        ppDocument doc;
        apptest::ModalSeen seen;
        const auto closer = apptest::closeNextModal(&seen, [&](QWidget* w) {
            // The later pages may still be coming while the first one is shown.
            QVERIFY(QTest::qWaitFor([w] { return w->property("laidOut").toBool(); }, testWaitMs()));
            doc = f.Report.LastDocument();
        });
        f.bPreviewFront->click();
        QVERIFY(seen.seen);
        QCOMPARE(int(doc.pages.size()), 2);
        // Page p starts with track (p - 1) * 28 + 1. Page 8 would start with track 197, beyond the
        // 150 there are, so its whole column is blank; page 6 starts with 141 and has ten tracks
        // and 18 blank rows.
        const QList<QList<int>> firstTracks = {{7 * 28 + 1, 1}, {5 * 28 + 1, 2 * 28 + 1}};
        for (int pg = 0; pg < 2; ++pg) {
            const ppPage& page = doc.pages[size_t(pg)];
            for (int col = 0; col < 2; ++col) {
                const QRect square(x0 + col * 120000, top, 120000, 120000);
                QList<int> rowTops;
                QStringList texts;
                for (const ppDrawItem& item : page.items) {
                    if (const auto* t = std::get_if<ppDrawText>(&item)) {
                        // A text belongs to the column in which its box starts. The document lists
                        // items for the whole sheet side, so each column picks out its own.
                        if (t->box.left() >= square.left() && t->box.left() < square.right()) {
                            rowTops << t->box.top();
                            texts << t->text;
                        }
                    } else if (const auto* l = std::get_if<ppDrawLine>(&item)) {
                        // Every rule of the frame lies inside one of the two squares, every
                        // cut or fold mark (black) outside both.
                        const QPoint a(l->x1, l->y1), b(l->x2, l->y2);
                        // Colour is what tells the two kinds of line apart here: cut and fold
                        // marks are black, the rules of the frame are not. A black rule in the
                        // template would be taken for a mark and fail this check.
                        if (l->pen.color == Qt::black) {
                            const QRect strip(x0, top, 240000, 120000);
                            QVERIFY(!strip.contains(a) && !strip.contains(b));
                        } else if (col == 0) {
                            // The start point decides which square a rule belongs to, and both
                            // ends must then lie in it, so a rule that crosses the middle fails.
                            // One pass covers both squares, hence the check for column 0 alone.
                            const int c = a.x() < x0 + 120000 ? 0 : 1;
                            const QRect own(x0 + c * 120000, top, 120000, 120000);
                            QVERIFY2(own.contains(a) && own.contains(b),
                                     qPrintable(QString("line %1,%2-%3,%4 outside %5,%6")
                                                    .arg(a.x())
                                                    .arg(a.y())
                                                    .arg(b.x())
                                                    .arg(b.y())
                                                    .arg(own.left())
                                                    .arg(own.top())));
                        }
                    }
                }
                // Blank rows are drawn too, as a text of one space, so a column has 28 texts even
                // when its page has no tracks.
                QCOMPARE(texts.size(), L);
                for (int r = 0; r < L; ++r) {
                    // The rows must come in order and evenly spaced: row 0 starts 5.292 mm below
                    // the top of the square, row 27 at 5.292 + 27 x 3.969 = 112.455 mm.
                    QCOMPARE(rowTops[r], top + 5292 + r * 3969);
                    const int track = firstTracks[pg][col] + r;
                    // The printed text drops the ".mp3" that trackLines() still carries, so the
                    // expected strings differ from those in thirtyTracks().
                    QCOMPARE(texts[r],
                             track <= 150 ? QString::asprintf("%.4d - t%d", track, track) : kBlank);
                }
                QVERIFY(square.contains(QRect(square.left(), rowTops.last(), 1, 3969)));
            }
        }
    }

    // Where to cut and fold, on fronts and backs alike: at each corner of the 240 x 120 mm
    // strip a mark continuing each edge into the margin, 2 to 8 mm out, and a dashed one
    // above and below the middle; cut short at the paper's edge, left out with less than
    // 1 mm of room. Derived from the landscape paper: the strip from (W - 240) / 2 across
    // and (H - 120) / 2 down.
    void bookletMarks_data() {
        // The list is compared in drawing order: the three marks above the strip from left to
        // right, the three below, the two at the left edge, the two at the right. On A4 the
        // strip's top is at 45000, so the marks above it run from 43000 to 37000.
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QStringList>("marks"); // x1,y1-x2,y2 in thousandths of a mm
        // A4 297 x 210: strip 28.5..268.5 across, 45..165 down.
        QTest::newRow("A4") << "A4"
                            << QStringList{
                                   "28500,43000-28500,37000",     "148500,43000-148500,37000",
                                   "268500,43000-268500,37000",   "28500,167000-28500,173000",
                                   "148500,167000-148500,173000", "268500,167000-268500,173000",
                                   "26500,45000-20500,45000",     "26500,165000-20500,165000",
                                   "270500,45000-276500,45000",   "270500,165000-276500,165000"};
        // Letter 279.4 x 215.9: 19.7..259.7 across, 47.95..167.95 down.
        QTest::newRow("Letter")
            << "Letter"
            << QStringList{"19700,45950-19700,39950",     "139700,45950-139700,39950",
                           "259700,45950-259700,39950",   "19700,169950-19700,175950",
                           "139700,169950-139700,175950", "259700,169950-259700,175950",
                           "17700,47950-11700,47950",     "17700,167950-11700,167950",
                           "261700,47950-267700,47950",   "261700,167950-267700,167950"};
        // JIS B5 257 x 182: 8.5..248.5 across, 31..151 down; 8.5 mm at the sides.
        QTest::newRow("JIS B5")
            << "JIS B5"
            << QStringList{"8500,29000-8500,23000",       "128500,29000-128500,23000",
                           "248500,29000-248500,23000",   "8500,153000-8500,159000",
                           "128500,153000-128500,159000", "248500,153000-248500,159000",
                           "6500,31000-500,31000",        "6500,151000-500,151000",
                           "250500,31000-256500,31000",   "250500,151000-256500,151000"};
        // ISO B5 250 x 176: 5..245 across, 28..148 down; 5 mm at the sides, so the marks
        // there run 3 mm, to the edge.
        QTest::newRow("ISO B5")
            << "ISO B5"
            << QStringList{"5000,26000-5000,20000",       "125000,26000-125000,20000",
                           "245000,26000-245000,20000",   "5000,150000-5000,156000",
                           "125000,150000-125000,156000", "245000,150000-245000,156000",
                           "3000,28000-0,28000",          "3000,148000-0,148000",
                           "247000,28000-250000,28000",   "247000,148000-250000,148000"};
        // 245.3 x 121.7: 2.65 mm at the sides and 0.85 mm above and below hold none.
        QTest::newRow("custom 245.3 x 121.7") << "Own size" << QStringList{};
    }
    // The marks are worked out from the chosen paper, so the test leaves the printer page through
    // Next before it opens a preview. All four sheet sides, two fronts and two backs, must carry
    // the same list.
    void bookletMarks() {
        QFETCH(QString, paper);
        QFETCH(QStringList, marks);
        usePrinterWithManyPapers();
        TForm1 f;
        fillFiles(f, 150); // two sheets
        build(f);
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(paper));
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), 4);
        for (QPushButton* button : {f.bPreviewFront, f.bPreviewBack}) {
            const ppDocument doc = previewedPages(f, button);
            QCOMPARE(int(doc.pages.size()), 2);
            for (const ppPage& page : doc.pages) {
                QStringList found;
                for (const ppDrawItem& item : page.items) {
                    const auto* l = std::get_if<ppDrawLine>(&item);
                    if (!l || l->pen.color != Qt::black)
                        continue;
                    found << QString("%1,%2-%3,%4").arg(l->x1).arg(l->y1).arg(l->x2).arg(l->y2);
                    // The fold is the vertical line where the second column starts, which is the
                    // middle of the strip; it alone is dashed. The other vertical marks are at the
                    // outer edges and stay solid.
                    const bool fold = l->x1 == f.Report.mmColumnPosition(1) && l->x1 == l->x2;
                    QCOMPARE(l->pen.style, fold ? psDash : psSolid);
                    QCOMPARE(l->pen.weight, 0.5);
                }
                QCOMPARE(found, marks);
            }
        }
        QVERIFY(f.Report.PageMarks.empty()); // for this run only
    }

    // The booklet's sheets as the archive writes them, compared with the files kept beside
    // the test (LYRANDEL_UPDATE_FIXTURES=1 writes them again): the fronts and backs of one
    // sheet on three papers.
    void bookletArchive_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("backs");
        QTest::addColumn<QString>("file");
        QTest::newRow("A4 fronts") << "A4" << false << "booklet_a4_fronts.txt";
        QTest::newRow("A4 backs") << "A4" << true << "booklet_a4_backs.txt";
        QTest::newRow("Letter fronts") << "Letter" << false << "booklet_letter_fronts.txt";
        QTest::newRow("JIS B5 backs") << "JIS B5" << true << "booklet_jisb5_backs.txt";
    }
    // Thirty tracks fit one sheet, so each side is a single page, and it has both filled and blank
    // rows in the stored text.
    void bookletArchive() {
        QFETCH(QString, paper);
        QFETCH(bool, backs);
        QFETCH(QString, file);
        usePrinterWithManyPapers();
        TForm1 f;
        fillFiles(f, 30);
        build(f);
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(paper));
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), 4);
        const ppDocument doc = previewedPages(f, backs ? f.bPreviewBack : f.bPreviewFront);
        QCOMPARE(int(doc.pages.size()), 1);
        const QString text = ppArchiveText(doc);
        const QString golden =
            qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + "/tests/app/fixtures/" + file;
        // Any value of the variable counts, even an empty one. The file is written before the
        // comparison, and the end of this block closes it, so readFile() below sees the complete
        // new text.
        if (qEnvironmentVariableIsSet("LYRANDEL_UPDATE_FIXTURES")) {
            QFile out(golden);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }
        const QStringList actual = text.split('\n');
        const QStringList expected = readFile(golden).split('\n');
        for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i)
            QVERIFY2(i < actual.size() && i < expected.size() && actual[i] == expected[i],
                     qPrintable(QString("%1, line %2:\n  expected: %3\n  actual:   %4")
                                    .arg(golden)
                                    .arg(i + 1)
                                    .arg(expected.value(i, "<none>"), actual.value(i, "<none>"))));
    }

    // A paper too small for two booklet pages no longer stops the wizard on the printer page
    // (the cover and the card may use it): the booklet's own four buttons refuse it, each
    // with the paper, its size and the booklet's, and lay nothing out.
    void paperTooSmall_data() {
        // The limit applies to width and height separately, on the landscape sheet: A5 is high
        // enough but just 210 mm wide, A6 is too small both ways, and "Almost" is wide enough but
        // 0.1 mm too low.
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("text");
        QTest::newRow("A5") << "A5"
                            << "The paper \"A5\" (210 x 148 mm) is too small for two booklet "
                               "pages side by side (240 x 120 mm).";
        QTest::newRow("A6") << "A6"
                            << "The paper \"A6\" (148 x 105 mm) is too small for two booklet "
                               "pages side by side (240 x 120 mm).";
        QTest::newRow("a hair too low") << "Almost"
                                        << "The paper \"Almost\" (240 x 119.9 mm) is too small "
                                           "for two booklet pages side by side (240 x 120 mm).";
    }
    void paperTooSmall() {
        QFETCH(QString, paper);
        QFETCH(QString, text);
        usePrinterWithManyPapers();
        TForm1 f;
        fillFiles(f, 5);
        build(f);
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(paper));
        QCOMPARE(f.ddPaperNames->currentText(), paper);
        {
            // The braces end this watcher before the loop below sets up its own closers, so that
            // two handlers do not wait for the same dialogs.
            const ModalWatcher boxes;
            f.bNext->click();
            QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('|')));
        }
        QCOMPARE(f.Nb->currentIndex(), 4);
        QCOMPARE(f.Report.PrinterSetup.PaperName(), paper);
        // A closer deals with one dialog, so each button gets a fresh one. The empty document
        // after each click proves that the refusal comes before any layout, for printing as well
        // as for previewing.
        for (QPushButton* b : {f.bPrintFront, f.bPreviewFront, f.bPrintBack, f.bPreviewBack}) {
            apptest::ModalSeen box;
            const auto closer = apptest::closeNextModal(&box);
            b->click();
            QVERIFY(box.seen);
            QCOMPARE(box.className, QString("QMessageBox"));
            QCOMPARE(box.title, QString("Lyrandel"));
            QCOMPARE(box.text, text);
            QVERIFY(f.Report.LastDocument().pages.empty());
        }
        // Another paper is taken afterwards, and the booklet is laid out on it.
        f.bBack->click();
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText("JIS B5"));
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), 4);
        // The margin of the new paper, (182 - 120) / 2 = 31 mm, shows that nothing of the refused
        // paper is kept.
        QCOMPARE(f.Report.PrinterSetup.mmMarginTop, 31000);
        apptest::ModalSeen shown;
        const auto closer = apptest::closeNextModal(&shown);
        f.bPreviewFront->click();
        QCOMPARE(shown.className, QString("ppPreviewWindow"));
    }

    // The measuring run ends at its count: one column's rows asked once, however many
    // tracks; afterwards no column-end handler is left, also when the run failed.
    void measuringStopsAtItsCount_data() {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<bool>("fail");
        QTest::newRow("3 tracks") << 3 << false;
        QTest::newRow("20000 tracks") << 20000 << false;
        QTest::newRow("a failing run") << 3 << true;
    }
    void measuringStopsAtItsCount() {
        QFETCH(int, tracks);
        QFETCH(bool, fail);
        TForm1 f;
        fillFiles(f, tracks);
        int asked = 0;
        // Counts the requests for a field and passes them on to the window's own handler, so the
        // run behaves as usual. The measuring run asks once for each row, which makes the counter
        // a count of rows.
        f.Tracks.OnGetFieldAsString = [&](const QString& name) {
            ++asked;
            // Fails in the middle of the column, after nine rows have been delivered, to show that
            // the clean-up also happens when the run is broken off by an exception.
            if (fail && asked == 10)
                throw EppError("the disc is full");
            return f.TracksGetFieldAsString(name);
        };
        apptest::ModalSeen box;
        const auto closer = apptest::closeNextModal(&box);
        build(f);
        // Checked before the two cases part, since a handler left behind would also act on later
        // previews and prints, which use the same report.
        QVERIFY(!f.Report.OnEndColumn);
        QCOMPARE(box.seen, fail);
        if (fail) {
            QVERIFY(box.seen);
            // The message box adds the full stop that the exception's text lacks.
            QCOMPARE(box.text, QString("the disc is full."));
            QCOMPARE(f.Nb->currentIndex(), 2);
            return;
        }
        QCOMPARE(f.Nb->currentIndex(), 3);
        // 28 requests for 3 tracks as for 20000. The page count then follows by arithmetic: (20000
        // + 27) / 28 = 715 pages, which take 179 sheets and 179 x 112 = 20048 lines.
        QCOMPARE(asked, 28);
        QCOMPARE(f.pageCount(), (tracks + 27) / 28);
        QCOMPARE(f.trackLines().size(), qsizetype(f.sheetCount()) * 112);
    }

    void missingIndexTemplate() {
        TForm1 f;
        fillFiles(f, 30);
        build(f);
        // Copies, not references as in thirtyTracks(): they have to keep the first result while
        // the window tries to build a second one. After the failure the old fronts and backs must
        // still be there unchanged.
        const QStringList front = f.frontLines(), back = f.backLines();
        apptest::removeTemplate("Index.rtm");
        apptest::ModalSeen box;
        const auto closer = apptest::closeNextModal(&box);
        fillFiles(f, 3);
        build(f);
        // Put back before the first check, because a failing check returns from the test at once
        // and would leave the tests after it without Index.rtm.
        apptest::installTemplates();
        QVERIFY(box.seen);
        QCOMPARE(box.text,
                 "File not found: " + QCoreApplication::applicationDirPath() + "/Index.rtm.");
        QCOMPARE(f.Nb->currentIndex(), 2);
        // An override cursor stays for the whole application until it is taken back, so a build
        // that ends in an error must leave none.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(f.frontLines(), front);
        QCOMPARE(f.backLines(), back);
    }

    // A FIFO in the place of Index.rtm: Next on page 2 says so at once, naming the file,
    // instead of freezing the window until something writes to the FIFO.
    void indexTemplateThatIsAFifo() {
        TForm1 f;
        fillFiles(f, 3);
        const QString path = QCoreApplication::applicationDirPath() + "/Index.rtm";
        apptest::removeTemplate("Index.rtm");
        // mkfifo() fails when the name is already taken, so the real template has to be removed
        // first.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        apptest::ModalSeen box;
        const auto closer = apptest::closeNextModal(&box);
        build(f);
        apptest::installTemplates();
        QVERIFY(box.seen);
        QCOMPARE(box.text, "Cannot read the template \"" + path + "\": it is not a regular file.");
        QCOMPARE(f.Nb->currentIndex(), 2);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void missingTemporaryFolder() {
        QTemporaryDir base;
        const QByteArray old = qgetenv("TMPDIR");
        // The folder is named but never made. The old value is restored right after build(),
        // before any check can leave the test, as in the other tests that change TMPDIR.
        qputenv("TMPDIR", (base.path() + "/missing").toLocal8Bit());
        TForm1 f;
        fillFiles(f, 3);
        apptest::ModalSeen box;
        const auto closer = apptest::closeNextModal(&box);
        build(f);
        qputenv("TMPDIR", old);
        QVERIFY(box.seen);
        QCOMPARE(box.text,
                 "Cannot create a temporary file in the folder \"" + base.path() + "/missing\".");
        QCOMPARE(f.Nb->currentIndex(), 2);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The missing folder must not be created as a way out, so its parent is still empty.
        QVERIFY(QDir(base.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void sharedTemporaryFolderWithoutStickyBitIsRefused() {
        QTemporaryDir tmp;
        // These are Qt's hexadecimal flags, not an octal mode: read, write and execute for owner,
        // user, group and others. Qt has no flag for the sticky bit, so the folder ends up as mode
        // 0777 without it.
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::Permissions(0x7777)));
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        TForm1 f;
        fillFiles(f, 3);
        apptest::ModalSeen box;
        const auto closer = apptest::closeNextModal(&box);
        build(f);
        qputenv("TMPDIR", old);
        QVERIFY(box.seen);
        QCOMPARE(box.text, "The temporary folder \"" + tmp.path() +
                               "\" may be written to by every user and has no sticky bit: "
                               "another user could replace the temporary file there. Set "
                               "TMPDIR to a folder of your own.");
        QCOMPARE(f.Nb->currentIndex(), 2);
        // The refusal has to come before the temporary file is created, so nothing may be found in
        // the folder.
        QVERIFY(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // The counterpart to the two refusals: QTemporaryDir makes a folder for its owner alone, so it
    // is accepted and the build reaches page 3. Whatever the run wrote there must be gone when it
    // ends.
    void measuringLeavesNoFile() {
        QTemporaryDir tmp;
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        TForm1 f;
        fillFiles(f, 3);
        build(f);
        qputenv("TMPDIR", old);
        QCOMPARE(f.Nb->currentIndex(), 3);
        QVERIFY(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

// Supplies main() with an application object that can show widgets. The class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestBooklet)
#include "tst_booklet.moc"
