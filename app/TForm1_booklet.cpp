// The track booklet: track lines, the measuring run, imposition and the two runs.
#include "TForm1.h"

#include "BusyCursor.h"
#include "DataSources.h"
#include "FontCheck.h"
#include "pathutil.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <unistd.h>

namespace {
const QString kBlank = QStringLiteral(" ");
// Spare rows so that the measuring run's first column ends because it is full.
constexpr int kSpareRows = 40;

// A line of a list; an index outside it is an error, as for any string list.
const QString& lineAt(const QStringList& list, qsizetype i) {
    if (i < 0 || i >= list.size())
        throw EListError(static_cast<int>(i));
    return list.at(i);
}

// The measuring run's archive file: written through the descriptor it was created with,
// closed and deleted on every path; a failed deletion is ignored.
class TempFile {
public:
    TempFile(const TempFileHandle& file, int& handleSlot)
        : m_name(file.name), m_fd(file.fd), m_slot(handleSlot) {
        m_slot = m_fd;
    }
    ~TempFile() { remove(); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    void remove() {
        m_slot = -1;
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        if (!m_name.isEmpty())
            QFile::remove(m_name);
        m_name.clear();
    }

private:
    QString m_name;
    int m_fd;
    int& m_slot;
};
} // namespace

void TForm1::BuildTrackLines() {
    BusyCursor busy;
    LoadIndexTemplate();
    TrackLines->clear();
    const bool numbered = cbSeq->isChecked();
    const int count = FileList->count();
    TrackLines->reserve(count + kSpareRows);
    for (int i = 0; i < count; ++i) {
        const QString prefix =
            numbered ? QString::asprintf("%.4d", i + 1) + QStringLiteral(" - ") : QString();
        TrackLines->append(prefix + FileList->item(i)->text());
    }
    for (int i = 0; i < kSpareRows; ++i)
        TrackLines->append(kBlank);
    MeasurePages();
    for (int i = 0; i < kSpareRows; ++i)
        TrackLines->removeLast();
    ImposeSheets();
}

void TForm1::MeasurePages() {
    Measuring = true;
    Report.ShowPrintDialog = false;
    Report.DeviceType = QStringLiteral("ArchiveFile");
    Report.ShowCancelDialog = false;
    // Without a file the run could only fail later with a vaguer message.
    const TempFileHandle file = OpenTempFile(QStringLiteral("cpm"));
    if (file.fd < 0)
        throw EppError(file.error);
    TempFile archive(file, Report.ArchiveFileHandle);
    Report.ArchiveFileName = file.name;
    PrintJob = 0;
    Report.OnEndColumn = [this] { ReportEndColumn(nullptr); };
    FirstColumnPending = true;
    RowsFetched = 0;
    Report.SetDataPipeline(&Tracks);
    Tracks.SetRecordCount(static_cast<int>(TrackLines->size()));
    Report.Print();
    archive.remove();
    Report.Reset();
    Tracks.SetRecordIndex(0);
}

void TForm1::ReportEndColumn(QObject*) {
    if (PrintJob != 0 || !FirstColumnPending)
        return;
    FirstColumnPending = false;
    const std::int32_t L = RowsFetched;
    LinesPerPage = L;
    // A page that holds not one line cannot be padded or imposed.
    if (L <= 0)
        throw EppError(QStringLiteral("A booklet page of the index layout holds no track line"));
    const auto T = static_cast<std::int32_t>(TrackLines->size()) - kSpareRows;
    PageCount = T / L;
    const std::int32_t r = T % L;
    if (r != 0) {
        PageCount = PageCount + 1;
        for (std::int32_t i = 0; i < L - r; ++i)
            TrackLines->append(kBlank);
    }
    const std::int32_t m = PageCount % 4;
    if (m != 0)
        for (std::int32_t i = 0; i < (4 - m) * L; ++i)
            TrackLines->append(kBlank);
    SheetCount = (static_cast<std::int32_t>(TrackLines->size()) - kSpareRows) / L / 4;
    Tracks.SetRecordCount(static_cast<int>(TrackLines->size()) - kSpareRows);
}

void TForm1::ImposeSheets() {
    FrontLines->clear();
    BackLines->clear();
    const std::int32_t L = LinesPerPage;
    const auto addPages = [this, L](QStringList& target, std::int32_t p, std::int32_t q) {
        for (std::int32_t i = (p - 1) * L; i <= p * L - 1; ++i)
            target.append(lineAt(*TrackLines, i));
        for (std::int32_t i = (q - 1) * L; i <= q * L - 1; ++i)
            target.append(lineAt(*TrackLines, i));
    };
    const auto AddFrontPages = [&](std::int32_t p, std::int32_t q) { addPages(*FrontLines, p, q); };
    const auto AddBackPages = [&](std::int32_t p, std::int32_t q) { addPages(*BackLines, p, q); };
    const std::int32_t S = SheetCount;
    for (std::int32_t b = 0; b < S; ++b) {
        const std::int32_t c = 4 * S - 2 * b;
        AddFrontPages(c, 2 * b + 1);
        AddBackPages(2 * b + 2, c - 1);
    }
}

QVariant TForm1::GetTrackField(const QString& fieldName) {
    QString value;
    if (FieldKey(fieldName) == QLatin1String("TRACK")) {
        const int i = Tracks.RecordIndex();
        if (Measuring) {
            value = lineAt(*TrackLines, i);
            RowsFetched = i + 1;
        } else if (PrintingBacks) {
            value = RemoveExtension(lineAt(*BackLines, i));
        } else {
            value = RemoveExtension(lineAt(*FrontLines, i));
        }
    }
    return value;
}

void TForm1::EnsureIndexLayout() {
    if (m_indexLayoutLoaded)
        return;
    // A cover or card job replaced the layout: the booklet needs its own again, on the
    // printer and paper chosen for it. The measured lines stay as they are.
    const QString device = Report.DeviceType;
    LoadIndexTemplate();
    ApplyPrinter();
    ApplyPaperLayout();
    Report.DeviceType = device;
}

void TForm1::RunTrackReport() {
    EnsureIndexLayout();
    Measuring = false;
    PrintJob = 0;
    Report.OnEndColumn = nullptr;
    Report.SetDataPipeline(&Tracks);
    Tracks.SetRecordCount(static_cast<int>(PrintingBacks ? BackLines->size() : FrontLines->size()));
    Report.DocumentTitle = ProductTitle(PrintingBacks ? QStringLiteral("Booklet backs")
                                                      : QStringLiteral("Booklet fronts"));
    CheckLayoutFonts(Report);
    Report.Print();
    Report.Reset();
}

void TForm1::bPrintFrontClick(QObject*) {
    PrintingBacks = false;
    Report.DeviceType = QStringLiteral("Printer");
    RunTrackReport();
}

void TForm1::bPreviewFrontClick(QObject*) {
    PrintingBacks = false;
    Report.DeviceType = QStringLiteral("Screen");
    RunTrackReport();
}

void TForm1::bPrintBackClick(QObject*) {
    PrintingBacks = true;
    Report.DeviceType = QStringLiteral("Printer");
    RunTrackReport();
}

void TForm1::bPreviewBackClick(QObject*) {
    PrintingBacks = true;
    Report.DeviceType = QStringLiteral("Screen");
    RunTrackReport();
}
