// SPDX-License-Identifier: GPL-3.0-or-later
// The page model: what a generation run produces and every device replays.
// All coordinates are thousandths of a millimetre from the paper's top left corner.
#pragma once

#include "engine/ppTypes.h"

#include <cstdint>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

struct ppPen {
    QColor color = Qt::black;
    TppPenStyle style = psSolid;
    double weight = 0.75; // points
};

struct ppDrawLine {
    ppLength x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ppPen pen;
    TppLineStyleType lineStyle = lsSingle;
};

struct ppFontSpec {
    QString name = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
};

// A text's font as a page holds it: one copy shared by every text drawn from the same box,
// copied only for a text that changes it (`font->size = ...` on a fitted one). It reads as
// the ppFontSpec it holds (`font->name`, or passed where a `const ppFontSpec&` is asked).
class ppFontRef {
public:
    ppFontRef();
    ppFontRef(const ppFontSpec& spec); // NOLINT(google-explicit-constructor): reads as one
    const ppFontSpec* operator->() const { return &m_d->spec; }
    ppFontSpec* operator->() { return &m_d->spec; }
    const ppFontSpec& operator*() const { return m_d->spec; }
    operator const ppFontSpec&() const { return m_d->spec; } // NOLINT(google-explicit-constructor)

private:
    struct Data : QSharedData {
        ppFontSpec spec;
    };
    QSharedDataPointer<Data> m_d;
};

// A text item is 80 bytes (with its text and its lines shared, not counted), and the page
// holds its items side by side: a row of the booklet's index layout, a text and two rules,
// takes about 270 bytes.
struct ppDrawText {
    QRect box; // thousandths of a mm: left, top, width, height
    QString text;
    ppFontRef font;
    TppTextAlignment alignment = taLeftJustified;
    std::int16_t rotation = 0; // 0, 90, 180 or 270 degrees clockwise, about the box's centre
    bool shrinkToFit = false;  // scale the font down until the text fits the box's width
    bool ellipsis = false;     // a line still too long ends in an ellipsis, cut at a character
    bool transparent = true;   // false: fill the box with white first
    // A list laid out at layout time: its lines fill this many columns side by side, as
    // many lines in each as in the first (the last may hold fewer), parted by one em.
    std::uint8_t columns = 1;
    // A text fitted at layout time: the lines as laid out at font.size, drawn one below the
    // other and placed down the box by verticalAlignment. Empty: `text` on one line.
    QStringList lines;
    TppVerticalAlignment verticalAlignment = vaTop;
};

struct ppDrawRect {
    QRect box;
    ppPen pen;
    bool filled = false;
    QColor fill = Qt::white;
};

// A picture, cropped and scaled at layout time: drawn so that it fills its box exactly,
// turned clockwise about the box's centre by `rotation` (at 90 and 270 degrees the
// picture's width runs down the box).
struct ppDrawImage {
    QRect box;
    QImage image;
    std::int16_t rotation = 0;
};

inline ppFontRef::ppFontRef() {
    // Texts made without a font share one default.
    static const QSharedDataPointer<Data> plain(new Data);
    m_d = plain;
}

inline ppFontRef::ppFontRef(const ppFontSpec& spec) : m_d(new Data) {
    m_d->spec = spec;
}

using ppDrawItem = std::variant<ppDrawLine, ppDrawText, ppDrawRect, ppDrawImage>;

struct ppPage {
    int pageNo = 0;     // from 1
    ppLength width = 0; // paper as it lies
    ppLength height = 0;
    TppOrientation orientation = poPortrait;
    std::vector<ppDrawItem> items;
};

struct ppDocument {
    QString documentName; // the print job's name
    QString title;        // what the user calls it (a saved file's name); empty: documentName
    std::vector<ppPage> pages;
};
