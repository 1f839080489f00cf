// The cover and the back-and-spine card.
#include "TForm1.h"

#include "DataSources.h"
#include "PageGeometry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

void TForm1::RunCoverReport(const QString& deviceType) {
    PrintJob = CoverJob;
    LoadCoverTemplate();
    ApplyPrinter();
    Report.DeviceType = deviceType;
    Report.SetDataPipeline(&Cover);
    Cover.SetRecordCount(DirectoryList->count());
    ApplyCoverPaper(Report, ddPaperNames->currentText());
    Report.Print();
}

void TForm1::RunSpineReport(const QString& deviceType) {
    PrintJob = SpineJob;
    LoadSpineTemplate();
    ApplyPrinter();
    Report.DeviceType = deviceType;
    Report.SetDataPipeline(&Spine);
    Spine.SetRecordCount(1);
    ApplySpinePaper(Report, ddPaperNames->currentText());
    Report.Print();
}

QVariant TForm1::GetCoverField(const QString& fieldName) {
    QString value;
    const QString key = FieldKey(fieldName);
    if (key == QLatin1String("VOLUMENAME")) {
        value = ebVolName->text();
    } else if (key == QLatin1String("FURTHERTEXT")) {
        value = ebFurtherText->text();
    } else if (key == QLatin1String("DIRECTORIES")) {
        const int i = Cover.RecordIndex();
        if (i < 0 || i >= DirectoryList->count())
            throw EListError(i);
        value = DirectoryList->item(i)->text();
    }
    return value;
}

QVariant TForm1::GetSpineField(const QString& fieldName) {
    QString value;
    const QString key = FieldKey(fieldName);
    if (key == QLatin1String("VOLUMENAME"))
        value = ebVolName->text();
    else if (key == QLatin1String("FURTHERTEXT"))
        value = ebFurtherText->text();
    else if (key == QLatin1String("DUMMY"))
        value = QStringLiteral(" ");
    return value;
}

void TForm1::bCoverPrintClick(QObject*) {
    RunCoverReport(QStringLiteral("Printer"));
}
void TForm1::bCoverPreviewClick(QObject*) {
    RunCoverReport(QStringLiteral("Screen"));
}
void TForm1::bPrintSpineClick(QObject*) {
    RunSpineReport(QStringLiteral("Printer"));
}
void TForm1::bPreviewSpineClick(QObject*) {
    RunSpineReport(QStringLiteral("Screen"));
}
