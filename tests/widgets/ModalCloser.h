// Closes the next modal window from the test and records what it showed.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    bool modal = false;
    bool busyCursorWhileShown = false;
};

// Arms a timer that waits for a modal window, records it and closes it. The ctest
// timeout is the last guard should none appear.
inline void closeNextModal(SeenBox* seen) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [seen, timer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        seen->seen = true;
        seen->title = modal->windowTitle();
        seen->modal = modal->isModal();
        seen->busyCursorWhileShown = QGuiApplication::overrideCursor() != nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen->text = box->text();
            seen->icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                seen->buttons.append(box->standardButton(b));
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
                return;
            }
        }
        modal->close();
    });
    timer->start(10);
}
