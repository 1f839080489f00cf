// SPDX-License-Identifier: GPL-3.0-or-later
// The one paint function every device replays a page through.
#include "engine/ppPaint.h"

#include <algorithm>
#include <cmath>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <vector>

namespace {
struct Scale {
    double pxPerMm;
    double operator()(ppLength v) const { return v * pxPerMm / 1000.0; }
    QRectF rect(const QRect& r) const {
        return QRectF((*this)(r.x()), (*this)(r.y()), (*this)(r.width()), (*this)(r.height()));
    }
    // Points (1/72 inch) to device pixels.
    double points(double pt) const { return pt * pxPerMm * 25.4 / 72.0; }
};

// A pen of the given weight whose dots and dashes keep their length in millimetres on
// every device (Qt measures dash patterns in pen widths).
QPen makePen(const ppPen& spec, const Scale& s) {
    if (spec.style == psClear)
        return QPen(Qt::NoPen);
    const double width = std::max(s.points(spec.weight), 0.0);
    QPen pen(spec.color);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    if (spec.style == psSolid)
        return pen;
    const double unit = width > 0 ? width : 1.0;
    auto len = [&](double mm) { return std::max(mm * s.pxPerMm / unit, 0.01); };
    QList<qreal> pattern;
    switch (spec.style) {
    case psDash:
        pattern = {len(1.0), len(0.5)};
        break;
    case psDot:
        pattern = {len(0.25), len(0.25)};
        break;
    case psDashDot:
        pattern = {len(1.0), len(0.3), len(0.25), len(0.3)};
        break;
    default:
        break;
    }
    pen.setDashPattern(pattern);
    return pen;
}

// The named font at `pt` points on this device, with a fractional pixel size.
QFont makeFont(const ppFontSpec& spec, double pt, const Scale& s, QPainter& painter) {
    QFont font(spec.name);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    const double px = std::max(s.points(pt), 0.01);
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 0;
    if (dpi > 0)
        font.setPointSizeF(px * 72.0 / dpi);
    else
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    return font;
}

void paintLine(const ppDrawLine& line, QPainter& painter, const Scale& s) {
    const QPen pen = makePen(line.pen, s);
    if (pen.style() == Qt::NoPen)
        return;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF a(s(line.x1), s(line.y1));
    const QPointF b(s(line.x2), s(line.y2));
    if (line.lineStyle == lsSingle) {
        painter.drawLine(a, b);
        return;
    }
    // A double line: two strokes of the weight, one weight apart, centred on the rule.
    const double w = std::max(pen.widthF(), 1.0);
    QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    if (l <= 0)
        return;
    const QPointF n(-d.y() / l * w, d.x() / l * w);
    painter.drawLine(a + n, b + n);
    painter.drawLine(a - n, b - n);
}

// What the painter holds between the items of one page, so that a font, a pen or a clip
// is set only when it changes.
struct PaintState {
    // The clip the page began with: a text item on a page without one clips to its box
    // alone (which is its box intersected with no clip), and nothing else is clipped.
    bool pageClipped = false;
    bool textClipOn = false;
    bool fontMade = false;
    bool fontSet = false; // `font` is the painter's font
    ppFontSpec fontSpec;
    double fontPoints = 0;
    QFont font;
    bool textPenSet = false;
    QColor textPen;

    void endText(QPainter& painter) {
        if (textClipOn) {
            painter.setClipping(false);
            textClipOn = false;
        }
    }
    void penChanged() { textPenSet = false; }

    // The font of `spec` at `pt` points in `font`, made again only when it differs from
    // the last one.
    void fontFor(const ppFontSpec& spec, double pt, const Scale& s, QPainter& painter) {
        if (fontMade && pt == fontPoints && spec.size == fontSpec.size &&
            spec.bold == fontSpec.bold && spec.italic == fontSpec.italic &&
            spec.name == fontSpec.name)
            return;
        font = makeFont(spec, pt, s, painter);
        fontSpec = spec;
        fontPoints = pt;
        fontMade = true;
        fontSet = false;
    }
};

int alignmentFlags(TppTextAlignment alignment) {
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    switch (alignment) {
    case taLeftJustified:
        flags |= Qt::AlignLeft;
        break;
    case taRightJustified:
        flags |= Qt::AlignRight;
        break;
    case taCentered:
        flags |= Qt::AlignHCenter;
        break;
    }
    return flags;
}

// Whether the font itself has every character of `line` (no fallback font draws any).
bool allInFont(const QString& line, const QRawFont& font) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        char32_t c = line.at(i).unicode();
        if (line.at(i).isHighSurrogate() && i + 1 < line.size() &&
            line.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(line.at(i), line.at(i + 1));
            ++i;
        }
        if (c >= 0x20 && !font.supportsCharacter(uint(c)))
            return false;
    }
    return true;
}

