// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile pictures and tags beside the tracks: each is skipped when the lookup after a scan
// finds it by itself (the next candidate is taken, nothing hangs, nothing is kept of it),
// and refused with a sentence naming the file when the user chooses it.
#include "album/AlbumPicture.h"
#include "album/AlbumTags.h"
#include "AlbumFixtures.h"
#include "app/AlbumLookup.h"

#include <cstdint>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds awkward files in a temporary folder and checks what the picture and tag readers make of
// them. In the picture and tag tables a row carries a Hostile, make() turns it into a real file,
// FIFO, folder or link, and the test runs the readers on that path. Pictures go through the folder
// search and then the direct load; tags go through AlbumTags::read and then a whole
// AlbumLookup::run. The name tests instead write a sound track with an odd album name and read it
// back. PNG, ID3 and MP4 headers are put together by hand because the rows need sizes an ordinary
// writer would not produce.
constexpr qint64 kMB = 1024 * 1024;

// The CRC-32 that PNG chunks carry, worked out bit by bit: the register starts as all ones, takes
// the low bit first and is inverted at the end.
std::uint32_t crc32(const QByteArray& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// Overwrites four bytes in place, highest first; `out` must already reach `at + 4`.
void put32be(QByteArray& out, qsizetype at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

QByteArray be32(std::uint32_t v) {
    QByteArray out(4, '\0');
    put32be(out, 0, v);
    return out;
}

// A whole PNG whose header claims `width` x `height` pixels.
QByteArray pngClaiming(std::uint32_t width, std::uint32_t height) {
    // Bytes 0-7 are the signature, 8-11 the IHDR length, 12-15 its type and 16-28 its 13 bytes of
    // data, which begin with width and height. The checksum follows at 29.
    QByteArray png = albumfixture::picture(Qt::red, "PNG", 1, 1);
    put32be(png, 16, width);
    put32be(png, 20, height);
    // Must come after both sizes are patched. With a stale checksum a decoder could turn the file
    // down as damaged and never get to the claimed size.
    put32be(png, 29, crc32(png.mid(12, 17))); // the IHDR chunk's type and data
    return png;
}

QByteArray noisyJpeg() {
    QImage image(256, 256, QImage::Format_RGB32);
    // A fixed seed gives the same picture on every run. Noise compresses badly, so half of the
    // file still ends well inside the picture data.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return data;
}

// ID3v2 tag sizes keep the top bit of each byte clear and hold 7 bits per byte: 4000 is 31 * 128 +
// 32, so it becomes 00 00 1F 20. Values from 2^28 up would lose their high bits.
QByteArray syncsafe(std::uint32_t v) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((v >> (21 - 7 * i)) & 0x7F);
    return out;
}

// `size` is written as given and not checked against `head`, so a row can lie about it. In MP4 it
// counts the 8 bytes of size and type too: "ftyp" with 8 bytes of content is 16.
QByteArray atom(const char* type, std::uint32_t size, const QByteArray& head = {}) {
    return be32(size) + QByteArray(type) + head;
}

// Writes `head` and makes the file `size` bytes long without writing the rest (a sparse
// file: a 100 MB picture costs no disk).
bool writeSparse(const QString& path, const QByteArray& head, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(size);
}

// How one hostile file is made.
enum class Make { Bytes, Sparse, Fifo, Device, Folder, Loop };

// For Bytes, `bytes` is the whole file; for Sparse it is only the start and `size` the full
// length, which must not be shorter. The other kinds use neither.
struct Hostile {
    Make make = Make::Bytes;
    QByteArray bytes;
    qint64 size = 0; // Sparse
};

bool make(const QString& path, const Hostile& h) {
    const QByteArray name = QFile::encodeName(path);
    switch (h.make) {
    case Make::Bytes:
        return albumfixture::writeFile(path, h.bytes);
    case Make::Sparse:
        return writeSparse(path, h.bytes, h.size);
    // Opening a FIFO to read normally blocks until a writer comes, and none does here, so a reader
    // that simply opens the path would hang.
    case Make::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case Make::Device: // a device under the name, as a link to it
        return ::symlink("/dev/zero", name.constData()) == 0;
    case Make::Folder:
        return QDir().mkdir(path);
    // The link's target is its own path, so resolving it fails with too many levels of links.
    case Make::Loop:
        return ::symlink(name.constData(), name.constData()) == 0;
    }
    return false;
}

} // namespace

// Lets Hostile be a column type for addColumn and QFETCH. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Hostile)

