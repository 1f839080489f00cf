// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlbumFixtures.h"

#include <cstdint>
#include <memory>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

namespace albumfixture {
namespace {

// Builds tiny music files byte by byte and then has TagLib put tags and a front cover into them.
// The skeleton functions return the bytes of an untagged file, the Ogg ones through oggPage and
// the M4A one through atom. writeTrack picks a skeleton by the path's extension, saves it with
// writeFile, reopens it by name in TagLib, sets the names and picture, and saves again. The
// skeleton must therefore be on disk, and be a stream TagLib can parse, before any tag is set.
// picture and looksLike make and check the plain-coloured images.
void put32be(QByteArray& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((v >> shift) & 0xFF));
}
// Ogg pages and the Vorbis and Opus headers store numbers low byte first: 44100 (0xAC44) becomes
// 44 AC 00 00.
void put32le(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift <= 24; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xFF));
}

// Three MPEG-1 Layer III frames of silence at 128 kbit/s, 44.1 kHz.
QByteArray mp3Skeleton() {
    QByteArray out;
    for (int i = 0; i < 3; ++i) {
        // The frame length follows from its header: 144 * 128000 / 44100 = 417.96, cut to 417
        // without padding. Each next header then starts where the frame before it says it ends.
        QByteArray frame(417, '\0');
        frame[0] = static_cast<char>(0xFF);
        frame[1] = static_cast<char>(0xFB);
        frame[2] = static_cast<char>(0x90);
        frame[3] = static_cast<char>(0x00);
        out += frame;
    }
    return out;
}

// "fLaC" and the one block a FLAC stream must have: STREAMINFO, 44.1 kHz, stereo, 16 bits.
QByteArray flacSkeleton() {
    QByteArray out("fLaC");
    out += QByteArray::fromHex("80000022");         // the last block, STREAMINFO, 34 bytes
    out += QByteArray::fromHex("10001000");         // block sizes 4096
    out += QByteArray::fromHex("000000000000");     // frame sizes unknown
    // The first 20 bits, 0AC44, are the rate; the next 3 hold channels less one (1), the next 5
    // bits per sample less one (15), and the last 36 the sample count. With the fields around it
    // this makes 4 + 6 + 8 + 16 = 34 bytes, the length the block header gives.
    out += QByteArray::fromHex("0AC442F000000000"); // 44100 Hz, 2 channels, 16 bits, 0 samples
    out += QByteArray(16, '\0');                    // MD5
    out += QByteArray::fromHex("FFF8");             // where the frames would start
    return out;
}

