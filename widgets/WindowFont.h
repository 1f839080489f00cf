// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's font, and its bold form for the labels that stand out.
#pragma once

#include <QFont>
#include <QString>

// The face the window uses: Liberation Sans (Debian package fonts-liberation2) at 11
// pixels, the closest on Linux to the classic 8-point dialog face, and narrow enough
// that every line of the wizard's texts fits its page.
QString WindowFontFamily();
constexpr int kWindowFontPixelSize = 11;

QFont WindowFont();
QFont WindowBoldFont();