// The text on one line: line breaks become spaces.
QString oneLine(const QString& text) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

// Lines shorter than this are drawn as they are; a longer one only as far as its box can
// show it, so that drawing it takes time by its box rather than by its length.
constexpr qsizetype kLongLine = 2048;

// A part of a line too long for its box, drawn where the whole line would have been.
struct LinePart {
    QString text;
    double left = 0;     // where it starts; its box's left edge for a line aligned left
    bool placed = false; // false: the whole line, drawn by the alignment
};

// The characters of `line` a box `width` pixels wide can show with `font`: a beginning for a
// line aligned left (or one that is elided), an end for one aligned right, a middle for one
// centred, each with a margin that no kerning or shaping at the cut can close. A line that
// is not far wider than the box stays whole.
LinePart visiblePart(const QString& line, const QFont& font, const QRectF& box, int flags,
                     bool fromStart, QPaintDevice* device) {
    LinePart part;
    part.text = line;
    if (line.size() <= kLongLine || box.width() <= 0)
        return part;
    const QFontMetricsF fm(font, device);
    const double margin = box.width() / 4 + 16 * fm.averageCharWidth();
    const double enough = box.width() + margin;
    const auto cutAt = [&](qsizetype at) {
        // Never inside a surrogate pair.
        if (at > 0 && at < line.size() && line.at(at).isLowSurrogate())
            --at;
        return at;
    };
    if (fromStart || (flags & Qt::AlignLeft)) {
        double sum = 0;
        qsizetype i = 0;
        while (i < line.size() && sum <= enough)
            sum += fm.horizontalAdvance(line.at(i++));
        part.text = line.left(cutAt(i));
        return part;
    }
    if (flags & Qt::AlignRight) {
        double sum = 0;
        qsizetype i = line.size();
        while (i > 0 && sum <= enough)
            sum += fm.horizontalAdvance(line.at(--i));
        part.text = line.mid(cutAt(i));
        return part;
    }
    // Centred: the middle of the line's width, placed where the whole line would put it.
    std::vector<double> upTo(std::size_t(line.size()) + 1, 0);
    for (qsizetype i = 0; i < line.size(); ++i)
        upTo[std::size_t(i) + 1] = upTo[std::size_t(i)] + fm.horizontalAdvance(line.at(i));
    const double total = upTo.back();
    if (total <= 2 * enough)
        return part;
    const double start = box.center().x() - total / 2;
    const auto indexAt = [&](double x) {
        return qsizetype(std::lower_bound(upTo.begin(), upTo.end(), x - start) - upTo.begin());
    };
    const qsizetype from = cutAt(std::max<qsizetype>(0, indexAt(box.left() - margin) - 1));
    const qsizetype to = cutAt(std::min(line.size(), indexAt(box.right() + margin) + 1));
    part.text = line.mid(from, to - from);
    part.left = start + upTo[std::size_t(from)];
    part.placed = true;
    return part;
}

// Draws one line in `rect` by `flags`, only as far as the rect can show it.
void drawLine(QPainter& painter, const QRectF& rect, int flags, const QString& line,
              bool fromStart) {
    const LinePart part =
        visiblePart(line, painter.font(), rect, flags, fromStart, painter.device());
    if (!part.placed) {
        painter.drawText(rect, flags, part.text);
        return;
    }
    // The rect still clips the line as drawText would have.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const int left = (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft | Qt::TextDontClip;
    painter.drawText(QRectF(part.left, rect.top(), rect.right() - part.left, rect.height()), left,
                     part.text);
    painter.restore();
}

// The font at which the line is drawn, narrowed for a text that shrinks to fit; `pt` is
// the size it ends at.
QFont fittedFont(const ppDrawText& text, const QString& line, const QRectF& box, const QFont& start,
                 double& pt, const Scale& s, QPainter& painter) {
    QFont font = start;
    if (text.shrinkToFit && box.width() > 0 && line.size() > kLongLine) {
        // A line far wider than its box even at the smallest size ends there at once.
        const QFont smallest = makeFont(text.font, 0.5, s, painter);
        const QFontMetricsF fm(smallest, painter.device());
        const double enough = box.width() * 1.25 + 16 * fm.averageCharWidth();
        double sum = 0;
        for (qsizetype i = 0; i < line.size() && sum <= enough; ++i)
            sum += fm.horizontalAdvance(line.at(i));
        if (sum > enough) {
            pt = 0.5;
            return smallest;
        }
    }
    if (text.shrinkToFit && box.width() > 0 && !line.isEmpty()) {
        // Metrics are not quite linear in the size, so narrow in a few steps.
        for (int i = 0; i < 8; ++i) {
            const double w = QFontMetricsF(font, painter.device()).horizontalAdvance(line);
            if (w <= box.width() || pt <= 0.5)
                break;
            pt = std::max(0.5, pt * box.width() / w * 0.995);
            font = makeFont(text.font, pt, s, painter);
        }
    }
    return font;
}

