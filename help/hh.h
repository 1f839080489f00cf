// SPDX-License-Identifier: GPL-3.0-or-later
// hh: access to the help viewer.
//
// The help file is shown by the desktop's application for compiled HTML help files
// (MIME type application/vnd.ms-htmlhelp, alias application/x-chm), found once at start-up
// through the freedesktop.org MIME-apps lists and the application's .desktop file, with
// xchm and kchmviewer on PATH as a fallback. The viewer runs as a program of its own,
// started directly (never through a shell) and without waiting for it.
//
// Closing: HelpCloseAll asks every viewer process that Lyrandel started, and that is still
// running, to end (SIGTERM); it never kills hard and never waits. Limit: a viewer that hands
// the file to an instance of itself that was already running and then exits at once leaves
// Lyrandel nothing to signal; the window it opened in that other instance stays open.
#pragma once

#include <QString>
#include <QStringList>

// The loaded help viewer: the program and the arguments of its Exec line. A null viewer
// (empty program) means help is unavailable.
struct THelpViewer {
    // Full path of the viewer's executable.
    QString Program;
    // The arguments after the program, split and unquoted, with their field codes (%f, %u,
    // ...) still in place; HelpDisplayTopic replaces them with the help file's path.
    QStringList Arguments;
    // The .desktop file the viewer was found through; empty for a fallback viewer.
    QString DesktopFile;

    bool isNull() const { return Program.isEmpty(); }
};

// The loaded viewer; null at start, after a failed load and after UnloadHelpViewer. It is
// the only test of whether help is available.
extern THelpViewer HelpViewerModule;

// Yields the full path of the viewer program, or empty text when there is no usable one.
void LocateHelpViewer(QString& path);
// The same search, yielding the whole viewer (null when there is none).
void LocateHelpViewer(THelpViewer& viewer);

// Module start-up step, first of all: remembers the environment Lyrandel was started with,
// so that every viewer gets that one and none of what Lyrandel sets for itself later (its
// display settings), but for the desktop's notice of Lyrandel's own start
// (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN), which ends with Lyrandel's window. Until it is
// called the viewers get the environment of the moment.
void KeepStartEnvironment();

// Module start-up step: finds the viewer, unless one is already loaded. Call once, before
// the main window is created. A failed search leaves help unavailable, silently.
void LoadHelpViewer();
// Module shut-down step: forgets the viewer. Call after the event loop has ended and
// before the main window is destroyed. Viewers still running are left running.
void UnloadHelpViewer();

// Opens the help file in a new viewer process, at its default topic, and returns at once
// with the process id. The file itself is not tested. Throws std::logic_error when no
// viewer is loaded and std::runtime_error (with the reason) when the program cannot be
// started.
qint64 HelpDisplayTopic(const QString& helpFile);
// Asks every viewer process started by HelpDisplayTopic that is still running to end
// (SIGTERM). Does not block. Does nothing for processes that have already ended.
void HelpCloseAll();

namespace hh {

// Undoes the escapes of a .desktop file's string value: \s \n \t \r \\. Other backslash
// sequences are kept for the Exec-line rules.
QString UnescapeDesktopValue(const QString& value);

// Splits an Exec value (already unescaped as a string value) into its arguments by the
// Desktop Entry quoting rules. Returns false with a reason for an unterminated quote or an
// empty command.
bool SplitExecLine(const QString& exec, QStringList& arguments, QString& error);

// Replaces the field codes of split Exec arguments: an argument that is %f %F %u or %U
// becomes the file's path as one argument; inside a longer argument such a code is dropped,
// so that the path is never spliced into text a program (a shell) might run. %% becomes %,
// every other code is dropped, and an argument made only of dropped codes disappears.
// When no argument is the file, the path is appended as the last argument.
QStringList ExpandExecArguments(const QStringList& arguments, const QString& file);

// The full path of a program as an Exec line names it: an absolute path of an executable
// file, or a bare name found on PATH; empty when neither.
QString ResolveProgram(const QString& name);

// Viewer processes started by HelpDisplayTopic that have not ended yet. Collects the ones
// that have ended.
int RunningViewerCount();

// How often the two viewer calls were made since start; for checking the window's use.
struct CallCounts {
    int display = 0;
    int closeAll = 0;
};
CallCounts Calls();

// Undoes KeepStartEnvironment: the viewers get the environment of the moment again.
void ForgetStartEnvironment();

} // namespace hh
