// SPDX-License-Identifier: GPL-3.0-or-later
// The archive text as it was written before it came to be formatted into one buffer: kept
// here only so that the benchmark can check the present writer gives the same bytes.
#include "reference_archive.h"

#include <QLocale>

namespace {
// Serialises a document as line-based text: a header, then the pages in order, each with its items
// in stored order between a page line and an end line, then a closing line. The helpers append
// UTF-8 bytes to one shared buffer, so the order of the calls is the format itself. The buffer
// becomes a QString only once, at the end.
void putInt(QByteArray& out, long long v) {
    out += QByteArray::number(v);
}

// Writes the fewest digits that read back as the same double: 0.75 gives 0.75 and 9.0 gives 9. The
// decimal sign is a point in every locale, so it can't be mistaken for the comma between fields.
void putReal(QByteArray& out, double v) {
    out += QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
}

// Quotes and escapes the text, so that a line break or quote inside it can't end the line or the
// string early.
void putString(QByteArray& out, const QString& s) {
    out += '"';
    const QByteArray utf8 = s.toUtf8();
    for (char c : utf8) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
        // control bytes below.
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
            // Byte 0x1b becomes \x1b: 27 >> 4 is 1, and 27 & 15 is 11, the digit b. Bytes from
            // 0x80 up go out unchanged, which keeps multi-byte characters whole.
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

// The #rrggbb form drops alpha, so colours that differ only in opacity come out alike.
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
    // Reached only by a value outside the cases above, which is then written as solid.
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
        putString(out, t->font->name);
        out += ',';
        putReal(out, t->font->size);
        out += t->font->bold ? ",bold" : ",regular";
        out += t->font->italic ? ",italic" : ",upright";
        out += ',';
        putColor(out, t->font->color);
        out += " align=";
        out += alignName(t->alignment);
        out += " rotation=";
        putInt(out, t->rotation);
        out += t->shrinkToFit ? " shrink" : " noshrink";
        // Unlike the flags around it, this one has no word for its unset state.
        if (t->ellipsis)
            out += " ellipsis";
        out += t->transparent ? " transparent" : " opaque";
        out += " text=";
        putString(out, t->text);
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
    // Ends the line for all three kinds of item.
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
    // An empty page gives items=0, followed directly by its end line.
    putInt(out, static_cast<long long>(page.items.size()));
    out += '\n';
    for (const ppDrawItem& item : page.items)
        putItem(out, item);
    out += "end page\n";
}
} // namespace

QString ReferenceArchiveText(const ppDocument& doc) {
    QByteArray out;
    putHeader(out, doc);
    for (const ppPage& page : doc.pages)
        putPage(out, page);
    out += "end document\n";
    return QString::fromUtf8(out);
}
