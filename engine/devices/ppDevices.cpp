// SPDX-License-Identifier: GPL-3.0-or-later
// The printer and PDF devices. Both replay the page model through ppPaintPage at true
// scale, with the painter's origin at the paper's top left corner.
#include "engine/devices/ppDevices.h"

#include "engine/devices/ppPreviewWindow.h"
#include "engine/ppDeviceType.h"
#include "engine/ppPaint.h"

#include <cmath>
#include <dlfcn.h>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <sys/socket.h>

namespace {

// Two sizes within half a millimetre are the same paper.
bool sameSize(const QSizeF& a, const QSizeF& b) {
    return std::abs(a.width() - b.width()) <= 0.5 && std::abs(a.height() - b.height()) <= 0.5;
}

// The page size for a paper of `portraitMm`: the driver's own entry where it has one (so
// that CUPS is asked for the driver's media), else Qt's standard size of those
// dimensions, else a custom size.
QPageSize pageSizeFor(const QSizeF& portraitMm, const QString& name,
                      const QList<QPageSize>& offered) {
    // The entry of that name first ("A4 (Borderless)" is the size of "A4" too).
    for (const QPageSize& s : offered)
        if (s.isValid() && s.name() == name && sameSize(s.size(QPageSize::Millimeter), portraitMm))
            return s;
    for (const QPageSize& s : offered)
        if (s.isValid() && sameSize(s.size(QPageSize::Millimeter), portraitMm))
            return s;
    const QPageSize::PageSizeId id =
        QPageSize::id(portraitMm, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    if (id != QPageSize::Custom && sameSize(QPageSize::size(id, QPageSize::Millimeter), portraitMm))
        return QPageSize(id);
    return QPageSize(portraitMm, QPageSize::Millimeter, name, QPageSize::ExactMatch);
}

// The full-page layout of a paper given as it lies.
QPageLayout layoutFor(ppLength widthAsLies, ppLength heightAsLies, TppOrientation orientation,
                      const QString& name, const QList<QPageSize>& offered) {
    const bool landscape = orientation == poLandscape;
    const QSizeF portrait = landscape ? QSizeF(heightAsLies / 1000.0, widthAsLies / 1000.0)
                                      : QSizeF(widthAsLies / 1000.0, heightAsLies / 1000.0);
    return QPageLayout(pageSizeFor(portrait, name, offered),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

// Whether the driver offers a paper of this name whose size is the page's, given as it lies.
bool offersPaper(const QList<QPageSize>& offered, const QString& name, ppLength widthAsLies,
                 ppLength heightAsLies, TppOrientation orientation) {
    const bool landscape = orientation == poLandscape;
    const QSizeF portrait = landscape ? QSizeF(heightAsLies / 1000.0, widthAsLies / 1000.0)
                                      : QSizeF(widthAsLies / 1000.0, heightAsLies / 1000.0);
    for (const QPageSize& s : offered)
        if (s.isValid() && s.name() == name && sameSize(s.size(QPageSize::Millimeter), portrait))
            return true;
    return false;
}

// A length in millimetres, without needless decimals.
QString millimetres(ppLength thousandths) {
    return QString::number(thousandths / 1000.0, 'g', 12);
}

ppOutputResult unusable(const QString& text, const QString& detail = QString()) {
    return ppOutputResult::refused(text, detail);
}

// Qt hands the finished job to CUPS without telling whether CUPS took it. The answer is
// libcups's last status on this thread, which the hand-over has just set: a queue that
// refuses jobs, or a server that went away, shows there. Empty when the job was taken (or
// when libcups is not loaded, as with another print system).
QString cupsRefusal() {
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups)
        return {};
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    auto lastError = reinterpret_cast<LastError>(dlsym(cups, "cupsLastError"));
    auto lastErrorString = reinterpret_cast<LastErrorString>(dlsym(cups, "cupsLastErrorString"));
    QString refusal;
    // IPP status codes below 0x0400 are successes and informational.
    if (lastError && lastError() >= 0x0400) {
        const char* text = lastErrorString ? lastErrorString() : nullptr;
        refusal = text && *text ? QString::fromLocal8Bit(text)
                                : QCoreApplication::translate("ppDevices", "CUPS status 0x%1")
                                      .arg(lastError(), 4, 16, QChar('0'));
    }
    dlclose(cups);
    return refusal;
}

// When no CUPS server answers a connection: a sentence that names the server. Empty when it answers
// (or libcups is not loaded, as with another print system).
QString cupsServerUnreachable() {
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups)
        return {};
    using Server = const char* (*)();
    using Port = int (*)();
    using Connect = void* (*)(const char*, int, void*, int, int, int, int, int*);
    using Close = void (*)(void*);
    auto server = reinterpret_cast<Server>(dlsym(cups, "cupsServer"));
    auto port = reinterpret_cast<Port>(dlsym(cups, "ippPort"));
    auto connect = reinterpret_cast<Connect>(dlsym(cups, "httpConnect2"));
    auto close = reinterpret_cast<Close>(dlsym(cups, "httpClose"));
    QString text;
    if (server && port && connect && close) {
        const char* host = server();
        const int ippPort = port();
        // Unencrypted unless asked for (0), blocking, five seconds at most. libcups closes
        // its sockets on the way out of a failed connect, so errno tells nothing by then.
        if (void* http = connect(host, ippPort, nullptr, AF_UNSPEC, 0, 1, 5000, nullptr)) {
            close(http);
        } else {
            const QString name = QString::fromLocal8Bit(host ? host : "localhost");
            text =
                QCoreApplication::translate(
                    "ppDevices", "The print server \"%1\" cannot be reached. Nothing was printed.")
                    .arg(name.startsWith(QLatin1Char('/'))
                             ? name
                             : QStringLiteral("%1:%2").arg(name).arg(ippPort));
        }
    }
    dlclose(cups);
    return text;
}

QString unusableText(const QString& printer) {
    return QCoreApplication::translate("ppDevices",
                                       "The printer \"%1\" cannot be used. Nothing was printed.")
        .arg(printer);
}

} // namespace

void ppShowWarning(QWidget* parent, const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, ppPreviewTitle(), text, QMessageBox::Ok, parent);
    // Printer names and system texts are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    if (!detail.isEmpty()) {
        box.setInformativeText(detail);
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    box.exec();
}

