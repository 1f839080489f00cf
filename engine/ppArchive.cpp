// SPDX-License-Identifier: GPL-3.0-or-later
// The archive device: a plain text dump of the page model (see ARCHIVE.md).
#include "engine/ppArchive.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The names are part of the archive's text, so changing one changes every archive that holds such
// a pen. A value outside the cases falls through to "solid", which keeps the pen field from being
// empty.
const char* penStyleName(TppPenStyle s) {
    switch (s) {
    case psSolid:
        return "solid";
    case psDash:
        return "dash";
    case psDot:
        return "dot";
    case psDashDot:
        return "dashdot";
    case psClear:
        return "clear";
    }
    return "solid";
}

const char* alignName(TppTextAlignment a) {
    switch (a) {
    case taLeftJustified:
        return "left";
    case taRightJustified:
        return "right";
    case taCentered:
        return "center";
    }
    return "left";
}

// One reserved buffer that the formatter writes into through a pointer: room for a whole
// item is made once, then its bytes go straight in.
class ByteSink {
public:
    // The reserve becomes the array's real size, not just its capacity, because callers write
    // through a raw pointer. How much of it holds text is kept apart in m_size.
    explicit ByteSink(qsizetype reserve) { m_data.resize(reserve); }

    // At least `n` bytes of room at the end; write there, then commit the new end.
    char* room(qsizetype n) {
        // Growing may move the buffer, so a pointer from an earlier call is dead after the next
        // room() or append(). Growth at least doubles: with 100 bytes held, 90 used and 200
        // wanted, the new size is max(200, 290) = 290.
        if (m_size + n > m_data.size())
            m_data.resize(std::max(m_data.size() * 2, m_size + n));
        return m_data.data() + m_size;
    }
    // `end` must point into the buffer as it is now, that is, come from the latest room(). Bytes
    // written but not committed are overwritten by the next room().
    void commit(const char* end) { m_size = end - m_data.constData(); }
    void append(const char* bytes, qsizetype n) {
        std::memcpy(room(n), bytes, static_cast<std::size_t>(n));
        m_size += n;
    }
    // `bytes` must not be this sink's own data, since room() may move the buffer before the copy
    // is made.
    void append(const QByteArray& bytes) { append(bytes.constData(), bytes.size()); }

    qsizetype size() const { return m_size; }
    const char* data() const { return m_data.constData(); }
    void clear() { m_size = 0; }

private:
    QByteArray m_data;
    qsizetype m_size = 0;
};

template <std::size_t N> char* put(char* p, const char (&text)[N]) {
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}
// Copies the text without its terminating zero and returns the new end. Like the other pointer
// writers it checks no bounds: the caller has made the room beforehand.
char* put(char* p, const char* text) {
    const std::size_t n = std::strlen(text);
    std::memcpy(p, text, n);
    return p + n;
}
char* put(char* p, const QByteArray& text) {
    std::memcpy(p, text.constData(), static_cast<std::size_t>(text.size()));
    return p + text.size();
}
// A long long takes at most 20 characters with its sign, so the limit of 24 is never reached and
// the error result needs no check. The limit does not make room; the caller's room() does.
char* putInt(char* p, long long v) {
    return std::to_chars(p, p + 24, v).ptr;
}

// Uses the shortest digits that read back as the same double, with a point whatever the user's
// locale: 0.1 gives 0.1, not 0.1000000000000000056.
void putReal(QByteArray& out, double v) {
    out += QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
}

// #rrggbb, or #aarrggbb for a colour that lets what lies below show through.
void putColor(QByteArray& out, const QColor& c) {
    // An opaque red gives #ff0000, the same red with alpha 128 gives #80ff0000.
    out += c.name(c.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb).toLatin1();
}

// What the picture's pixels are, as the MD5 of their ARGB32 values row by row, in hex.
QByteArray pixelDigest(const QImage& image) {
    // One common format first, so that the digest depends on the pixel values and not on how the
    // picture happens to be stored.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Four bytes for each ARGB32 pixel. The width and height do not enter the hash, so a 2 x 3 and
    // a 3 x 2 picture with the same run of pixels share a digest; the item writes its pixel size
    // beside it to tell them apart.
    const auto rowBytes = static_cast<qsizetype>(argb.width()) * 4;
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), rowBytes));
    return hash.result().toHex();
}

