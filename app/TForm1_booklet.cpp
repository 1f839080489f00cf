// SPDX-License-Identifier: GPL-3.0-or-later
// The track booklet: track lines, the measuring run, imposition and the two runs.
#include "app/TForm1.h"

#include "engine/devices/ppDevices.h"
#include "engine/ppDeviceType.h"
#include "report/BookletMarks.h"
#include "report/BookletPlan.h"
#include "report/BookletText.h"
#include "report/DataSources.h"
#include "report/PageGeometry.h"
#include "widgets/BusyCursor.h"

#include <algorithm>
#include <functional>
#include <QFile>
#include <unistd.h>

namespace {
// Spare rows served after the tracks by the measuring run, so that its first column ends
// because it is full and not because the rows ran out.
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

// Keeps a column-end handler attached for one run only: detached again on every path.
class ColumnEndHandler {
public:
    ColumnEndHandler(TppReport& report, std::function<void()> handler) : m_report(report) {
        m_report.OnEndColumn = std::move(handler);
    }
    ~ColumnEndHandler() { m_report.OnEndColumn = nullptr; }
    ColumnEndHandler(const ColumnEndHandler&) = delete;
    ColumnEndHandler& operator=(const ColumnEndHandler&) = delete;

private:
    TppReport& m_report;
};

} // namespace

void TForm1::BuildTrackLines() {
    BusyCursor busy;
    LoadIndexTemplate();
    Plan.TrackLines = BookletPlan::numberedLines(m_cd.files().lines(), m_cd.numbered());
    MeasurePages();
    ImposeSheets();
}

void TForm1::MeasurePages() {
    Measuring = true;
    Report.ShowPrintDialog = false;
    Report.ShowCancelDialog = false;
    // Without a file the run could only fail later with a vaguer message.
    const TempFileHandle file = OpenTempFile(QStringLiteral("cpm"));
    if (file.fd < 0)
        throw EppError(file.error);
    TempFile archive(file, Report.ArchiveFileHandle);
    Report.ArchiveFileName = file.name;
    const ColumnEndHandler handler(Report, [this] { ReportEndColumn(nullptr); });
    FirstColumnPending = true;
    RowsFetched = 0;
    // The run is told of one batch of spare rows beyond the last row it has asked for (up
    // to the tracks and the spare rows, GetTrackField): it stops at its first column end,
    // so the engine's size bound before the run weighs what it lays out, not every track.
    // The printed runs are weighed by their own rows.
    // The run ends at its first column end, where ReportEndColumn has its count.
    RunJob({BookletJob, nullptr, false, nullptr, &Tracks, [] { return kSpareRows; },
            m_measuringDevice, QString()});
    archive.remove();
    Report.Reset();
    Tracks.SetRecordIndex(0);
}

void TForm1::ReportEndColumn(QObject*) {
    if (PrintJob != BookletJob || !FirstColumnPending)
        return;
    FirstColumnPending = false;
    Plan.LinesPerPage = RowsFetched;
    // A copy: should the count be no count, the lines stay as the run found them.
    BookletPlan padded = BookletPlan::padded(Plan.TrackLines, Plan.LinesPerPage);
    Plan.TrackLines = std::move(padded.TrackLines);
    Plan.PageCount = padded.PageCount;
    Plan.SheetCount = padded.SheetCount;
    // Nothing the rest of the run would lay out changes the count: it ends here.
    Report.stopRun();
}

void TForm1::ImposeSheets() {
    // On a copy: should the lines not fill the sheets, the fronts and backs stay as they were.
    BookletPlan imposed = Plan;
    imposed.impose();
    Plan.FrontLines = std::move(imposed.FrontLines);
    Plan.BackLines = std::move(imposed.BackLines);
}

QVariant TForm1::GetTrackField(const QString& fieldName) {
    QString value;
    if (FieldKey(fieldName) == QLatin1String("TRACK")) {
        const int i = Tracks.RecordIndex();
        if (Measuring) {
            // The spare rows after the track lines are blank.
            value =
                i < Plan.TrackLines.size() ? lineAt(Plan.TrackLines, i) : BookletPlan::blankLine();
            RowsFetched = i + 1;
            // Keep the count one batch of spare rows ahead while the first column fills,
            // so that it ends because it is full and not because the rows ran out.
            if (FirstColumnPending) {
                const qsizetype all = Plan.TrackLines.size() + kSpareRows;
                Tracks.SetRecordCount(
                    static_cast<int>(std::min<qsizetype>(all, i + 1 + kSpareRows)));
            }
        } else {
            value = RemoveExtension(lineAt(PrintingBacks ? Plan.BackLines : Plan.FrontLines, i));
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
    Measuring = false;
    Report.OnEndColumn = nullptr;
    // The printer page takes any paper, for the cover and the card may use one the
    // booklet cannot: the booklet's runs refuse it here, before anything is laid out.
    const auto bookletPaper = [](TppReport& report, const QString&) { CheckBookletPaper(report); };
    const auto lines = [this] {
        return static_cast<int>(PrintingBacks ? Plan.BackLines.size() : Plan.FrontLines.size());
    };
    RunJob({BookletJob, &TForm1::EnsureIndexLayout, false, bookletPaper, &Tracks, lines,
            Report.DeviceType, PrintingBacks ? tr("Booklet backs") : tr("Booklet fronts"),
            // Where to cut each sheet to its strip and where to fold it, outside the strip.
            [](const TppReport& report) { return BookletMarks(report); }});
    Report.Reset();
}

void TForm1::RunTrackReport(bool backs, ppDeviceType device) {
    PrintingBacks = backs;
    Report.DeviceType = ppDeviceTypeName(device);
    RunTrackReport();
}

void TForm1::bPrintFrontClick(QObject*) {
    RunTrackReport(false, ppDeviceType::Printer);
}
void TForm1::bPreviewFrontClick(QObject*) {
    RunTrackReport(false, ppDeviceType::Screen);
}
void TForm1::bPrintBackClick(QObject*) {
    RunTrackReport(true, ppDeviceType::Printer);
}
void TForm1::bPreviewBackClick(QObject*) {
    RunTrackReport(true, ppDeviceType::Screen);
}
