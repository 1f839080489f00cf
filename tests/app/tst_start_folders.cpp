// SPDX-License-Identifier: GPL-3.0-or-later
// What the drive chooser and the folder list show first, read on a thread while the
// program starts: the same as a reading made when the window is built, and never handed
// out twice.
#include "app/Startup.h"
#include "widgets/Volumes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList rowTexts(const FolderListing& listing) {
    QStringList texts;
    for (const FolderRow& row : listing.rows)
        texts.append(row.text);
    return texts;
}

} // namespace

class TestStartFolders : public QObject {
    Q_OBJECT

    QString m_before;

private slots:
    void init() { m_before = QDir::currentPath(); }
    void cleanup() { QVERIFY(QDir::setCurrent(m_before)); }

    // Taken after an early reading, then again once the folder has changed: the first
    // shows the folder as it was, the second reads it again.
    void earlyReadingIsTakenOnce() {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString start = QDir(work.path()).canonicalPath();
        QVERIFY(QDir(start).mkpath(QStringLiteral("b-second")));
        QVERIFY(QDir(start).mkpath(QStringLiteral("A-first")));
        QVERIFY(QDir::setCurrent(start));

        StartReadingStartFolders();
        const StartFolders early = TakeStartFolders();
        QCOMPARE(QFile::decodeName(early.listing.directory), start);
        QCOMPARE(early.volumes, MountedVolumes());
        const QStringList earlyRows = rowTexts(early.listing);
        QVERIFY(earlyRows.size() >= 3);
        // The folders down to the start, then its sub-folders by name, case folded.
        QCOMPARE(earlyRows.mid(earlyRows.size() - 3),
                 QStringList({start.section(QLatin1Char('/'), -1), QStringLiteral("A-first"),
                              QStringLiteral("b-second")}));
        QCOMPARE(earlyRows, rowTexts(ListStartFolder(MountedVolumes())));

        QVERIFY(QDir(start).mkpath(QStringLiteral("c-made-later")));
        const StartFolders later = TakeStartFolders();
        QCOMPARE(rowTexts(later.listing).last(), QStringLiteral("c-made-later"));
    }

    // A working folder that is gone by the time the program starts: both readings start
    // at the root, as the folder list does.
    void workingFolderGoneStartsAtTheRoot() {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString gone = work.path() + QStringLiteral("/gone");
        QVERIFY(QDir().mkpath(gone));
        QVERIFY(QDir::setCurrent(gone));
        QVERIFY(QDir().rmdir(gone));

        StartReadingStartFolders();
        const StartFolders early = TakeStartFolders();
        QCOMPARE(early.listing.directory, QByteArray("/"));
        QCOMPARE(early.listing.rows.first().path, QByteArray("/"));
        QCOMPARE(TakeStartFolders().listing.directory, QByteArray("/"));
    }
};

QTEST_GUILESS_MAIN(TestStartFolders)
#include "tst_start_folders.moc"