// Keeps each text on one line of the archive, since line breaks become escapes. Bytes of 0x80 and
// above pass unchanged, so UTF-8 sequences stay whole.
void putEscaped(QByteArray& out, const QByteArray& utf8) {
    for (char c : utf8) {
        // A plain char may be signed; bytes from 0x80 up would then compare as negative, fall
        // below 0x20 and be escaped.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20 || u == 0x7f) {
                static const char hex[] = "0123456789abcdef";
                out += "\\x";
                // High half first, then the low half: 0x1b gives 1 and 11, written as \x1b.
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
}

// What may follow a text within its item's room: the room is made again after a text that
// went through the sink's own append.
constexpr qsizetype kTailRoom = 64;

// The most bytes putString writes itself for a text: the quotes and four for each
// character (an escape); the part from the first character beyond ASCII on goes through
// the sink's own append.
qsizetype stringRoom(const QString& s) {
    // The longest escape is \x and two digits. A text of 3 characters gets 2 + 12 = 14 bytes,
    // enough even if all three are control characters.
    return 2 + 4 * s.size();
}

// The text quoted, as UTF-8 with its escapes. Plain ASCII goes straight in; from the first
// other character on, the UTF-8 bytes are escaped one by one.
char* putString(ByteSink& sink, char* p, const QString& s) {
    *p++ = '"';
    const char16_t* chars = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = chars[i];
        if (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\') {
            *p++ = static_cast<char>(c);
            continue;
        }
        // What is left of ASCII here is a quote, a backslash, a control character or DEL. Each is
        // escaped by itself and the fast loop goes on.
        if (c < 0x80) {
            QByteArray escaped;
            putEscaped(escaped, QByteArray(1, static_cast<char>(c)));
            p = put(p, escaped);
            continue;
        }
        QByteArray rest;
        // Starting at the first unit beyond ASCII keeps surrogate pairs whole for the conversion.
        // The ASCII characters after it take this way too.
        putEscaped(rest, QStringView(s).mid(i).toUtf8());
        rest += '"';
        // The bytes written so far must be committed first: append() writes at the committed end
        // and would otherwise overwrite them.
        sink.commit(p);
        sink.append(rest);
        return sink.room(kTailRoom);
    }
    *p++ = '"';
    return p;
}

// Writes the archive text into a ByteSink. Each distinct pen and font is spelled once and
// its text reused, since a page holds few of them.
class ArchiveFormatter {
public:
    explicit ArchiveFormatter(ByteSink& sink) : m_sink(sink) {}

    // After the name at most 28 bytes follow (the word, a count of up to 20 characters, the line
    // break), which fits into kTailRoom if putString had to make new room.
    void header(const ppDocument& doc) {
        char* p = m_sink.room(64 + stringRoom(doc.documentName));
        p = put(p, "LYRANDEL-ARCHIVE 1\ndocument ");
        p = putString(m_sink, p, doc.documentName);
        p = put(p, "\npages ");
        p = putInt(p, static_cast<long long>(doc.pages.size()));
        *p++ = '\n';
        m_sink.commit(p);
    }

    void page(const ppPage& page) {
        char* p = m_sink.room(128);
        p = put(p, "page ");
        p = putInt(p, page.pageNo);
        p = put(p, " size=");
        p = putInt(p, page.width);
        *p++ = ',';
        p = putInt(p, page.height);
        p = put(p, page.orientation == poLandscape ? " landscape items=" : " portrait items=");
        p = putInt(p, static_cast<long long>(page.items.size()));
        *p++ = '\n';
        // Committed before the items, as each item asks the sink for room of its own and starts at
        // the committed end.
        m_sink.commit(p);
        for (const ppDrawItem& item : page.items)
            this->item(item);
        // The length is given by hand and must match the text: 9 bytes here, 13 for the footer.
        m_sink.append("end page\n", 9);
    }

    void footer() { m_sink.append("end document\n", 13); }

private:
    // The last pen used is tried first, then the others in turn. The result refers into m_pens and
    // holds until the next new pen is added, so use it before asking for another.
    const QByteArray& penText(const ppPen& pen) {
        // The size check covers the first call, when the list is still empty and m_lastPen is 0.
        if (m_lastPen < m_pens.size() && samePen(m_pens[m_lastPen].first, pen))
            return m_pens[m_lastPen].second;
        for (std::size_t i = 0; i < m_pens.size(); ++i) {
            if (samePen(m_pens[i].first, pen)) {
                m_lastPen = i;
                return m_pens[i].second;
            }
        }
        QByteArray text = " pen=";
        putColor(text, pen.color);
        text += ',';
        text += penStyleName(pen.style);
        text += ',';
        putReal(text, pen.weight);
        m_pens.emplace_back(pen, text);
        m_lastPen = m_pens.size() - 1;
        return m_pens.back().second;
    }

