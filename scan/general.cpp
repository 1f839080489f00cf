// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/general.h"

#include "scan/cpus.h"
#include "scan/pathutil.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <QCoreApplication>
#include <set>
#include <stdexcept>
#include <stdlib.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>

namespace {

constexpr int kAnyFileSelection = faReadOnly | faHidden | faSysFile | faArchive; // 39

std::pair<std::string, std::string> SplitPattern(const std::string& pattern) {
    const std::size_t slash = pattern.rfind('/');
    if (slash == std::string::npos) {
        return {std::string(), pattern};
    }
    return {pattern.substr(0, slash + 1), pattern.substr(slash + 1)};
}

// The folders walked, by device and inode: one flat table of 8-byte keys, open addressing.
// A key is the inode with the device's number in this table (one of the first 255 devices
// met) in its top byte; inode 0 names no folder on Linux, so key 0 marks a free slot. A
// folder that does not fit a key (inode 0, a very large inode, a 256th device) is kept
// apart.
class WalkedSet {
public:
    // Adds the folder; false when it was there already.
    bool Insert(dev_t device, ino_t inode) {
        const std::uint64_t i = inode;
        const std::uint64_t d = DeviceNumber(device);
        if (i == 0 || i >= kInodeLimit || d == 0) {
            return m_apart.insert({static_cast<std::uint64_t>(device), i}).second;
        }
        return InsertKey(d << kInodeBits | i);
    }

private:
    static constexpr unsigned kInodeBits = 56;
    static constexpr std::uint64_t kInodeLimit = std::uint64_t{1} << kInodeBits;
    static constexpr std::size_t kMaxDevices = 255;

    // 1 to 255 for the devices met so far; 0 when there are too many.
    std::uint64_t DeviceNumber(dev_t device) {
        const std::uint64_t d = device;
        for (std::size_t n = 0; n < m_devices.size(); ++n) {
            if (m_devices[n] == d) {
                return n + 1;
            }
        }
        if (m_devices.size() >= kMaxDevices) {
            return 0;
        }
        m_devices.push_back(d);
        return m_devices.size();
    }

    bool InsertKey(std::uint64_t key) {
        // At most three quarters full, so that the table grows rarely.
        if ((m_count + 1) * 4 > m_slots.size() * 3) {
            Grow();
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
            std::uint64_t& slot = m_slots[at];
            if (slot == 0) {
                slot = key;
                ++m_count;
                return true;
            }
            if (slot == key) {
                return false;
            }
        }
    }

    static std::size_t Hash(std::uint64_t key) {
        std::uint64_t h = key * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }

    void Grow() {
        std::vector<std::uint64_t> old(std::max<std::size_t>(64, m_slots.size() * 2));
        old.swap(m_slots);
        m_count = 0;
        for (const std::uint64_t key : old) {
            if (key != 0) {
                InsertKey(key);
            }
        }
    }

    std::vector<std::uint64_t> m_slots;
    std::size_t m_count = 0;
    std::vector<std::uint64_t> m_devices;
    std::set<std::pair<std::uint64_t, std::uint64_t>> m_apart;
};

// One level of the walk: its folders, each as the index of its parent in the level above
// and its name. Paths are spelled out only for the folder being read.
// Both grow without moving what they hold.
struct Level {
    std::deque<std::uint32_t> parents;
    PackedLines names;

    std::size_t size() const { return parents.size(); }
    std::string_view Name(std::size_t i) const { return names[i]; }
    void Add(std::uint32_t parent, std::string_view name) {
        names.push_back(name);
        try {
            parents.push_back(parent);
        } catch (...) {
            names.pop_back();
            throw;
        }
    }
};

// The path of folder `index` of the last of `levels`: the root's path, then each name
// below it with a '/'.
void SpellPath(const std::vector<const Level*>& levels, const std::string& root, std::size_t index,
               std::string& path) {
    path = root;
    if (levels.size() <= 1) {
        return;
    }
    // The chain upwards, then spelled downwards.
    thread_local std::vector<std::uint32_t> chain;
    chain.resize(levels.size());
    std::size_t at = index;
    for (std::size_t level = levels.size() - 1; level >= 1; --level) {
        chain[level] = static_cast<std::uint32_t>(at);
        at = levels[level]->parents[at];
    }
    for (std::size_t level = 1; level < levels.size(); ++level) {
        path += levels[level]->Name(chain[level]);
        path += '/';
    }
}

// Reads the folders of one level on worker threads while this thread takes what they give
// in order. A worker claims a run of consecutive folders at a time, so that the threads
// meet once a run, not once a folder; they run ahead by at most kWindowRuns runs, so that
// what waits to be taken stays bounded however wide the level.
class ParallelReads {
public:
    using ReadFn = std::function<void(FolderEnumerator&, std::size_t, std::string&, FolderRead&)>;
    using TakeFn = std::function<void(std::size_t, std::string&, FolderRead&)>;

