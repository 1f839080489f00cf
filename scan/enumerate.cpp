// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/enumerate.h"

#include "scan/utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace {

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
        if (std::sscanf(line, "%*s %*s %u:%u", &major, &minor) != 2 ||
            makedev(major, minor) != device) {
            continue;
        }
        const std::string_view text(line);
        const std::size_t dash = text.find(" - ");
        if (dash != std::string_view::npos && text.substr(dash + 3).starts_with("devtmpfs ")) {
            result = true;
            break;
        }
    }
    std::free(line);
    return result;
}

enum class Kind { File, Folder, Special };

// The kernel's directory records (struct linux_dirent64): inode, offset, record length,
// type, then the name with its terminating zero.
constexpr std::size_t kRecordLengthAt = 16;
constexpr std::size_t kTypeAt = 18;
constexpr std::size_t kNameAt = 19;
constexpr std::size_t kBufferBytes = 32 * 1024;

// Appends the name order's key of `name` to `out`: the case-folded text.
void AppendKey(std::string& out, std::string_view name) {
    if (utf8::IsAscii(name)) {
        for (const char c : name) {
            out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    } else {
        out += utf8::FoldedKey(name);
    }
}

} // namespace

// One entry that a selection may want, with what the name order needs of it.
struct FolderEnumerator::Candidate {
    std::uint32_t keyBegin;
    std::uint32_t nameBegin; // the key ends here
    std::uint32_t nameEnd;
    int attributes;
    bool walk;  // a folder the walk enters
    bool match; // an entry the mask and the selection want
    dev_t device;
    ino_t inode;
};

// What is known of one entry, found out step by step only as far as a selection needs it:
// the kind of entry (a look at a link or an entry of unknown type), then, for a folder,
// the folder it names and its file system.
class FolderEnumerator::Pending {
public:
    Pending(FolderEnumerator& enumerator, int dirFd, const char* name, unsigned char type,
            int& ownPseudo)
        : m_enumerator(enumerator), m_dirFd(dirFd), m_name(name), m_type(type),
          m_ownPseudo(ownPseudo) {}

    // The entry's attribute bits, or -1 when a selection with the exclusion bits `exclude`
    // leaves it out (or it has gone meanwhile).
    int Attributes(int exclude) {
        int attributes = m_name[0] == '.' ? faHidden : 0;
        if ((attributes & exclude) != 0 || !KnowKind()) {
            return -1;
        }
        if (m_kind == Kind::Folder) {
            attributes |= faDirectory;
            if ((attributes & exclude) != 0 || !KnowFolder()) {
                return -1;
            }
            if (m_pseudo) {
                attributes |= faSysFile;
            }
        } else if (m_kind == Kind::Special) {
            attributes |= faSysFile;
        }
        return (attributes & exclude) != 0 ? -1 : attributes;
    }

    dev_t Device() const { return m_st.st_dev; }
    ino_t Inode() const { return m_st.st_ino; }

private:
    // The kind from the entry's type where it tells, else from the file itself.
    bool KnowKind() {
        if (m_kindState != 0) {
            return m_kindState > 0;
        }
        m_kindState = -1;
        unsigned char type = m_type;
        if (type == DT_UNKNOWN) {
            if (fstatat(m_dirFd, m_name, &m_st, AT_SYMLINK_NOFOLLOW) != 0) {
                return false; // gone meanwhile
            }
            type = IFTODT(m_st.st_mode);
            m_haveStat = S_ISDIR(m_st.st_mode);
        }
        m_kind = Kind::Special;
        if (type == DT_REG) {
            m_kind = Kind::File;
        } else if (type == DT_DIR) {
            m_kind = Kind::Folder;
        } else if (type == DT_LNK) {
            if (fstatat(m_dirFd, m_name, &m_st, 0) != 0) {
                m_kind = Kind::File; // dangling, or its target out of reach
            } else if (S_ISDIR(m_st.st_mode)) {
                m_kind = Kind::Folder;
                m_haveStat = true;
            } else if (S_ISREG(m_st.st_mode)) {
                m_kind = Kind::File;
            }
        }
        m_kindState = 1;
        return true;
    }

    // The folder it names (links followed) and whether it lies on a pseudo file system;
    // a link in a folder on one counts as a system folder too, wherever it leads (proc's
    // cwd and root links), so that a walk from there never wanders out.
    bool KnowFolder() {
        if (m_folderState != 0) {
            return m_folderState > 0;
        }
        m_folderState = -1;
        if (!m_haveStat && fstatat(m_dirFd, m_name, &m_st, 0) != 0) {
            return false; // gone meanwhile
        }
        if (m_ownPseudo < 0) {
            struct stat own {};
            m_ownPseudo =
                fstat(m_dirFd, &own) == 0 && m_enumerator.IsPseudoFolder(own.st_dev, m_dirFd, ".");
        }
        m_pseudo = m_ownPseudo == 1 || m_enumerator.IsPseudoFolder(m_st.st_dev, m_dirFd, m_name);
        m_folderState = 1;
        return true;
    }

    FolderEnumerator& m_enumerator;
    int m_dirFd;
    const char* m_name;
    unsigned char m_type;
    int& m_ownPseudo;
    int m_kindState = 0; // 0 not yet known, 1 known, -1 gone
    int m_folderState = 0;
    Kind m_kind = Kind::File;
    bool m_haveStat = false;
    bool m_pseudo = false;
    struct stat m_st {};
};

FolderEnumerator::FolderEnumerator()
    : m_buffer(std::make_unique_for_overwrite<char[]>(kBufferBytes)) {}

FolderEnumerator::~FolderEnumerator() = default;

