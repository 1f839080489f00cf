// SPDX-License-Identifier: GPL-3.0-or-later
// Music files and pictures made by the tests themselves: the smallest MP3, FLAC, Ogg
// Vorbis, Ogg Opus and M4A files TagLib takes, with the tags and the picture a test asks
// for written into them through TagLib, and pictures of one colour drawn with QImage.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace albumfixture {

// The formats a track can be made in, by their extension: "mp3", "flac", "ogg", "opus",
// "m4a".
QStringList formats();

struct Track {
    QString album;
    QString artist;
    QString albumArtist;
    QByteArray picture; // embedded as the front cover when not empty
};

// Writes a track in the format of `path`'s extension with `tags`; false when it failed.
bool writeTrack(const QString& path, const Track& tags);

// A picture of one colour, `width` x `height`, in `format` ("JPEG", "PNG").
QByteArray picture(const QColor& colour, const char* format = "PNG", int width = 64,
                   int height = 64);
bool writeFile(const QString& path, const QByteArray& data);

// Whether `image` is `colour` in its middle, up to what JPEG makes of it.
bool looksLike(const QImage& image, const QColor& colour);

} // namespace albumfixture
