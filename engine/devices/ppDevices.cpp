// Placeholder devices until the real ones land.
#include "ppDevices.h"

bool ppPrintDocument(const ppDocument&, const ppPrintTarget&) {
    throw EDeviceError(QStringLiteral("Printing is not available yet"));
}
void ppWritePdf(const ppDocument&, const QString&, const QString&) {
    throw EDeviceError(QStringLiteral("PDF output is not available yet"));
}
void ppShowPreview(const ppDocument&, const ppPrintTarget&, QWidget*) {
    throw EDeviceError(QStringLiteral("The preview is not available yet"));
}
