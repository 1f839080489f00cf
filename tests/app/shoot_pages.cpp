// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the main window on each of its ten pages as page-N.png in the
// folder given as the first argument. With a music folder as the second, it then scans it
// as Next on the first page does and saves the two lists as the keyboard leaves them:
// files-N.png and folders-N.png. Run it on a real display (Xvfb) or offscreen.
#include "app/TForm1.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "widgets/TDirectoryListBox.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lyrandel"));
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: shoot_pages OUTPUT_FOLDER [MUSIC_FOLDER]\n");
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
    if (argc == 3) {
        form.Nb->setCurrentIndex(0);
        form.UpdateButtons();
        form.DirectoryListBox1->setDirectory(QString::fromLocal8Bit(argv[2]));
        form.ebFileMask->setText(QStringLiteral("*.mp3"));
        form.bNext->click();
        const auto shootList = [&](QWidget* list, int page, const char* name) {
            form.Nb->setCurrentIndex(page);
            form.UpdateButtons();
            list->setFocus();
            // Each step: no row yet, then the keys a user presses to walk the list.
            const Qt::Key keys[] = {Qt::Key_unknown, Qt::Key_Down, Qt::Key_Down, Qt::Key_End,
                                    Qt::Key_PageUp,  Qt::Key_Home, Qt::Key_Right};
            int step = 0;
            for (const Qt::Key key : keys) {
                if (key != Qt::Key_unknown)
                    QTest::keyClick(list, key);
                QCoreApplication::processEvents();
                const QString file =
                    out.filePath(QStringLiteral("%1-%2.png").arg(name).arg(step++));
                if (!form.grab().save(file))
                    return false;
                std::printf("%s\n", qPrintable(file));
            }
            return true;
        };
        if (!shootList(form.FileList, 1, "files") || !shootList(form.DirectoryList, 6, "folders")) {
            std::fprintf(stderr, "shoot_pages: cannot write the lists' pictures\n");
            return 1;
        }
    }
    return 0;
}
