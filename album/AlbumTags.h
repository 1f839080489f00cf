// SPDX-License-Identifier: GPL-3.0-or-later
// What a track's tags say of its album: the album's name, the artist, the album artist,
// and the front-cover picture embedded in them (ID3v2 APIC, FLAC and Ogg picture blocks,
// MP4 covr). Read with TagLib, read-only, from at most kMaxReadBytes of each file; and the
// names those tags suggest for the CD.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct TrackTags {
    QString album;
    QString artist;
    QString albumArtist;
    QByteArray picture; // the front cover's bytes, when asked for and there
    QString error;      // why nothing was read: not a file, not a music file TagLib knows
    bool hasNames() const {
        return !album.isEmpty() || !artist.isEmpty() || !albumArtist.isEmpty();
    }
};

class AlbumTags {
public:
    // What one file may make TagLib read, pictures included.
    static constexpr qint64 kMaxReadBytes = qint64{52} * 1024 * 1024;
    // A name longer than this is cut: a tag may claim anything.
    static constexpr int kMaxNameLength = 500;

    // The tags of the track at `path` (the file system's bytes); the picture only when
    // `withPicture`. The file is opened without waiting and only when it is a regular one.
    static TrackTags read(const QByteArray& path, bool withPicture);
    // The same over a file's bytes in memory; `name` is the file's name (its extension
    // is a hint of its type).
    static TrackTags readData(const QByteArray& data, const QByteArray& name, bool withPicture);

    // The names the tags of `tracks` suggest for the CD.
    struct Names {
        QString name;   // the album most of the tracks that name one share
        QString artist; // the album artist (else the artist) shared by more than half of
                        // the tracks that name one; "Various Artists" when none is
    };
    static Names suggest(const QList<TrackTags>& tracks);
};