bool FolderEnumerator::IsPseudoFolder(dev_t device, int dirFd, const char* name) {
    const auto cached = m_pseudo.find(device);
    if (cached != m_pseudo.end()) {
        return cached->second;
    }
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

template <typename Visit>
bool FolderEnumerator::ForEachEntry(const std::string& folder, Visit visit) {
    const std::string_view path = folder.empty() ? std::string_view(".") : folder;
    if (path.size() >= PATH_MAX) {
        return false;
    }
    const FileDescriptor fd(
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        return false;
    }
    char* const buffer = m_buffer.get();
    while (true) {
        const long got = syscall(SYS_getdents64, fd.get(), buffer, kBufferBytes);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break; // the end, or a read error that ends the listing as it stands
        }
        for (long pos = 0; pos < got;) {
            const char* record = buffer + pos;
            unsigned short length = 0;
            std::memcpy(&length, record + kRecordLengthAt, sizeof length);
            pos += length;
            const char* name = record + kNameAt;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
                continue;
            }
            visit(fd.get(), name, static_cast<unsigned char>(record[kTypeAt]));
        }
    }
    return true;
}

namespace {

template <typename Candidates> void SortByName(Candidates& candidates, const std::string& keys) {
    const std::string_view all(keys);
    std::sort(candidates.begin(), candidates.end(), [all](const auto& a, const auto& b) {
        const std::string_view keyA = all.substr(a.keyBegin, a.nameBegin - a.keyBegin);
        const std::string_view keyB = all.substr(b.keyBegin, b.nameBegin - b.keyBegin);
        if (keyA != keyB) {
            return keyA < keyB;
        }
        return all.substr(a.nameBegin, a.nameEnd - a.nameBegin) <
               all.substr(b.nameBegin, b.nameEnd - b.nameBegin);
    });
}

} // namespace

bool FolderEnumerator::List(const std::string& folder, const NameMask& mask, int selection,
                            std::vector<FolderEntry>& entries) {
    entries.clear();
    m_candidates.clear();
    m_keys.clear();
    const int exclude = ~selection & kExcludableAttributes;
    int ownPseudo = -1;
    const bool opened = ForEachEntry(folder, [&](int dirFd, const char* name, unsigned char type) {
        const std::string_view text(name);
        if ((name[0] == '.' && (exclude & faHidden) != 0) || !mask.Matches(text)) {
            return;
        }
        Pending pending(*this, dirFd, name, type, ownPseudo);
        const int attributes = pending.Attributes(exclude);
        if (attributes < 0) {
            return;
        }
        const auto keyBegin = static_cast<std::uint32_t>(m_keys.size());
        AppendKey(m_keys, text);
        const auto nameBegin = static_cast<std::uint32_t>(m_keys.size());
        m_keys += text;
        const bool folderBit = (attributes & faDirectory) != 0;
        m_candidates.push_back({keyBegin, nameBegin, static_cast<std::uint32_t>(m_keys.size()),
                                attributes, false, true, folderBit ? pending.Device() : 0,
                                folderBit ? pending.Inode() : 0});
    });
    if (!opened) {
        return false;
    }
    SortByName(m_candidates, m_keys);
    entries.reserve(m_candidates.size());
    for (const Candidate& c : m_candidates) {
        FolderEntry entry;
        entry.name = m_keys.substr(c.nameBegin, c.nameEnd - c.nameBegin);
        entry.attributes = c.attributes;
        entry.device = c.device;
        entry.inode = c.inode;
        entries.push_back(std::move(entry));
    }
    return true;
}

bool FolderEnumerator::Read(const std::string& folder, bool subFolders, const NameMask* mask,
                            int selection, FolderRead& out) {
    out.Clear();
    m_candidates.clear();
    m_keys.clear();
    constexpr int kWalkExclude = ~faDirectory & kExcludableAttributes;
    const int exclude = ~selection & kExcludableAttributes;
    int ownPseudo = -1;
    out.opened = ForEachEntry(folder, [&](int dirFd, const char* name, unsigned char type) {
        const std::string_view text(name);
        // Only what may be a folder is looked at for the walk; a regular file never is.
        const bool walk = subFolders && name[0] != '.' &&
                          (type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN);
        const bool match = mask != nullptr && mask->Matches(text);
        if (!walk && !match) {
            return;
        }
        Pending pending(*this, dirFd, name, type, ownPseudo);
        bool walkKeeps = false;
        if (walk) {
            const int attributes = pending.Attributes(kWalkExclude);
            walkKeeps = attributes >= 0 && (attributes & faDirectory) != 0;
        }
        const bool matchKeeps = match && pending.Attributes(exclude) >= 0;
        if (!walkKeeps && !matchKeeps) {
            return;
        }
        const auto keyBegin = static_cast<std::uint32_t>(m_keys.size());
        AppendKey(m_keys, text);
        const auto nameBegin = static_cast<std::uint32_t>(m_keys.size());
        m_keys += text;
        m_candidates.push_back({keyBegin, nameBegin, static_cast<std::uint32_t>(m_keys.size()), 0,
                                walkKeeps, matchKeeps, walkKeeps ? pending.Device() : 0,
                                walkKeeps ? pending.Inode() : 0});
    });
    if (!out.opened) {
        return false;
    }
    SortByName(m_candidates, m_keys);
    const std::string_view all(m_keys);
    for (const Candidate& c : m_candidates) {
        const std::string_view name = all.substr(c.nameBegin, c.nameEnd - c.nameBegin);
        if (c.walk) {
            out.subNames += name;
            out.subFolders.push_back(
                {static_cast<std::uint32_t>(out.subNames.size()), c.device, c.inode});
        }
        if (c.match) {
            out.matchNames += name;
            out.matchEnds.push_back(static_cast<std::uint32_t>(out.matchNames.size()));
        }
    }
    return true;
}
