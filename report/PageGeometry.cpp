#include "PageGeometry.h"

#include "ppReport.h"

#include <climits>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <unistd.h>

namespace {
constexpr double kTwoPages = 240000; // two booklet pages side by side
constexpr double kOnePage = 120000;  // one booklet page, and the band's height
constexpr double kCardShift = 5000;  // the card starts this far left of centred
constexpr double kCardHeight = 153000;
} // namespace

QByteArray ExecutableFolder() {
    // The link's target as the file system holds it: a folder name that is not valid UTF-8
    // survives, where the text Qt makes of it names no folder.
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n =
        ::readlink("/proc/self/exe", target.data(), static_cast<size_t>(target.size()));
    if (n > 0 && n < target.size()) {
        target.truncate(n);
        const qsizetype slash = target.lastIndexOf('/');
        if (target.startsWith('/') && slash >= 0)
            return slash == 0 ? QByteArray("/") : target.left(slash);
    }
    return QFile::encodeName(QCoreApplication::applicationDirPath());
}

QByteArray TemplateFilePath(const QString& fileName) {
    QByteArray folder = ExecutableFolder();
    if (!folder.endsWith('/'))
        folder += '/';
    return folder + QFile::encodeName(fileName);
}

QString TemplatePath(const QString& fileName) {
    return QFile::decodeName(TemplateFilePath(fileName));
}

void LoadTemplate(TppReport& report, const QString& fileName, bool landscape) {
    report.Template.SetFilePath(TemplateFilePath(fileName));
    report.Template.LoadFromFile();
    if (landscape)
        report.PrinterSetup.SetOrientation(poLandscape);
}

QString FormatColumnPosition(double thousandths) {
    QString text = QString::asprintf("%8.2f", thousandths);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

int IndexOfPaper(const QStringList& names, const QString& name) {
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ApplyBookletPaper(TppReport& report, const QString& paperName) {
    report.SetUnits(utMMThousandths);
    TppPrinterSetup& setup = report.PrinterSetup;
    setup.SetPaperName(paperName);
    double x = (setup.PaperWidth() - kTwoPages) / 2;
    report.SetColumnPosition(0, FormatColumnPosition(x));
    x = x + kOnePage;
    report.SetColumnPosition(1, FormatColumnPosition(x));
    setup.SetMarginTop((setup.PaperHeight() - kOnePage) / 2);
}

void ApplyCoverPaper(TppReport& report, const QString& paperName) {
    report.SetUnits(utMMThousandths);
    TppPrinterSetup& setup = report.PrinterSetup;
    setup.SetOrientation(poLandscape);
    setup.SetPaperName(paperName);
    const double left = (setup.PaperWidth() - kTwoPages) / 2;
    setup.SetMarginRight(0);
    setup.SetMarginLeft(left);
    setup.SetMarginTop((setup.PaperHeight() - kOnePage) / 2);
}

void ApplySpinePaper(TppReport& report, const QString& paperName) {
    report.SetUnits(utMMThousandths);
    TppPrinterSetup& setup = report.PrinterSetup;
    setup.SetPaperName(paperName);
    setup.SetOrientation(poPortrait);
    const double left = (setup.PaperWidth() - kOnePage) / 2 - kCardShift;
    setup.SetMarginRight(0);
    setup.SetMarginLeft(left);
    setup.SetMarginTop((setup.PaperHeight() - kCardHeight) / 2);
    setup.SetMarginBottom(setup.MarginTop());
}