ppOutputResult ppPrintDocument(const ppDocument& doc, const ppPrintTarget& target) {
    QString name = target.printerName;
    if (name.isEmpty()) {
        name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty()) {
            // No printer at all, or no print server to ask: the two are told apart.
            const QString unreachable = cupsServerUnreachable();
            return unusable(unreachable.isEmpty()
                                ? QCoreApplication::translate(
                                      "ppDevices", "No printer is installed. Nothing was printed.")
                                : unreachable);
        }
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return unusable(unusableText(name));
    if (doc.pages.empty())
        return ppOutputResult::printed(); // nothing to print: no job, no blank sheet

    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return unusable(unusableText(name));
    ppLength width = target.paperWidth, height = target.paperHeight;
    TppOrientation orientation = target.orientation;
    if (width <= 0 || height <= 0) {
        width = doc.pages.front().width;
        height = doc.pages.front().height;
        orientation = doc.pages.front().orientation;
    }
    // A paper the driver has no entry for, under that name and at that size, would reach
    // CUPS as the driver's nearest media (A4 for an A3 the printer lacks) without a word:
    // it is refused instead. "Custom" and no name stand for the page's own size.
    if (!target.paperName.isEmpty() && target.paperName != QLatin1String("Custom") &&
        !offersPaper(info.supportedPageSizes(), target.paperName, width, height, orientation))
        return unusable(QCoreApplication::translate(
                            "ppDevices",
                            "The printer \"%1\" has no paper \"%2\" (%3 x %4 mm). Nothing was "
                            "printed.")
                            .arg(name, target.paperName,
                                 millimetres(orientation == poLandscape ? height : width),
                                 millimetres(orientation == poLandscape ? width : height)));
    // The page size and orientation one by one: a whole layout with zero margins would be
    // refused by a driver with unprintable edges, and full-page mode puts the origin at the
    // paper's corner anyway.
    const QPageLayout layout =
        layoutFor(width, height, orientation, target.paperName, info.supportedPageSizes());
    printer.setFullPage(true);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(target.documentName.isEmpty() ? doc.documentName : target.documentName);
    // The user feeds the stack again for the backs: a two-sided default would put one
    // sheet's front behind another's.
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setCopyCount(1);
    printer.setPageOrder(QPrinter::FirstPageFirst);

    QPainter painter;
    if (!painter.begin(&printer))
        return unusable(unusableText(name));
    const double pixelsPerMm = printer.resolution() / 25.4;
    bool first = true;
    for (const ppPage& page : doc.pages) {
        if (!first && !printer.newPage()) {
            painter.end();
            return unusable(unusableText(name));
        }
        first = false;
        ppPaintPage(page, painter, pixelsPerMm);
        // Keep the windows painted while a long job is produced; user input waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Aborted)
        return unusable(unusableText(name));
    if (const QString refusal = cupsRefusal(); !refusal.isEmpty())
        return unusable(unusableText(name), refusal);
    return ppOutputResult::printed();
}

void ppWritePdf(const ppDocument& doc, const QString& fileName, const QString& title) {
    if (fileName.isEmpty())
        throw EDeviceError(
            QCoreApplication::translate("ppDevices", "No file name was given for the PDF file."));
    if (doc.pages.empty())
        throw EDeviceError(
            QCoreApplication::translate("ppDevices", "The report has no pages to write to \"%1\".")
                .arg(fileName));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EDeviceError(
            QCoreApplication::translate("ppDevices", "Cannot write the PDF file \"%1\": %2")
                .arg(QFileInfo(fileName).absoluteFilePath(), file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Lyrandel"));
        writer.setResolution(1200);
        const ppPage& front = doc.pages.front();
        writer.setPageLayout(
            layoutFor(front.width, front.height, front.orientation, QString(), {}));
        QPainter painter;
        if (!painter.begin(&writer))
            throw EDeviceError(
                QCoreApplication::translate("ppDevices", "Cannot write the PDF file \"%1\".")
                    .arg(QFileInfo(fileName).absoluteFilePath()));
        const double pixelsPerMm = writer.resolution() / 25.4;
        bool first = true;
        for (const ppPage& page : doc.pages) {
            if (!first) {
                writer.setPageLayout(
                    layoutFor(page.width, page.height, page.orientation, QString(), {}));
                writer.newPage();
            }
            first = false;
            ppPaintPage(page, painter, pixelsPerMm);
        }
        painter.end();
    }
    if (!file.commit())
        throw EDeviceError(
            QCoreApplication::translate("ppDevices", "Cannot write the PDF file \"%1\": %2")
                .arg(QFileInfo(fileName).absoluteFilePath(), file.errorString()));
}

void ppShowPreview(const ppDocument& doc, const ppPrintTarget& target, QWidget* parent) {
    ppPreviewWindow window(doc, target, parent);
    window.exec();
}

void ppShowRefusal(const ppOutputResult& result) {
    if (result.status == ppOutputResult::Refused)
        ppShowWarning(QApplication::activeWindow(), result.reason, result.detail);
}

namespace {

class PrinterOutput : public ppOutput {
public:
    ppOutputResult send(const ppDocument& doc, const ppPrintTarget& target) override {
        return ppPrintDocument(doc, target);
    }
};

class PreviewOutput : public ppOutput {
public:
    ppOutputResult send(const ppDocument& doc, const ppPrintTarget& target) override {
        ppShowPreview(doc, target, nullptr);
        return ppOutputResult::printed();
    }
    // The window opens on the first page while the rest is laid out; a run whose page
    // count is not known before its end is laid out first, so that "Page n of m" is right.
    ppOutputResult sendFeed(ppPageFeed& feed, const ppPrintTarget& target) override {
        if (feed.expectedPageCount() < 0)
            return ppOutput::sendFeed(feed, target);
        ppPreviewWindow window(feed, target, nullptr);
        // A run that failed on its first page shows nothing; its fault is raised.
        if (!feed.failed())
            window.exec();
        return ppOutputResult::printed();
    }
};

} // namespace

void ppUseSystemDevices() {
    if (!ppFindOutput(ppDeviceTypeName(ppDeviceType::Printer)))
        ppRegisterOutput(ppDeviceTypeName(ppDeviceType::Printer),
                         std::make_unique<PrinterOutput>());
    if (!ppFindOutput(ppDeviceTypeName(ppDeviceType::Screen)))
        ppRegisterOutput(ppDeviceTypeName(ppDeviceType::Screen), std::make_unique<PreviewOutput>());
    if (!ppHasCatalogue())
        ppSetCatalogue(ppMakeSystemCatalogue());
}
