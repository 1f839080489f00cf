// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame and its ten pages: every control where it belongs, with its
// text, font, tab order and row height; every text fits its page.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "MountPoint.h"
#include "TestDeadline.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TDriveComboBox.h"
#include "widgets/TEffectsPanel.h"
#include "widgets/TImage.h"
#include "widgets/WindowFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// Holds the window against one table of expected controls. The data functions turn its entries
// into test rows, by index for eachControl and by name for the label and button tests, while
// everyControlIsInTheTable goes the other way, from the pages to the table. One window, made in
// initTestCase, serves these tests, so a test that changes it has to put it back. The last two
// tests make a second window that sizes its labels late and use the shared one as the measure.
// Text is measured with the controls' own fonts, so the fit is checked for the font really in use.
constexpr int kAuto = -1; // a label that sizes itself to its text

// Shared by the labels on the four printing pages that offer a preview, so their wording is given
// once.
const QStringList kPreviewLines = {
    "Or alternatively you can preview the print by pressing the Preview button",
    "below. (You can print from the preview screen.)"};

// One expected control. The position counts from the parent's top left corner, as QWidget::pos()
// does, so a control on a page is placed relative to that page.
struct Control {
    const char* name;
    const char* parent;    // object name of the parent: the window, the panel or a page
    const char* className; // the Qt class it is, or derives from
    QRect geometry;        // width kAuto: a label that sizes itself
    // An empty list means the text is not checked, as for the lists and combo boxes. A list
    // holding one empty string, as for ebVolName, demands that the text be empty.
    QStringList text;      // caption or initial text, line by line
    bool bold = false;
};