class TestHostileAlbum : public QObject {
    Q_OBJECT

private slots:
    void pictureFiles_data() {
        QTest::addColumn<Hostile>("hostile");
        const QByteArray jpeg = noisyJpeg();
        // Starts and ends with the JPEG markers, so a look at the two ends alone would accept it.
        QTest::newRow("corrupt") << Hostile{Make::Bytes, "\xFF\xD8\xFF garbage \xFF\xD9", 0};
        // The bytes are 4096 copies of one value, not random, followed by a JPEG end marker.
        QTest::newRow("random bytes")
            << Hostile{Make::Bytes, QByteArray(4096, '\x5A') + "\xFF\xD9", 0};
        QTest::newRow("truncated") << Hostile{Make::Bytes, jpeg.left(jpeg.size() / 2), 0};
        QTest::newRow("0 bytes") << Hostile{Make::Bytes, QByteArray(), 0};
        QTest::newRow("FIFO") << Hostile{Make::Fifo, {}, 0};
        QTest::newRow("device") << Hostile{Make::Device, {}, 0};
        QTest::newRow("folder") << Hostile{Make::Folder, {}, 0};
        QTest::newRow("link to itself") << Hostile{Make::Loop, {}, 0};
        // The file itself is tiny. Decoded at 4 bytes a pixel, the claimed size would need 3.6 GB.
        QTest::newRow("30000 x 30000 header") << Hostile{Make::Bytes, pngClaiming(30000, 30000), 0};
        QTest::newRow("1 x 2000000000 header")
            << Hostile{Make::Bytes, pngClaiming(1, 2000000000), 0};
        // The picture at the front is whole, so it is the length that has to get the file refused.
        QTest::newRow("over 50 MB")
            << Hostile{Make::Sparse, albumfixture::picture(Qt::red), 51 * kMB};
    }
    void pictureFiles() {
        QFETCH(Hostile, hostile);
        QTemporaryDir dir;
        const QString path = dir.filePath("cover.jpg");
        QVERIFY(make(path, hostile));
        // Found by itself: skipped for the next candidate.
        QVERIFY(
            albumfixture::writeFile(dir.filePath("front.png"), albumfixture::picture(Qt::green)));
        const AlbumPicture::Found found = AlbumPicture::findInFolder(QFile::encodeName(dir.path()));
        // Green is front.png. The oversized row holds a red picture, so taking that one by mistake
        // would show in the colour.
        QVERIFY(albumfixture::looksLike(found.image, Qt::green));
        QCOMPARE(QFile::decodeName(found.path), dir.filePath("front.png"));
        // Chosen by the user: refused, naming the file.
        const PictureLoad chosen = AlbumPicture::loadFile(QFile::encodeName(path));
        QVERIFY(!chosen.ok());
        QVERIFY2(chosen.error.contains(path), qPrintable(chosen.error));
        qInfo("%s", qPrintable(chosen.error));
    }

