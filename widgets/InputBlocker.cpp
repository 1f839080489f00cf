// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the user's input away from a window while an action runs in it.
#include "widgets/InputBlocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// One application-wide filter serves every blocked window.
class BlockFilter : public QObject {
public:
    // Keys are top-level windows, values the number of live blockers. An entry is erased when its
    // number reaches zero, so its mere presence means the window is blocked.
    QHash<const QWidget*, int> counts;
    QSet<const QWidget*> closesHeldBack;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (counts.isEmpty() || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        // An event for a child widget is judged by its top-level window, so one entry covers all
        // the controls inside it. A dialog is a window of its own and keeps its input unless it is
        // blocked too.
        if (!counts.contains(widget->window()))
            return false;
        if (isUserInput(event->type()))
            return true;
        if (event->type() == QEvent::Close && event->spontaneous() && counts.contains(widget)) {
            // The close box does not close the window under a running action; a close the
            // action itself asks for goes through.
            event->ignore();
            closesHeldBack.insert(widget);
            return true;
        }
        return false;
    }
};

BlockFilter* filter() {
    // The application owns the filter and deletes it on its way out. The QPointer then turns null,
    // so late callers get null instead of a dangling pointer.
    static QPointer<BlockFilter> instance;
    if (!instance && QCoreApplication::instance()) {
        instance = new BlockFilter;
        instance->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(instance);
    }
    return instance.data();
}

} // namespace

InputBlocker::InputBlocker(QWidget* window) : m_window(window ? window->window() : nullptr) {
    if (BlockFilter* f = filter(); f && m_window)
        ++f->counts[m_window];
}

InputBlocker::~InputBlocker() {
    BlockFilter* f = filter();
    if (!f || !m_window)
        return;
    // The pointer serves only as a key here and is never dereferenced. With two nested blockers
    // the first to end takes the count from 2 to 1 and the window stays blocked; the second erases
    // it.
    auto it = f->counts.find(m_window);
    if (it != f->counts.end() && --it.value() <= 0) {
        f->counts.erase(it);
        f->closesHeldBack.remove(m_window);
    }
}

bool InputBlocker::TakeHeldBackClose(const QWidget* window) {
    BlockFilter* f = filter();
    // remove() is true only if the window was in the set, so one request is reported once.
    return f && window && f->closesHeldBack.remove(window->window());
}

bool InputBlocker::IsBlocked(const QWidget* window) {
    BlockFilter* f = filter();
    return f && window && f->counts.contains(window->window());
}