// The table is built at the first call and then shared. It is const and keeps its order, so an
// index handed out by a data function still means the same control when the test row runs.
const QList<Control>& controls() {
    static const QList<Control> table = {
        // the frame
        {"EffectsPanel1", "Form1", "TEffectsPanel", {0, 0, 623, 324}, {}},
        {"Image1", "EffectsPanel1", "TImage", {16, 16, 209, 241}, {}},
        {"Nb", "Form1", "QStackedWidget", {224, 16, 385, 241}, {}},
        {"Bevel1", "EffectsPanel1", "QFrame", {16, 264, 593, 9}, {}},
        {"Button1", "EffectsPanel1", "QPushButton", {16, 288, 75, 25}, {"&Help"}},
        {"bBack", "EffectsPanel1", "QPushButton", {368, 288, 75, 25}, {"< &Back"}},
        {"bNext", "EffectsPanel1", "QPushButton", {440, 288, 75, 25}, {"&Next >"}},
        {"bClose", "EffectsPanel1", "QPushButton", {528, 288, 75, 25}, {"&Close"}},
        // page 0
        {"Label16",
         "Directory",
         "QLabel",
         {8, 8, 369, 65},
         {"Select the drive and starting directory that contains your music files.",
          "You can also change the default extension from *.mp3 if you wish.", "",
          "Click the Next button when you are ready and your selection will be",
          "scanned for eligible files. This may take a few seconds."}},
        {"Label1", "Directory", "QLabel", {8, 88, kAuto, 0}, {"Drive"}, true},
        {"DriveComboBox1", "Directory", "TDriveComboBox", {8, 104, 161, 19}, {}},
        {"Label3", "Directory", "QLabel", {192, 88, kAuto, 0}, {"Directory"}, true},
        {"DirectoryListBox1", "Directory", "TDirectoryListBox", {192, 104, 177, 121}, {}},
        {"Label4", "Directory", "QLabel", {8, 136, kAuto, 0}, {"File Mask"}, true},
        {"ebFileMask", "Directory", "QLineEdit", {8, 152, 161, 21}, {"*.mp3"}},
        // page 1
        {"Label17",
         "TrackList",
         "QLabel",
         {16, 16, kAuto, 0},
         {"The following eligible files have been located. Click Next to continue."}},
        {"FileList", "TrackList", "QListView", {16, 40, 353, 177}, {}},
        // page 2
        {"Label18",
         "SequenceReport",
         "QLabel",
         {8, 8, kAuto, 0},
         {"Check the Sequence Number Option if you want sequence numbers to be ",
          "printed for each track. Most stand-alone devices that play MP3 files ",
          "contained on a CD play them in sequence number order and allow you to ",
          "navigate directly to a particular track if you know the sequence number ."}},
        {"cbSeq", "SequenceReport", "QCheckBox", {8, 72, 137, 17}, {"Print Sequence Numbers"}},
        // page 3
        {"Label24",
         "SelectPrinter",
         "QLabel",
         {24, 16, kAuto, 0},
         {"Now select the Printer and the paper size you will be using to print your", "booklet."}},
        {"Label25", "SelectPrinter", "QLabel", {24, 56, kAuto, 0}, {"Printer"}, true},
        {"ddPrinter", "SelectPrinter", "QComboBox", {24, 72, 337, 21}, {}},
        {"Label26", "SelectPrinter", "QLabel", {24, 112, kAuto, 0}, {"Paper Size"}, true},
        {"ddPaperNames", "SelectPrinter", "QComboBox", {24, 128, 337, 21}, {}},
        {"Label27",
         "SelectPrinter",
         "QLabel",
         {24, 168, kAuto, 0},
         {"Then press the Next button to continue."}},
        // page 4
        {"Label2",
         "PrintFronts",
         "QLabel",
         {8, 8, kAuto, 0},
         {"You can now print the fronts of the pages of your CD Jewel Case insert ",
          "booklet containing a list of all the eligible tracks on your CD by pressing ",
          "the Print Fronts button below."}},
        {"bPrintFront",
         "PrintFronts",
         "QPushButton",
         {8, 64, 257, 25},
         {"Print Jewel Case Insert Booklet Page Fronts"}},
        {"Label5", "PrintFronts", "QLabel", {8, 104, kAuto, 0}, kPreviewLines},
        {"bPreviewFront",
         "PrintFronts",
         "QPushButton",
         {8, 152, 257, 25},
         {"Preview Jewel Case Insert Booklet Page Fronts"}},
        {"Label6",
         "PrintFronts",
         "QLabel",
         {8, 200, kAuto, 0},
         {"Once printed you can press the Next button to carry on to print the backs",
          "of the pages of your insert booklet.."}},
        // page 5
        {"Label21",
         "PrintBacks",
         "QLabel",
         {8, 8, kAuto, 0},
         {"Now reverse and reinsert the pages to print the backs of the pages of your ",
          "CD Jewel Case insert booklet containing the list of all the eligible tracks on",
          "your CD by pressing the Print Backs button below. You must reinsert the ",
          "pages so that the page containing track 1 prints first."}},
        {"bPrintBack",
         "PrintBacks",
         "QPushButton",
         {8, 72, 257, 25},
         {"Print Jewel Case Insert Booklet Page Backs"}},
        {"Label22", "PrintBacks", "QLabel", {8, 112, kAuto, 0}, kPreviewLines},
        {"bPreviewBack",
         "PrintBacks",
         "QPushButton",
         {8, 152, 257, 25},
         {"Preview Jewel Case Insert Booklet Page Backs"}},
        {"Label23",
         "PrintBacks",
         "QLabel",
         {8, 192, kAuto, 0},
         {"Once printed you can press the Next button to carry on to print a cover for",
          "your track list insert booklet."}},
        // page 6
        {"Label7",
         "DirList",
         "QLabel",
         {16, 16, kAuto, 0},
         {"The following eligible folders have been located. Click Next to continue."}},
        {"DirectoryList", "DirList", "QListView", {16, 40, 353, 177}, {}},
        // page 7
        {"Label10",
         "CoverTemplate",
         "QLabel",
         {8, 8, kAuto, 0},
         {"Enter the name you want to assign to this CD, and details of the artist. ",
          "What you enter here will appear on the front cover and on the spine of", "the CD. "}},
        {"Label11", "CoverTemplate", "QLabel", {8, 60, kAuto, 0}, {"Name"}, true},
        {"ebVolName", "CoverTemplate", "QLineEdit", {96, 56, 273, 21}, {""}},
        {"Label12", "CoverTemplate", "QLabel", {8, 92, kAuto, 0}, {"Artist"}, true},
        {"ebFurtherText", "CoverTemplate", "QLineEdit", {96, 88, 273, 21}, {""}},
        {"Label28", "CoverTemplate", "QLabel", {8, 124, kAuto, 0}, {"Picture"}, true},
        {"imPicture", "CoverTemplate", "PictureThumbnail", {96, 120, 112, 112}, {}},
        {"bChoosePicture",
         "CoverTemplate",
         "QPushButton",
         {216, 120, 153, 25},
         {"Choose &Picture..."}},
        {"cbNoPicture",
         "CoverTemplate",
         "QCheckBox",
         {216, 152, 153, 17},
         {"Print &without picture"}},
        {"Label29", "CoverTemplate", "QLabel", {216, 176, 153, 56}, {"None found"}},
        // page 8
        {"Label13",
         "PrintCover",
         "QLabel",
         {8, 8, kAuto, 0},
         {"You can now print your CD Jewel Case insert cover by pressing the Print ",
          "button below."}},
        {"bCoverPrint",
         "PrintCover",
         "QPushButton",
         {8, 48, 241, 25},
         {"Print Jewel Case Insert Booklet Cover"}},
        {"Label14", "PrintCover", "QLabel", {8, 88, kAuto, 0}, kPreviewLines},
        {"bCoverPreview",
         "PrintCover",
         "QPushButton",
         {8, 136, 241, 25},
         {"Preview Jewel Case Insert Booklet Cover"}},
        {"Label8",
         "PrintCover",
         "QLabel",
         {8, 184, kAuto, 0},
         {"Once printed you can press the Next button to carry on to print the back ",
          "and spine for the CD Jewel Case."}},
        // page 9
        {"Label9",
         "PrintBack",
         "QLabel",
         {8, 8, kAuto, 0},
         {"You can now print your CD Jewel Case back and spine by pressing the Print ",
          "button below."}},
        {"bPrintSpine", "PrintBack", "QPushButton", {8, 48, 161, 25}, {"Print Back and Spine"}},
        {"Label19", "PrintBack", "QLabel", {8, 88, kAuto, 0}, kPreviewLines},
        {"bPreviewSpine",
         "PrintBack",
         "QPushButton",
         {8, 128, 169, 25},
         {"Preview Back and Spine"}},
        {"Label15",
         "PrintBack",
         "QLabel",
         {8, 168, kAuto, 0},
         {"Once printed you can press the Close button to exit, or if you want to process",
          "another CD you can press the \"New CD\" button to jump back to the start."}},
        {"bNewCD", "PrintBack", "QPushButton", {8, 208, 161, 25}, {"New CD"}},
    };
    return table;
}

