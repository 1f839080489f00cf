// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the keyboard focus visible on every control of a window.
#pragma once

class QWidget;

// The styles draw the focus of a control only once the focus has moved by the keyboard
// in its window, and Qt forgets that each time the window is shown: the focus given at
// start or by a click would not show. From this call on, `window` always shows it.
void ShowFocusAlways(QWidget* window);
