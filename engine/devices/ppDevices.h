// SPDX-License-Identifier: GPL-3.0-or-later
// The output devices: printer, modal preview, PDF. Each replays a document through
// ppPaintPage, so that what is previewed is what is printed.
#pragma once

#include "engine/ppOutput.h"
#include "engine/ppPage.h"
#include "engine/ppPrinters.h"

#include <memory>
#include <QCoreApplication>
#include <QString>

class QWidget;

// Prints at true scale, full page, one-sided, without any dialog. When the printer
// cannot be used it prints nothing and returns the refusal with its reason; it shows
// nothing itself.
ppOutputResult ppPrintDocument(const ppDocument& doc, const ppPrintTarget& target);

// The engine's modal warning box, titled ppPreviewTitle(); text and detail are shown as
// plain text, whatever they hold.
void ppShowWarning(QWidget* parent, const QString& text, const QString& detail = QString());
// Shows a refusal in the engine's warning box over the active window; nothing otherwise.
void ppShowRefusal(const ppOutputResult& result);

// Writes the document as PDF at true scale; raises EDeviceError when it cannot.
void ppWritePdf(const ppDocument& doc, const QString& fileName, const QString& title);

// Shows the modal preview window ("Page n of m", navigation, zoom, Print, Save as PDF,
// Close) and returns when the user closes it.
void ppShowPreview(const ppDocument& doc, const ppPrintTarget& target, QWidget* parent);

// The catalogue reading CUPS through QPrinterInfo.
std::unique_ptr<ppPrinterCatalogue> ppMakeSystemCatalogue();

// Registers the printer ("Printer"), the preview ("Screen") and the system's catalogue of
// printers with the engine, each where nothing is registered yet (a test may have put its
// own there first).
void ppUseSystemDevices();

// Title of the engine's warning box and of its preview window.
inline QString ppPreviewTitle() {
    return QCoreApplication::translate("ppDevices", "Print Preview");
}
