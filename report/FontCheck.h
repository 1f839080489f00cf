// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the installed fonts can draw a layout's text at all.
#pragma once

#include <QString>

class TppReport;

// The Debian package that gives the layouts' "Arial" a face with its metrics.
inline QString FontPackageName() {
    return QStringLiteral("fonts-liberation2");
}

// Raises EppError naming the font and FontPackageName() when no installed font can draw a
// text of the layout that `report` holds: the page would print its texts as black boxes.
void CheckLayoutFonts(const TppReport& report);