    explicit ParallelReads(unsigned threads) : m_runs(kWindowRuns) {
        try {
            for (unsigned t = 0; t < threads; ++t) {
                m_threads.emplace_back([this] { Work(); });
            }
        } catch (const std::system_error&) {
            // Fewer threads than asked for: those there are do the work.
        }
    }
    ~ParallelReads() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }
    ParallelReads(const ParallelReads&) = delete;
    ParallelReads& operator=(const ParallelReads&) = delete;

    bool HasThreads() const { return !m_threads.empty(); }

    // Reads folders 0 to count - 1 with `read` on the workers and hands each to `take` here,
    // in that order. An error of either ends the level; the first is passed on.
    void Run(std::size_t count, const ReadFn& read, const TakeFn& take) {
        // Runs short enough that every worker has several of a level.
        const std::size_t runLength = std::clamp<std::size_t>(
            count / (4 * std::max<std::size_t>(1, m_threads.size())), 1, kMaxRunLength);
        const std::size_t runs = (count + runLength - 1) / runLength;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_read = &read;
            m_count = count;
            m_runLength = runLength;
            m_runCount = runs;
            m_next.store(0);
            m_taken.store(0);
            m_stop.store(false);
            ++m_generation;
            m_busy = m_threads.size();
        }
        m_wake.notify_all();
        struct EndLevel {
            ParallelReads& self;
            ~EndLevel() {
                self.m_stop.store(true);
                self.m_taken.store(SIZE_MAX);
                self.m_taken.notify_all();
                std::unique_lock<std::mutex> lock(self.m_mutex);
                self.m_done.wait(lock, [this] { return self.m_busy == 0; });
                for (Batch& run : self.m_runs) {
                    run.ready.store(false);
                    run.error = nullptr;
                }
            }
        } endLevel{*this};
        for (std::size_t r = 0; r < runs; ++r) {
            Batch& run = m_runs[r % kWindowRuns];
            run.ready.wait(false);
            if (run.error) {
                std::rethrow_exception(run.error);
            }
            const std::size_t first = r * runLength;
            const std::size_t last = std::min(count, first + runLength);
            for (std::size_t i = first; i < last; ++i) {
                Slot& slot = run.folders[i - first];
                take(i, slot.path, slot.read);
                if (slot.read.matchNames.capacity() > kKeepBytes ||
                    slot.read.subNames.capacity() > kKeepBytes) {
                    slot.read = FolderRead(); // a very large folder's room goes back at once
                }
            }
            run.ready.store(false);
            m_taken.store(r + 1);
            m_taken.notify_all();
        }
    }

private:
    static constexpr std::size_t kWindowRuns = 16;
    static constexpr std::size_t kMaxRunLength = 16;
    static constexpr std::size_t kKeepBytes = 64 * 1024;

    struct Slot {
        std::string path;
        FolderRead read;
    };
    struct Batch {
        std::array<Slot, kMaxRunLength> folders;
        std::exception_ptr error;
        std::atomic<bool> ready{false};
    };

    void Work() {
        FolderEnumerator enumerator;
        std::uint64_t seen = 0;
        while (true) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_quit || m_generation != seen; });
                if (m_quit) {
                    return;
                }
                seen = m_generation;
            }
            while (!m_stop.load()) {
                const std::size_t r = m_next.fetch_add(1);
                if (r >= m_runCount) {
                    break;
                }
                for (std::size_t taken = m_taken.load(); !m_stop.load() && r >= taken + kWindowRuns;
                     taken = m_taken.load()) {
                    m_taken.wait(taken);
                }
                if (m_stop.load()) {
                    break;
                }
                Batch& run = m_runs[r % kWindowRuns];
                const std::size_t first = r * m_runLength;
                const std::size_t last = std::min(m_count, first + m_runLength);
                try {
                    for (std::size_t i = first; i < last; ++i) {
                        Slot& slot = run.folders[i - first];
                        (*m_read)(enumerator, i, slot.path, slot.read);
                    }
                } catch (...) {
                    run.error = std::current_exception();
                }
                run.ready.store(true);
                run.ready.notify_one();
            }
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                --m_busy;
            }
            m_done.notify_all();
        }
    }

    std::vector<Batch> m_runs;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    bool m_quit = false;
    std::uint64_t m_generation = 0;
    std::size_t m_busy = 0;
    const ReadFn* m_read = nullptr;
    std::size_t m_count = 0;
    std::size_t m_runLength = 1;
    std::size_t m_runCount = 0;
    std::atomic<std::size_t> m_next{0};
    std::atomic<std::size_t> m_taken{0};
    std::atomic<bool> m_stop{false};
};

