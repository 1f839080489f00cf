// SPDX-License-Identifier: GPL-3.0-or-later
// The cover and the back-and-spine card.
#include "app/TForm1.h"

#include "engine/devices/ppDevices.h"
#include "engine/ppDeviceType.h"
#include "report/BookletPlan.h"
#include "report/BookletText.h"
#include "report/CardTracks.h"
#include "report/CoverFolders.h"
#include "report/DataSources.h"
#include "report/FontCheck.h"
#include "report/PageGeometry.h"
#include "report/PictureBands.h"

namespace {
// Gives every page of one run its marks, taken away again on every path.
class PageMarks {
public:
    PageMarks(TppReport& report, std::vector<ppDrawItem> marks) : m_report(report) {
        m_report.PageMarks = std::move(marks);
    }
    ~PageMarks() { m_report.PageMarks.clear(); }
    // A copy going out of scope would clear the marks while the run still needs them.
    PageMarks(const PageMarks&) = delete;
    PageMarks& operator=(const PageMarks&) = delete;

private:
    TppReport& m_report;
};
} // namespace

// The order matters: the layout is loaded first, printer and paper are then applied to it, and the
// rows are counted last, because the callbacks for cover and card fit their text to the report as
// it stands by then.
void TForm1::RunJob(const ReportJob& job) {
    // ReportEndColumn reads this and ignores column ends of any job but the booklet.
    PrintJob = job.printJob;
    if (job.layout)
        (this->*job.layout)();
    if (job.applyPrinter)
        ApplyPrinter();
    Report.DeviceType = job.deviceType;
    if (job.paper)
        job.paper(Report, m_print.paper());
    Report.SetDataPipeline(job.source);
    // For the cover and the card, rows() also fills CoverFolders or CardTracks, which the field
    // getters serve during Print, so it has to run before it.
    job.source->SetRecordCount(job.rows());
    // The measuring run passes an empty product and so gets neither a title nor the font check.
    if (!job.product.isEmpty()) {
        Report.DocumentTitle = ProductTitle(job.product);
        CheckLayoutFonts(Report);
    }
    // A named local, so that the marks last until Print has returned or thrown.
    const PageMarks marks(Report, job.marks ? job.marks(Report) : std::vector<ppDrawItem>());
    ppShowRefusal(Report.Print());
}

// Each entry of CoverFolders becomes one record: with 12 entries the run has records 0 to 11, and
// GetCoverField looks each one up by its index.
void TForm1::RunCoverReport(const QString& deviceType) {
    // One cover holds every folder: the list takes its columns and size on this paper.
    const auto folders = [this] {
        LayPictureBands(Report, !m_cd.picture().isNull());
        CoverFolders = FitCoverFolders(Report, m_cd.folders().toStringList());
        return static_cast<int>(CoverFolders.size());
    };
    RunJob({CoverJob, &TForm1::LoadCoverTemplate, true, ApplyCoverPaper, &Cover, folders,
            deviceType, tr("Cover")});
}

void TForm1::RunSpineReport(const QString& deviceType) {
    // The back panel lists the tracks as the booklet numbers them, as many as it holds; with
    // the picture, its band carries the names and that list and no more.
    const auto card = [this] {
        LayPictureBands(Report, !m_cd.picture().isNull());
        QStringList lines = BookletPlan::numberedLines(m_cd.files().lines(), m_cd.numbered());
        // Extensions go after numbering, as in the booklet, but before the fit, so that the fit
        // works on the text that is printed.
        for (QString& line : lines)
            line = RemoveExtension(line);
        CardTracks = FitCardTracks(Report, lines);
        FitCardPictureBand(Report, CardTracks);
        // The whole track list is the value of one field, so the card is a single record.
        return 1;
    };
    RunJob({SpineJob, &TForm1::LoadSpineTemplate, true, ApplySpinePaper, &Spine, card, deviceType,
            tr("Tray card")});
}

QVariant TForm1::GetCoverField(const QString& fieldName) {
    QString value;
    const QString key = FieldKey(fieldName);
    // Returned at once, since value can only carry text.
    if (key == QLatin1String("PICTURE"))
        return QVariant::fromValue(m_cd.picture());
    if (key == QLatin1String("VOLUMENAME")) {
        value = m_cd.cdName();
    } else if (key == QLatin1String("FURTHERTEXT")) {
        value = m_cd.artist();
    } else if (key == QLatin1String("DIRECTORIES")) {
        const int i = Cover.RecordIndex();
        // With 3 folders index 2 is the last one served; 3 raises the error.
        if (i < 0 || i >= CoverFolders.size())
            throw EListError(i);
        value = CoverFolders.at(i);
    }
    return value;
}

// A name of "  Blue   Sky " with the product "Cover" gives "Blue Sky - Cover"; a blank name gives
// just "Cover".
QString TForm1::ProductTitle(const QString& product) const {
    const QString name = m_cd.cdName().simplified();
    return name.isEmpty() ? product : name + QStringLiteral(" - ") + product;
}

// An unknown field name yields empty text, not an error.
QVariant TForm1::GetSpineField(const QString& fieldName) {
    QString value;
    const QString key = FieldKey(fieldName);
    if (key == QLatin1String("VOLUMENAME"))
        value = m_cd.cdName();
    else if (key == QLatin1String("FURTHERTEXT"))
        value = m_cd.artist();
    else if (key == QLatin1String("DUMMY"))
        value = QStringLiteral(" ");
    else if (key == QLatin1String("TRACKLIST"))
        value = CardTracks;
    else if (key == QLatin1String("PICTURE"))
        return QVariant::fromValue(m_cd.picture());
    return value;
}

void TForm1::bCoverPrintClick(QObject*) {
    RunCoverReport(ppDeviceTypeName(ppDeviceType::Printer));
}
void TForm1::bCoverPreviewClick(QObject*) {
    RunCoverReport(ppDeviceTypeName(ppDeviceType::Screen));
}
void TForm1::bPrintSpineClick(QObject*) {
    RunSpineReport(ppDeviceTypeName(ppDeviceType::Printer));
}
void TForm1::bPreviewSpineClick(QObject*) {
    RunSpineReport(ppDeviceTypeName(ppDeviceType::Screen));
}
