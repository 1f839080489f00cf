// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up on its application object before the window is made: Qt's own
// translations for the user's language, the window icon, and Qt's settings kept out of the
// home folder.
#pragma once

#include <QIcon>
#include <QLocale>
#include <QString>

// Loads Qt's own translations (qtbase) for `locale` from Qt's translations folder and
// installs them on the application, so that Qt's dialogs (Save as PDF, the message box
// buttons) speak the desktop's language. Returns false where Qt has none for it (English,
// C, or qt6-translations-l10n not installed); the dialogs then stay English.
bool installQtTranslations(const QLocale& locale = QLocale());

// The icon of every window: "lyrandel" of the desktop's icon theme, as installed with the
// program, or the pictures built into the program where the theme has none.
QIcon lyrandelIcon();

// Lyrandel stores no settings, and neither may Qt on its behalf: the file dialog would
// otherwise remember its folder and history in ~/.config/QtProject.conf. Points the
// user-scope settings at a folder that cannot exist, so that they read empty and every
// write fails. Call it before the first dialog.
void keepSettingsOutOfHome();

// Where keepSettingsOutOfHome points the user-scope settings.
QString unreachableSettingsFolder();
