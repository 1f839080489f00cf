// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's font, its bold form for the labels that stand out, and the early
// reading of the system's fonts.
#pragma once

#include <QFont>
#include <QString>
#include <thread>

// The face the window uses: Liberation Sans (Debian package fonts-liberation2) at 11
// pixels, the closest on Linux to the classic 8-point dialog face, and narrow enough
// that every line of the wizard's texts fits its page.
QString WindowFontFamily();
constexpr int kWindowFontPixelSize = 11;

QFont WindowFont();
QFont WindowBoldFont();

// Starts reading the system's font configuration (fontconfig's configuration files and
// its caches, most of the cost of the first question to the font database) on a thread of
// its own, so that it overlaps with whatever comes next, the application object's making
// above all. Needs nothing of Qt: call it first thing in main(). Later calls do nothing;
// the reading is waited for by FontDatabasePreload and at the program's end.
void StartReadingFontConfiguration();

// Reads the system's font database on a thread of its own, so that a window can build
// its controls meanwhile instead of waiting for it at its first measured text. Whatever
// measures text before the reading is done waits for it; wait() and the destructor
// wait until it is done. Needs the QGuiApplication. Waits first for a reading begun by
// StartReadingFontConfiguration(), so that the configuration is read once.
class FontDatabasePreload {
public:
    FontDatabasePreload();
    ~FontDatabasePreload();
    FontDatabasePreload(const FontDatabasePreload&) = delete;
    FontDatabasePreload& operator=(const FontDatabasePreload&) = delete;

    void wait();

private:
    std::thread m_thread;
};
