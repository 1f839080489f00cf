// The archive device: a plain text dump of the page model (see ARCHIVE.md).
#include "ppPage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void putInt(QByteArray& out, long long v) {
    out += QByteArray::number(v);
}

void putReal(QByteArray& out, double v) {
    out += QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
}

void putString(QByteArray& out, const QString& s) {
    out += '"';
    const QByteArray utf8 = s.toUtf8();
    for (char c : utf8) {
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
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void putColor(QByteArray& out, const QColor& c) {
    out += c.name(QColor::HexRgb).toLatin1();
}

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

void putPen(QByteArray& out, const ppPen& pen) {
    out += " pen=";
    putColor(out, pen.color);
    out += ',';
    out += penStyleName(pen.style);
    out += ',';
    putReal(out, pen.weight);
}

void putBox(QByteArray& out, const QRect& r) {
    out += " box=";
    putInt(out, r.x());
    out += ',';
    putInt(out, r.y());
    out += ',';
    putInt(out, r.width());
    out += ',';
    putInt(out, r.height());
}

void putItem(QByteArray& out, const ppDrawItem& item) {
    if (const auto* l = std::get_if<ppDrawLine>(&item)) {
        out += "line from=";
        putInt(out, l->x1);
        out += ',';
        putInt(out, l->y1);
        out += " to=";
        putInt(out, l->x2);
        out += ',';
        putInt(out, l->y2);
        putPen(out, l->pen);
        out += l->lineStyle == lsDouble ? " double" : " single";
    } else if (const auto* t = std::get_if<ppDrawText>(&item)) {
        out += "text";
        putBox(out, t->box);
        out += " font=";
        putString(out, t->font.name);
        out += ',';
        putReal(out, t->font.size);
        out += t->font.bold ? ",bold" : ",regular";
        out += t->font.italic ? ",italic" : ",upright";
        out += ',';
        putColor(out, t->font.color);
        out += " align=";
        out += alignName(t->alignment);
        out += " rotation=";
        putInt(out, t->rotation);
        out += t->shrinkToFit ? " shrink" : " noshrink";
        if (t->ellipsis)
            out += " ellipsis";
        out += t->transparent ? " transparent" : " opaque";
        out += " text=";
        putString(out, t->text);
        if (!t->lines.isEmpty()) {
            out += " valign=";
            out += t->verticalAlignment == vaCenter   ? "center"
                   : t->verticalAlignment == vaBottom ? "bottom"
                                                      : "top";
            for (const QString& line : t->lines) {
                out += " line=";
                putString(out, line);
            }
        }
    } else if (const auto* r = std::get_if<ppDrawRect>(&item)) {
        out += "rect";
        putBox(out, r->box);
        putPen(out, r->pen);
        out += " fill=";
        if (r->filled)
            putColor(out, r->fill);
        else
            out += "none";
    }
    out += '\n';
}

void putHeader(QByteArray& out, const ppDocument& doc) {
    out += "LYRANDEL-ARCHIVE 1\ndocument ";
    putString(out, doc.documentName);
    out += "\npages ";
    putInt(out, static_cast<long long>(doc.pages.size()));
    out += '\n';
}

void putPage(QByteArray& out, const ppPage& page) {
    out += "page ";
    putInt(out, page.pageNo);
    out += " size=";
    putInt(out, page.width);
    out += ',';
    putInt(out, page.height);
    out += page.orientation == poLandscape ? " landscape" : " portrait";
    out += " items=";
    putInt(out, static_cast<long long>(page.items.size()));
    out += '\n';
    for (const ppDrawItem& item : page.items)
        putItem(out, item);
    out += "end page\n";
}
} // namespace

QString ppArchiveText(const ppDocument& doc) {
    QByteArray out;
    putHeader(out, doc);
    for (const ppPage& page : doc.pages)
        putPage(out, page);
    out += "end document\n";
    return QString::fromUtf8(out);
}

void ppWriteArchive(const ppDocument& doc, const QString& fileName, int fd) {
    if (fileName.isEmpty())
        throw EDeviceError(QStringLiteral("Cannot write the archive file: no file name is set"));
    QFile file;
    auto fail = [&](const QString& why) {
        throw EDeviceError(QStringLiteral("Cannot write the archive file \"%1\": %2")
                               .arg(QFileInfo(fileName).absoluteFilePath(), why));
    };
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
                fail(QStringLiteral("it is a symbolic link"));
            fail(errno == ENXIO ? QStringLiteral("it is not a regular file") : systemFault());
        }
        ownHandle = true;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (ownHandle)
            ::close(fd);
        fail(QStringLiteral("it is not a regular file"));
    }
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
        const QString why = systemFault();
        if (ownHandle)
            ::close(fd);
        fail(why);
    }
    if (!file.open(fd, QIODevice::WriteOnly,
                   ownHandle ? QFileDevice::AutoCloseHandle : QFileDevice::DontCloseHandle)) {
        if (ownHandle)
            ::close(fd);
        fail(file.errorString());
    }
    QByteArray out;
    auto flush = [&]() {
        if (file.write(out) != out.size())
            fail(file.errorString());
        out.clear();
    };
    putHeader(out, doc);
    for (const ppPage& page : doc.pages) {
        putPage(out, page);
        if (out.size() > (1 << 20))
            flush();
    }
    out += "end document\n";
    flush();
    if (!file.flush())
        fail(file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail(file.errorString());
}
