// SPDX-License-Identifier: GPL-3.0-or-later
// The cover and the back-and-spine card.
#include "app/TForm1.h"

#include "engine/devices/ppDevices.h"
#include "report/CoverFolders.h"
#include "report/DataSources.h"
#include "report/FontCheck.h"
#include "report/PageGeometry.h"

#include <QComboBox>

void TForm1::RunCoverReport(const QString& deviceType) {
    PrintJob = CoverJob;
    LoadCoverTemplate();
    ApplyPrinter();
    Report.DeviceType = deviceType;
    Report.SetDataPipeline(&Cover);
    ApplyCoverPaper(Report, ddPaperNames->currentText());
    // One cover holds every folder: the list takes its columns and size on this paper.
    CoverFolders = FitCoverFolders(Report, m_cd.folders().toStringList());
    Cover.SetRecordCount(static_cast<int>(CoverFolders.size()));
    Report.DocumentTitle = ProductTitle(QStringLiteral("Cover"));
    CheckLayoutFonts(Report);
    ppShowRefusal(Report.Print());
}

void TForm1::RunSpineReport(const QString& deviceType) {
    PrintJob = SpineJob;
    LoadSpineTemplate();
    ApplyPrinter();
    Report.DeviceType = deviceType;
    Report.SetDataPipeline(&Spine);
    Spine.SetRecordCount(1);
    ApplySpinePaper(Report, ddPaperNames->currentText());
    Report.DocumentTitle = ProductTitle(QStringLiteral("Tray card"));
    CheckLayoutFonts(Report);
    ppShowRefusal(Report.Print());
}

QVariant TForm1::GetCoverField(const QString& fieldName) {
    QString value;
    const QString key = FieldKey(fieldName);
    if (key == QLatin1String("VOLUMENAME")) {
        value = m_cd.cdName();
    } else if (key == QLatin1String("FURTHERTEXT")) {
        value = m_cd.artist();
    } else if (key == QLatin1String("DIRECTORIES")) {
        const int i = Cover.RecordIndex();
        if (i < 0 || i >= CoverFolders.size())
            throw EListError(i);
        value = CoverFolders.at(i);
    }
    return value;
}

QString TForm1::ProductTitle(const QString& product) const {
    const QString name = m_cd.cdName().simplified();
    return name.isEmpty() ? product : name + QStringLiteral(" - ") + product;
}

QVariant TForm1::GetSpineField(const QString& fieldName) {
    QString value;
    const QString key = FieldKey(fieldName);
    if (key == QLatin1String("VOLUMENAME"))
        value = m_cd.cdName();
    else if (key == QLatin1String("FURTHERTEXT"))
        value = m_cd.artist();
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
