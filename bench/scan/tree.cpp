// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Creates folders in breadth-first order, then spreads empty files over them. The folder list
// serves as the queue of parents and then as the table the file loop picks from; the root is entry
// 0 and the spread starts at entry 1. The first failure ends the work and leaves what was made so
// far.
int MakeBenchTree(const std::string& root, const TreeSize& size) {
    std::vector<std::string> folders{root + '/'};
    char name[64];
    // Breadth-first: folder k gets sub-folders until the count is reached.
    for (std::size_t parent = 0; static_cast<int>(folders.size()) - 1 < size.folders; ++parent) {
        for (int child = 0; child < 10 && static_cast<int>(folders.size()) - 1 < size.folders;
             ++child) {
            std::snprintf(name, sizeof name, "%s Folder %02d", child % 3 == 0 ? "Album" : "disc",
                          child);
            const std::string path = folders[parent] + name;
            if (mkdir(path.c_str(), 0755) != 0) {
                std::fprintf(stderr, "cannot make %s: %s\n", path.c_str(), std::strerror(errno));
                return -1;
            }
            folders.push_back(path + '/');
        }
    }
    static const char* const kOther[] = {"txt", "jpg", "flac", "m3u", "nfo",
                                         "png", "ogg", "cue",  "log"};
    int matches = 0;
    for (int i = 0; i < size.files; ++i) {
        // Ten files in a row share a folder: 0 to 9 go to entry 1, 10 to 19 to entry 2, wrapping
        // round at the end. Each such group holds one match, its first file.
        const std::string& folder =
            i >= size.files - size.bigFolder
                ? folders.back()
                : folders[1 + static_cast<std::size_t>(i / 10) % (folders.size() - 1)];
        if (i % 10 == 0) {
            std::snprintf(name, sizeof name, "%02d - Track number %06d.%s", i % 100, i,
                          i % 40 == 0 ? "MP3" : "mp3");
            ++matches;
        } else {
            std::snprintf(name, sizeof name, "%02d - Other file %06d.%s", i % 100, i,
                          kOther[i % 9]);
        }
        const std::string path = folder + name;
        // O_EXCL makes an existing name an error instead of reusing the file.
        const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::fprintf(stderr, "cannot make %s: %s\n", path.c_str(), std::strerror(errno));
            return -1;
        }
        close(fd);
    }
    return matches;
}