    void tags_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Hostile>("hostile");
        // Version 2.3 and no flags; the syncsafe tag size must follow directly. The length is
        // given because the literal contains zero bytes.
        QByteArray id3("ID3\x03\x00\x00", 6);
        // The start of an APIC body: text encoding, MIME type with its zero, picture type 3 (front
        // cover) and an empty description, 13 bytes in all before the picture.
        const QByteArray apicHead =
            QByteArray("\0image/png\0\x03\0", 13) + albumfixture::picture(Qt::red);
        // The sizes agree with each other: the 10-byte frame header and the 100 MB body fit in the
        // tag's 100 MB + 20, and the file is longer still. Only the amount is unreasonable.
        QTest::newRow("embedded picture of 100 MB")
            << "1.mp3"
            << Hostile{Make::Sparse,
                       id3 + syncsafe(100 * kMB + 20) + "APIC" + be32(100 * kMB) +
                           QByteArray(2, '\0') + apicHead,
                       100 * kMB + 64};
        // Each size is its parent's less the parent's own header: 48 - 8 = 40 for udta, 40 - 8 =
        // 32 for meta, then 32 - 12 = 20 for ilst, as meta has 4 more bytes before its children.
        QTest::newRow("MP4 cover of 100 MB")
            << "1.m4a"
            << Hostile{Make::Sparse,
                       atom("ftyp", 16, QByteArray("M4A \0\0\0\0", 8)) +
                           atom("moov", 100 * kMB + 48) + atom("udta", 100 * kMB + 40) +
                           atom("meta", 100 * kMB + 32, be32(0)) + atom("ilst", 100 * kMB + 20) +
                           atom("covr", 100 * kMB + 12) +
                           atom("data", 100 * kMB + 4, be32(14) + be32(0)),
                       100 * kMB + 128};
        // The tag says 64 bytes while the frame inside claims nearly 2 GB; adding a little to that
        // overflows a signed 32-bit number.
        QTest::newRow("ID3 frame larger than its tag")
            << "1.mp3"
            << Hostile{Make::Bytes,
                       id3 + syncsafe(64) + "TALB" + be32(0x7FFFFFF0) + QByteArray(2, '\0') +
                           QByteArray(80, 'A'),
                       0};
        QTest::newRow("ID3 of garbage")
            << "1.mp3" << Hostile{Make::Bytes, id3 + syncsafe(4000) + QByteArray(4000, '\xFF'), 0};
        // The block header claims 0xFFFFFF bytes, about 16 MB, and 64 follow.
        QTest::newRow("FLAC blocks past the end")
            << "1.flac"
            << Hostile{Make::Bytes, QByteArray("fLaC\x06\xFF\xFF\xFF", 8) + QByteArray(64, '\x01'),
                       0};
        // The page header's segment count falls in the filler and reads as 254, but only 179 bytes
        // are left after the 27-byte header.
        QTest::newRow("Ogg of garbage")
            << "1.ogg"
            << Hostile{Make::Bytes, QByteArray("OggS\0\x02", 6) + QByteArray(200, '\xFE'), 0};
        // Size 1 means a 64-bit size follows, here all ones, which is -1 when read as signed. Size
        // 0 means the atom runs to the end of the file.
        QTest::newRow("MP4 atom of size 1 and 0")
            << "1.m4a"
            << Hostile{Make::Bytes,
                       atom("ftyp", 16, QByteArray("M4A \0\0\0\0", 8)) + atom("moov", 1) +
                           QByteArray(8, '\xFF') + atom("udta", 0),
                       0};
        QTest::newRow("MP4 atoms nested without end")
            << "1.m4a"
            << Hostile{Make::Bytes,
                       [] {
                           QByteArray deep = atom("ftyp", 16, QByteArray("M4A \0\0\0\0", 8));
                           // Each header claims to contain those after it, so a reader that
                           // recurses without a limit would go 2000 levels deep in a file of 16
                           // KB.
                           for (int i = 0; i < 2000; ++i)
                               deep += atom("moov", 0x7FFFFFFF);
                           return deep;
                       }(),
                       0};
        QTest::newRow("FIFO") << "1.mp3" << Hostile{Make::Fifo, {}, 0};
        QTest::newRow("device") << "1.flac" << Hostile{Make::Device, {}, 0};
        QTest::newRow("0 bytes") << "1.ogg" << Hostile{Make::Bytes, QByteArray(), 0};
    }
    void tags() {
        QFETCH(QString, name);
        QFETCH(Hostile, hostile);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(make(path, hostile));
        const TrackTags read = AlbumTags::read(QFile::encodeName(path), true);
        QVERIFY(read.picture.isEmpty());
        // After a scan: no picture, no names, and the lookup ends.
        const std::atomic<bool> cancelled{false};
        // `cancelled` stays false, so the lookup has to end by itself. The hostile file is the
        // only one in the folder, so no other track can supply a picture or a name.
        const AlbumFindings found = AlbumLookup::run(
            AlbumLookupRequest::forScan(QFile::encodeName(dir.path()).toStdString(), "*.*", {}),
            cancelled);
        QVERIFY(found.picture.isNull());
        QVERIFY(found.names.name.isEmpty() && found.names.artist.isEmpty());
    }

    // Names a tag may claim: one line of printable text, cut to a length a box can take.
    void hostileNames_data() {
        QTest::addColumn<QString>("album");
        QTest::addColumn<QString>("expected");
        // The \x01 and the tab stand side by side and must leave one space, not two.
        QTest::newRow("control characters") << "Bad\nName\x01\tHere"
                                            << "Bad Name Here";
        QTest::newRow("a million characters")
            << QString(1000000, 'x') << QString(AlbumTags::kMaxNameLength, 'x');
    }
    void hostileNames() {
        QFETCH(QString, album);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("1.flac");
        // The name goes through a real file, so the cleaning is checked on what the tag reader
        // returns.
        QVERIFY(albumfixture::writeTrack(path, {album, "Ann", {}, {}}));
        const TrackTags read = AlbumTags::read(QFile::encodeName(path), true);
        QCOMPARE(read.album, expected);
    }
};

QTEST_MAIN(TestHostileAlbum)
#include "tst_hostile_album.moc"
