// SPDX-License-Identifier: GPL-3.0-or-later
// Modal windows a test opens: recorded and closed from the test, so that none waits for a
// person. Each watcher lives in the scope of what it writes to and stops with it, so one
// left from a test can never touch the next; the ctest timeout is the last guard should an
// expected window never appear.
#pragma once

#include "TestDeadline.h"

#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <utility>

// What a modal window showed.
struct ModalSeen {
    bool seen = false;
    QString className; // the most derived Qt class
    QString objectName;
    QString title;
    QString text;           // a message box's text
    QString detail;         // and its informative text
    bool plainText = false; // a message box showing its text and detail as plain text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    bool modal = false;
    bool busyCursorWhileShown = false;
    QPoint centreOffset; // of its frame from the centre of its screen's available area
};

inline ModalSeen DescribeModal(QWidget* w) {
    ModalSeen s;
    s.seen = true;
    s.className = QString::fromLatin1(w->metaObject()->className());
    s.objectName = w->objectName();
    s.title = w->windowTitle();
    s.modal = w->isModal();
    s.busyCursorWhileShown = QGuiApplication::overrideCursor() != nullptr;
    if (const QScreen* screen = w->screen())
        s.centreOffset = w->frameGeometry().center() - screen->availableGeometry().center();
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        s.text = box->text();
        s.detail = box->informativeText();
        const auto* info = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        s.plainText =
            box->textFormat() == Qt::PlainText && (!info || info->textFormat() == Qt::PlainText);
        s.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            s.buttons.append(box->standardButton(b));
    }
    return s;
}

// A message box with its OK button, as a user would; any other window by closing it.
inline void CloseModal(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
            return;
        }
    }
    w->close();
}

// Closes the next modal window that shows while it lives: records it in `*seen`, lets
// `inspect` look at it, then closes it (unless `inspect` did). It looks until the test's
// deadline (or `timeoutMs` of real time) and never past its own scope, so the record and
// whatever `inspect` refers to must merely outlive it: declare it after them.
class ModalCloser {
public:
    ModalCloser(ModalSeen* seen, std::function<void(QWidget*)> inspect, QDeadlineTimer deadline)
        : m_seen(seen), m_inspect(std::move(inspect)), m_deadline(deadline) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;
    ~ModalCloser() = default; // the timer stops with it

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !modal->isVisible())
            modal = nullptr; // not shown yet: its place and size are not final
        if (!modal && !m_deadline.hasExpired())
            return;
        m_timer.stop();
        if (!modal)
            return;
        *m_seen = DescribeModal(modal);
        if (m_inspect)
            m_inspect(modal);
        if (modal->isVisible())
            CloseModal(modal);
    }

    ModalSeen* m_seen;
    std::function<void(QWidget*)> m_inspect;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
};

// Call before the action that opens the window, and keep what it returns in the scope of
// the record: `const auto closer = closeNextModal(&seen);`.
[[nodiscard]] inline ModalCloser
closeNextModal(ModalSeen* seen, std::function<void(QWidget*)> inspect = {}, int timeoutMs = -1) {
    return {seen, std::move(inspect), timeoutMs < 0 ? testDeadline() : QDeadlineTimer(timeoutMs)};
}

// Every modal window that opens while it lives: recorded in `seen` and handed to `handle`
// (the default closes it). Each window is handled once; with `Again::WhenActiveAgain` also
// each time it becomes the active modal window again, after a window it opened closed.
class ModalWatcher {
public:
    enum class Again { Never, WhenActiveAgain };
    explicit ModalWatcher(std::function<void(QWidget*)> handle = {}, Again again = Again::Never)
        : m_handle(std::move(handle)), m_again(again) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(20);
    }
    QList<ModalSeen> seen;

    // The message boxes among them.
    QList<ModalSeen> boxes() const {
        QList<ModalSeen> b;
        for (const ModalSeen& s : seen)
            if (s.className == QLatin1String("QMessageBox"))
                b << s;
        return b;
    }
    int count(const QString& objectName) const {
        int n = 0;
        for (const ModalSeen& s : seen)
            n += s.objectName == objectName ? 1 : 0;
        return n;
    }
    // Each one's text: a message box's text, else the window's title.
    QStringList texts() const {
        QStringList t;
        for (const ModalSeen& s : seen)
            t << (s.className == QLatin1String("QMessageBox") ? s.text : s.title);
        return t;
    }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == m_last)
            return;
        m_last = w;
        if (m_again == Again::Never) {
            for (const QPointer<QWidget>& h : m_handled)
                if (h == w)
                    return;
            m_handled << QPointer<QWidget>(w);
        }
        seen << DescribeModal(w);
        if (m_handle)
            m_handle(w);
        else
            CloseModal(w);
    }

    std::function<void(QWidget*)> m_handle;
    Again m_again;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    QList<QPointer<QWidget>> m_handled;
};
