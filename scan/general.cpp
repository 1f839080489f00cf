#include "general.h"

#include "pathutil.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <stdlib.h>
#include <sys/stat.h>

namespace {

constexpr int kFolderWalkSelection = faDirectory;
constexpr int kAnyFileSelection = faReadOnly | faHidden | faSysFile | faArchive; // 39

std::pair<std::string, std::string> SplitPattern(const std::string& pattern) {
    const std::size_t slash = pattern.rfind('/');
    if (slash == std::string::npos) {
        return {std::string(), pattern};
    }
    return {pattern.substr(0, slash + 1), pattern.substr(slash + 1)};
}

} // namespace

std::function<void(const std::string& folder)> FileSearchBeforeFolderHook;

FileSearch::FileSearch(const std::string& pattern, int attributes, LineList& output,
                       FileSearchOptions options, LineList& folders)
    : m_maskText(SplitPattern(pattern).second), m_mask(m_maskText), m_allNames("*.*"),
      m_selection(attributes == faAnyFile ? kAnyFileSelection : attributes), m_options(options),
      m_output(output), m_folders(folders) {
    m_folders.push_back(SplitPattern(pattern).first);
}

void FileSearch::Run() {
    if (m_options.testFlag(FileSearchOption::IncludeSubfolders)) {
        CollectSubfolders();
    }
    const std::size_t n = m_folders.size();
    for (std::size_t k = 0; k < n; ++k) {
        FindInFolder(k);
    }
}

void FileSearch::MarkWalked(const std::string& path) {
    struct stat st {};
    if (stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        m_walked.emplace(st.st_dev, st.st_ino);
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

void FileSearch::CollectSubfolders() {
    MarkWalkedWithAncestors(m_folders.front());
    std::vector<FolderEntry> entries;
    std::size_t i = 0;
    std::size_t last = m_folders.size() - 1;
    while (i <= last) {
        const std::string folder = m_folders[i];
        if (FileSearchBeforeFolderHook) {
            FileSearchBeforeFolderHook(folder);
        }
        m_enumerator.List(folder, m_allNames, kFolderWalkSelection, entries);
        for (const FolderEntry& entry : entries) {
            if (entry.name == "." || entry.name == ".." || (entry.attributes & faDirectory) == 0) {
                continue;
            }
            if (!m_walked.emplace(entry.device, entry.inode).second) {
                continue; // a link back to a folder walked already
            }
            m_folders.push_back(folder + entry.name + '/');
        }
        last = m_folders.size() - 1;
        ++i;
    }
}

void FileSearch::FindInFolder(std::size_t k) {
    std::vector<FolderEntry> entries;
    if (FileSearchBeforeFolderHook) {
        FileSearchBeforeFolderHook(m_folders[k]);
    }
    m_enumerator.List(m_folders[k], m_mask, m_selection, entries);
    const bool prefix = m_options.testFlag(FileSearchOption::PrefixFolderPath);
    std::size_t found = 0;
    for (const FolderEntry& entry : entries) {
        m_output.push_back(prefix ? m_folders[k] + entry.name : entry.name);
        ++found;
    }
    if (found == 0) {
        m_folders[k] = kNoMatchMarker;
    }
}

void FindFiles(const std::string& pattern, int attributes, LineList& output,
               FileSearchOptions options, LineList& folders) {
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
    LineList folders;
    FindFiles(folder + mask, faAnyFile, files, FileSearchOption::IncludeSubfolders, folders);
    const std::size_t base = folder.size();
    for (const std::string& entry : folders) {
        std::string line = FolderLine(entry, base);
        if (!line.empty()) {
            folderLines.push_back(std::move(line));
        }
    }
}
