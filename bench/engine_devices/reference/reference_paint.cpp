// SPDX-License-Identifier: GPL-3.0-or-later
// The paint function as it was before it came to set the painter's state only where it
// changes: kept here only so that the benchmark can check pages come out the same.
#include "reference_paint.h"

#include <cmath>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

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

void paintText(const ppDrawText& text, QPainter& painter, const Scale& s) {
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
    double pt = text.font->size;
    QFont font = makeFont(text.font, pt, s, painter);
    QString line = text.text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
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
    if (text.ellipsis && box.width() > 0)
        line = QFontMetricsF(font, painter.device()).elidedText(line, Qt::ElideRight, box.width());
    painter.setFont(font);
    painter.setPen(text.font->color);
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    switch (text.alignment) {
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
    painter.drawText(box, flags, line);
    painter.restore();
}

void paintRect(const ppDrawRect& rect, QPainter& painter, const Scale& s) {
    painter.setPen(makePen(rect.pen, s));
    painter.setBrush(rect.filled ? QBrush(rect.fill) : QBrush(Qt::NoBrush));
    painter.drawRect(s.rect(rect.box));
}
} // namespace

void ReferencePaintPage(const ppPage& page, QPainter& painter, double pixelsPerMm) {
    const Scale s{pixelsPerMm};
    painter.save();
    for (const ppDrawItem& item : page.items) {
        if (const auto* line = std::get_if<ppDrawLine>(&item))
            paintLine(*line, painter, s);
        else if (const auto* text = std::get_if<ppDrawText>(&item))
            paintText(*text, painter, s);
        else if (const auto* rect = std::get_if<ppDrawRect>(&item))
            paintRect(*rect, painter, s);
    }
    painter.restore();
}