// The checksum Ogg uses: highest bit first, starting from 0 and with no final inversion, so the
// common zlib CRC-32 would not match. The page must have zeros in its CRC field when it is passed
// in.
std::uint32_t oggCrc(const QByteArray& page) {
    std::uint32_t crc = 0;
    for (const char c : page) {
        crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 24;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// One Ogg page holding `packets` whole.
QByteArray oggPage(const QList<QByteArray>& packets, int sequence, char type) {
    QByteArray lacing;
    QByteArray body;
    for (const QByteArray& p : packets) {
        qsizetype n = p.size();
        // A packet's length is the sum of its lacing values, and a value below 255 ends it: 600
        // bytes give 255, 255, 90, and exactly 255 bytes give 255, 0. The count of these values is
        // stored in one byte, so a page has room for 255 of them.
        while (n >= 255) {
            lacing.append(static_cast<char>(255));
            n -= 255;
        }
        lacing.append(static_cast<char>(n));
        body += p;
    }
    QByteArray page("OggS");
    page.append('\0');
    page.append(type);
    page += QByteArray(8, '\0'); // granule position
    put32le(page, 0x4C59524Eu);  // serial number
    put32le(page, static_cast<std::uint32_t>(sequence));
    put32le(page, 0); // the CRC, filled in below
    page.append(static_cast<char>(lacing.size()));
    page += lacing + body;
    const std::uint32_t crc = oggCrc(page);
    // The CRC field lies at offset 22, after 4 + 1 + 1 + 8 + 4 + 4 bytes of header; it goes in
    // last because the sum covers the whole page.
    for (int i = 0; i < 4; ++i)
        page[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return page;
}

// Vorbis wants its identification packet alone on the first page (type 2), followed by the comment
// and setup packets; type 4 marks the last page. The setup packet has only its name and zeros,
// enough to carry tags but not to decode sound.
QByteArray vorbisSkeleton() {
    QByteArray id("\x01vorbis", 7);
    put32le(id, 0);      // version
    id.append('\x02');   // channels
    put32le(id, 44100);  // rate
    put32le(id, 0);      // bit rate maximum
    put32le(id, 128000); // nominal
    put32le(id, 0);      // minimum
    // Two powers of two in one byte: the low half 8 gives 256 samples, the high half 11 gives
    // 2048.
    id.append('\xB8');   // block sizes
    id.append('\x01');   // framing
    QByteArray comment("\x03vorbis", 7);
    put32le(comment, 1);
    comment += "x";
    put32le(comment, 0);
    comment.append('\x01');
    const QByteArray setup = QByteArray("\x05vorbis", 7) + QByteArray(8, '\0');
    return oggPage({id}, 0, '\x02') + oggPage({comment, setup}, 1, '\0') +
           oggPage({QByteArray(16, '\0')}, 2, '\x04');
}

// Opus has two header packets and no setup packet, and its comment packet ends without the framing
// byte that Vorbis needs.
QByteArray opusSkeleton() {
    QByteArray head("OpusHead");
    head.append('\x01');         // version
    head.append('\x02');         // channels
    head += QByteArray(2, '\0'); // pre-skip
    put32le(head, 48000);
    head += QByteArray(2, '\0'); // gain
    head.append('\0');           // mapping family
    QByteArray tags("OpusTags");
    put32le(tags, 1);
    tags += "x";
    put32le(tags, 0);
    return oggPage({head}, 0, '\x02') + oggPage({tags}, 1, '\0') +
           oggPage({QByteArray(16, '\0')}, 2, '\x04');
}

QByteArray atom(const char* type, const QByteArray& body) {
    QByteArray out;
    // The size counts the atom's own 8 bytes of size and type, so `type` must be four characters
    // long: the 100-byte mvhd body makes an atom of 108, and moov around it one of 116.
    put32be(out, static_cast<std::uint32_t>(body.size() + 8));
    out += type;
    return out + body;
}

QByteArray m4aSkeleton() {
    QByteArray ftyp("M4A ");
    put32be(ftyp, 0);
    ftyp += "M4A isom";
    return atom("ftyp", ftyp) + atom("moov", atom("mvhd", QByteArray(100, '\0'))) +
           atom("mdat", QByteArray(16, '\0'));
}

TagLib::String tagText(const QString& s) {
    return TagLib::String(s.toStdWString());
}

TagLib::ByteVector vector(const QByteArray& b) {
    return TagLib::ByteVector(b.constData(), static_cast<unsigned int>(b.size()));
}

void setNames(TagLib::File& file, const Track& tags) {
    TagLib::Tag* tag = file.tag();
    tag->setAlbum(tagText(tags.album));
    tag->setArtist(tagText(tags.artist));
    if (!tags.albumArtist.isEmpty()) {
        // The basic tag interface has no album artist, so it goes through the property map. The
        // map is read back first because setProperties replaces the whole set: a map with only
        // ALBUMARTIST would drop the album and artist just set.
        TagLib::PropertyMap properties = file.properties();
        properties.replace("ALBUMARTIST", TagLib::StringList(tagText(tags.albumArtist)));
        file.setProperties(properties);
    }
}

// The caller gets a new object and hands it to addPicture, which takes ownership. The type is
// fixed as PNG, so `data` should be PNG too.
TagLib::FLAC::Picture* flacPicture(const QByteArray& data) {
    auto* p = new TagLib::FLAC::Picture;
    p->setType(TagLib::FLAC::Picture::FrontCover);
    p->setMimeType("image/png");
    p->setData(vector(data));
    return p;
}

} // namespace

QStringList formats() {
    return {"mp3", "flac", "ogg", "opus", "m4a"};
}

// The file is closed on return, so TagLib can open it by name straight afterwards. A file already
// there is overwritten.
bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The extension is compared with case, so "track.MP3" fits no branch and gives false with nothing
// written. A new format needs a branch here and an entry in formats().
bool writeTrack(const QString& path, const Track& tags) {
    const QString suffix = QFileInfo(path).suffix();
    const QByteArray name = QFile::encodeName(path);
    if (suffix == "mp3") {
        if (!writeFile(path, mp3Skeleton()))
            return false;
        // `false` keeps TagLib from reading the audio properties, which the tests do not need from
        // these silent files.
        TagLib::MPEG::File file(name.constData(), false);
        setNames(file, tags);
        if (!tags.picture.isEmpty()) {
            auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
            frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
            frame->setMimeType("image/png");
            frame->setPicture(vector(tags.picture));
            // The tag takes ownership of the frame, so it must not be deleted here.
            file.ID3v2Tag(true)->addFrame(frame);
        }
        return file.save();
    }
    if (suffix == "flac") {
        if (!writeFile(path, flacSkeleton()))
            return false;
        TagLib::FLAC::File file(name.constData(), false);
        setNames(file, tags);
        if (!tags.picture.isEmpty())
            file.addPicture(flacPicture(tags.picture));
        return file.save();
    }
    if (suffix == "ogg" || suffix == "opus") {
        if (!writeFile(path, suffix == "ogg" ? vorbisSkeleton() : opusSkeleton()))
            return false;
        std::unique_ptr<TagLib::Ogg::File> file;
        TagLib::Ogg::XiphComment* comment = nullptr;
        if (suffix == "ogg") {
            auto* f = new TagLib::Ogg::Vorbis::File(name.constData(), false);
            // The typed pointer is used to get the Xiph comment, since addPicture is not part of
            // the general tag interface. The comment belongs to the file and lives only as long as
            // it does.
            comment = f->tag();
            file.reset(f);
        } else {
            auto* f = new TagLib::Ogg::Opus::File(name.constData(), false);
            comment = f->tag();
            file.reset(f);
        }
        if (!file->isValid() || !comment)
            return false;
        setNames(*file, tags);
        if (!tags.picture.isEmpty())
            comment->addPicture(flacPicture(tags.picture));
        return file->save();
    }
    if (suffix == "m4a") {
        if (!writeFile(path, m4aSkeleton()))
            return false;
        TagLib::MP4::File file(name.constData(), false);
        if (!file.isValid())
            return false;
        setNames(file, tags);
        if (!tags.picture.isEmpty()) {
            TagLib::MP4::CoverArtList covers;
            covers.append(TagLib::MP4::CoverArt(TagLib::MP4::CoverArt::PNG, vector(tags.picture)));
            file.tag()->setItem("covr", TagLib::MP4::Item(covers));
        }
        return file.save();
    }
    return false;
}

QByteArray picture(const QColor& colour, const char* format, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before saving.
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

bool looksLike(const QImage& image, const QColor& colour) {
    if (image.isNull())
        return false;
    // The null check above keeps this from reading outside an empty image. A 64 x 64 picture is
    // read at (32, 32), and each channel may be off by at most 15.
    const QColor seen = image.pixelColor(image.width() / 2, image.height() / 2);
    return qAbs(seen.red() - colour.red()) < 16 && qAbs(seen.green() - colour.green()) < 16 &&
           qAbs(seen.blue() - colour.blue()) < 16;
}

} // namespace albumfixture
