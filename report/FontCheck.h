// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the installed fonts can draw a layout's text at all, and which face draws its
// emoji and symbols.
#pragma once

#include <QString>
#include <QStringList>

class TppReport;

// The Debian package that gives the layouts' "Arial" a face with its metrics.
inline QString FontPackageName() {
    return QStringLiteral("fonts-liberation2");
}

// The faces that draw the emoji and symbols a layout's font lacks, in the order they are
// tried, and their Debian packages. Both draw them in outlines, in the text's colour:
// Symbola has the emoji up to Unicode 9 in drawn shapes, Unifont Upper those of every later
// version (up to 15) in pixel outlines, where Symbola has none. A colour emoji face (Noto
// Color Emoji) holds bitmaps instead, which print and PDF output embed but never draw,
// leaving blank gaps. Worse, writing such a face into a PDF leaves the FreeType face that
// the window's text shares with it without its bitmap size, so every emoji the window had
// not drawn before at that size then shows blank in its lists and edit boxes; the print
// must therefore find every emoji in these faces and never reach the colour face. Of that
// face's characters these two lack only U+3030 and U+303D (wavy dash, part alternation
// mark), which the system's CJK face has, and some of private use.
inline QStringList EmojiFontFamilies() {
    return {QStringLiteral("Symbola"), QStringLiteral("Unifont Upper")};
}
inline QStringList EmojiFontPackageNames() {
    return {QStringLiteral("fonts-symbola"), QStringLiteral("fonts-unifont")};
}

// Gives every font a text of the layout names the emoji faces as its first fallbacks, before
// the system's own: a character the layout's face lacks is drawn from the first of
// EmojiFontFamilies() that has it; the face the system draws CJK text with comes before
// Unifont Upper, which would take the rarer ideographs from it. Applies to every later use of those
// font names in this program, the preview, the printer and PDF, and the measuring of fitted boxes
// alike; a name already given them is left as it is. Must come before the name is first drawn or
// measured.
void UseEmojiFont(const TppReport& report);

// Raises EppError naming the font and FontPackageName() when no installed font can draw a
// text of the layout that `report` holds: the page would print its texts as black boxes.
// Gives the layout's fonts the emoji faces first (UseEmojiFont).
void CheckLayoutFonts(const TppReport& report);