    const QByteArray& fontText(const ppFontSpec& font) {
        if (m_lastFont < m_fonts.size() && sameFont(m_fonts[m_lastFont].first, font))
            return m_fonts[m_lastFont].second;
        for (std::size_t i = 0; i < m_fonts.size(); ++i) {
            if (sameFont(m_fonts[i].first, font)) {
                m_lastFont = i;
                return m_fonts[i].second;
            }
        }
        // A sink of its own, because putString needs one to spill into when the name has
        // characters beyond ASCII. The page's sink may not be used: the item has not begun there
        // yet.
        ByteSink name(16 + stringRoom(font.name));
        name.commit(putString(name, name.room(stringRoom(font.name)), font.name));
        QByteArray text = " font=";
        text.append(name.data(), name.size());
        text += ',';
        putReal(text, font.size);
        text += font.bold ? ",bold" : ",regular";
        text += font.italic ? ",italic," : ",upright,";
        putColor(text, font.color);
        m_fonts.emplace_back(font, text);
        m_lastFont = m_fonts.size() - 1;
        return m_fonts.back().second;
    }

    // Must compare whatever penText spells, or two different pens would share one text. Colours
    // are compared by their rgba value, which is what gets written, rather than by how QColor
    // stores them.
    static bool samePen(const ppPen& a, const ppPen& b) {
        return a.style == b.style && a.weight == b.weight && a.color.rgba() == b.color.rgba();
    }
    static bool sameFont(const ppFontSpec& a, const ppFontSpec& b) {
        return a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
               a.color.rgba() == b.color.rgba() && a.name == b.name;
    }

    static char* putBox(char* p, const QRect& r) {
        p = put(p, " box=");
        p = putInt(p, r.x());
        *p++ = ',';
        p = putInt(p, r.y());
        *p++ = ',';
        p = putInt(p, r.width());
        *p++ = ',';
        return putInt(p, r.height());
    }

    void item(const ppDrawItem& item) {
        // Room for the fixed words and numbers of any item.
        constexpr qsizetype kItemRoom = 256;
        if (const auto* l = std::get_if<ppDrawLine>(&item)) {
            // Fetched before the room is made, since its length is part of the room asked for.
            const QByteArray& pen = penText(l->pen);
            char* p = m_sink.room(kItemRoom + pen.size());
            p = put(p, "line from=");
            p = putInt(p, l->x1);
            *p++ = ',';
            p = putInt(p, l->y1);
            p = put(p, " to=");
            p = putInt(p, l->x2);
            *p++ = ',';
            p = putInt(p, l->y2);
            p = put(p, pen);
            p = put(p, l->lineStyle == lsDouble ? " double\n" : " single\n");
            m_sink.commit(p);
        } else if (const auto* t = std::get_if<ppDrawText>(&item)) {
            const QByteArray& font = fontText(t->font);
            char* p = m_sink.room(kItemRoom + font.size() + stringRoom(t->text));
            p = put(p, "text");
            p = putBox(p, t->box);
            p = put(p, font);
            p = put(p, " align=");
            p = put(p, alignName(t->alignment));
            p = put(p, " rotation=");
            p = putInt(p, t->rotation);
            p = put(p, t->shrinkToFit ? " shrink" : " noshrink");
            if (t->ellipsis)
                p = put(p, " ellipsis");
            p = put(p, t->transparent ? " transparent text=" : " opaque text=");
            p = putString(m_sink, p, t->text);
            // Lines are present when the layout fitted the text into its box. The full text above
            // is written either way, and the lines after it show how it was broken.
            if (!t->lines.isEmpty()) {
                p = put(p, t->verticalAlignment == vaCenter   ? " valign=center"
                           : t->verticalAlignment == vaBottom ? " valign=bottom"
                                                              : " valign=top");
                if (t->columns > 1) {
                    p = put(p, " columns=");
                    p = putInt(p, t->columns);
                }
                for (const QString& line : t->lines) {
                    // The number of lines is open, so each gets its own room. The commit comes
                    // first, as room() counts from the committed end and may move the buffer.
                    m_sink.commit(p);
                    p = m_sink.room(kTailRoom + stringRoom(line));
                    p = put(p, " line=");
                    p = putString(m_sink, p, line);
                }
            }
            *p++ = '\n';
            m_sink.commit(p);
        } else if (const auto* r = std::get_if<ppDrawRect>(&item)) {
            const QByteArray& pen = penText(r->pen);
            char* p = m_sink.room(kItemRoom + pen.size());
            p = put(p, "rect");
            p = putBox(p, r->box);
            p = put(p, pen);
            p = put(p, " fill=");
            if (r->filled) {
                QByteArray fill;
                putColor(fill, r->fill);
                p = put(p, fill);
            } else {
                p = put(p, "none");
            }
            *p++ = '\n';
            m_sink.commit(p);
        } else if (const auto* i = std::get_if<ppDrawImage>(&item)) {
            char* p = m_sink.room(kItemRoom);
            p = put(p, "image");
            p = putBox(p, i->box);
            p = put(p, " rotation=");
            p = putInt(p, i->rotation);
            p = put(p, " pixels=");
            p = putInt(p, i->image.width());
            *p++ = ',';
            p = putInt(p, i->image.height());
            p = put(p, " digest=");
            // The pixels themselves are not stored. The digest takes 32 hex characters, within
            // kItemRoom together with the box and the numbers.
            p = put(p, pixelDigest(i->image));
            *p++ = '\n';
            m_sink.commit(p);
        }
    }

