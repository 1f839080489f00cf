// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: the frame, the button row and the ten wizard pages,
// laid out in pixels.
#include "app/Startup.h"
#include "app/TForm1.h"

#include "widgets/Artwork.h"
#include "widgets/CompactCheckStyle.h"
#include "widgets/FocusShown.h"
#include "widgets/FullTextToolTip.h"
#include "widgets/PictureThumbnail.h"
#include "widgets/RowHeight.h"
#include "widgets/TBevel.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TDriveComboBox.h"
#include "widgets/TEffectsPanel.h"
#include "widgets/TImage.h"
#include "widgets/TListBox.h"
#include "widgets/WindowFont.h"

#include <limits>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <tuple>
#include <utility>

namespace {

// Row heights in pixels. A list 177 pixels high, such as FileList, shows 13 whole rows: 13 x 13 =
// 169.
constexpr int kListRowHeight = 13;
constexpr int kDropDownRowHeight = 13;

// Returns the widget with its own type, so that a control can be created, placed and stored in one
// expression. The coordinates are relative to the parent given to the widget's constructor, and
// that parent also owns it.
template <typename T>
T* place(T* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A label that is sized to its text once the fonts are read (sizeToText); each entry of
// `lines` is one line.
QLabel* label(QWidget* page, const char* name, int left, int top, const QStringList& lines,
              bool bold = false) {
    auto* l = new QLabel(page);
    l->setObjectName(QString::fromLatin1(name));
    // Plain text keeps Qt from reading a caption as rich text. Without word wrap, a line ends only
    // where the caller ended a list entry.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    if (bold)
        l->setFont(WindowBoldFont());
    // An empty entry becomes a blank line, as between the two paragraphs of Label16.
    l->setText(lines.join(QLatin1Char('\n')));
    l->move(left, top);
    return l;
}

// Sizes every label of `page` that has no fixed size to its text.
void sizeToText(const QWidget* page) {
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->minimumSize() != l->maximumSize())
            l->adjustSize();
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
    auto* b = place(new QPushButton(caption, parent), name, left, top, width, height);
    // With both flags off, Enter pressed in another control does not trigger a button, and no
    // button is drawn as the default one.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QListView* listBox(QWidget* page, const char* name, int left, int top, int width, int height) {
    auto* list = place(new TListBox(page), name, left, top, width, height);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    SetRowHeight(list, kListRowHeight);
    ShowFullTextOfLongRows(list);
    return list;
}

QComboBox* dropDown(QWidget* page, const char* name, int left, int top, int width, int height) {
    auto* combo = place(new QComboBox(page), name, left, top, width, height);
    combo->setEditable(false); // a choice from the list only
    SetRowHeight(combo, kDropDownRowHeight);
    return combo;
}

QLineEdit* editBox(QWidget* page, const char* name, int left, int top, int width, int height) {
    auto* edit = place(new QLineEdit(page), name, left, top, width, height);
    // QLineEdit cuts text at 32767 characters unless told otherwise; the limit is raised as far as
    // its type allows.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

// A page's index is its place in the order of these calls. LeavePage picks its actions by index
// (0, 2 and 3) and UpdateButtons takes kPageCount - 1 as the last page, so adding, removing or
// moving a page means changing those numbers too.
QWidget* page(QStackedWidget* stack, const char* name) {
    auto* p = new QWidget(stack);
    p->setObjectName(QString::fromLatin1(name));
    stack->addWidget(p);
    return p;
}

// Pages TrackList and DirList: what the scan found (files or folders), in a list under the
// line `note` that says so.
std::pair<QLabel*, QListView*> foundPage(QStackedWidget* stack, const char* pageName,
                                         const char* labelName, const char* listName,
                                         const QString& note) {
    QWidget* p = page(stack, pageName);
    return {label(p, labelName, 16, 16, {note}), listBox(p, listName, 16, 40, 353, 177)};
}

// The two lines that three print pages share.
QStringList previewLines() {
    return {QCoreApplication::translate(
        "TForm1", "Or alternatively you can preview the print by pressing the Preview button\n"
                  "below. (You can print from the preview screen.)")};
}

} // namespace

// Pages PrintFronts, PrintBacks, PrintCover and PrintBack: what to do, the print button, the
// preview lines with their button under them, and what comes next, down the left edge.
struct TForm1::PrintPageText {
    const char* name;
    int top;
    QStringList lines = {};         // a label's lines, or a button's caption as its one line
    int width = 0;                  // a button's
    ClickHandler onClick = nullptr; // a button's
};
struct TForm1::PrintPage {
    const char* name;
    PrintPageText intro, print, previewNote, preview, next;
};

std::tuple<QLabel*, QPushButton*, QLabel*, QPushButton*, QLabel*>
TForm1::CreatePrintPage(const PrintPage& plan) {
    QWidget* p = page(Nb, plan.name);
    const auto note = [p](const PrintPageText& text) {
        return label(p, text.name, 8, text.top, text.lines);
    };
    const auto press = [this, p](const PrintPageText& text) {
        return OnClick(button(p, text.name, text.lines.constFirst(), 8, text.top, text.width, 25),
                       text.onClick);
    };
    QLabel* const intro = note(plan.intro);
    QPushButton* const print = press(plan.print);
    QLabel* const previewNote =
        label(p, plan.previewNote.name, 8, plan.previewNote.top, previewLines());
    return {intro, print, previewNote, press(plan.preview), note(plan.next)};
}

void TForm1::CreateControls() {
    // The system's fonts are read meanwhile; the first control that measures text waits
    // for them.
    FontDatabasePreload fonts;

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lyrandel"));
    // The title bar has the system menu and the close box, no minimize and no maximize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFont(WindowFont());
    setFixedSize(623, 324);

    CreateFrame();
    CreateDirectoryPage();
    CreateTrackListPage();
    CreateSequenceReportPage();
    CreateSelectPrinterPage();
    CreatePrintFrontsPage();
    CreatePrintBacksPage();
    CreateDirListPage();
    CreateCoverTemplatePage();
    CreatePrintCoverPage();
    CreatePrintBackPage();
    fonts.wait();
    // The page shown first is sized now; the others now too, or, where they wait for the
    // window's first paint, then or before they are first shown.
    m_labelsSized = QList<bool>(Nb->count(), false);
    connect(Nb, &QStackedWidget::currentChanged, this, &TForm1::SizeLabelsOf);
    SizeLabelsOf(Nb->currentIndex());
    if (!m_sizeLabelsAfterFirstPaint)
        SizeRemainingLabels();
    NameControls();
    // Every control shows when it has the focus, from the start and after a click too,
    // not only once Tab has been pressed.
    ShowFocusAlways(this);
    SetTabOrder();
}

void TForm1::SizeLabelsOf(int page) {
    if (page < 0 || page >= m_labelsSized.size() || m_labelsSized[page])
        return;
    m_labelsSized[page] = true;
    sizeToText(Nb->widget(page));
}

void TForm1::SizeRemainingLabels() {
    for (int page = 0; page < m_labelsSized.size(); ++page)
        SizeLabelsOf(page);
}

void TForm1::CreateFrame() {
    EffectsPanel1 = place(new TEffectsPanel(this), "EffectsPanel1", 0, 0, 623, 324);
    // Both pictures are read at the first paint: the window maps without waiting for them.
    EffectsPanel1->setPictureFile(QStringLiteral(":/pictures/background.jpg"));
    EffectsPanel1->setTileSource(&BrushedMetalTile); // sharp on screens of higher density

    Image1 = place(new TImage(EffectsPanel1), "Image1", 16, 16, 209, 241);
    Image1->setPictureFile(QStringLiteral(":/pictures/discs.bmp"));
    Image1->setStretch(true);
    Image1->setPictureSource(&DiscsPicture);

    Bevel1 = place(new TBevel(EffectsPanel1), "Bevel1", 16, 264, 593, 9);

    Button1 = OnClick(button(EffectsPanel1, "Button1", tr("&Help"), 16, 288, 75, 25),
                      &TForm1::Button1Click);
    bBack = OnClick(button(EffectsPanel1, "bBack", tr("< &Back"), 368, 288, 75, 25),
                    &TForm1::bBackClick);
    bNext = OnClick(button(EffectsPanel1, "bNext", tr("&Next >"), 440, 288, 75, 25),
                    &TForm1::bNextClick);
    bClose = OnClick(button(EffectsPanel1, "bClose", tr("&Close"), 528, 288, 75, 25),
                     &TForm1::bCloseClick);

    // The page area lies on the window, above the panel.
    Nb = place(new QStackedWidget(this), "Nb", 224, 16, 385, 241);
    {
        QPalette white = Nb->palette();
        white.setColor(QPalette::Window, Qt::white);
        Nb->setPalette(white);
        Nb->setAutoFillBackground(true);
    }
    Nb->raise();
}

// Page 0, Directory.
void TForm1::CreateDirectoryPage() {
    QWidget* p = page(Nb, "Directory");
    Label16 = label(p, "Label16", 8, 8,
                    {tr("Select the drive and starting directory that contains your music files.\n"
                        "You can also change the default extension from *.mp3 if you wish.\n"
                        "\n"
                        "Click the Next button when you are ready and your selection will be\n"
                        "scanned for eligible files. This may take a few seconds.")});
    Label16->setFixedSize(369, 65);
    Label16->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // What both folder controls show first was read while the program started.
    const StartFolders start = TakeStartFolders();
    Label1 = label(p, "Label1", 8, 88, {tr("Drive")}, true);
    DriveComboBox1 = place(new TDriveComboBox(p, start.volumes), "DriveComboBox1", 8, 104, 161, 19);
    Label3 = label(p, "Label3", 192, 88, {tr("Directory")}, true);
    DirectoryListBox1 =
        place(new TDirectoryListBox(p, start.listing), "DirectoryListBox1", 192, 104, 177, 121);
    DriveComboBox1->setDirList(DirectoryListBox1);
    Label4 = label(p, "Label4", 8, 136, {tr("File Mask")}, true);
    ebFileMask = editBox(p, "ebFileMask", 8, 152, 161, 21);
    ebFileMask->setText(QStringLiteral("*.mp3"));
}

// Page 1, TrackList.
void TForm1::CreateTrackListPage() {
    std::tie(Label17, FileList) =
        foundPage(Nb, "TrackList", "Label17", "FileList",
                  tr("The following eligible files have been located. Click Next to continue."));
}

// Page 2, SequenceReport.
void TForm1::CreateSequenceReportPage() {
    QWidget* p = page(Nb, "SequenceReport");
    Label18 =
        label(p, "Label18", 8, 8,
              {tr("Check the Sequence Number Option if you want sequence numbers to be \n"
                  "printed for each track. Most stand-alone devices that play MP3 files \n"
                  "contained on a CD play them in sequence number order and allow you to \n"
                  "navigate directly to a particular track if you know the sequence number .")});
    cbSeq = place(new QCheckBox(tr("Print Sequence Numbers"), p), "cbSeq", 8, 72, 137, 17);
    cbSeq->setChecked(true);
    CompactCheckStyle::Apply(cbSeq); // the caption fits the box
}

// Page 3, SelectPrinter.
void TForm1::CreateSelectPrinterPage() {
    QWidget* p = page(Nb, "SelectPrinter");
    Label24 =
        label(p, "Label24", 24, 16,
              {tr("Now select the Printer and the paper size you will be using to print your\n"
                  "booklet.")});
    Label25 = label(p, "Label25", 24, 56, {tr("Printer")}, true);
    ddPrinter = dropDown(p, "ddPrinter", 24, 72, 337, 21);
    Label26 = label(p, "Label26", 24, 112, {tr("Paper Size")}, true);
    ddPaperNames = dropDown(p, "ddPaperNames", 24, 128, 337, 21);
    Label27 = label(p, "Label27", 24, 168, {tr("Then press the Next button to continue.")});
}

// Page 4, PrintFronts.
void TForm1::CreatePrintFrontsPage() {
    std::tie(Label2, bPrintFront, Label5, bPreviewFront, Label6) = CreatePrintPage(
        {"PrintFronts",
         {"Label2",
          8,
          {tr("You can now print the fronts of the pages of your CD Jewel Case insert \n"
              "booklet containing a list of all the eligible tracks on your CD by pressing \n"
              "the Print Fronts button below.")}},
         {"bPrintFront",
          64,
          {tr("Print Jewel Case Insert Booklet Page Fronts")},
          257,
          &TForm1::bPrintFrontClick},
         {"Label5", 104},
         {"bPreviewFront",
          152,
          {tr("Preview Jewel Case Insert Booklet Page Fronts")},
          257,
          &TForm1::bPreviewFrontClick},
         {"Label6",
          200,
          {tr("Once printed you can press the Next button to carry on to print the backs\n"
              "of the pages of your insert booklet..")}}});
}

// Page 5, PrintBacks.
void TForm1::CreatePrintBacksPage() {
    std::tie(Label21, bPrintBack, Label22, bPreviewBack, Label23) = CreatePrintPage(
        {"PrintBacks",
         {"Label21",
          8,
          {tr("Now reverse and reinsert the pages to print the backs of the pages of your \n"
              "CD Jewel Case insert booklet containing the list of all the eligible tracks on\n"
              "your CD by pressing the Print Backs button below. You must reinsert the \n"
              "pages so that the page containing track 1 prints first.")}},
         {"bPrintBack",
          72,
          {tr("Print Jewel Case Insert Booklet Page Backs")},
          257,
          &TForm1::bPrintBackClick},
         {"Label22", 112},
         {"bPreviewBack",
          152,
          {tr("Preview Jewel Case Insert Booklet Page Backs")},
          257,
          &TForm1::bPreviewBackClick},
         {"Label23",
          192,
          {tr("Once printed you can press the Next button to carry on to print a cover for\n"
              "your track list insert booklet.")}}});
}

// Page 6, DirList.
void TForm1::CreateDirListPage() {
    std::tie(Label7, DirectoryList) =
        foundPage(Nb, "DirList", "Label7", "DirectoryList",
                  tr("The following eligible folders have been located. Click Next to continue."));
}

// Page 7, CoverTemplate.
void TForm1::CreateCoverTemplatePage() {
    QWidget* p = page(Nb, "CoverTemplate");
    Label10 =
        label(p, "Label10", 8, 8,
              {tr("Enter the name you want to assign to this CD, and details of the artist. \n"
                  "What you enter here will appear on the front cover and on the spine of\n"
                  "the CD. ")});
    Label11 = label(p, "Label11", 8, 60, {tr("Name")}, true);
    ebVolName = editBox(p, "ebVolName", 96, 56, 273, 21);
    Label12 = label(p, "Label12", 8, 92, {tr("Artist")}, true);
    ebFurtherText = editBox(p, "ebFurtherText", 96, 88, 273, 21);
    // The album's picture in the free area below: small, under the two boxes, with the
    // button that chooses another image file, the check box that prints none and where the
    // picture came from beside it.
    Label28 = label(p, "Label28", 8, 124, {tr("Picture")}, true);
    imPicture = place(new PictureThumbnail(p), "imPicture", 96, 120, 112, 112);
    imPicture->setEmptyText(tr("No picture"));
    bChoosePicture =
        OnClick(button(p, "bChoosePicture", tr("Choose &Picture..."), 216, 120, 153, 25),
                &TForm1::bChoosePictureClick);
    cbNoPicture =
        place(new QCheckBox(tr("Print &without picture"), p), "cbNoPicture", 216, 152, 153, 17);
    CompactCheckStyle::Apply(cbNoPicture);
    Label29 = label(p, "Label29", 216, 176, {});
    Label29->setFixedSize(153, 56);
    Label29->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Page 8, PrintCover.
void TForm1::CreatePrintCoverPage() {
    std::tie(Label13, bCoverPrint, Label14, bCoverPreview, Label8) = CreatePrintPage(
        {"PrintCover",
         {"Label13",
          8,
          {tr("You can now print your CD Jewel Case insert cover by pressing the Print \n"
              "button below.")}},
         {"bCoverPrint",
          48,
          {tr("Print Jewel Case Insert Booklet Cover")},
          241,
          &TForm1::bCoverPrintClick},
         {"Label14", 88},
         {"bCoverPreview",
          136,
          {tr("Preview Jewel Case Insert Booklet Cover")},
          241,
          &TForm1::bCoverPreviewClick},
         {"Label8",
          184,
          {tr("Once printed you can press the Next button to carry on to print the back \n"
              "and spine for the CD Jewel Case.")}}});
}

// Page 9, PrintBack.
void TForm1::CreatePrintBackPage() {
    std::tie(Label9, bPrintSpine, Label19, bPreviewSpine, Label15) = CreatePrintPage(
        {"PrintBack",
         {"Label9",
          8,
          {tr("You can now print your CD Jewel Case back and spine by pressing the Print \n"
              "button below.")}},
         {"bPrintSpine", 48, {tr("Print Back and Spine")}, 161, &TForm1::bPrintSpineClick},
         {"Label19", 88},
         {"bPreviewSpine", 128, {tr("Preview Back and Spine")}, 169, &TForm1::bPreviewSpineClick},
         {"Label15",
          168,
          {tr("Once printed you can press the Close button to exit, or if you want to process\n"
              "another CD you can press the \"New CD\" button to jump back to the start.")}}});
    bNewCD = OnClick(button(Label15->parentWidget(), "bNewCD", tr("New CD"), 8, 208, 161, 25),
                     &TForm1::bNewCDClick);
}

// Names for screen readers.
void TForm1::NameControls() {
    // A control with a label beside it is named by that label; the lists have none of
    // their own and are named for what they show.
    Label1->setBuddy(DriveComboBox1);
    Label3->setBuddy(DirectoryListBox1);
    DirectoryListBox1->setAccessibleName(Label3->text());
    Label4->setBuddy(ebFileMask);
    FileList->setAccessibleName(tr("Eligible files"));
    FileList->setAccessibleDescription(Label17->text());
    Label25->setBuddy(ddPrinter);
    Label26->setBuddy(ddPaperNames);
    DirectoryList->setAccessibleName(tr("Eligible folders"));
    DirectoryList->setAccessibleDescription(Label7->text());
    Label11->setBuddy(ebVolName);
    Label12->setBuddy(ebFurtherText);
    imPicture->setAccessibleName(tr("Album picture"));
}

void TForm1::SetTabOrder() {
    // The panel's buttons first, then the pages' controls, page by page.
    const QList<QWidget*> tabOrder = {
        bBack,          bNext,       bClose,       Button1,       DriveComboBox1, DirectoryListBox1,
        ebFileMask,     FileList,    cbSeq,        ddPrinter,     ddPaperNames,   bPrintFront,
        bPreviewFront,  bPrintBack,  bPreviewBack, DirectoryList, ebVolName,      ebFurtherText,
        bChoosePicture, cbNoPicture, bCoverPrint,  bCoverPreview, bPreviewSpine,  bPrintSpine,
        bNewCD};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}
