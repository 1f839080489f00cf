// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/AlbumPicture.h"

#include "album/ReadFile.h"

#include <algorithm>
#include <dirent.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <utility>
#include <vector>

namespace {

// At most this many candidates of one folder are tried.
constexpr int kMaxCandidates = 16;

// Only the name is folded to lower case, so the prefix must already be lower case. Bytes outside A
// to Z, such as those of a UTF-8 name, are compared as they are.
bool asciiStartsWith(QByteArrayView name, QByteArrayView prefix) {
    if (name.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

bool asciiEquals(QByteArrayView name, QByteArrayView lower) {
    return name.size() == lower.size() && asciiStartsWith(name, lower);
}

// Whether the bytes of a JPEG or a PNG reach their end: a file cut short decodes into a
// picture whose lower part is grey, which is no picture of the album.
bool complete(const QByteArray& data, const QByteArray& format) {
    // The end mark is searched for in the last 1024 bytes, or in all of a shorter file, so that a
    // few bytes appended after it do not get a whole picture refused.
    const qsizetype tail = std::min<qsizetype>(data.size(), 1024);
    const QByteArrayView end(data.constData() + data.size() - tail, tail);
    if (format == "jpeg")
        return end.contains(QByteArrayView("\xFF\xD9", 2));
    if (format == "png")
        return end.contains(QByteArrayView("IEND"));
    return true;
}

} // namespace

QStringList AlbumPicture::fileSuffixes() {
    QStringList suffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")};
    if (QImageReader::supportedImageFormats().contains("webp"))
        suffixes << QStringLiteral("webp");
    return suffixes;
}

QString AlbumPicture::dialogPatterns() {
    QStringList patterns;
    for (const QString& s : fileSuffixes())
        patterns << QStringLiteral("*.") + s;
    return patterns.join(QLatin1Char(' '));
}

// The name is split at its last dot: "cover.old.jpg" has the stem "cover.old" and gets -1, while
// "AlbumArt_Large.jpg" gets 3, as that stem need only start with the word. A name without a dot,
// or with its only dot in front (".jpg"), has no stem and gets -1.
int AlbumPicture::nameRank(QByteArrayView fileName) {
    const qsizetype dot = fileName.lastIndexOf('.');
    if (dot <= 0)
        return -1;
    const QByteArrayView stem = fileName.first(dot);
    const QByteArrayView suffix = fileName.sliced(dot + 1);
    // Built once, on the first call, so that Qt is not asked for its formats again for every name
    // in a folder.
    static const QStringList suffixes = fileSuffixes();
    const bool readable = std::any_of(suffixes.begin(), suffixes.end(), [&](const QString& s) {
        return asciiEquals(suffix, s.toLatin1());
    });
    if (!readable)
        return -1;
    if (asciiEquals(stem, "cover"))
        return 0;
    if (asciiEquals(stem, "folder"))
        return 1;
    if (asciiEquals(stem, "front"))
        return 2;
    if (asciiStartsWith(stem, "albumart"))
        return 3;
    return -1;
}

PictureLoad AlbumPicture::loadFile(const QByteArray& path) {
    const QString name = QFile::decodeName(path);
    ReadFile file(path);
    QByteArray data;
    // A file that did not open leaves the data empty too, so one test covers both failures, and
    // error() holds the reason for either.
    if (file.isOpen())
        data = file.readAll(kMaxFileBytes);
    if (data.isEmpty())
        return {QImage(), tr("The picture \"%1\" cannot be used: %2.").arg(name, file.error())};
    return decode(data, name);
}

PictureLoad AlbumPicture::decode(const QByteArray& data, const QString& what) {
    const auto refuse = [&what](const QString& why) {
        return PictureLoad{QImage(), tr("The picture \"%1\" cannot be used: %2.").arg(what, why)};
    };
    if (data.isEmpty())
        return refuse(tr("it is empty"));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // The reader works on the buffer through a pointer, so the buffer is declared first and
    // outlives it.
    QImageReader reader(&buffer);
    // Qt keeps this limit for the whole process, not for this reader alone.
    reader.setAllocationLimit(kAllocationLimitMb);
    // The buffer has no file name, so the format is told from the bytes: a PNG named cover.jpg is
    // read as a PNG. It is empty when Qt recognises nothing, which the list below refuses.
    const QByteArray format = reader.format();
    static const QList<QByteArray> accepted = {"jpeg", "png", "webp", "gif", "bmp"};
    if (!accepted.contains(format))
        return refuse(tr("it is not a JPEG, PNG or WebP picture"));
    const QSize size = reader.size();
    if (size.isValid()) {
        // The product is taken in 64 bits, as two large sides would overflow an int. 8000 x 5000
        // is exactly 40,000,000 and passes; 8000 x 5001 is refused.
        if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
            return refuse(tr("its header claims %1 x %2 pixels, more than a picture may have")
                              .arg(size.width())
                              .arg(size.height()));
        // Must be set before read(). An 8000 x 5000 picture comes out as 2400 x 1500.
        if (size.width() > kMaxSide || size.height() > kMaxSide)
            reader.setScaledSize(size.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
    }
    if (!complete(data, format))
        return refuse(tr("it is cut short"));
    QImage image = reader.read();
    if (image.isNull())
        return refuse(tr("it is damaged (%1)").arg(reader.errorString()));
    // Catches a picture whose size the header did not give, which skipped the checks above.
    if (image.width() > kMaxSide || image.height() > kMaxSide)
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {image, QString()};
}

AlbumPicture::Found AlbumPicture::findInFolder(const QByteArray& folder) {
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return {};
    std::vector<std::pair<int, QByteArray>> candidates;
    while (const dirent* entry = ::readdir(dir)) {
        // Anything but a known directory goes on, symbolic links and entries of unknown type
        // included; ReadFile refuses later what is not a regular file.
        if (entry->d_type == DT_DIR)
            continue;
        const QByteArrayView name(entry->d_name);
        const int rank = nameRank(name);
        // The name is copied because the entry's memory belongs to readdir and may be overwritten
        // by the next call.
        if (rank >= 0)
            candidates.emplace_back(rank, name.toByteArray());
    }
    ::closedir(dir);
    // Pairs sort by rank, then by the bytes of the name. Sorting has to come before the cut: with
    // twenty AlbumArt files and one cover.jpg, the cover is tried first and fifteen of the others
    // stay.
    std::sort(candidates.begin(), candidates.end());
    if (candidates.size() > std::size_t{kMaxCandidates})
        candidates.resize(kMaxCandidates);
    // An empty folder stays empty, so the path is relative to the working directory; adding a
    // slash would point at the root.
    const QByteArray base = folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
    for (const auto& [rank, name] : candidates) {
        const QByteArray path = base + name;
        // A candidate that cannot be read is passed over and its error dropped, so a damaged
        // cover.jpg gives way to folder.jpg.
        PictureLoad load = loadFile(path);
        if (load.ok())
            return {std::move(load.image), path};
    }
    return {};
}