// Lines laid out at layout time: drawn one below the other at the fitted size. Should a
// device's metrics make a line a little wider than the layout measured, the whole text
// gets that little smaller, so that nothing is cut. A screen may have the font only in
// whole pixel sizes, where a size a little smaller can round up to the same width again:
// it narrows until the lines fit.
void paintFittedLines(const ppDrawText& text, const QRectF& box, QPainter& painter,
                      const Scale& s) {
    double pt = text.font->size;
    QFont font = makeFont(text.font, pt, s, painter);
    // A list's columns, parted by one em at the laid-out size.
    const int columns = std::max<int>(1, text.columns);
    const double gap = columns > 1 ? s.points(text.font->size) : 0;
    const double columnWidth = std::max(0.0, (box.width() - (columns - 1) * gap) / columns);
    const qsizetype perColumn = (text.lines.size() + columns - 1) / columns;
    const auto widestLine = [&] {
        const QFontMetricsF fm(font, painter.device());
        double widest = 0;
        for (const QString& line : text.lines) {
            if (line.size() <= kLongLine) {
                widest = std::max(widest, fm.horizontalAdvance(line));
                continue;
            }
            // A line left too long (a text cut without an ellipsis): its characters'
            // advances, without shaping the whole of it.
            double w = 0;
            for (const QChar c : line)
                w += fm.horizontalAdvance(c);
            widest = std::max(widest, w);
        }
        return widest;
    };
    double widest = widestLine();
    for (int i = 0; i < 8 && widest > columnWidth && columnWidth > 0 && pt > 0.5; ++i) {
        pt = std::max(0.5, pt * columnWidth / widest * 0.999);
        font = makeFont(text.font, pt, s, painter);
        widest = widestLine();
    }
    // Lines as tall as the fonts that draw them: a fallback font (CJK, for a Latin font)
    // may reach higher or lower than the font itself, and its line then takes room for it,
    // every baseline as far below the line's top.
    const QFontMetricsF fm(font, painter.device());
    double ascent = fm.ascent(), descent = fm.descent();
    std::vector<double> ascents;
    ascents.reserve(std::size_t(text.lines.size()));
    const QRawFont own = QRawFont::fromFont(font);
    for (const QString& line : text.lines) {
        double lineAscent = fm.ascent();
        if (!allInFont(line, own)) {
            QTextLayout layout(line, font, painter.device());
            layout.beginLayout();
            QTextLine l = layout.createLine();
            if (l.isValid()) {
                l.setNumColumns(int(line.size()));
                lineAscent = std::max(lineAscent, double(l.ascent()));
                descent = std::max(descent, double(l.descent()));
            }
            layout.endLayout();
        }
        ascents.push_back(lineAscent);
        ascent = std::max(ascent, lineAscent);
    }
    const double lineHeight = fm.lineSpacing() + (ascent - fm.ascent()) + (descent - fm.descent());
    const double total = lineHeight * double(perColumn);
    double top = box.top();
    if (text.verticalAlignment == vaCenter)
        top += (box.height() - total) / 2;
    else if (text.verticalAlignment == vaBottom)
        top += box.height() - total;
    painter.setFont(font);
    painter.setPen(text.font->color);
    const int flags = alignmentFlags(text.alignment);
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const qsizetype column = perColumn > 0 ? i / perColumn : 0;
        const double left = box.left() + double(column) * (columnWidth + gap);
        const double y = top + double(i - column * perColumn) * lineHeight;
        const double below = ascent - ascents[std::size_t(i)];
        drawLine(
            painter,
            QRectF(left, y + below, columns > 1 ? columnWidth : box.width(), lineHeight - below),
            flags, text.lines[i], false);
    }
}

