// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the tag reader and the picture decoder must take any bytes without a
// crash, a hang or an allocation past their bounds, and keep their rules:
// - a name read from the tags is one line of at most AlbumTags::kMaxNameLength characters;
// - a picture decoded is at most AlbumPicture::kMaxSide pixels a side, and a refused one
//   says why in a sentence naming what it came from.
//
// The first byte chooses what the rest is: a track in one of the formats (0 MP3, 1 FLAC,
// 2 Ogg Vorbis, 3 Ogg Opus, 4 M4A), whose embedded picture is decoded as well, or (5 and
// up) a picture file. In ordinary builds the same checks run over the seed files and
// variants of them as a test (FUZZ_ALBUM_REPLAY).
#include "album/AlbumPicture.h"
#include "album/AlbumTags.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_album: %s\n", what);
        std::abort();
    }
}

void CheckName(const QString& name) {
    Check(name.size() <= AlbumTags::kMaxNameLength, "a name longer than the bound");
    for (const QChar c : name)
        Check(c.category() != QChar::Other_Control, "a control character in a name");
}

void CheckPicture(const QByteArray& data) {
    const PictureLoad load = AlbumPicture::decode(data, QStringLiteral("input"));
    if (load.ok()) {
        Check(load.image.width() <= AlbumPicture::kMaxSide &&
                  load.image.height() <= AlbumPicture::kMaxSide,
              "a picture larger than the bound");
        Check(load.error.isEmpty(), "an error beside a picture");
    } else {
        Check(load.error.contains(QStringLiteral("input")), "a refusal that names nothing");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static const char* const names[] = {"track.mp3", "track.flac", "track.ogg", "track.opus",
                                        "track.m4a"};
    const QByteArray input(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    if (data[0] >= 5) {
        CheckPicture(input);
        return 0;
    }
    const TrackTags tags = AlbumTags::readData(input, names[data[0]], true);
    CheckName(tags.album);
    CheckName(tags.artist);
    CheckName(tags.albumArtist);
    if (!tags.picture.isEmpty())
        CheckPicture(tags.picture);
    return 0;
}

#ifdef FUZZ_ALBUM_REPLAY
// Without libFuzzer: every seed file, its cuts and single-byte changes of it.
#include "ReplaySeeds.h"

#include <QtTest>

class ReplayAlbumFuzz : public QObject {
    Q_OBJECT
private slots:
    void seedsAndVariants() {
        const int inputs =
            replaySeeds(QStringLiteral(FUZZ_ALBUM_SEED_DIR), {'\x01', '\x80', '\xFF'});
        QVERIFY2(inputs > 0, "the seed files cannot be read");
        qInfo("%d inputs", inputs);
    }
};

QTEST_GUILESS_MAIN(ReplayAlbumFuzz)
#include "fuzz_album.moc"
#endif
