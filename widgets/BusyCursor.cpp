// SPDX-License-Identifier: GPL-3.0-or-later
// The application-wide cursor.
#include "widgets/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

// Turns changes of the stored cursor value into single pushes and restores on Qt's override cursor
// stack; repeating the current value does nothing.
TScreen Screen;

void TScreen::SetCursor(int cursor) {
    if (cursor == m_cursor)
        return;
    if (m_cursor == crHourGlass)
        QGuiApplication::restoreOverrideCursor();
    m_cursor = cursor;
    if (cursor == crHourGlass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
