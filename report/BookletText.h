// SPDX-License-Identifier: GPL-3.0-or-later
// Text and file helpers of the booklet: a track line without its extension, and the
// temporary file of the measuring run.
#pragma once

#include <QString>

// The text without its extension: everything from the last dot on is dropped, unless a
// colon or a '/' comes after that dot (or there is no dot). "0001 - Song.mp3" gives
// "0001 - Song", "0004 - Mr. Blue" gives "0004 - Mr", " " stays " ".
QString RemoveExtension(const QString& text);

// Creates a new, empty file with owner-only access in the temporary folder ($TMPDIR when
// set and not empty, else /tmp) whose name begins with `prefix`, and returns its full
// path. Returns empty text when no such file can be made (missing or unwritable folder,
// a folder that OpenTempFile refuses, a prefix holding a '/', a path too long).
QString MakeTempFileName(const QString& prefix);

// A temporary file as OpenTempFile made it: its path, the descriptor it was created with
// (-1 when none was made) and, then, why not. Write through `fd`, never by opening `name`
// again: in a shared folder the name may come to mean another file in between.
struct TempFileHandle {
    QString name;
    int fd = -1;
    QString error;
};

// Creates the file MakeTempFileName would and keeps it open (close-on-exec). A temporary
// folder that every user may write to without the sticky bit is refused: there another
// user could delete the file and put a link to one of this user's files in its place.
TempFileHandle OpenTempFile(const QString& prefix);

// The folder MakeTempFileName makes its files in ($TMPDIR, else /tmp), as display text.
QString TempFolderPath();