// In page order: pages() compares entry i with the name of the stack's page i, so page 3 must be
// "SelectPrinter".
const QStringList kPageNames = {"Directory",   "TrackList",  "SequenceReport", "SelectPrinter",
                                "PrintFronts", "PrintBacks", "DirList",        "CoverTemplate",
                                "PrintCover",  "PrintBack"};

// Text as the control stores it, accelerator marks included, which is why the table says "&Help".
// Push buttons and check boxes both go through QAbstractButton. Other kinds of control give an
// empty string, so their table entries leave the text out.
QString shownText(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return {};
}

} // namespace

// The slots run in the order they are declared, all on the same window, so what one leaves in it
// is what the next one finds.
class TestPages : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // Searches the whole tree below the window, not just its direct children, and gives null when
    // no widget has the name; callers test for that first.
    QWidget* find(const char* name) { return form->findChild<QWidget*>(QString::fromLatin1(name)); }

private slots:
    void initTestCase() {
        apptest::installTemplates();
        form = std::make_unique<TForm1>();
    }
    // Destroys the window while the application object still exists, as widgets require.
    void cleanupTestCase() { form.reset(); }

    void window() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Lyrandel"));
        QCOMPARE(form->size(), QSize(623, 324));
        // Minimum and maximum equal to the size are what keep the window from being resized.
        QCOMPARE(form->minimumSize(), QSize(623, 324));
        QCOMPARE(form->maximumSize(), QSize(623, 324));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::Window));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        // This hint turns off the default title bar buttons, so that just the ones asked for
        // appear; the two checks after it make sure minimize and maximize were not.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->font().family(), WindowFontFamily());
        QCOMPARE(form->font().pixelSize(), kWindowFontPixelSize);
    }

    // Rows carry the control's name, so a failure in the log says at once which control it
    // concerns.
    void eachControl_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < ::controls().size(); ++i)
            QTest::newRow(::controls()[i].name) << i;
    }
    void eachControl() {
        QFETCH(int, index);
        const Control& c = ::controls()[index];
        QWidget* w = find(c.name);
        // Stops here with the control's name as the message; the lines below would otherwise use a
        // null pointer.
        if (!w)
            QFAIL(c.name);
        // A derived class passes too, which lets the table name a Qt class such as QFrame where
        // the control is a subclass of it. On failure the message is the real class.
        QVERIFY2(w->inherits(c.className), w->metaObject()->className());
        const QWidget* parent = w->parentWidget();
        if (!parent)
            QFAIL("no parent");
        QCOMPARE(parent->objectName(), QString::fromLatin1(c.parent));
        QCOMPARE(w->pos(), c.geometry.topLeft());
        // Label1 has width kAuto, so just its position 8,88 is compared; its height of 0 in the
        // table is never looked at. bBack must be exactly 75x25.
        if (c.geometry.width() != kAuto)
            QCOMPARE(w->size(), c.geometry.size());
        // The lines are joined by line breaks into the one string a label holds, so the breaks and
        // the spaces at line ends have to match as well.
        if (!c.text.isEmpty())
            QCOMPARE(shownText(w), c.text.join('\n'));
        QCOMPARE(w->font().bold(), c.bold);
        QCOMPARE(w->font().family(), WindowFontFamily());
        QCOMPARE(w->font().pixelSize(), kWindowFontPixelSize);
        // Null for check boxes, which have no default state. Default and auto-default are the two
        // marks through which Enter can press a push button in a dialog, and no button here may
        // have either.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QVERIFY(!b->isDefault());
            QVERIFY(!b->autoDefault());
        }
    }

    // Covers what eachControl cannot: a control added to a page without a table entry fails here
    // and would otherwise go unchecked.
    void everyControlIsInTheTable() {
        // Nothing on the pages that the table does not know.
        QSet<QString> known;
        for (const Control& c : ::controls())
            known.insert(QString::fromLatin1(c.name));
        for (const QString& pageName : kPageNames) {
            auto* page = form->findChild<QWidget*>(pageName);
            QVERIFY(page);
            // Direct children only, as lists and combo boxes have inner widgets of their own, such
            // as viewports and scroll bars, that do not belong in the table.
            for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(known.contains(child->objectName()), qPrintable(child->objectName()));
        }
    }

    void pages() {
        QCOMPARE(form->Nb->count(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->Nb->widget(i)->objectName(), kPageNames[i]);
        QCOMPARE(form->Nb->currentIndex(), 0);
        // Both checks are needed for a white page area: the palette gives the colour, and auto
        // fill makes the widget paint it.
        QVERIFY(form->Nb->autoFillBackground());
        QCOMPARE(form->Nb->palette().color(QPalette::Window), QColor(Qt::white));
        // The page area lies above the background panel.
        const QObjectList stack = form->children();
        // Sibling widgets are stacked in the order of children(), the last on top, so the page
        // area needs the greater index or the panel would cover it.
        QVERIFY(stack.indexOf(form->Nb) > stack.indexOf(form->EffectsPanel1));
    }

    // The class name is wrapped in QByteArray to compare its characters; == on two plain C strings
    // would compare their addresses.
    void labelsFitTheirPage_data() {
        QTest::addColumn<QString>("name");
        for (const Control& c : ::controls())
            if (QByteArray(c.className) == "QLabel")
                QTest::newRow(c.name) << QString::fromLatin1(c.name);
    }
    // Checks four things in turn: the box lies within the page area, each line fits the width, the
    // lines together fit the height, and no sibling overlaps. Label16 at 8,8 with size 369x65 ends
    // at pixel 376,72, well inside the 385x241 page area.
    void labelsFitTheirPage() {
        QFETCH(QString, name);
        auto* label = form->findChild<QLabel*>(name);
        QVERIFY(label);
        QWidget* page = label->parentWidget();
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split('\n');
        // The label's box lies within the page and holds every line whole.
        QVERIFY2(form->Nb->rect().contains(label->geometry()),
                 qPrintable(QStringLiteral("%1 reaches %2,%3")
                                .arg(name)
                                .arg(label->geometry().right())
                                .arg(label->geometry().bottom())));
        // Spaces at line ends show nothing and are left out of the label's own size.
        for (QString line : lines) {
            // Works on a copy of the line, so "sequence numbers to be " is measured without its
            // last space while the label keeps its text.
            while (line.endsWith(' '))
                line.chop(1);
            QVERIFY2(metrics.horizontalAdvance(line) <= label->width(),
                     qPrintable(QStringLiteral("%1 clips \"%2\": %3 > %4")
                                    .arg(name, line)
                                    .arg(metrics.horizontalAdvance(line))
                                    .arg(label->width())));
        }
        // The first line takes the font's height and each further one a line spacing. With a
        // height of 13 and a spacing of 14, say, four lines need 13 + 3 * 14 = 55 pixels.
        QVERIFY2(metrics.height() + (lines.size() - 1) * metrics.lineSpacing() <= label->height(),
                 qPrintable(name));
        // No other control on the page lies over it.
        for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != label)
                QVERIFY2(!other->geometry().intersects(label->geometry()),
                         qPrintable(name + " overlaps " + other->objectName()));
    }

    // Picks push buttons and check boxes from the table; the two are measured differently in the
    // test, but both have a caption that can be cut off.
    void captionsFitTheirButtons_data() {
        QTest::addColumn<QString>("name");
        for (const Control& c : ::controls())
            if (QByteArray(c.className) == "QPushButton" || QByteArray(c.className) == "QCheckBox")
                QTest::newRow(c.name) << QString::fromLatin1(c.name);
    }
    // A push button needs its caption's width plus 8 pixels, so one 75 wide holds a caption of up
    // to 67. A check box loses room to its indicator, and how much depends on the style, so the
    // style is asked.
    void captionsFitTheirButtons() {
        QFETCH(QString, name);
        auto* button = form->findChild<QAbstractButton*>(name);
        QVERIFY(button);
        // The & marks the accelerator and is not drawn, so "< &Back" is measured as "< Back".
        // text() returns a copy, so removing the mark does not change the button.
        const int caption =
            QFontMetrics(button->font()).horizontalAdvance(button->text().remove('&'));
        if (qobject_cast<QCheckBox*>(button)) {
            // The room the style leaves for the caption beside the indicator.
            QStyleOptionButton option;
            // Fills in the button's rectangle, font metrics and state, from which the style works
            // out the contents area below.
            option.initFrom(button);
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
            QVERIFY2(
                caption <= room.width(),
                qPrintable(QStringLiteral("%1: %2 > %3").arg(name).arg(caption).arg(room.width())));
        } else // the caption with a little room on either side
            QVERIFY2(caption + 8 <= button->width(), qPrintable(name));
        // Four pixels to spare in height: a button 25 high takes a font up to 21 high, a check box
        // 17 high one up to 13.
        QVERIFY2(QFontMetrics(button->font()).height() + 4 <= button->height(), qPrintable(name));
    }

    // Each key is the letter after the & in the control's caption. The six letters differ, as a
    // letter used twice would make the shortcut ambiguous.
    void accelerators_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Help") << "Button1" << QKeySequence(Qt::ALT | Qt::Key_H);
        QTest::newRow("Back") << "bBack" << QKeySequence(Qt::ALT | Qt::Key_B);
        QTest::newRow("Next") << "bNext" << QKeySequence(Qt::ALT | Qt::Key_N);
        QTest::newRow("Close") << "bClose" << QKeySequence(Qt::ALT | Qt::Key_C);
        QTest::newRow("Choose Picture") << "bChoosePicture" << QKeySequence(Qt::ALT | Qt::Key_P);
        QTest::newRow("Print without picture")
            << "cbNoPicture" << QKeySequence(Qt::ALT | Qt::Key_W);
    }
    void accelerators() {
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        auto* button = form->findChild<QAbstractButton*>(name);
        QVERIFY(button);
        // Qt derives the shortcut from the & in the caption, so this fails if the mark is lost or
        // moved even though the caption still looks right.
        QCOMPARE(button->shortcut(), keys);
    }

    // Follows the focus chain once round from bBack and keeps the controls named here. The order
    // is not simply top to bottom: Help comes after Close, and bPreviewSpine before bPrintSpine
    // although it lies below it.
    void tabOrder() {
        const QList<QWidget*> expected = {
            form->bBack,          form->bNext,          form->bClose,
            form->Button1,        form->DriveComboBox1, form->DirectoryListBox1,
            form->ebFileMask,     form->FileList,       form->cbSeq,
            form->ddPrinter,      form->ddPaperNames,   form->bPrintFront,
            form->bPreviewFront,  form->bPrintBack,     form->bPreviewBack,
            form->DirectoryList,  form->ebVolName,      form->ebFurtherText,
            form->bChoosePicture, form->cbNoPicture,    form->bCoverPrint,
            form->bCoverPreview,  form->bPreviewSpine,  form->bPrintSpine,
            form->bNewCD};
        QList<QWidget*> chain;
        QWidget* w = form->bBack;
        do {
            // The chain also runs through widgets that are not tab stops of interest, such as the
            // pages themselves; these are passed over.
            if (expected.contains(w))
                chain.append(w);
            w = w->nextInFocusChain();
        } while (w != form->bBack && chain.size() <= expected.size());
        QCOMPARE(chain, expected);
    }

    // Rows have to exist before they can be measured, as sizeHintForRow gives -1 for a missing
    // one. So both lists and both combo boxes are filled first; the folder list already has rows
    // from the working folder.
    void rowHeights() {
        // Lines shown as they come, never sorted.
        form->cdModel().setScanResults({"02 Second.mp3", "01 Intro.mp3"}, {"Disc 2", "Disc 1"});
        form->ddPrinter->addItem("Office");
        form->ddPaperNames->addItem("A4");
        QCOMPARE(form->FileList->sizeHintForRow(0), 13);
        QCOMPARE(form->DirectoryList->sizeHintForRow(0), 13);
        QCOMPARE(form->ddPrinter->view()->sizeHintForRow(0), 13);
        QCOMPARE(form->ddPaperNames->view()->sizeHintForRow(0), 13);
        QCOMPARE(form->DirectoryListBox1->sizeHintForRow(0), 16);
        for (const QListView* list : {form->FileList, form->DirectoryList}) {
            // With uniform sizes the view measures one row and uses it for the rest, so long lists
            // stay quick to lay out; this relies on the rows being equally high.
            QVERIFY(list->uniformItemSizes());
            QCOMPARE(list->sizeHintForRow(1), 13);
            // "02 Second.mp3" and "Disc 2" were given first and would move to second place if the
            // lists were sorted.
            QCOMPARE(list->model()->index(0, 0).data().toString(),
                     list == form->FileList ? QString("02 Second.mp3") : QString("Disc 2"));
        }
        // The window is shared with the tests that follow, so the lists and the combo boxes are
        // emptied again.
        form->cdModel().setScanResults(QStringList(), QStringList());
        form->ddPrinter->clear();
        form->ddPaperNames->clear();
    }

    // Runs on the shared window after other tests, so it holds only as long as those leave the
    // edit boxes, the check box and the folder as they found them.
    void initialValues() {
        QCOMPARE(form->ebFileMask->text(), QStringLiteral("*.mp3"));
        QVERIFY(form->cbSeq->isChecked());
        QVERIFY(form->ebVolName->text().isEmpty());
        QVERIFY(form->ebFurtherText->text().isEmpty());
        // A QLineEdit stops at 32767 characters unless told otherwise, so the limit must have been
        // raised for long names.
        QVERIFY(form->ebVolName->maxLength() >= 1000000);
        QVERIFY(form->ebFurtherText->maxLength() >= 1000000);
        QVERIFY(!form->ddPrinter->isEditable());
        QVERIFY(!form->ddPaperNames->isEditable());
        QCOMPARE(form->DirectoryListBox1->Directory(), QDir::cleanPath(QDir::currentPath()));
        // The chooser must be tied to this very folder list, not merely show the same place.
        QCOMPARE(form->DriveComboBox1->dirList(), form->DirectoryListBox1);
        QCOMPARE(form->DriveComboBox1->Drive(), MountPointOf(QDir::currentPath()));
    }

    void pictures() {
        QCOMPARE(form->Image1->picture().size(), QSize(211, 200));
        // The picture is 211x200 but its control 209x241, so it has to be stretched to fill it.
        QVERIFY(form->Image1->Stretch());
        QCOMPARE(form->EffectsPanel1->picture().size(), QSize(106, 106));
    }

    // As the program starts: the first page's labels are sized as the window is made, the
    // other pages' once it has been painted, each to the size it has in a window that sized
    // them all at once.
    void labelsOfLaterPagesSizedOnceTheWindowIsPainted() {
        // Not shown yet, so nothing has been painted and the later pages' labels are still
        // waiting.
        TForm1 later(nullptr, TForm1::LabelSizing::FirstPageFirst);
        QCOMPARE(labelSizes(later, 0), labelSizes(*form, 0));
        // Without this check the test would also pass for a window that sized all its labels at
        // once.
        QVERIFY(labelSizes(later, 2) != labelSizes(*form, 2)); // not sized yet
        later.show();
        // Asked again and again by the wait below, so it stops at the first page that still
        // differs from the shared window.
        const auto allSized = [&] {
            for (int page = 0; page < form->Nb->count(); ++page)
                if (labelSizes(later, page) != labelSizes(*form, page))
                    return false;
            return true;
        };
        // The wait handles events between looks, which is what lets the window be painted and the
        // sizing after it run.
        QVERIFY2(QTest::qWaitFor(allSized, testWaitMs()), "the later pages' labels sized");
    }

    // A page shown before the window has been painted has its labels sized first.
    void labelsSizedBeforeTheirPageIsShown() {
        TForm1 later(nullptr, TForm1::LabelSizing::FirstPageFirst);
        // Changing the page must size its labels straight away: no event is handled between this
        // line and the comparison.
        later.Nb->setCurrentIndex(3);
        QCOMPARE(labelSizes(later, 3), labelSizes(*form, 3));
    }

private:
    // The sizes of the labels of page `page`, by name.
    static QMap<QString, QSize> labelSizes(const TForm1& window, int page) {
        // Keyed by name, so two windows compare equal when they have the same labels at the same
        // sizes, whatever order the labels are found in.
        QMap<QString, QSize> sizes;
        for (const QLabel* l : window.Nb->widget(page)->findChildren<QLabel*>())
            sizes.insert(l->objectName(), l->size());
        return sizes;
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
