// SPDX-License-Identifier: GPL-3.0-or-later
// The file search: every file that matches a name mask in a folder and, on request, in
// every folder below it, breadth-first.
#pragma once

#include "scan/enumerate.h"
#include "scan/mask.h"
#include "scan/packed.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <QFlags>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An ordered list of lines, appended at the end, never sorted or de-duplicated. File and
// folder names are held as the file system's bytes.
using LineList = std::vector<std::string>;

enum class FileSearchOption : unsigned {
    PrefixFolderPath = 1,  // each match is listed with its folder's path, not bare
    IncludeSubfolders = 2, // every folder below the pattern's folder is searched as well
};
Q_DECLARE_FLAGS(FileSearchOptions, FileSearchOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileSearchOptions)

// The marker that takes the place of a visited folder in which nothing matched.
inline const std::string kNoMatchMarker = "*";

// The folders a search visited, in visiting order, held compactly: each as the entry of
// the folder it was found in and its own name, with whether anything matched in it. A
// path is spelled only when asked for. Entry k stands for line k of the LineList form:
// its path ending in '/', or kNoMatchMarker.
class FolderList {
public:
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    // Whether anything matched in entry k (the LineList form keeps its path then).
    bool Matched(std::size_t k) const { return (m_entries[k] & kNoMatch) == 0; }
    // The path of entry k, ending in '/': the pattern's folder part for entry 0, else the
    // path of the entry it was found in followed by its name and a '/'.
    void SpellPath(std::size_t k, std::string& path) const;
    std::string Path(std::size_t k) const;
    // Line k of the LineList form.
    std::string Line(std::size_t k) const;
    LineList ToLines() const;

private:
    friend class FileSearch;
    // An entry is the entry it was found in, with this bit set when nothing matched.
    static constexpr std::uint32_t kNoMatch = std::uint32_t{1} << 31;
    void Append(std::uint32_t parent, std::string_view name, bool matched);
    void SetMatched(std::size_t k, bool matched) {
        m_entries[k] = matched ? m_entries[k] & ~kNoMatch : m_entries[k] | kNoMatch;
    }

    std::string m_root;                  // entry 0's path
    PackedLines m_names;                 // each entry's own name (entry 0's empty)
    std::deque<std::uint32_t> m_entries; // grows without moving what it holds
};

// Searches for the files that match `pattern`, a folder path followed by a name mask (split
// at the last '/'; the folder part, up to and including that '/', is empty when there is
// none and then names the current folder).
//
// `attributes` selects entries by their attribute bits (FileAttribute): an entry is left
// out when its bits contain any of (NOT attributes) AND 30. faAnyFile (63) stands for 39:
// every file, hidden and system ones too, but no folder.
//
// Matches are appended to `output` (never cleared here): bare names, or folder path + name
// with PrefixFolderPath; the pattern's folder first, then folder by folder in `folders`
// order, each folder's matches in name order. The folders of one level are read side by
// side on several threads; what they give is taken in their order, so the lists are the
// same as those of a walk one folder at a time. `folders` (expected empty) receives every
// visited folder in visiting order, each ending in '/', with kNoMatchMarker in place of
// those where nothing matched (also those that could not be read). With IncludeSubfolders
// the walk is breadth-first; hidden and system folders are not entered, links to folders
// are, but each real folder at most once, and the pattern's folder and its ancestors count
// as walked from the start.
//
// No error is reported; an unreadable folder contributes nothing. Errors of the list
// operations themselves (memory) pass through, the lists keeping what they held so far.
void FindFiles(const std::string& pattern, int attributes, LineList& output,
               FileSearchOptions options, LineList& folders);
// The same, the visited folders held compactly; `folders` is expected empty.
void FindFiles(const std::string& pattern, int attributes, LineList& output,
               FileSearchOptions options, FolderList& folders);
// The same, the matches held compactly as well.
void FindFiles(const std::string& pattern, int attributes, PackedLines& output,
               FileSearchOptions options, FolderList& folders);

// For tests only: when set, called on the calling thread with a folder's path just before
// the search reads it (once per folder: the walk and the matching share one read), so that
// a test can change the tree while a search runs. While it is set, the folders are read one
// at a time in visiting order. Empty in the program.
extern std::function<void(const std::string& folder)> FileSearchBeforeFolderHook;

// The working values of one FindFiles call and its two steps, open for the tests.
class FileSearch {
public:
    // Splits the pattern, appends its folder part to `folders` and takes the effective
    // attribute selection: FindFiles steps 1 to 3.
    FileSearch(const std::string& pattern, int attributes, LineList& output,
               FileSearchOptions options, LineList& folders);
    // The same with the folders held compactly, and the matches too; only Run() then.
    FileSearch(const std::string& pattern, int attributes, LineList& output,
               FileSearchOptions options, FolderList& folders);
    FileSearch(const std::string& pattern, int attributes, PackedLines& output,
               FileSearchOptions options, FolderList& folders);
    ~FileSearch();
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;

    // Runs the remaining steps: with IncludeSubfolders the walk, which matches in each
    // folder as it reads it and so appends to the output folder by folder as it goes;
    // without, FindInFolder for the pattern's folder.
    void Run();

    // The breadth-first walk alone: every folder found is appended to `folders` in name
    // order, parent by parent, and is read once; its matches are kept back for
    // FindInFolder.
    void CollectSubfolders();

    // Appends the matches of folder entry k to the output (those the walk kept back, or
    // read now when there was no walk), and replaces the entry by kNoMatchMarker when
    // there are none.
    void FindInFolder(std::size_t k);

    const std::string& Mask() const { return m_maskText; }
    int Selection() const { return m_selection; }

private:
    class Walk;

    // Marks the folder at `path` and every folder above it as walked.
    void MarkWalkedWithAncestors(const std::string& path);
    void MarkWalked(const std::string& path);
    // Reads `folder` for its matches alone and appends them; returns how many.
    std::size_t MatchFolder(const std::string& folder);
    // Appends a match to the compact output.
    void AddMatch(std::string_view folder, std::string_view name);
    // Walks the tree; `keepBack` keeps the matches for FindInFolder instead of appending.
    void WalkTree(bool keepBack);

    std::string m_maskText;
    NameMask m_mask;
    int m_selection;
    FileSearchOptions m_options;
    LineList m_noOutput;
    LineList& m_output;                    // the matches, unless held compactly...
    PackedLines* m_packedOutput = nullptr; // ...here
    std::string m_lineScratch;
    LineList m_noLines;
    LineList& m_folders;             // the folders as lines, unless held compactly...
    FolderList* m_compact = nullptr; // ...here
    std::unique_ptr<Walk> m_walk;
};

// The search behind the wizard's first page, without its list boxes: the files below
// `startFolder` (with or without a trailing '/') that match `mask`, all folders searched.
// Appends to `files` the bare names of the matches and to `folderLines` the path, relative
// to the start folder and without leading or trailing '/', of every folder below the start
// folder that directly holds a match, cut to kMaxFolderLineBytes.
void ScanFolderTree(const std::string& startFolder, const std::string& mask, LineList& files,
                    LineList& folderLines);

// The longest line a folder may have in the folder list.
constexpr std::size_t kMaxFolderLineBytes = 999;

// The folder line of one entry of a search's folder list: the entry without its trailing
// '/' from byte `base` on, cut at a character boundary to at most kMaxFolderLineBytes;
// empty when there is nothing after `base` or the entry is kNoMatchMarker.
std::string FolderLine(const std::string& folderEntry, std::size_t base);
