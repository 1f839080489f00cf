// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the user's input away from a window while an action runs in it; the window goes
// on painting. One blocker per running action; they nest.
#pragma once

class QWidget;

class InputBlocker {
public:
    explicit InputBlocker(QWidget* window);
    ~InputBlocker();
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

    // True while a blocker for `window` is alive.
    static bool IsBlocked(const QWidget* window);

private:
    QWidget* m_window;
};
