// SPDX-License-Identifier: GPL-3.0-or-later
// The mount point of a path as util-linux's findmnt reads it from the kernel's mount
// table: an answer found without the program's own volume code.
#pragma once

#include "ScopedProcess.h"

#include <QString>

inline QString MountPointOf(const QString& path) {
    ScopedProcess findmnt;
    findmnt.start(QStringLiteral("findmnt"),
                  {QStringLiteral("--noheadings"), QStringLiteral("--output"),
                   QStringLiteral("TARGET"), QStringLiteral("--target"), path});
    if (!findmnt.finish() || findmnt.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(findmnt.readAllStandardOutput()).trimmed();
}
