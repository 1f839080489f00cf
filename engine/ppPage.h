// SPDX-License-Identifier: GPL-3.0-or-later
// The page model: what a generation run produces and every device replays.
// All coordinates are thousandths of a millimetre from the paper's top left corner.
#pragma once

#include "engine/ppTypes.h"

#include <QColor>
#include <QRect>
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

struct ppDrawText {
    QRect box; // thousandths of a mm: left, top, width, height
    QString text;
    ppFontSpec font;
    TppTextAlignment alignment = taLeftJustified;
    int rotation = 0;         // 0, 90, 180 or 270 degrees clockwise, about the box's centre
    bool shrinkToFit = false; // scale the font down until the text fits the box's width
    bool ellipsis = false;    // a line still too long ends in an ellipsis, cut at a character
    bool transparent = true;  // false: fill the box with white first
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

using ppDrawItem = std::variant<ppDrawLine, ppDrawText, ppDrawRect>;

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
