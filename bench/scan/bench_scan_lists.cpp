// SPDX-License-Identifier: GPL-3.0-or-later
// Times the first page's scan of the real window: the search and the filling of its two
// list boxes.
//
//   bench_scan_lists [--root DIR] [--runs R]
//
// Without --root (or with an empty folder) it makes the benchmark tree first.
#include "app/TForm1.h"
#include "tree.h"
#include "widgets/TDirectoryListBox.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <vector>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QString root;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == "--root") {
            root = QString::fromLocal8Bit(argv[i + 1]);
        } else if (option == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    QTemporaryDir own;
    if (root.isEmpty()) {
        if (!own.isValid()) {
            std::fprintf(stderr, "cannot make a temporary folder\n");
            return 1;
        }
        root = own.path();
    }
    if (QDir(root).isEmpty() && MakeBenchTree(QFile::encodeName(root).toStdString(), {}) < 0) {
        return 1;
    }

    TForm1 form;
    form.DirectoryListBox1->setDirectory(root);
    form.ebFileMask->setText("*.mp3");
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        form.LeavePage(0, true);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    std::printf("ScanFolders (median of %d): %.1f ms; FileList %d lines, DirectoryList %d lines\n",
                runs, times[times.size() / 2], form.FileList->model()->rowCount(),
                form.DirectoryList->model()->rowCount());
    return 0;
}
