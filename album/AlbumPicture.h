// SPDX-License-Identifier: GPL-3.0-or-later
// The album's picture: an image file beside the tracks (cover.jpg, folder.png, front.jpg,
// AlbumArt….jpg, as music players keep it), or a picture's bytes from the tracks' tags,
// read with bounds: no file is waited on, no file over kMaxFileBytes is read, no picture
// of more than kMaxPixels is decoded, and what is kept is at most kMaxSide pixels a side.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

// A picture read, or why it was not.
struct PictureLoad {
    QImage image;  // null when it was not read
    QString error; // why not, a whole sentence naming the file
    bool ok() const { return !image.isNull(); }
};

class AlbumPicture {
    Q_DECLARE_TR_FUNCTIONS(AlbumPicture)

public:
    // Larger image files are refused before they are read.
    static constexpr qint64 kMaxFileBytes = qint64{50} * 1024 * 1024;
    // A picture whose header claims more pixels is refused before it is decoded.
    static constexpr qint64 kMaxPixels = 40'000'000;
    // The longest side of a picture as it is kept: enough for 300 dpi on the tray card's
    // back panel. A larger one is scaled down as it is read.
    static constexpr int kMaxSide = 2400;
    // What one decoder may allocate, in MB.
    static constexpr int kAllocationLimitMb = 256;

    // The extensions of picture files that are looked for: those of JPEG and PNG, and
    // WebP's where Qt's plugin for it is installed. Lower case, without the dot.
    static QStringList fileSuffixes();
    // The name patterns of the file dialog that chooses a picture ("*.jpg *.jpeg …").
    static QString dialogPatterns();
    // Where a file name stands among the album's pictures: 0 cover, 1 folder, 2 front,
    // 3 albumart… (each case-insensitively, with one of fileSuffixes()); -1 for a name
    // that is none of them.
    static int nameRank(QByteArrayView fileName);

    // Reads the picture file at `path` (the file system's bytes).
    static PictureLoad loadFile(const QByteArray& path);
    // Decodes a picture's bytes (from a file or from a track's tags); `what` names where
    // they came from in the error.
    static PictureLoad decode(const QByteArray& data, const QString& what);

    // The album's picture file in `folder`: the candidates by rank, then by name, the first
    // that can be read. Null image when there is none.
    struct Found {
        QImage image;
        QByteArray path;
    };
    static Found findInFolder(const QByteArray& folder);
};