// How many threads read a level side by side: one for each CPU the process may use, but
// more than eight gain little, the kernel's folder reads contending, and each costs memory
// of its own.
unsigned ReaderThreads() {
    return std::clamp(UsableCpus(), 1U, 8U);
}

// A level this narrow is read here, without the workers.
constexpr std::size_t kNarrowLevel = 4;

} // namespace

std::function<void(const std::string& folder)> FileSearchBeforeFolderHook;

// The state of one walk: the folders walked, the levels, and the matches kept back.
class FileSearch::Walk {
public:
    WalkedSet walked;
    FolderEnumerator enumerator; // for the reads done on the calling thread
    std::unique_ptr<ParallelReads> readers;
    bool done = false;
    // Matches kept back for FindInFolder, folder by folder.
    std::string keptNames;
    std::vector<std::size_t> keptEnds;       // where each kept name ends
    std::vector<std::size_t> keptFolderEnds; // where each folder's kept names end in keptEnds
};

FileSearch::FileSearch(const std::string& pattern, int attributes, LineList& output,
                       FileSearchOptions options, LineList& folders)
    : m_maskText(SplitPattern(pattern).second), m_mask(m_maskText),
      m_selection(attributes == faAnyFile ? kAnyFileSelection : attributes), m_options(options),
      m_output(output), m_folders(folders) {
    m_folders.push_back(SplitPattern(pattern).first);
}

FileSearch::FileSearch(const std::string& pattern, int attributes, LineList& output,
                       FileSearchOptions options, FolderList& folders)
    : m_maskText(SplitPattern(pattern).second), m_mask(m_maskText),
      m_selection(attributes == faAnyFile ? kAnyFileSelection : attributes), m_options(options),
      m_output(output), m_folders(m_noLines), m_compact(&folders) {
    folders.m_root = SplitPattern(pattern).first;
    folders.m_names.push_back({});
    folders.m_entries.push_back(0);
}

FileSearch::FileSearch(const std::string& pattern, int attributes, PackedLines& output,
                       FileSearchOptions options, FolderList& folders)
    : FileSearch(pattern, attributes, m_noOutput, options, folders) {
    m_packedOutput = &output;
}

FileSearch::~FileSearch() = default;

void FileSearch::Run() {
    if (m_options.testFlag(FileSearchOption::IncludeSubfolders)) {
        WalkTree(false);
    } else if (m_compact) {
        m_compact->SetMatched(0, MatchFolder(m_compact->m_root) != 0);
    } else {
        for (std::size_t k = 0; k < m_folders.size(); ++k) {
            FindInFolder(k);
        }
    }
}

void FileSearch::MarkWalked(const std::string& path) {
    struct stat st {};
    if (stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        m_walk->walked.Insert(st.st_dev, st.st_ino);
    }
}

void FileSearch::MarkWalkedWithAncestors(const std::string& path) {
    // The folders above it as the path spells them (unless "." or ".." make the spelling
    // say something else)...
    const std::string padded = '/' + path + '/';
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
    // ...and those above the real folder it names, when links lead elsewhere.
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
        folder = slash == 0 ? std::string("/") : folder.substr(0, slash);
    }
}

