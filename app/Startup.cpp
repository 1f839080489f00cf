// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

bool installQtTranslations(const QLocale& locale) {
    auto* qt = new QTranslator(QCoreApplication::instance());
    // qtbase_de.qm, qtbase_pt_BR.qm, …: the first of the locale's languages Qt has.
    if (!qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}

QIcon lyrandelIcon() {
    QIcon builtIn;
    for (int size : {16, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/pictures/icons/%1x%1/lyrandel.png").arg(size),
                        QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("lyrandel"), builtIn);
}

QString unreachableSettingsFolder() {
    // A folder below a character device: no one, root included, can make it.
    return QStringLiteral("/dev/null/lyrandel-stores-no-settings");
}

void keepSettingsOutOfHome() {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, unreachableSettingsFolder());
}
