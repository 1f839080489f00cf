// SPDX-License-Identifier: GPL-3.0-or-later
// What a scan's folders say of the album, looked for beside the window once the scan has
// ended: the picture (an image file in the start folder, then in the first eligible
// folder, then the front cover embedded in the first tracks that carry one) and the names
// the tags of a bounded sample of the tracks suggest. The sample is the first tracks of
// the start folder and of up to kSampleFolders eligible folders spread over the list, the
// first ones among them, at most kTracksPerFolder of each: a few hundred files at most,
// whatever the size of the scan.
#pragma once

#include "album/AlbumTags.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <QByteArray>
#include <QImage>
#include <string>
#include <thread>
#include <vector>

struct AlbumLookupRequest {
    std::string startFolder; // the file system's bytes
    std::string mask;
    // The sample of the eligible folders, relative to the start folder, in the scan's order.
    std::vector<std::string> folderLines;

    // The request for a scan of `startFolder` with `mask` that found `folderLines`: the
    // first of them and others spread evenly over the rest, kSampleFolders in all.
    static AlbumLookupRequest forScan(const std::string& startFolder, const std::string& mask,
                                      const std::vector<std::string>& folderLines);
};

struct AlbumFindings {
    QImage picture;         // null: none was found
    QByteArray pictureFrom; // the image file, or the track whose tags hold it
    bool fromTags = false;  // the picture came from a track's tags
    AlbumTags::Names names;
    int tracksRead = 0;
};

class AlbumLookup {
public:
    static constexpr std::size_t kSampleFolders = 32;
    static constexpr std::size_t kTracksPerFolder = 8;
    // The first tracks whose tags are searched for an embedded picture.
    static constexpr int kPictureTracks = 8;
    // The lookup's thread runs at this niceness.
    static constexpr int kNice = 10;

    AlbumLookup() = default;
    ~AlbumLookup();
    AlbumLookup(const AlbumLookup&) = delete;
    AlbumLookup& operator=(const AlbumLookup&) = delete;

    // Ends the lookup before (its result is dropped) and starts one for `request`; `done`
    // is called on the lookup's own thread with what it found.
    void start(AlbumLookupRequest request, std::function<void(AlbumFindings)> done);
    // Stops a running lookup and waits for its thread; its `done` is not called.
    void stop();

    // The lookup itself, on the calling thread; `cancelled` is looked at between files.
    static AlbumFindings run(const AlbumLookupRequest& request, const std::atomic<bool>& cancelled);

private:
    std::thread m_thread;
    std::atomic<bool> m_cancelled{false};
};
