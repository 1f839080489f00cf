// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's font.
#include "widgets/WindowFont.h"

#include <QFontDatabase>
#include <QStringList>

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

FontDatabasePreload::FontDatabasePreload()
    : m_thread([] {
          // The first question to the font database reads the system's fonts: fontconfig's
          // configuration and caches, then every face. Qt guards it with its own lock. The
          // font engines are made by each thread for itself, so none is made here.
          QFontDatabase::families();
      }) {}

FontDatabasePreload::~FontDatabasePreload() {
    wait();
}

void FontDatabasePreload::wait() {
    if (m_thread.joinable())
        m_thread.join();
}
