// SPDX-License-Identifier: GPL-3.0-or-later
// Modal windows a test opens: recorded and closed from the test, so that none waits for a
// person. The ctest timeout is the last guard should an expected one never appear.
#pragma once

#include <functional>
#include <QAbstractButton>
#include <QApplication>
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

// Waits up to `timeoutMs` for the next modal window, records it in `seen`, lets `inspect`
// look at it, then closes it (unless `inspect` did). Call before the action that opens it.
inline void closeNextModal(ModalSeen* seen, std::function<void(QWidget*)> inspect = {},
                           int timeoutMs = 20000) {
    auto* timer = new QTimer;
    auto* waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        *waited += 10;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !modal->isVisible())
            modal = nullptr; // not shown yet: its place and size are not final
        if (!modal && *waited < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (!modal)
            return;
        *seen = DescribeModal(modal);
        if (inspect)
            inspect(modal);
        if (modal->isVisible())
            CloseModal(modal);
    });
    timer->start(10);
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
