// SPDX-License-Identifier: GPL-3.0-or-later
// Removes folder trees by descriptors, so that neither depth nor path length limits it;
// folders a test locked are opened up first, so that they can be emptied.
#pragma once

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace treeremoval {

bool RemoveAt(int parentFd, const char* name);

// Removes everything in the open folder `dirFd`. True when all of it is gone.
inline bool RemoveBelow(int dirFd) {
    const int listFd = dup(dirFd);
    if (listFd < 0) {
        return false;
    }
    DIR* dir = fdopendir(listFd);
    if (dir == nullptr) {
        close(listFd);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* d = readdir(dir)) {
        const std::string_view entry(d->d_name);
        if (entry != "." && entry != "..") {
            names.emplace_back(entry);
        }
    }
    closedir(dir);
    bool ok = true;
    for (const std::string& entry : names) {
        ok = RemoveAt(dirFd, entry.c_str()) && ok;
    }
    return ok;
}

// Removes the entry `name` of the folder `parentFd`, and all below it when it is a folder.
// An entry that is not there counts as removed.
inline bool RemoveAt(int parentFd, const char* name) {
    if (unlinkat(parentFd, name, 0) == 0) {
        return true;
    }
    if (errno != EISDIR && errno != EPERM) {
        return errno == ENOENT;
    }
    // A folder: make it ours to empty, empty it, then remove it.
    fchmodat(parentFd, name, 0700, 0);
    const int fd = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = RemoveBelow(fd);
    close(fd);
    return unlinkat(parentFd, name, AT_REMOVEDIR) == 0 && ok;
}

} // namespace treeremoval

// Removes the tree below (and including) `path`. True when all of it is gone.
inline bool RemoveTree(const std::string& path) {
    return treeremoval::RemoveAt(AT_FDCWD, path.c_str());
}

// Removes everything below the folder `path` and keeps the folder. True when all is gone.
inline bool RemoveTreeContents(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = treeremoval::RemoveBelow(fd);
    close(fd);
    return ok;
}
