// The folder enumeration of the search: one folder's entries, filtered by name mask and
// attributes, in a fixed name order.
#pragma once

#include "mask.h"

#include <string>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

// Attribute bits of an entry, as the search's selections name them.
enum FileAttribute : int {
    faReadOnly = 1,
    faHidden = 2,
    faSysFile = 4,
    faVolumeID = 8,
    faDirectory = 16,
    faArchive = 32,
    faAnyFile = 63,
};

// The bits a selection can exclude: hidden, system, volume label and folder. Read-only
// and archive never exclude an entry.
constexpr int kExcludableAttributes = faHidden | faSysFile | faVolumeID | faDirectory;

struct FolderEntry {
    std::string name; // without folder, as bytes
    int attributes = 0;
    // The folder an entry with faDirectory names (links followed).
    dev_t device = 0;
    ino_t inode = 0;
};

// Lists folders. How an entry's attribute bits are made on Linux:
// - faHidden: the name begins with a dot;
// - faDirectory: a folder, or a link to one;
// - faSysFile: neither a regular file nor a folder nor a link to one (a device, FIFO or
//   socket, or a link to one), and every folder on a pseudo file system (proc, sysfs,
//   devtmpfs, cgroup and the like);
// - a dangling link is a plain file.
// faReadOnly and faArchive are not reported, since they never exclude an entry.
//
// It keeps a cache of which devices hold pseudo file systems, so one enumerator serves a
// whole search.
class FolderEnumerator {
public:
    // Fills `entries` with every entry of `folder` (a path, with or without a trailing '/';
    // empty for the current folder) whose name matches `mask` and whose attribute bits
    // contain none of (NOT selection) AND kExcludableAttributes. "." and ".." are never
    // listed. The order is the name order: without regard to case, ties broken bytewise.
    // Returns false, with `entries` empty, when the folder cannot be opened (missing, no
    // access, not a folder, path beyond PATH_MAX). The folder is closed again on every
    // path, also when an exception passes.
    bool List(const std::string& folder, const NameMask& mask, int selection,
              std::vector<FolderEntry>& entries);

private:
    // Whether the folder `name` in the open folder `dirFd`, on `device`, lies on a pseudo
    // file system. Answers from the cache when it can.
    bool IsPseudoFolder(dev_t device, int dirFd, const char* name);

    std::unordered_map<dev_t, bool> m_pseudo;
};