    ByteSink& m_sink;
    std::vector<std::pair<ppPen, QByteArray>> m_pens;
    std::vector<std::pair<ppFontSpec, QByteArray>> m_fonts;
    std::size_t m_lastPen = 0;
    std::size_t m_lastFont = 0;
};

// Room for a page's text at a time, so that the buffer is not grown item by item.
constexpr qsizetype kBufferBytes = 1 << 20;
} // namespace

// Builds the whole text in memory, unlike ppWriteArchive, which empties its buffer as it goes.
// Both use the same formatter, so the text is the same.
QString ppArchiveText(const ppDocument& doc) {
    ByteSink out(kBufferBytes);
    ArchiveFormatter format(out);
    format.header(doc);
    for (const ppPage& page : doc.pages)
        format.page(page);
    format.footer();
    return QString::fromUtf8(out.data(), out.size());
}

void ppWriteArchive(const ppDocument& doc, const QString& fileName, int fd) {
    // The name is needed even with a descriptor given, as the messages below quote it.
    if (fileName.isEmpty())
        throw EDeviceError(QCoreApplication::translate(
            "ppArchive", "Cannot write the archive file: no file name is set"));
    QFile file;
    // Does not return: the code after each call relies on the exception to leave the function.
    auto fail = [&](const QString& why) {
        throw EDeviceError(
            QCoreApplication::translate("ppArchive", "Cannot write the archive file \"%1\": %2")
                .arg(QFileInfo(fileName).absoluteFilePath(), why));
    };
    // Reads errno, so it must be called before any other system call can change it.
    const auto systemFault = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    bool ownHandle = false;
    if (fd < 0) {
        // Never through a link, never blocking on a FIFO, and truncated only once it is
        // known to be a regular file.
        fd = ::open(QFile::encodeName(fileName).constData(),
                    O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) {
            // ENXIO: a FIFO nobody reads (or a device without its driver).
            if (errno == ELOOP)
                fail(QCoreApplication::translate("ppArchive", "it is a symbolic link"));
            fail(errno == ENXIO
                     ? QCoreApplication::translate("ppArchive", "it is not a regular file")
                     : systemFault());
        }
        ownHandle = true;
    }
    struct stat info {};
    // A descriptor handed in is checked as well. On failure just a descriptor opened here is
    // closed; the caller's stays open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (ownHandle)
            ::close(fd);
        fail(QCoreApplication::translate("ppArchive", "it is not a regular file"));
    }
    // Cutting the file does not move the write position. Without the seek, a descriptor already at
    // byte 500 would write there and leave 500 zero bytes in front.
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
        // Taken before the close below, which may overwrite errno.
        const QString why = systemFault();
        if (ownHandle)
            ::close(fd);
        fail(why);
    }
    // Once this succeeds, QFile closes a descriptor opened here, also when a later fault throws;
    // until then it has to be closed by hand.
    if (!file.open(fd, QIODevice::WriteOnly,
                   ownHandle ? QFileDevice::AutoCloseHandle : QFileDevice::DontCloseHandle)) {
        if (ownHandle)
            ::close(fd);
        fail(file.errorString());
    }
    // A quarter more than the flush limit, so that the page that crosses the limit often fits
    // without growing the buffer: 1,000,000 bytes held and a page of 200,000 stay below 1,310,720.
    ByteSink out(kBufferBytes + kBufferBytes / 4);
    auto flush = [&]() {
        if (file.write(out.data(), out.size()) != out.size())
            fail(file.errorString());
        out.clear(); // keeps its room
    };
    ArchiveFormatter format(out);
    format.header(doc);
    for (const ppPage& page : doc.pages) {
        format.page(page);
        // Checked between pages, so a page is never split between two flushes; a very large page
        // grows the buffer instead.
        if (out.size() > kBufferBytes)
            flush();
    }
    format.footer();
    flush();
    // QFile may still hold bytes in its own buffer; a full disk can show up here rather than at
    // the write.
    if (!file.flush())
        fail(file.errorString());
    file.close();
    // Asked after the close, since closing can report a fault of its own.
    if (file.error() != QFileDevice::NoError)
        fail(file.errorString());
}
