// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up on its application object before the window is made: Qt's own
// translations for the user's language, the window icon, and Qt's settings kept out of the
// home folder.
#pragma once

#include <QIcon>
#include <QLocale>

// Installs on the application, for `locale`, Qt's own translations (qtbase_<language>.qm
// of Qt's translations folder, from qt6-translations-l10n), so that Qt's dialogs (Save as
// PDF, the message box buttons) speak the desktop's language, and the program's own
// (translations/lyrandel_<language>.qm beside the program). Where either has no file for
// the language (English, C) its texts stay English. Returns how many it installed.
int installTranslations(const QLocale& locale = QLocale());

// The icon of every window: "lyrandel" of the desktop's icon theme, as installed with the
// program, or the pictures built into the program where the theme has none.
QIcon lyrandelIcon();

// Lyrandel stores no settings, and neither may Qt on its behalf: the file dialog would
// otherwise remember its folder and history in ~/.config/QtProject.conf. Points the
// user-scope settings at a folder that cannot exist, so that they read empty and every
// write fails. Call it before the first dialog.
void keepSettingsOutOfHome();
