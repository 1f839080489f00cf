// SPDX-License-Identifier: GPL-3.0-or-later
// The archive format (see engine/ARCHIVE.md): a document of the page model as text.
#pragma once

#include "engine/ppPage.h"

#include <QString>

// Text dump of a document in the archive format.
QString ppArchiveText(const ppDocument& doc);
// Writes the archive text to a file; raises EDeviceError when it cannot. With `fd` (an open,
// writable descriptor of that file) it writes there, from the start, instead of opening the
// name. Opened by name, the file must be a regular file and not a symbolic link.
void ppWriteArchive(const ppDocument& doc, const QString& fileName, int fd = -1);
