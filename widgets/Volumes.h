// SPDX-License-Identifier: GPL-3.0-or-later
// Mounted volumes as the drive chooser offers them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// True for the kernel's and the system's own file systems, which hold no music.
bool IsPseudoFileSystem(const QByteArray& fileSystemType);

// True for mount points below the system's own trees (/proc, /sys, /dev, /run), apart from
// /run/media, where removable media appear.
bool IsSystemMountPoint(const QString& mountPoint);

// Puts "/" first and the others after it, ordered by mount point; removes duplicates.
QStringList OrderVolumes(QStringList mountPoints);

// The mount points of the mounted, ready volumes that are folders and hold no pseudo
// file system, in the order OrderVolumes gives.
QStringList MountedVolumes();

// The volume that holds `path`: the longest of `volumes` that is `path` or one of its
// parents; "/" when none is.
QString VolumeOf(const QString& path, const QStringList& volumes);
QString VolumeOf(const QString& path);
