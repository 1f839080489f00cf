// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/StartLayout.h"

#include "engine/ppDeviceType.h"
#include "engine/ppReport.h"

// Puts a report into a common starting state. Clearing comes first, so callers add their bands,
// margins and notes after this call.
void StartLayout(TppReport& report, TppJITPipeline& pipeline, TppOrientation orientation,
                 ppLength paperWidth, ppLength paperHeight) {
    report.clearLayout();
    report.UserName = QStringLiteral("Report");
    report.SetUnits(utMillimeters);
    report.PassSetting = psTwoPass;
    report.AutoStop = false;
    report.SetDataPipeline(&pipeline);
    report.DeviceType = ppDeviceTypeName(ppDeviceType::Screen);
    report.ShowPrintDialog = true;
    report.ShowCancelDialog = true;
    report.ModalPreview = true;
    TppPrinterSetup& setup = report.PrinterSetup;
    setup.setRaw(QStringLiteral("Default"), QStringLiteral("A4"), orientation);
    setup.BinName = QStringLiteral("Default");
    setup.DocumentName = QStringLiteral("Report");
    // In thousandths of a millimetre and already turned: the cover passes 297000 by 210000 with
    // poLandscape, the tray card 210000 by 297000 with poPortrait.
    setup.mmPaperWidth = paperWidth;
    setup.mmPaperHeight = paperHeight;
}
