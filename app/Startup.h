// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up before and on its application object, before the window is
// made: the process's start steps, Qt's own translations for the user's language, the
// window icon, and Qt's settings kept out of the home folder.
#pragma once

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
// of the home folder, the translations.
void prepareApplication();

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
