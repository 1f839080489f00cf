// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's font.
#include "widgets/WindowFont.h"

#include <fontconfig/fontconfig.h>
#include <mutex>
#include <QFontDatabase>
#include <QStringList>

namespace {

// The thread of StartReadingFontConfiguration(), joined by the first that waits for it or
// when the program ends.
class FontConfigurationReading {
public:
    ~FontConfigurationReading() { wait(); }

    void start() {
        const std::lock_guard lock(m_mutex);
        if (!m_started) {
            m_started = true;
            // The configuration fontconfig loads once for the process, and which Qt's font
            // database then uses; it is not a failure to report if it does not load, as Qt
            // reads it again itself and says what it finds.
            m_thread = std::thread([] { static_cast<void>(FcInit()); });
        }
    }

    void wait() {
        const std::lock_guard lock(m_mutex);
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::thread m_thread;
    bool m_started = false;
};

FontConfigurationReading& fontConfigurationReading() {
    static FontConfigurationReading reading;
    return reading;
}

} // namespace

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

void StartReadingFontConfiguration() {
    fontConfigurationReading().start();
}

FontDatabasePreload::FontDatabasePreload()
    : m_thread([] {
          fontConfigurationReading().wait();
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