void FileSearch::WalkTree(bool keepBack) {
    m_walk = std::make_unique<Walk>();
    Walk& walk = *m_walk;
    const std::string root = m_compact ? m_compact->m_root : m_folders.front();
    MarkWalkedWithAncestors(root);
    const bool prefix = m_options.testFlag(FileSearchOption::PrefixFolderPath);

    // Level by level: the folders of one level are read (on the workers when it is wide),
    // then taken in order: their matches, their entry in the folder list, and their
    // sub-folders not walked yet, which make the next level.
    std::vector<std::unique_ptr<Level>> levels;
    levels.push_back(std::make_unique<Level>());
    levels.back()->Add(0, {});
    std::vector<const Level*> chain;
    std::size_t entry = 0;      // the folder list's entry of the folder taken next
    std::size_t parentBase = 0; // the entry of the first folder of the level above
    unsigned readerThreads = 0; // told once the first wide level comes
    while (levels.back()->size() != 0) {
        const Level& level = *levels.back();
        chain.push_back(&level);
        auto next = std::make_unique<Level>();

        const auto take = [&](std::size_t i, std::string& path, const FolderRead& read) {
            const std::size_t found = read.matchEnds.size();
            if (keepBack) {
                for (std::size_t m = 0; m < found; ++m) {
                    walk.keptNames += read.MatchName(m);
                    walk.keptEnds.push_back(walk.keptNames.size());
                }
                walk.keptFolderEnds.push_back(walk.keptEnds.size());
            } else if (m_packedOutput) {
                for (std::size_t m = 0; m < found; ++m) {
                    AddMatch(path, read.MatchName(m));
                }
            } else {
                // Room grows by half, not double, so that the list's last growth needs
                // less memory beside it.
                if (m_output.size() + found > m_output.capacity()) {
                    m_output.reserve(std::max(m_output.size() + found,
                                              m_output.capacity() + m_output.capacity() / 4));
                }
                for (std::size_t m = 0; m < found; ++m) {
                    const std::string_view name = read.MatchName(m);
                    if (prefix) {
                        std::string line;
                        line.reserve(path.size() + name.size());
                        line += path;
                        line += name;
                        m_output.push_back(std::move(line));
                    } else {
                        m_output.emplace_back(name);
                    }
                }
            }
            const bool marked = found == 0 && !keepBack;
            if (m_compact) {
                if (entry == 0) {
                    m_compact->SetMatched(0, !marked);
                } else {
                    m_compact->Append(static_cast<std::uint32_t>(parentBase + level.parents[i]),
                                      level.Name(i), !marked);
                }
            } else if (entry == 0) {
                if (marked) {
                    m_folders.front() = kNoMatchMarker;
                }
            } else if (marked) {
                m_folders.push_back(kNoMatchMarker);
            } else {
                m_folders.push_back(std::move(path));
            }
            ++entry;
            for (std::size_t s = 0; s < read.subFolders.size(); ++s) {
                const FolderRead::SubFolder& sub = read.subFolders[s];
                if (!walk.walked.Insert(sub.device, sub.inode)) {
                    continue; // a link back to a folder walked already
                }
                next->Add(static_cast<std::uint32_t>(i), read.SubName(s));
            }
        };
        const auto readOne = [&](FolderEnumerator& enumerator, std::size_t i, std::string& path,
                                 FolderRead& read) {
            SpellPath(chain, root, i, path);
            enumerator.Read(path, true, &m_mask, m_selection, read);
        };

        const std::size_t count = level.size();
        const std::size_t levelBase = entry;
        if (!FileSearchBeforeFolderHook && count >= kNarrowLevel && readerThreads == 0) {
            readerThreads = ReaderThreads();
        }
        if (!FileSearchBeforeFolderHook && count >= kNarrowLevel && readerThreads > 1) {
            if (!walk.readers) {
                walk.readers = std::make_unique<ParallelReads>(readerThreads);
            }
        }
        if (FileSearchBeforeFolderHook || count < kNarrowLevel || !walk.readers ||
            !walk.readers->HasThreads()) {
            std::string path;
            FolderRead read;
            for (std::size_t i = 0; i < count; ++i) {
                SpellPath(chain, root, i, path);
                if (FileSearchBeforeFolderHook) {
                    FileSearchBeforeFolderHook(path);
                }
                walk.enumerator.Read(path, true, &m_mask, m_selection, read);
                take(i, path, read);
            }
        } else {
            walk.readers->Run(count, readOne, take);
        }
        parentBase = levelBase;
        levels.push_back(std::move(next));
    }
    walk.readers.reset();
    walk.done = true;
}

void FileSearch::CollectSubfolders() {
    WalkTree(true);
}

