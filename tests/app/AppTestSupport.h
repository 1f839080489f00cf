// Small helpers for tests that drive the real main window offscreen.
#pragma once

#include <functional>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace apptest {

// Copies the shipped template files beside the test executable, where the window
// looks for them, and returns that folder.
inline QString installTemplates(const QStringList& names = {"Index.rtm", "Cover.rtm",
                                                            "Spine.rtm"}) {
    const QString from = qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + "/report/templates/";
    const QString to = QCoreApplication::applicationDirPath() + "/";
    for (const QString& n : names) {
        QFile::remove(to + n);
        QFile::copy(from + n, to + n);
    }
    return to;
}

inline void removeTemplate(const QString& name) {
    QFile::remove(QCoreApplication::applicationDirPath() + "/" + name);
}

// What a modal window showed before the test closed it.
struct ModalSeen {
    bool seen = false;
    QString title;
    QString text;
    int icon = -1;
    QString className;
};

// Watches for the next modal window, records it, lets `inspect` look at it, then
// closes it. Call before the action that opens it.
inline void closeNextModal(ModalSeen* seen, std::function<void(QWidget*)> inspect = {},
                           int timeoutMs = 20000) {
    auto* timer = new QTimer;
    auto* waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        *waited += 20;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && *waited < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (!modal)
            return;
        seen->seen = true;
        seen->title = modal->windowTitle();
        seen->className = QString::fromLatin1(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen->text = box->text();
            seen->icon = box->icon();
        }
        if (inspect)
            inspect(modal);
        modal->close();
    });
    timer->start(20);
}

} // namespace apptest
