// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/AlbumTags.h"

#include "album/BoundedStream.h"
#include "album/ReadFile.h"

#include <memory>
#include <QCoreApplication>
#include <QHash>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>
#include <unistd.h>

namespace {

// TagLib tells of every damaged file on the standard error; a damaged tag is not worth a
// line there.
class QuietTagLib : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

// The listener is set once, for the whole process. It is static because TagLib keeps the pointer,
// and the static initialiser makes the first call safe from several threads at once.
void quietTagLib() {
    static QuietTagLib listener;
    static const bool set = [] {
        TagLib::setDebugListener(&listener);
        return true;
    }();
    (void)set;
}

enum class Kind { Unknown, Mpeg, Flac, Vorbis, Opus, Mp4 };

// Tells the type from the first bytes and falls back on the name only when they match nothing, so
// a FLAC file named song.mp3 is still read as FLAC.
Kind kindOf(const QByteArray& head, const QByteArray& name) {
    if (head.startsWith("ID3"))
        return Kind::Mpeg;
    if (head.startsWith("fLaC"))
        return Kind::Flac;
    if (head.startsWith("OggS")) {
        // Ogg is only a container, so the codec's own mark decides. Another codec in it is Unknown
        // at once, whatever the name says.
        if (head.contains("OpusHead"))
            return Kind::Opus;
        if (head.contains("\x01vorbis"))
            return Kind::Vorbis;
        return Kind::Unknown;
    }
    // The mark follows a four-byte length, hence the offset.
    if (head.size() >= 8 && head.mid(4, 4) == "ftyp")
        return Kind::Mp4;
    // An MPEG frame without a tag in front starts with eleven set bits: 0xFF, then for example
    // 0xFB, where 0xFB & 0xE0 is 0xE0. The casts matter where char is signed, as 0xFF would then
    // compare as -1.
    if (head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF &&
        (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0)
        return Kind::Mpeg;
    // A file that starts with none of them is known by its name alone.
    const QByteArray lower = name.toLower();
    if (lower.endsWith(".mp3"))
        return Kind::Mpeg;
    return Kind::Unknown;
}

// Control characters become spaces before simplified() joins runs of them and trims the ends, so
// "Live", two line breaks and "Paris" give "Live Paris". The cut comes last, so that blanks do not
// use up the length.
QString text(const TagLib::String& s) {
    QString t = QString::fromStdWString(s.toWString());
    // One line of printable text: a tag may hold anything.
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    t = t.simplified();
    if (t.size() > AlbumTags::kMaxNameLength)
        t.truncate(AlbumTags::kMaxNameLength);
    return t;
}

// A deep copy: the result stays valid after the TagLib file that owned the data is gone.
QByteArray bytes(const TagLib::ByteVector& v) {
    return QByteArray(v.data(), static_cast<qsizetype>(v.size()));
}

// The first front cover wins at once, wherever it stands in the tag. Failing that, the first
// non-empty picture of type Other is returned; further types, such as a back cover, are ignored.
QByteArray id3Picture(TagLib::ID3v2::Tag* tag) {
    if (!tag)
        return {};
    QByteArray other;
    for (TagLib::ID3v2::Frame* frame : tag->frameList("APIC")) {
        // Null for a frame that TagLib did not parse as a picture.
        const auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame);
        if (!picture)
            continue;
        if (picture->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover)
            return bytes(picture->picture());
        if (picture->type() == TagLib::ID3v2::AttachedPictureFrame::Other && other.isEmpty())
            other = bytes(picture->picture());
    }
    return other;
}

// The same choice as in id3Picture, for the picture blocks that FLAC, Vorbis and Opus files share.
QByteArray flacPicture(const TagLib::List<TagLib::FLAC::Picture*>& pictures) {
    QByteArray other;
    for (const TagLib::FLAC::Picture* picture : pictures) {
        if (picture->type() == TagLib::FLAC::Picture::FrontCover)
            return bytes(picture->data());
        if (picture->type() == TagLib::FLAC::Picture::Other && other.isEmpty())
            other = bytes(picture->data());
    }
    return other;
}

// These covers carry no type to choose by, so the first one is taken.
QByteArray mp4Picture(TagLib::MP4::Tag* tag) {
    if (!tag || !tag->contains("covr"))
        return {};
    const TagLib::MP4::CoverArtList covers = tag->item("covr").toCoverArtList();
    return covers.isEmpty() ? QByteArray() : bytes(covers.front().data());
}

// Opens the stream with the TagLib class for its kind, takes the picture, then the names. The
// picture waits in a local and joins the result only after both budget checks, so a caller gets
// either an error alone or tags read within the budget.
TrackTags readStream(BoundedStream& stream, Kind kind, bool withPicture) {
    quietTagLib();
    TrackTags tags;
    std::unique_ptr<TagLib::File> file;
    QByteArray picture;
    switch (kind) {
    case Kind::Mpeg: {
        // The last argument skips the audio properties, which are not needed here. The picture is
        // taken through the concrete type before the move, because TagLib::File has no access to
        // it and f is null afterwards.
        auto f = std::make_unique<TagLib::MPEG::File>(
            &stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (withPicture && f->isValid() && f->hasID3v2Tag())
            picture = id3Picture(f->ID3v2Tag());
        file = std::move(f);
        break;
    }
    case Kind::Flac: {
        auto f = std::make_unique<TagLib::FLAC::File>(
            &stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (withPicture && f->isValid())
            picture = flacPicture(f->pictureList());
        file = std::move(f);
        break;
    }
    case Kind::Vorbis: {
        auto f = std::make_unique<TagLib::Ogg::Vorbis::File>(&stream, false);
        if (withPicture && f->isValid() && f->tag())
            picture = flacPicture(f->tag()->pictureList());
        file = std::move(f);
        break;
    }
    case Kind::Opus: {
        auto f = std::make_unique<TagLib::Ogg::Opus::File>(&stream, false);
        if (withPicture && f->isValid() && f->tag())
            picture = flacPicture(f->tag()->pictureList());
        file = std::move(f);
        break;
    }
    case Kind::Mp4: {
        auto f = std::make_unique<TagLib::MP4::File>(&stream, false);
        if (withPicture && f->isValid())
            picture = mp4Picture(f->tag());
        file = std::move(f);
        break;
    }
    // Returns here, so file is set whenever the code below is reached.
    case Kind::Unknown:
        tags.error = QCoreApplication::translate("AlbumTags", "not a music file with tags");
        return tags;
    }
    // The budget is asked about first, since a refused read can also make the file look invalid,
    // and the error should then name the size.
    if (stream.overBudget() || !file->isValid() || !file->tag()) {
        tags.error = stream.overBudget()
                         ? QCoreApplication::translate("AlbumTags", "its tags are too large")
                         : QCoreApplication::translate("AlbumTags", "its tags cannot be read");
        return tags;
    }
    const TagLib::Tag* tag = file->tag();
    tags.album = text(tag->album());
    tags.artist = text(tag->artist());
    // The generic tag has no album artist, so it comes from the property map; of several values
    // the first is taken.
    const TagLib::PropertyMap properties = file->properties();
    const auto albumArtist = properties.find("ALBUMARTIST");
    if (albumArtist != properties.end() && !albumArtist->second.isEmpty())
        tags.albumArtist = text(albumArtist->second.front());
    if (stream.overBudget()) { // the properties read more
        // Drops the names already filled in, as they come from a file that was not read in full.
        tags = TrackTags();
        tags.error = QCoreApplication::translate("AlbumTags", "its tags are too large");
        return tags;
    }
    tags.picture = std::move(picture);
    return tags;
}

// Enough for kindOf: in an Ogg file the codec's mark normally starts at byte 28, after the page
// header.
constexpr qsizetype kHeadBytes = 64;

} // namespace

// The stream borrows the descriptor, so file is declared before it and closes only after the
// stream is done.
TrackTags AlbumTags::read(const QByteArray& path, bool withPicture) {
    ReadFile file(path);
    if (!file.isOpen()) {
        TrackTags tags;
        tags.error = file.error();
        return tags;
    }
    QByteArray head(kHeadBytes, '\0');
    // A failed read leaves the head empty, and kindOf then goes by the name alone. pread does not
    // move the descriptor's offset.
    const ssize_t n = ::pread(file.descriptor(), head.data(), kHeadBytes, 0);
    head.truncate(n > 0 ? n : 0);
    BoundedStream stream(file.descriptor(), path, file.size(), kMaxReadBytes);
    return readStream(stream, kindOf(head, path), withPicture);
}

// The stream keeps a pointer to data, which is enough because it does not outlive this call.
TrackTags AlbumTags::readData(const QByteArray& data, const QByteArray& name, bool withPicture) {
    BoundedStream stream(data, name, kMaxReadBytes);
    return readStream(stream, kindOf(data.left(kHeadBytes), name), withPicture);
}

AlbumTags::Names AlbumTags::suggest(const QList<TrackTags>& tracks) {
    // The value most tracks share, the first seen winning a tie; how many share it and how
    // many name any.
    struct Count {
        QString value;
        int shared = 0;
        int named = 0;
    };
    // Tracks where the value is empty count neither for a value nor in named. The hash has no
    // order of its own, so the list remembers which value came first.
    const auto mostShared = [&tracks](auto valueOf) {
        QHash<QString, int> counts;
        QStringList order;
        Count best;
        for (const TrackTags& t : tracks) {
            const QString v = valueOf(t);
            if (v.isEmpty())
                continue;
            ++best.named;
            int& c = counts[v];
            if (c == 0)
                order << v;
            ++c;
        }
        // Only a strictly higher count replaces the best, which leaves a tie to the value seen
        // first.
        for (const QString& v : order)
            if (counts.value(v) > best.shared) {
                best.shared = counts.value(v);
                best.value = v;
            }
        return best;
    };
    Names names;
    names.name = mostShared([](const TrackTags& t) { return t.album; }).value;
    // The choice is made per track, so a track with only an artist counts together with those that
    // name the same album artist.
    const Count artist = mostShared(
        [](const TrackTags& t) { return t.albumArtist.isEmpty() ? t.artist : t.albumArtist; });
    // More than half is required: 3 of 5 gives 6 > 5 and the artist is kept, 2 of 4 gives 4 > 4,
    // which fails, and the result is "Various Artists". With no artist named at all it stays
    // empty. The album name above needs no such majority.
    if (artist.named > 0)
        names.artist = artist.shared * 2 > artist.named
                           ? artist.value
                           : QCoreApplication::translate("AlbumTags", "Various Artists");
    return names;
}
