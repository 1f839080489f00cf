// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the main window on each of its ten pages as page-N.png in the
// folder given as the only argument. Run it on a real display (Xvfb) or offscreen.
#include "app/TForm1.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStackedWidget>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lyrandel"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: shoot_pages OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "shoot_pages: cannot make %s\n", argv[1]);
        return 1;
    }
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "shoot_pages: the window was not shown\n");
        return 1;
    }
    for (int page = 0; page < form.Nb->count(); ++page) {
        form.Nb->setCurrentIndex(page);
        form.UpdateButtons();
        QCoreApplication::sendPostedEvents(); // the new page's layout
        QCoreApplication::processEvents();
        const QString file = out.filePath(QStringLiteral("page-%1.png").arg(page));
        if (!form.grab().save(file)) {
            std::fprintf(stderr, "shoot_pages: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