// A text turned, fitted onto lines at layout time, or on a page that is clipped already:
// drawn in a state of its own.
void paintTextApart(const ppDrawText& text, QPainter& painter, const Scale& s) {
    QRectF box = s.rect(text.box);
    painter.save();
    if (text.rotation != 0) {
        // Turned about the box's centre; at 90 and 270 degrees the line runs along the
        // box's height, so it is laid out in the box with its sides exchanged.
        const QPointF centre = box.center();
        painter.translate(centre);
        painter.rotate(text.rotation);
        painter.translate(-centre);
        if (text.rotation == 90 || text.rotation == 270) {
            const QSizeF turned(box.height(), box.width());
            box = QRectF(centre - QPointF(turned.width() / 2, turned.height() / 2), turned);
        }
    }
    painter.setClipRect(box, Qt::IntersectClip);
    if (!text.transparent)
        painter.fillRect(box, Qt::white);
    if (!text.lines.isEmpty()) {
        paintFittedLines(text, box, painter, s);
        painter.restore();
        return;
    }
    double pt = text.font->size;
    QString line = oneLine(text.text);
    QFont font = fittedFont(text, line, box, makeFont(text.font, pt, s, painter), pt, s, painter);
    if (text.ellipsis && box.width() > 0)
        line = QFontMetricsF(font, painter.device())
                   .elidedText(visiblePart(line, font, box, 0, true, painter.device()).text,
                               Qt::ElideRight, box.width());
    painter.setFont(font);
    painter.setPen(text.font->color);
    drawLine(painter, box, alignmentFlags(text.alignment), line, false);
    painter.restore();
}

void paintText(const ppDrawText& text, QPainter& painter, const Scale& s, PaintState& state) {
    if (text.rotation != 0 || state.pageClipped || !text.lines.isEmpty()) {
        // save() keeps the font and pen the state knows; restore() brings them back.
        state.endText(painter);
        paintTextApart(text, painter, s);
        return;
    }
    const QRectF box = s.rect(text.box);
    // drawText clips the line to its box itself, where the line reaches beyond it; only an
    // opaque box's white is clipped here too, as before (on a page without a clip,
    // intersecting with the box is clipping to the box).
    if (!text.transparent) {
        painter.setClipRect(box, Qt::ReplaceClip);
        state.textClipOn = true;
        painter.fillRect(box, Qt::white);
    } else {
        state.endText(painter);
    }
    double pt = text.font->size;
    QString line = oneLine(text.text);
    state.fontFor(text.font, pt, s, painter);
    const bool fitting = text.shrinkToFit && box.width() > 0 && !line.isEmpty();
    const QFont font =
        fitting ? fittedFont(text, line, box, state.font, pt, s, painter) : state.font;
    if (text.ellipsis && box.width() > 0)
        line = QFontMetricsF(font, painter.device())
                   .elidedText(visiblePart(line, font, box, 0, true, painter.device()).text,
                               Qt::ElideRight, box.width());
    if (fitting) {
        painter.setFont(font);
        state.fontSet = false; // the painter holds the narrowed font now
    } else if (!state.fontSet) {
        painter.setFont(font);
        state.fontSet = true;
    }
    if (!state.textPenSet || state.textPen != text.font->color) {
        painter.setPen(text.font->color);
        state.textPen = text.font->color;
        state.textPenSet = true;
    }
    drawLine(painter, box, alignmentFlags(text.alignment), line, false);
}

// A picture fills its box; the page model holds it cropped and scaled already, so the
// device only places its pixels, smoothly where it scales them.
void paintImage(const ppDrawImage& image, QPainter& painter, const Scale& s) {
    if (image.image.isNull())
        return;
    QRectF box = s.rect(image.box);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (image.rotation != 0) {
        const QPointF centre = box.center();
        painter.translate(centre);
        painter.rotate(image.rotation);
        painter.translate(-centre);
        if (image.rotation == 90 || image.rotation == 270) {
            const QSizeF turned(box.height(), box.width());
            box = QRectF(centre - QPointF(turned.width() / 2, turned.height() / 2), turned);
        }
    }
    painter.drawImage(box, image.image);
    painter.restore();
}

void paintRect(const ppDrawRect& rect, QPainter& painter, const Scale& s) {
    painter.setPen(makePen(rect.pen, s));
    painter.setBrush(rect.filled ? QBrush(rect.fill) : QBrush(Qt::NoBrush));
    painter.drawRect(s.rect(rect.box));
}
} // namespace

void ppPaintPage(const ppPage& page, QPainter& painter, double pixelsPerMm) {
    const Scale s{pixelsPerMm};
    painter.save();
    PaintState state;
    state.pageClipped = painter.hasClipping();
    for (const ppDrawItem& item : page.items) {
        if (const auto* text = std::get_if<ppDrawText>(&item)) {
            paintText(*text, painter, s, state);
            continue;
        }
        state.endText(painter);
        state.penChanged();
        if (const auto* line = std::get_if<ppDrawLine>(&item))
            paintLine(*line, painter, s);
        else if (const auto* rect = std::get_if<ppDrawRect>(&item))
            paintRect(*rect, painter, s);
        else if (const auto* image = std::get_if<ppDrawImage>(&item))
            paintImage(*image, painter, s);
    }
    painter.restore();
}
