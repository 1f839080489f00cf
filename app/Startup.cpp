// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "help/hh.h"
#include "widgets/PictureWidget.h"
#include "widgets/Volumes.h"
#include "widgets/WindowFont.h"

#include <mutex>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPixmap>
#include <QSettings>
#include <QTranslator>

namespace {

// <name>_de.qm, <name>_pt_BR.qm, …: the first of the locale's languages found in `folder`.
bool installTranslator(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

StartFolders readStartFolders() {
    StartFolders folders;
    folders.volumes = MountedVolumes();
    folders.listing = ListStartFolder(folders.volumes);
    return folders;
}

// The reading prepareApplication() begins: the volumes' list asks the file system about
// every mount, and the folder list looks at every entry of the working folder.
std::mutex g_startFoldersMutex;
std::future<StartFolders> g_startFolders;

} // namespace

void StartReadingStartFolders() {
    const std::lock_guard lock(g_startFoldersMutex);
    if (!g_startFolders.valid())
        g_startFolders = std::async(std::launch::async, &readStartFolders);
}

StartFolders TakeStartFolders() {
    std::future<StartFolders> early;
    {
        const std::lock_guard lock(g_startFoldersMutex);
        early = std::move(g_startFolders);
    }
    return early.valid() ? early.get() : readStartFolders();
}

int installTranslations(const QLocale& locale) {
    int installed = 0;
    if (installTranslator(locale, QStringLiteral("qtbase"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        ++installed;
    if (installTranslator(locale, QStringLiteral("lyrandel"),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        ++installed;
    return installed;
}

LyrandelIconLookup::Found LyrandelIconLookup::find() {
    // As QIcon::fromTheme() with the pictures as its fallback, which are read only where
    // the theme has no icon.
    Found found;
    const QIcon themed = QIcon::fromTheme(QStringLiteral("lyrandel"));
    if (!themed.isNull() && !themed.availableSizes().isEmpty()) {
        found.themed = themed;
        return found;
    }
    // The sizes title bars, task bars and window switchers draw, up to twice their scale.
    // The window carries each as pixels (_NET_WM_ICON, four bytes a pixel, converted while
    // the window is made); the desktop's larger views (menus, the software centre) take the
    // installed icon files, 256 px and the SVG among them.
    for (int size : {16, 32, 48, 64, 128})
        found.builtIn.append(
            ReadPictureFile(QStringLiteral(":/pictures/icons/%1x%1/lyrandel.png").arg(size)));
    return found;
}

QIcon LyrandelIconLookup::iconOf(const Found& found) {
    if (!found.themed.isNull())
        return found.themed;
    QIcon builtIn; // of pixmaps, which are made on the user-interface thread only
    for (const QImage& picture : found.builtIn)
        builtIn.addPixmap(QPixmap::fromImage(picture));
    return builtIn;
}

LyrandelIconLookup::LyrandelIconLookup() {
    // What the lookup asks of the desktop's platform theme, which may answer on this thread
    // only (GTK's does), is asked here first and kept by Qt: the icon theme's name and the
    // folders to search. The lookup's thread then only reads the theme's files.
    static_cast<void>(QIcon::themeName());
    static_cast<void>(QIcon::themeSearchPaths());
    static_cast<void>(QIcon::fallbackSearchPaths());
    m_lookup = std::async(std::launch::async, &find);
}

QIcon LyrandelIconLookup::take() {
    return iconOf(m_lookup.get());
}

QIcon lyrandelIcon() {
    return LyrandelIconLookup::iconOf(LyrandelIconLookup::find());
}

void keepSettingsOutOfHome() {
    // A folder below a character device: no one, root included, can make it.
    const QString nowhere = QStringLiteral("/dev/null/lyrandel-stores-no-settings");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, nowhere);
}

void prepareProcess() {
    StartReadingFontConfiguration();
    // The help viewer gets the environment Lyrandel was started with, whatever is set for
    // Lyrandel itself later on.
    KeepStartEnvironment();
    // The window is laid out in pixels at 96 per inch. On a screen of higher density Qt
    // multiplies them by the desktop's scale factor, fractional ones (1.25, 1.5) as they
    // are, so the layout stays the same and only grows.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void prepareApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Lyrandel"));
    // The desktop entry the window belongs to (its icon, the end of the start notice).
    QGuiApplication::setDesktopFileName(QStringLiteral("lyrandel"));
    keepSettingsOutOfHome();
    installTranslations();
    // Read while the window's frame is made; a folder that cannot be read is then reported
    // in the user's language.
    StartReadingStartFolders();
}
