// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AlbumLookup.h"

#include "album/AlbumPicture.h"
#include "scan/general.h"
#include "scan/pathutil.h"

#include <QList>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// The indexes of `count` items spread evenly over `size`, the first and the last among them.
std::vector<std::size_t> spread(std::size_t size, std::size_t count) {
    std::vector<std::size_t> picks;
    if (size == 0 || count == 0)
        return picks;
    if (size <= count) {
        for (std::size_t i = 0; i < size; ++i)
            picks.push_back(i);
        return picks;
    }
    for (std::size_t i = 0; i < count; ++i)
        picks.push_back(count == 1 ? 0 : i * (size - 1) / (count - 1));
    return picks;
}

QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

AlbumLookupRequest AlbumLookupRequest::forScan(const std::string& startFolder,
                                               const std::string& mask,
                                               const std::vector<std::string>& folderLines) {
    AlbumLookupRequest request{startFolder, mask, {}};
    for (const std::size_t i : spread(folderLines.size(), AlbumLookup::kSampleFolders))
        request.folderLines.push_back(folderLines[i]);
    return request;
}

AlbumLookup::~AlbumLookup() {
    stop();
}

void AlbumLookup::stop() {
    m_cancelled = true;
    if (m_thread.joinable())
        m_thread.join();
    m_cancelled = false;
}

void AlbumLookup::start(AlbumLookupRequest request, std::function<void(AlbumFindings)> done) {
    stop();
    const auto work = [this, request = std::move(request), done = std::move(done)](bool beside) {
        // Beside the window, behind what the user waits for: a booklet built meanwhile
        // takes the cores first.
        if (beside)
            (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kNice);
        AlbumFindings found = run(request, m_cancelled);
        if (!m_cancelled)
            done(std::move(found));
    };
    try {
        m_thread = std::thread(work, true);
    } catch (const std::system_error&) {
        work(false); // no thread to spare: here, before the window goes on
    }
}

AlbumFindings AlbumLookup::run(const AlbumLookupRequest& request,
                               const std::atomic<bool>& cancelled) {
    AlbumFindings found;
    const std::string start = AddTrailingSeparator(request.startFolder);
    // The folders looked at, in the scan's order: the start folder, then the sample of the
    // eligible ones (the first always among them).
    std::vector<std::string> folders = {start};
    for (const std::string& line : request.folderLines)
        folders.push_back(start + line + '/');

    // An image file: in the start folder, then in the first eligible folder.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, folders.size()) && !cancelled; ++i) {
        AlbumPicture::Found file = AlbumPicture::findInFolder(bytes(folders[i]));
        if (!file.image.isNull()) {
            found.picture = std::move(file.image);
            found.pictureFrom = std::move(file.path);
            break;
        }
    }

    // The tags of the sample's tracks, with the pictures of the first ones while none has
    // been found.
    QList<TrackTags> tags;
    int pictureTracks = 0;
    for (const std::string& folder : folders) {
        LineList tracks;
        LineList visited;
        FindFiles(folder + request.mask, faAnyFile, tracks, FileSearchOption::PrefixFolderPath,
                  visited);
        if (tracks.size() > kTracksPerFolder)
            tracks.resize(kTracksPerFolder);
        for (const std::string& track : tracks) {
            if (cancelled)
                return found;
            const bool withPicture = found.picture.isNull() && pictureTracks < kPictureTracks;
            TrackTags t = AlbumTags::read(bytes(track), withPicture);
            pictureTracks += withPicture;
            ++found.tracksRead;
            if (withPicture && !t.picture.isEmpty()) {
                PictureLoad picture = AlbumPicture::decode(t.picture, QString());
                if (picture.ok()) {
                    found.picture = std::move(picture.image);
                    found.pictureFrom = bytes(track);
                    found.fromTags = true;
                }
            }
            t.picture.clear();
            tags << std::move(t);
        }
    }
    found.names = AlbumTags::suggest(tags);
    return found;
}
