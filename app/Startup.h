// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up before and on its application object, before the window is
// made: the process's start steps, Qt's own translations for the user's language, the
// window icon, and Qt's settings kept out of the home folder.
#pragma once

#include "widgets/TDirectoryListBox.h"

#include <future>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QLocale>

// The steps before the application object is made: fontconfig's configuration read on a
// thread of its own meanwhile (the window's first text waits for it), the environment kept
// as it was for the help viewer, and the scale rounding for screens of higher density.
void prepareProcess();
// The steps on the application object once it is made: its names, Qt's settings kept out
// of the home folder, the translations, and the folder controls' first contents
// (TakeStartFolders) read on a thread of their own while the window is made.
void prepareApplication();

// What the drive chooser and the folder list show first: the mounted volumes and the
// working folder's listing.
struct StartFolders {
    QStringList volumes;
    FolderListing listing;
};
// Begins to read them on a thread of its own (prepareApplication() does), unless a reading
// is already under way and not yet taken.
void StartReadingStartFolders();
// The start folders as StartReadingStartFolders() began to read them, waiting for the
// reading, or read here and now where it did not begin (a test's window). A folder that
// cannot be read throws FolderError, as the folder list does. Each reading is taken once:
// a second call reads again.
StartFolders TakeStartFolders();

// Installs on the application, for `locale`, Qt's own translations (qtbase_<language>.qm
// of Qt's translations folder, from qt6-translations-l10n), so that Qt's dialogs (Save as
// PDF, the message box buttons) speak the desktop's language, and the program's own
// (translations/lyrandel_<language>.qm beside the program). Where either has no file for
// the language (English, C) its texts stay English. Returns how many it installed.
int installTranslations(const QLocale& locale = QLocale());

// The icon of every window: "lyrandel" of the desktop's icon theme, as installed with the
// program, or the pictures built into the program where the theme has none.
QIcon lyrandelIcon();

// lyrandelIcon(), looked up on a thread of its own while the window is built: the first
// question to the icon theme reads the theme's whole index (hicolor's has thousands of
// lines). Make it once the application object exists; until take() nothing else on the
// user-interface thread may ask the icon theme. take() waits for the lookup and returns
// what lyrandelIcon() returns.
class LyrandelIconLookup {
public:
    LyrandelIconLookup();
    QIcon take();

private:
    friend QIcon lyrandelIcon();
    struct Found {
        QIcon themed;          // null where the theme has no icon
        QList<QImage> builtIn; // the program's pictures, then
    };
    static Found find();
    static QIcon iconOf(const Found& found);
    std::future<Found> m_lookup;
};

// Lyrandel stores no settings, and neither may Qt on its behalf: the file dialog would
// otherwise remember its folder and history in ~/.config/QtProject.conf. Points the
// user-scope settings at a folder that cannot exist, so that they read empty and every
// write fails. Call it before the first dialog.
void keepSettingsOutOfHome();
