// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TemplateFiles.h"

#include "engine/ppReport.h"

#include <climits>
#include <QCoreApplication>
#include <QFile>
#include <unistd.h>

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

void LoadTemplate(TppReport& report, const QString& fileName, bool landscape) {
    report.Template.SetFilePath(TemplateFilePath(fileName));
    report.Template.LoadFromFile();
    if (landscape)
        report.PrinterSetup.SetOrientation(poLandscape);
}
