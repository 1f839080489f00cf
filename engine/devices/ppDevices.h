// The output devices: printer, modal preview, PDF. Each replays a document through
// ppPaintPage, so that what is previewed is what is printed.
#pragma once

#include "ppPage.h"

#include <QString>

class QWidget;

// Where and how a document is printed.
struct ppPrintTarget {
    QString printerName; // a real queue name; empty: the system's default printer
    QString paperName;   // as the setup holds it
    ppLength paperWidth = 0, paperHeight = 0; // as the page lies
    TppOrientation orientation = poPortrait;
    QString documentName; // job name
};

// Prints at true scale, full page, one-sided, without any dialog. When the printer
// cannot be used it shows the engine's warning box, prints nothing and returns false.
bool ppPrintDocument(const ppDocument& doc, const ppPrintTarget& target);

// The engine's modal warning box, titled ppPreviewTitle(); text and detail are shown as
// plain text, whatever they hold.
void ppShowWarning(QWidget* parent, const QString& text, const QString& detail = QString());

// Writes the document as PDF at true scale; raises EDeviceError when it cannot.
void ppWritePdf(const ppDocument& doc, const QString& fileName, const QString& title);

// Shows the modal preview window ("Page n of m", navigation, zoom, Print, Save as PDF,
// Close) and returns when the user closes it.
void ppShowPreview(const ppDocument& doc, const ppPrintTarget& target, QWidget* parent);

// Title of the engine's warning box and of its preview window.
inline QString ppPreviewTitle() {
    return QStringLiteral("Print Preview");
}
