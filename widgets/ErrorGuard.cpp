// SPDX-License-Identifier: GPL-3.0-or-later
// The default error handler: the error box and the guard around every handler.
#include "widgets/ErrorGuard.h"

#include "widgets/FocusShown.h"

#include <exception>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

QString ErrorBoxText(const QString& raw) {
    if (raw.endsWith(QLatin1Char('.')))
        return raw;
    return raw + QLatin1Char('.');
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lyrandel"), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("LyrandelErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    ShowFocusAlways(&box); // the focused OK shows as such
    box.exec();
}

bool RunGuarded(QWidget* parent, const std::function<void()>& action) {
    QString message;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
        if (message.isEmpty())
            message = QCoreApplication::translate("ErrorGuard",
                                                  "An error occurred without a description");
    } catch (...) {
        message = QCoreApplication::translate("ErrorGuard",
                                              "An unexpected error of unknown kind occurred");
    }
    // The box is shown outside the catch block, so its event loop runs with no
    // exception in flight.
    ShowErrorBox(parent, ErrorBoxText(message));
    return false;
}
