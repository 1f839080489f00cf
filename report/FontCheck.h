// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the installed fonts can draw a layout's text at all, and which face draws its
// emoji and symbols.
#pragma once

#include <QString>

class TppReport;

// The Debian package that gives the layouts' "Arial" a face with its metrics.
inline QString FontPackageName() {
    return QStringLiteral("fonts-liberation2");
}

// The face that draws the emoji and symbols a layout's font lacks, and its Debian package.
// Symbola draws them in outlines, in the text's colour. A colour emoji face (Noto Color
// Emoji) holds bitmaps instead, which print and PDF output embed but never draw, leaving
// blank gaps; and once a print job has used such a face, the window's own lists and edit
// boxes lose the emoji it drew.
inline QString EmojiFontFamily() {
    return QStringLiteral("Symbola");
}
inline QString EmojiFontPackageName() {
    return QStringLiteral("fonts-symbola");
}

// Gives every font a text of the layout names the emoji face as its first fallback, before
// the system's own: a character the layout's face lacks is drawn from EmojiFontFamily()
// when that has it. Applies to every later use of those font names in this program, the
// preview, the printer and PDF, and the measuring of fitted boxes alike; a name already
// given it is left as it is. Must come before the name is first drawn or measured.
void UseEmojiFont(const TppReport& report);

// Raises EppError naming the font and FontPackageName() when no installed font can draw a
// text of the layout that `report` holds: the page would print its texts as black boxes.
// Gives the layout's fonts the emoji face first (UseEmojiFont).
void CheckLayoutFonts(const TppReport& report);
