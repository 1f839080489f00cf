// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the keyboard focus visible on every control of a window.
#include "widgets/FocusShown.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class FocusShownFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Showing a window has just cleared the mark; it is set again before the
        // first paint.
        if (event->type() == QEvent::Show)
            if (auto* window = qobject_cast<QWidget*>(watched))
                window->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

} // namespace

void ShowFocusAlways(QWidget* window) {
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->installEventFilter(new FocusShownFilter(window));
}
