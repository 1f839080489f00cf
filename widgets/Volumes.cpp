// SPDX-License-Identifier: GPL-3.0-or-later
// Mounted volumes as the drive chooser offers them.
#include "widgets/Volumes.h"

#include <algorithm>
#include <array>
#include <QFileInfo>
#include <QStorageInfo>

// Decides which mount points are offered and which of them holds a given path. MountedVolumes
// passes the system's list through the type, location and directory checks, then has OrderVolumes
// sort it. VolumeOf searches such a list for the longest mount point containing the path. Both
// fall back on "/", so the list is never empty and a path always gets a volume.
bool IsPseudoFileSystem(const QByteArray& fileSystemType) {
    static constexpr std::array<const char*, 20> kPseudo = {
        "proc",        "sysfs",     "devtmpfs",   "devpts", "securityfs", "debugfs",  "tracefs",
        "mqueue",      "hugetlbfs", "pstore",     "bpf",    "configfs",   "fusectl",  "autofs",
        "binfmt_misc", "efivarfs",  "rpc_pipefs", "nsfs",   "ramfs",      "selinuxfs"};
    if (fileSystemType.startsWith("cgroup"))
        return true;
    return std::any_of(kPseudo.begin(), kPseudo.end(),
                       [&](const char* name) { return fileSystemType == name; });
}

bool IsSystemMountPoint(const QString& mountPoint) {
    // The added slash stops at whole names: "/dev" covers "/dev/shm" but not "/devel".
    const auto under = [&](const QString& top) {
        return mountPoint == top || mountPoint.startsWith(top + QLatin1Char('/'));
    };
    // Must come before the "/run" test below, which would reject these mounts too.
    if (under(QStringLiteral("/run/media")))
        return false;
    return under(QStringLiteral("/proc")) || under(QStringLiteral("/sys")) ||
           under(QStringLiteral("/dev")) || under(QStringLiteral("/run"));
}

QStringList OrderVolumes(QStringList mountPoints) {
    std::sort(mountPoints.begin(), mountPoints.end(), [](const QString& a, const QString& b) {
        const bool aRoot = a == QLatin1String("/");
        const bool bRoot = b == QLatin1String("/");
        if (aRoot != bRoot)
            return aRoot;
        return a < b;
    });
    // std::unique drops only neighbouring duplicates, so this relies on the sort above.
    mountPoints.erase(std::unique(mountPoints.begin(), mountPoints.end()), mountPoints.end());
    return mountPoints;
}

QStringList MountedVolumes() {
    QStringList result;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        if (IsPseudoFileSystem(volume.fileSystemType()) || IsSystemMountPoint(root))
            continue;
        if (!QFileInfo(root).isDir()) // a single file mounted over another
            continue;
        result.append(root);
    }
    // The filters above can drop the root as well, for instance when its type is "ramfs".
    if (!result.contains(QStringLiteral("/")))
        result.append(QStringLiteral("/"));
    return OrderVolumes(result);
}

QString VolumeOf(const QString& path, const QStringList& volumes) {
    QString best = QStringLiteral("/");
    for (const QString& volume : volumes) {
        const bool holds =
            path == volume || volume == QLatin1String("/") ||
            path.startsWith(volume.endsWith(QLatin1Char('/')) ? volume : volume + QLatin1Char('/'));
        // The deepest mount wins whatever the list order: with "/" and "/home", "/home/a" gives
        // "/home", while "/homework" stays on "/".
        if (holds && volume.size() > best.size())
            best = volume;
    }
    return best;
}

QString VolumeOf(const QString& path) {
    // Queries the mounted volumes anew on each call; pass a list to the other overload to avoid
    // that.
    return VolumeOf(path, MountedVolumes());
}
