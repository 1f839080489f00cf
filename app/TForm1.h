// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the wizard, its state, the booklet and the print jobs.
//
// As on a designer-built form, the controls, the report component and the event
// handlers are public; the state the booklet and print jobs share is private.
#pragma once

#include "engine/ppReport.h"
#include "report/BookletPlan.h"
#include "report/CdModel.h"
#include "report/PrintChoice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <tuple>

class QLabel;
class QPushButton;
class QLineEdit;
class QListView;
class QCheckBox;
class QComboBox;
class QStackedWidget;
class QFrame;
class TEffectsPanel;
class TDriveComboBox;
class TDirectoryListBox;
class TImage;
class PictureThumbnail;
class AlbumLookup;
struct AlbumFindings;
struct AlbumLookupRequest;

// The full path of the help file, set once by FormCreate.
extern QString HelpFilePath;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // When the pages' labels are sized to their text: all while the window is made, or the
    // first page's then and every other page's once the window has first been painted, or
    // when the page is first shown, whichever comes first. The program starts with the
    // second, so that its window is shown sooner.
    enum class LabelSizing : std::uint8_t { AllAtOnce, FirstPageFirst };
    explicit TForm1(QWidget* parent = nullptr, LabelSizing sizing = LabelSizing::AllAtOnce);
    ~TForm1() override;

    // The jobs that PrintJob names: the column-end handler measures only in the booklet's.
    enum PrintJobKind : std::uint8_t { BookletJob = 0, CoverJob = 1, SpineJob = 2 };

    // ------------------------------------------------ window controls
    TEffectsPanel* EffectsPanel1 = nullptr;
    TImage* Image1 = nullptr;
    QStackedWidget* Nb = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* Button1 = nullptr; // &Help
    QPushButton* bBack = nullptr;
    QPushButton* bNext = nullptr;
    QPushButton* bClose = nullptr;

    // ------------------------------------------------ page 0, Directory
    QLabel* Label16 = nullptr;
    QLabel* Label1 = nullptr;
    TDriveComboBox* DriveComboBox1 = nullptr;
    QLabel* Label3 = nullptr;
    TDirectoryListBox* DirectoryListBox1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* ebFileMask = nullptr;
    // ------------------------------------------------ page 1, TrackList
    QLabel* Label17 = nullptr;
    QListView* FileList = nullptr;
    // ------------------------------------------------ page 2, SequenceReport
    QLabel* Label18 = nullptr;
    QCheckBox* cbSeq = nullptr;
    // ------------------------------------------------ page 3, SelectPrinter
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QComboBox* ddPrinter = nullptr;
    QLabel* Label26 = nullptr;
    QComboBox* ddPaperNames = nullptr;
    QLabel* Label27 = nullptr;
    // ------------------------------------------------ page 4, PrintFronts
    QLabel* Label2 = nullptr;
    QPushButton* bPrintFront = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* bPreviewFront = nullptr;
    QLabel* Label6 = nullptr;
    // ------------------------------------------------ page 5, PrintBacks
    QLabel* Label21 = nullptr;
    QPushButton* bPrintBack = nullptr;
    QLabel* Label22 = nullptr;
    QPushButton* bPreviewBack = nullptr;
    QLabel* Label23 = nullptr;
    // ------------------------------------------------ page 6, DirList
    QLabel* Label7 = nullptr;
    QListView* DirectoryList = nullptr;
    // ------------------------------------------------ page 7, CoverTemplate
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* ebVolName = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* ebFurtherText = nullptr;
    // The album's picture: its caption, the picture small, where it came from, the button
    // that chooses another image file and the check box that prints none.
    QLabel* Label28 = nullptr;
    PictureThumbnail* imPicture = nullptr;
    QLabel* Label29 = nullptr;
    QPushButton* bChoosePicture = nullptr;
    QCheckBox* cbNoPicture = nullptr;
    // ------------------------------------------------ page 8, PrintCover
    QLabel* Label13 = nullptr;
    QPushButton* bCoverPrint = nullptr;
    QLabel* Label14 = nullptr;
    QPushButton* bCoverPreview = nullptr;
    QLabel* Label8 = nullptr;
    // ------------------------------------------------ page 9, PrintBack
    QLabel* Label9 = nullptr;
    QPushButton* bPrintSpine = nullptr;
    QLabel* Label19 = nullptr;
    QPushButton* bPreviewSpine = nullptr;
    QLabel* Label15 = nullptr;
    QPushButton* bNewCD = nullptr;

    // ------------------------------------------------ report component and data sources
    TppReport Report;
    TppJITPipeline Tracks;
    TppJITPipeline Cover;
    TppJITPipeline Spine;

    // ------------------------------------------------ event handlers
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void FormClose(QObject* Sender);
    void bCloseClick(QObject* Sender);
    void bBackClick(QObject* Sender);
    void bNextClick(QObject* Sender);
    void bNewCDClick(QObject* Sender);
    void Button1Click(QObject* Sender);
    void bPrintFrontClick(QObject* Sender);
    void bPreviewFrontClick(QObject* Sender);
    void bPrintBackClick(QObject* Sender);
    void bPreviewBackClick(QObject* Sender);
    void bCoverPrintClick(QObject* Sender);
    void bCoverPreviewClick(QObject* Sender);
    void bPrintSpineClick(QObject* Sender);
    void bPreviewSpineClick(QObject* Sender);
    void bChoosePictureClick(QObject* Sender);
    void cbNoPictureClick(QObject* Sender);
    void ReportEndColumn(QObject* Sender);
    QString TracksGetDataSetName();
    QString CoverGetDataSetName();
    QString SpineGetDataSetName();
    QVariant TracksGetFieldValue(const QString& aFieldName);
    QVariant CoverGetFieldValue(const QString& aFieldName);
    QVariant SpineGetFieldValue(const QString& aFieldName);
    QString TracksGetFieldAsString(const QString& aFieldName);
    QString CoverGetFieldAsString(const QString& aFieldName);
    QString SpineGetFieldAsString(const QString& aFieldName);

    // Navigation, used by the buttons and by the tests.
    void UpdateButtons();
    bool LeavePage(int pageIndex, bool forwards);

    // Read-only views of the private state, for the tests and the benchmarks.
    const BookletPlan& plan() const { return Plan; }
    const QStringList& frontLines() const { return Plan.FrontLines; }
    const QStringList& backLines() const { return Plan.BackLines; }
    const QStringList& trackLines() const { return Plan.TrackLines; }
    int linesPerPage() const { return Plan.LinesPerPage; }
    int pageCount() const { return Plan.PageCount; }
    int sheetCount() const { return Plan.SheetCount; }
    bool measuring() const { return Measuring; }
    bool printingBacks() const { return PrintingBacks; }
    std::uint8_t printJob() const { return PrintJob; }
    // True while a leave action or a print run is in progress.
    bool busy() const { return m_busy; }
    // The device the measuring run writes to: "ArchiveFile", which nobody sees. A test may
    // send it to an output of its own.
    void setMeasuringDevice(const QString& deviceType) { m_measuringDevice = deviceType; }

    // The CD's data: the scan's results, the CD name, the artist and the numbering. The
    // lists, the edit boxes and the check box show it; the booklet and the cover read it.
    CdModel& cdModel() { return m_cd; }
    const CdModel& cdModel() const { return m_cd; }
    // Offers the picture in the image file at `path` instead of the one found, and prints
    // it; an image that cannot be used is refused with an error naming the file.
    void ChoosePictureFile(const QString& path);
    // True while the album's picture and names are being looked for after a scan.
    bool albumLookupRunning() const { return m_albumLookupRunning; }
    // Off: a scan looks for no picture and no names, as the window did before it could;
    // the benchmarks' anchor.
    void setAlbumLookupEnabled(bool enabled) { m_albumLookupEnabled = enabled; }

    // The printer and the paper chosen on page SelectPrinter: the two drop-down lists show
    // it, the jobs print with it.
    PrintChoice& printChoice() { return m_print; }
    const PrintChoice& printChoice() const { return m_print; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Builds every control of the window and its pages (TForm1_layout.cpp).
    void CreateControls();
    // The parts it builds: the frame with its pictures and buttons, each page, the names
    // screen readers give the controls, and the order Tab moves in.
    void CreateFrame();
    void CreateDirectoryPage();
    void CreateTrackListPage();
    void CreateSequenceReportPage();
    void CreateSelectPrinterPage();
    void CreatePrintFrontsPage();
    void CreatePrintBacksPage();
    void CreateDirListPage();
    void CreateCoverTemplatePage();
    void CreatePrintCoverPage();
    void CreatePrintBackPage();
    void NameControls();
    void SetTabOrder();
    // Sizes the labels of page `page` to their text, once.
    void SizeLabelsOf(int page);
    // Sizes those of every page not yet sized.
    void SizeRemainingLabels();
    // A button's click handler (its OnClick).
    using ClickHandler = void (TForm1::*)(QObject*);
    // Lets a click on `button` run `onClick` as one action (RunAction); returns the button.
    QPushButton* OnClick(QPushButton* button, ClickHandler onClick);
    // A print page as its page function describes it (TForm1_layout.cpp), and the page it
    // makes of it: the intro, the print button, the preview note and button, what comes next.
    struct PrintPageText;
    struct PrintPage;
    std::tuple<QLabel*, QPushButton*, QLabel*, QPushButton*, QLabel*>
    CreatePrintPage(const PrintPage& plan);
    // Lets the lists, the edit boxes, the check box and the drop-down lists show the models.
    void ConnectHandlers();
    // Lets the lists, the edit boxes and the check box show the CD model (TForm1_scan.cpp).
    void ConnectCdModel();
    // Lets the printer page's drop-down lists show the print choice (TForm1_printer.cpp).
    void ConnectPrintChoice();
    // Lets page CoverTemplate show the album's picture and offer the names (TForm1_album.cpp).
    void ConnectAlbum();
    // Starts looking for the album's picture and names in what a scan found.
    void StartAlbumLookup(AlbumLookupRequest request);
    void AlbumFound(AlbumFindings found);
    // Fills the empty Name and Artist boxes with the names the tags suggest, once a scan.
    void OfferNames();
    // The picture offered and whether it is printed, on the page and in the CD model.
    void ApplyPicture();
    void ShowPicture();
    // Creates the report with the index layout and the three data sources.
    void CreateReport();
    // Runs one handler as one action: the error guard, and no second action meanwhile.
    void RunAction(ClickHandler handler, QObject* sender);

    void FixWindowSize();

    // Leave actions.
    void ScanFolders();
    // The start folder as the file system's bytes: a name need not be valid UTF-8.
    void ListFolders(const QByteArray& startFolder, const QString& mask);
    void BuildTrackLines();
    void FillPrinters();
    void FillPaperNames();
    void ApplyPrinter();
    void ApplyPaperLayout();

    // Templates.
    void LoadIndexTemplate();
    void LoadCoverTemplate();
    void LoadSpineTemplate();

    // Booklet.
    void MeasurePages();
    void ImposeSheets();
    QVariant GetTrackField(const QString& fieldName);
    void RunTrackReport();
    // The fronts (backs false) or the backs of the booklet, to the printer or the screen.
    void RunTrackReport(bool backs, ppDeviceType device);
    // Loads the index layout again after a cover or card job replaced it.
    void EnsureIndexLayout();

    // What one run of the report is made of: the measuring run, the booklet's fronts or
    // backs, the cover and the card differ only in these.
    struct ReportJob {
        std::uint8_t printJob = BookletJob;
        // Loads the job's layout; null keeps the one the report holds.
        void (TForm1::*layout)() = nullptr;
        // Sets the chosen printer on the loaded layout.
        bool applyPrinter = false;
        // Puts the layout on the chosen paper, or refuses the paper; null keeps the
        // layout's own.
        void (*paper)(TppReport& report, const QString& paperName) = nullptr;
        TppJITPipeline* source = nullptr;
        // The rows the run serves, counted once the layout is on its paper.
        std::function<int()> rows;
        QString deviceType;
        // The product the pages are titled with; empty for the measuring run, which draws
        // nothing anyone sees and so needs no font check.
        QString product;
        // The marks every page of the run carries besides the layout's own (the booklet
        // sheet's cut and fold marks); null: none.
        std::vector<ppDrawItem> (*marks)(const TppReport& report) = nullptr;
    };
    // Runs one job: its layout on the chosen printer and paper, its rows, the font check,
    // and a refusal of the output shown to the user. A fault is raised to the action.
    void RunJob(const ReportJob& job);

    // Cover and card.
    void RunCoverReport(const QString& deviceType);
    void RunSpineReport(const QString& deviceType);
    QVariant GetCoverField(const QString& fieldName);
    QVariant GetSpineField(const QString& fieldName);
    // "<CD name> - <product>", or the product alone without a CD name: what the preview
    // offers to save the pages as.
    QString ProductTitle(const QString& product) const;

    // ------------------------------------------------ shared state
    CdModel m_cd;
    PrintChoice m_print;
    // The booklet: its track lines, the lines a page holds, the page and sheet counts and
    // the imposed fronts and backs.
    BookletPlan Plan;
    std::int32_t RowsFetched = 0;
    bool FirstColumnPending = false;
    bool Measuring = false;
    std::uint8_t PrintJob = BookletJob;
    bool PrintingBacks = false;
    // The folder lines as the cover prints them, made by the cover job from the model's
    // folders.
    QStringList CoverFolders;
    // The track list of the card's back panel, as its field serves it.
    QString CardTracks;

    bool m_busy = false;
    // Which pages' labels are sized; whether the others wait for the first paint.
    QList<bool> m_labelsSized;
    bool m_sizeLabelsAfterFirstPaint = false;
    // The album's picture and names, looked for beside the window after each scan.
    std::unique_ptr<AlbumLookup> m_albumLookup;
    bool m_albumLookupRunning = false;
    bool m_albumLookupEnabled = true;
    int m_albumLookupRound = 0;
    QImage m_offeredPicture; // found or chosen; printed unless cbNoPicture is ticked
    QString m_offeredSource;
    bool m_offeredFromTags = false;
    bool m_pictureChosen = false; // by the user, for the start folder of m_pictureFolder
    QByteArray m_pictureFolder;
    bool m_namesPending = false; // the suggestion of the last scan has not been offered
    bool m_namesKnown = false;
    QString m_suggestedName;
    QString m_suggestedArtist;
    QString m_measuringDevice = ppDeviceTypeName(ppDeviceType::ArchiveFile);
    // False once a cover or card job has replaced the index layout.
    bool m_indexLayoutLoaded = true;
};