void FileSearch::FindInFolder(std::size_t k) {
    const bool prefix = m_options.testFlag(FileSearchOption::PrefixFolderPath);
    std::size_t found = 0;
    if (m_walk && m_walk->done) {
        const Walk& walk = *m_walk;
        const std::size_t from = k == 0 ? 0 : walk.keptFolderEnds[k - 1];
        const std::size_t to = walk.keptFolderEnds[k];
        for (std::size_t m = from; m < to; ++m) {
            const std::size_t begin = m == 0 ? 0 : walk.keptEnds[m - 1];
            const std::string name = walk.keptNames.substr(begin, walk.keptEnds[m] - begin);
            m_output.push_back(prefix ? m_folders[k] + name : name);
            ++found;
        }
    } else {
        found = MatchFolder(m_folders[k]);
    }
    if (found == 0) {
        m_folders[k] = kNoMatchMarker;
    }
}

std::size_t FileSearch::MatchFolder(const std::string& folder) {
    if (FileSearchBeforeFolderHook) {
        FileSearchBeforeFolderHook(folder);
    }
    const bool prefix = m_options.testFlag(FileSearchOption::PrefixFolderPath);
    FolderEnumerator enumerator;
    FolderRead read;
    enumerator.Read(folder, false, &m_mask, m_selection, read);
    const std::size_t found = read.matchEnds.size();
    for (std::size_t m = 0; m < found; ++m) {
        if (m_packedOutput) {
            AddMatch(folder, read.MatchName(m));
        } else {
            const std::string name(read.MatchName(m));
            m_output.push_back(prefix ? folder + name : name);
        }
    }
    return found;
}

void FileSearch::AddMatch(std::string_view folder, std::string_view name) {
    if (!m_options.testFlag(FileSearchOption::PrefixFolderPath)) {
        m_packedOutput->push_back(name);
        return;
    }
    std::string& line = m_lineScratch;
    line.assign(folder);
    line += name;
    m_packedOutput->push_back(line);
}

void FolderList::Append(std::uint32_t parent, std::string_view name, bool matched) {
    if (m_entries.size() >= kNoMatch) {
        throw std::length_error(
            QCoreApplication::translate("general", "The folder list cannot hold this many folders")
                .toStdString());
    }
    m_names.push_back(name);
    try {
        m_entries.push_back(matched ? parent : parent | kNoMatch);
    } catch (...) {
        m_names.pop_back();
        throw;
    }
}

void FolderList::SpellPath(std::size_t k, std::string& path) const {
    std::vector<std::size_t> chain;
    for (std::size_t at = k; at != 0; at = m_entries[at] & ~kNoMatch) {
        chain.push_back(at);
    }
    path = m_root;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        path += m_names[*at];
        path += '/';
    }
}

std::string FolderList::Path(std::size_t k) const {
    std::string path;
    SpellPath(k, path);
    return path;
}

std::string FolderList::Line(std::size_t k) const {
    return Matched(k) ? Path(k) : kNoMatchMarker;
}

LineList FolderList::ToLines() const {
    LineList lines;
    lines.reserve(size());
    for (std::size_t k = 0; k < size(); ++k) {
        lines.push_back(Line(k));
    }
    return lines;
}

void FindFiles(const std::string& pattern, int attributes, LineList& output,
               FileSearchOptions options, LineList& folders) {
    FileSearch search(pattern, attributes, output, options, folders);
    search.Run();
}

void FindFiles(const std::string& pattern, int attributes, LineList& output,
               FileSearchOptions options, FolderList& folders) {
    FileSearch search(pattern, attributes, output, options, folders);
    search.Run();
}

void FindFiles(const std::string& pattern, int attributes, PackedLines& output,
               FileSearchOptions options, FolderList& folders) {
    FileSearch search(pattern, attributes, output, options, folders);
    search.Run();
}

std::string FolderLine(const std::string& folderEntry, std::size_t base) {
    if (folderEntry == kNoMatchMarker) {
        return {};
    }
    const std::string path = RemoveTrailingSeparator(folderEntry);
    if (path.size() <= base) {
        return {};
    }
    return CutAtCharBoundary(path.substr(base), kMaxFolderLineBytes);
}

void ScanFolderTree(const std::string& startFolder, const std::string& mask, LineList& files,
                    LineList& folderLines) {
    const std::string folder = AddTrailingSeparator(startFolder);
    FolderList folders;
    FindFiles(folder + mask, faAnyFile, files, FileSearchOption::IncludeSubfolders, folders);
    const std::size_t base = folder.size();
    std::string path;
    for (std::size_t k = 0; k < folders.size(); ++k) {
        if (!folders.Matched(k)) {
            continue;
        }
        folders.SpellPath(k, path);
        std::string line = FolderLine(path, base);
        if (!line.empty()) {
            folderLines.push_back(std::move(line));
        }
    }
}
