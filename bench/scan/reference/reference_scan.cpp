// SPDX-License-Identifier: GPL-3.0-or-later
// The folder search as it was before each folder came to be read once (see the header).
#include "reference_scan.h"

#include "scan/utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <set>
#include <stdlib.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace reference {

namespace {

// Builds a list of folders from the pattern's folder part, grows it breadth-first with the
// sub-folders when asked, then lists each folder again for the names that match the mask.
// FileSearch drives both passes and remembers which folders it has met; its FolderEnumerator reads
// one folder at a time, sorted, and remembers which devices are pseudo file systems. The walk must
// end before the search starts, because the search overwrites the path of a folder without
// matches. A folder that cannot be opened gives no entries and no error.
enum FileAttribute : int {
    faReadOnly = 1,
    faHidden = 2,
    faSysFile = 4,
    faVolumeID = 8,
    faDirectory = 16,
    faArchive = 32,
    faAnyFile = 63,
};
// Read-only and archive are left out, so they never exclude an entry. A selection of 16 excludes
// 30 & ~16 = 14: hidden, system and volume.
constexpr int kExcludableAttributes = faHidden | faSysFile | faVolumeID | faDirectory;

// Device and inode are filled for folders only and stay 0 for the rest; the walk uses them as the
// folder's identity.
struct FolderEntry {
    std::string name;
    int attributes = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

class FolderEnumerator {
public:
    bool List(const std::string& folder, const NameMask& mask, int selection,
              std::vector<FolderEntry>& entries);

private:
    bool IsPseudoFolder(dev_t device, int dirFd, const char* name);
    // One answer for each device, kept as long as the enumerator, so a tmpfs device does not cost
    // a reading of the mount table for each folder on it.
    std::unordered_map<dev_t, bool> m_pseudo;
};

struct DirCloser {
    void operator()(DIR* dir) const noexcept { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Owns the descriptor and closes it once, hence no copying. A failed open may be stored too: get()
// is then negative and nothing is closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

struct FileCloser {
    void operator()(FILE* file) const noexcept { std::fclose(file); }
};

// File systems that hold no user files, only views of the kernel's state.
constexpr unsigned long kPseudoMagic[] = {
    0x9fa0,     // proc
    0x62656572, // sysfs
    0x1cd1,     // devpts
    0x27e0eb,   // cgroup
    0x63677270, // cgroup2
    0x64626720, // debugfs
    0x74726163, // tracefs
    0x73636673, // securityfs
    0x6165676c, // pstore
    0xcafe4a11, // bpf
    0x62656570, // configfs
    0x65735543, // fusectl
    0x19800202, // mqueue
    0x958458f6, // hugetlbfs
    0x0187,     // autofs
    0x42494e4d, // binfmt_misc
    0xde5e81e4, // efivarfs
    0xf97cff8c, // selinuxfs
    0x6e736673, // nsfs
    0x7655821,  // resctrl
};
constexpr unsigned long kTmpfsMagic = 0x01021994;
constexpr unsigned long kRamfsMagic = 0x858458f6;

// devtmpfs reports the magic number of tmpfs (or ramfs), which is an ordinary file system:
// only the mount table tells the two apart.
bool IsDevtmpfsMount(dev_t device) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen("/proc/self/mountinfo", "re"));
    if (!file) {
        return false;
    }
    char* line = nullptr;
    std::size_t capacity = 0;
    bool result = false;
    while (getline(&line, &capacity, file.get()) > 0) {
        // "id parent major:minor root mountpoint options ... - fstype source superoptions"
        unsigned major = 0;
        unsigned minor = 0;
        // "25 30 0:5 / /dev ..." gives major 0 and minor 5; the two ids before them are skipped.
        if (std::sscanf(line, "%*s %*s %u:%u", &major, &minor) != 2 ||
            makedev(major, minor) != device) {
            continue;
        }
        const std::string_view text(line);
        const std::size_t dash = text.find(" - ");
        // The number of fields before the dash varies, so the type is found from the separator.
        // The space after "devtmpfs" demands the whole type name.
        if (dash != std::string_view::npos && text.substr(dash + 3).starts_with("devtmpfs ")) {
            result = true;
            break;
        }
    }
    std::free(line);
    return result;
}

enum class Kind { File, Folder, Special };

bool FolderEnumerator::IsPseudoFolder(dev_t device, int dirFd, const char* name) {
    const auto cached = m_pseudo.find(device);
    if (cached != m_pseudo.end()) {
        return cached->second;
    }
    // O_PATH needs no read permission on the folder itself. Links are followed, so a link to a
    // folder is judged by the file system it leads to.
    const FileDescriptor fd(openat(dirFd, name, O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct statfs info {};
    if (fd.get() < 0 || fstatfs(fd.get(), &info) != 0) {
        return false; // not cached: it may be told next time
    }
    const auto magic = static_cast<unsigned long>(info.f_type);
    bool pseudo = std::find(std::begin(kPseudoMagic), std::end(kPseudoMagic), magic) !=
                  std::end(kPseudoMagic);
    if (!pseudo && (magic == kTmpfsMagic || magic == kRamfsMagic)) {
        pseudo = IsDevtmpfsMount(device);
    }
    m_pseudo.emplace(device, pseudo);
    return pseudo;
}

// Fills `entries` with the matching names in folded order. It is cleared first, so a caller that
// ignores a false result sees an empty folder, not the previous one's entries.
bool FolderEnumerator::List(const std::string& folder, const NameMask& mask, int selection,
                            std::vector<FolderEntry>& entries) {
    entries.clear();
    const std::string path = folder.empty() ? std::string(".") : folder;
    // PATH_MAX counts the closing null, so a path of exactly that length is already too long.
    if (path.size() >= PATH_MAX) {
        return false;
    }
    const DirHandle dir(opendir(path.c_str()));
    if (!dir) {
        return false;
    }
    const int dirFd = dirfd(dir.get());
    const int exclude = ~selection & kExcludableAttributes;
    // Whether this folder itself lies on a pseudo file system: then a link in it counts as
    // a system folder too, wherever it leads (proc's cwd and root links), so that a walk
    // from there never wanders out. Told when the first folder entry needs it.
    int ownPseudo = -1;

    std::vector<std::pair<std::string, FolderEntry>> found;
    while (const dirent* d = readdir(dir.get())) {
        const std::string_view name(d->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        int attributes = name.front() == '.' ? faHidden : 0;
        if ((attributes & exclude) != 0 || !mask.Matches(name)) {
            continue;
        }

        // The kind from the entry's type where it tells, else from the file itself.
        unsigned char type = d->d_type;
        struct stat st {};
        bool haveStat = false;
        if (type == DT_UNKNOWN) {
            if (fstatat(dirFd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                continue; // gone meanwhile
            }
            type = IFTODT(st.st_mode);
            // Only a real folder's data can be kept. For a link this call described the link
            // itself, and the target is still to be asked below.
            haveStat = S_ISDIR(st.st_mode);
        }
        // Sockets, pipes and devices stay Special, as do links to them, and are reported as system
        // files.
        Kind kind = Kind::Special;
        if (type == DT_REG) {
            kind = Kind::File;
        } else if (type == DT_DIR) {
            kind = Kind::Folder;
        } else if (type == DT_LNK) {
            if (fstatat(dirFd, d->d_name, &st, 0) != 0) {
                kind = Kind::File; // dangling, or its target out of reach
            } else if (S_ISDIR(st.st_mode)) {
                kind = Kind::Folder;
                haveStat = true;
            } else if (S_ISREG(st.st_mode)) {
                kind = Kind::File;
            }
        }

        FolderEntry entry;
        if (kind == Kind::Folder) {
            attributes |= faDirectory;
            // Tested before the folder is examined: a selection of 39 excludes 24, which includes
            // folders, so a plain file search spends no further calls on them.
            if ((attributes & exclude) != 0) {
                continue;
            }
            if (!haveStat && fstatat(dirFd, d->d_name, &st, 0) != 0) {
                continue; // gone meanwhile
            }
            if (ownPseudo < 0) {
                struct stat own {};
                ownPseudo = fstat(dirFd, &own) == 0 && IsPseudoFolder(own.st_dev, dirFd, ".");
            }
            if (ownPseudo == 1 || IsPseudoFolder(st.st_dev, dirFd, d->d_name)) {
                attributes |= faSysFile;
            }
            entry.device = st.st_dev;
            entry.inode = st.st_ino;
        } else if (kind == Kind::Special) {
            attributes |= faSysFile;
        }
        // Tested again because the system bit may have been added since; this is what keeps the
        // walk out of pseudo file systems.
        if ((attributes & exclude) != 0) {
            continue;
        }
        entry.name.assign(name);
        entry.attributes = attributes;
        // The key is made once for each entry rather than in every comparison of the sort.
        found.emplace_back(utf8::FoldedKey(name), std::move(entry));
    }

    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) {
            return a.first < b.first;
        }
        // Names that differ only in what folding removes are ordered by their bytes, so the result
        // does not depend on the order readdir gives.
        return a.second.name < b.second.name;
    });
    entries.reserve(found.size());
    for (auto& item : found) {
        entries.push_back(std::move(item.second));
    }
    return true;
}

constexpr int kFolderWalkSelection = faDirectory;
constexpr int kAnyFileSelection = faReadOnly | faHidden | faSysFile | faArchive; // 39

std::pair<std::string, std::string> SplitPattern(const std::string& pattern) {
    const std::size_t slash = pattern.rfind('/');
    if (slash == std::string::npos) {
        return {std::string(), pattern};
    }
    return {pattern.substr(0, slash + 1), pattern.substr(slash + 1)};
}

class FileSearch {
public:
    // A request for 63 is narrowed to 39, which leaves out folders and volumes. Both lists are
    // held by reference and appended to, not cleared.
    FileSearch(const std::string& pattern, int attributes, LineList& output, unsigned options,
               LineList& folders)
        : m_maskText(SplitPattern(pattern).second), m_mask(m_maskText), m_allNames("*.*"),
          m_selection(attributes == faAnyFile ? kAnyFileSelection : attributes), m_options(options),
          m_output(output), m_folders(folders) {
        m_folders.push_back(SplitPattern(pattern).first);
    }

    void Run() {
        if ((m_options & 2U) != 0) {
            CollectSubfolders();
        }
        const std::size_t n = m_folders.size();
        for (std::size_t k = 0; k < n; ++k) {
            FindInFolder(k);
        }
    }

private:
    void MarkWalked(const std::string& path) {
        struct stat st {};
        if (stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            m_walked.emplace(st.st_dev, st.st_ino);
        }
    }

    // Marks the start folder and those above it, both as written and as resolved, so that a link
    // leading back up is not walked. If "/a/b/" is a link to "/x/y", this marks "/", "/a", "/x/y"
    // and "/x".
    void MarkWalkedWithAncestors(const std::string& path) {
        const std::string padded = '/' + path + '/';
        // With ".." in the path a prefix need not be an ancestor: in "a/../b/" the folder "a" lies
        // beside "b". Such paths rely on the resolved form below.
        if (padded.find("/./") == std::string::npos && padded.find("/../") == std::string::npos) {
            for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
                 slash = path.find('/', slash + 1)) {
                MarkWalked(path.substr(0, slash));
            }
        }
        if (!path.empty() && path.front() == '/') {
            MarkWalked("/");
        }
        MarkWalked(path);
        const std::unique_ptr<char, decltype(&std::free)> real(
            realpath(path.empty() ? "." : path.c_str(), nullptr), &std::free);
        if (!real) {
            return;
        }
        std::string folder(real.get());
        while (true) {
            MarkWalked(folder);
            const std::size_t slash = folder.rfind('/');
            if (slash == std::string::npos || folder == "/") {
                break;
            }
            // "/x/y" becomes "/x", then "/"; without the special case the last step would give an
            // empty path, which means the current folder.
            folder = slash == 0 ? std::string("/") : folder.substr(0, slash);
        }
    }

    void CollectSubfolders() {
        MarkWalkedWithAncestors(m_folders.front());
        std::vector<FolderEntry> entries;
        std::size_t i = 0;
        std::size_t last = m_folders.size() - 1;
        while (i <= last) {
            // A copy, since the push_back below may move the list's strings while this one is in
            // use.
            const std::string folder = m_folders[i];
            m_enumerator.List(folder, m_allNames, kFolderWalkSelection, entries);
            for (const FolderEntry& entry : entries) {
                if (entry.name == "." || entry.name == ".." ||
                    (entry.attributes & faDirectory) == 0) {
                    continue;
                }
                // A folder reached a second time, through a link or another mount of it, is
                // skipped. This ends link loops; the first path found is the one kept.
                if (!m_walked.emplace(entry.device, entry.inode).second) {
                    continue;
                }
                m_folders.push_back(folder + entry.name + '/');
            }
            // The list is also the queue: folders just added extend the loop until a pass adds
            // none.
            last = m_folders.size() - 1;
            ++i;
        }
    }

    void FindInFolder(std::size_t k) {
        std::vector<FolderEntry> entries;
        m_enumerator.List(m_folders[k], m_mask, m_selection, entries);
        const bool prefix = (m_options & 1U) != 0;
        std::size_t found = 0;
        for (const FolderEntry& entry : entries) {
            if (prefix) {
                // Appended, not joined with +: GCC 12 warns falsely on that join at -O3.
                std::string line;
                line.reserve(m_folders[k].size() + entry.name.size());
                line.append(m_folders[k]).append(entry.name);
                m_output.push_back(std::move(line));
            } else {
                m_output.push_back(entry.name);
            }
            ++found;
        }
        // The entry is replaced, not removed, so the positions of the other folders hold. The path
        // is lost here, so nothing may need it afterwards.
        if (found == 0) {
            m_folders[k].assign(1, '*'); // not = "*": GCC 12 warns falsely on that at -O3
        }
    }

    // Must stay declared before m_mask, which is built from it: members are initialised in
    // declaration order.
    std::string m_maskText;
    NameMask m_mask;
    NameMask m_allNames;
    int m_selection;
    unsigned m_options;
    LineList& m_output;
    LineList& m_folders;
    FolderEnumerator m_enumerator;
    // Inode numbers are unique only within one file system, hence the pair with the device.
    std::set<std::pair<dev_t, ino_t>> m_walked;
};

} // namespace

void FindFiles(const std::string& pattern, int attributes, LineList& output, unsigned options,
               LineList& folders) {
    FileSearch search(pattern, attributes, output, options, folders);
    search.Run();
}

} // namespace reference
