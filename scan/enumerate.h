// SPDX-License-Identifier: GPL-3.0-or-later
// The folder enumeration of the search: one folder's entries, filtered by name mask and
// attributes, in a fixed name order, each folder read once.
#pragma once

#include "scan/mask.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

// What one read of a folder gives the search: the sub-folders the walk enters and the
// entries that match, each in name order, their names packed into one buffer each.
struct FolderRead {
    struct SubFolder {
        std::uint32_t end; // where its name ends in subNames
        dev_t device;
        ino_t inode;
    };

    bool opened = false;
    std::string subNames;
    std::vector<SubFolder> subFolders;
    std::string matchNames;
    std::vector<std::uint32_t> matchEnds; // where each match's name ends in matchNames

    std::string_view SubName(std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : subFolders[i - 1].end;
        return std::string_view(subNames).substr(begin, subFolders[i].end - begin);
    }
    std::string_view MatchName(std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : matchEnds[i - 1];
        return std::string_view(matchNames).substr(begin, matchEnds[i] - begin);
    }
    void Clear() {
        opened = false;
        subNames.clear();
        subFolders.clear();
        matchNames.clear();
        matchEnds.clear();
    }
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
// A folder is read with one open and the kernel's directory reads alone: names and types
// come from those reads, and only links, entries of an unknown type and the folders the
// walk enters are looked at further. It keeps a cache of which devices hold pseudo file
// systems, so one enumerator serves a whole search; one enumerator serves one thread.
class FolderEnumerator {
public:
    FolderEnumerator();
    ~FolderEnumerator();
    FolderEnumerator(const FolderEnumerator&) = delete;
    FolderEnumerator& operator=(const FolderEnumerator&) = delete;

    // Fills `entries` with every entry of `folder` (a path, with or without a trailing '/';
    // empty for the current folder) whose name matches `mask` and whose attribute bits
    // contain none of (NOT selection) AND kExcludableAttributes. "." and ".." are never
    // listed. The order is the name order: without regard to case, ties broken bytewise.
    // Returns false, with `entries` empty, when the folder cannot be opened (missing, no
    // access, not a folder, path beyond PATH_MAX). The folder is closed again on every
    // path, also when an exception passes.
    bool List(const std::string& folder, const NameMask& mask, int selection,
              std::vector<FolderEntry>& entries);

    // Reads `folder` once for both steps of the search: with `subFolders`, the entries the
    // walk keeps (List with "*.*" and selection faDirectory, folders only); with a `mask`,
    // the entries List would give for `mask` and `selection`. Returns `out.opened`.
    bool Read(const std::string& folder, bool subFolders, const NameMask* mask, int selection,
              FolderRead& out);

private:
    struct Candidate;
    class Pending;

    // Whether the folder `name` in the open folder `dirFd`, on `device`, lies on a pseudo
    // file system. Answers from the cache when it can.
    bool IsPseudoFolder(dev_t device, int dirFd, const char* name);

    // Opens `folder` and calls `visit(dirFd, name, type)` for every entry but "." and "..".
    template <typename Visit> bool ForEachEntry(const std::string& folder, Visit visit);

    std::unordered_map<dev_t, bool> m_pseudo;
    std::unique_ptr<char[]> m_buffer; // the kernel's directory records
    std::vector<Candidate> m_candidates;
    std::string m_keys;
};
