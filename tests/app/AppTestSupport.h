// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for tests that drive the real main window offscreen.
#pragma once

#include "ModalWatch.h"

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

using ::closeNextModal;
using ::ModalSeen;

} // namespace apptest
