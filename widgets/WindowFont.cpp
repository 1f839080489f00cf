// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's font.
#include "widgets/WindowFont.h"

QString WindowFontFamily() {
    return QStringLiteral("Liberation Sans");
}

QFont WindowFont() {
    QFont font(WindowFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kWindowFontPixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QFont WindowBoldFont() {
    QFont font = WindowFont();
    font.setBold(true);
    return font;
}
