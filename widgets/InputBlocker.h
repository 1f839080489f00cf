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

    // True when the window system asked to close `window` (its close box) while it was
    // blocked, and forgets it; the request is forgotten too when the last blocker of the
    // window ends. For an action that would have taken the request once it had ended.
    static bool TakeHeldBackClose(const QWidget* window);

private:
    QWidget* m_window;
};
