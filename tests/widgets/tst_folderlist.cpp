// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list: its rows for a folder tree, opening on a single click or a keyboard
// move, folders that cannot be read, and names that are not UTF-8.
#include "ModalWatch.h"
#include "Privileges.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/Volumes.h"

#include <cerrno>
#include <optional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// Row texts from top to bottom, so that one comparison of whole lists catches a missing, extra or
// misplaced row.
QStringList rowTexts(const TDirectoryListBox& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

// The rows from the volume's root down to `folder`.
QStringList pathRows(const QString& folder) {
    // With the volume "/" and the folder "/tmp/x" this gives "/", "tmp", "x". Empty parts are
    // skipped so that the volume itself yields just its own row, not a second, blank one.
    const QString volume = VolumeOf(folder);
    QStringList rows{QDir::toNativeSeparators(volume)};
    rows += folder.mid(volume.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return rows;
}

// Gives the first row whose decoded path matches, or -1. Two names that decode to the same text
// cannot be told apart here; rowOfBytes is for those.
int rowOf(const TDirectoryListBox& list, const QString& path) {
    for (int i = 0; i < list.count(); ++i)
        if (list.rowPath(i) == path)
            return i;
    return -1;
}

// Compares the undecoded path, so rows that look the same on screen are still found separately; -1
// when there is none.
int rowOfBytes(const TDirectoryListBox& list, const QByteArray& path) {
    for (int i = 0; i < list.count(); ++i)
        if (list.rowPathBytes(i) == path)
            return i;
    return -1;
}

} // namespace

// Qt Test runs initTestCase before the tests and cleanupTestCase after them, and calls a test once
// for each row of its _data slot. The tests share only the folder tree on disk, so a new test must
// leave that tree as it found it.
class TestFolderList : public QObject {
    Q_OBJECT

    QTemporaryDir fixture;
    // Canonical path of the fixture. Paths are compared as plain strings, so a symbolic link on
    // the way to the temporary folder must be resolved first.
    QString root;

    void clickRow(TDirectoryListBox& list, int row) {
        // The click position is in viewport coordinates, so the row has to be scrolled into view
        // first. A list 121 pixels high holds at most seven full rows of 16 pixels, while three
        // path rows and the fixture root's six children make nine.
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }

private slots:
    void initTestCase() {
        QVERIFY(fixture.isValid());
        root = QDir::cleanPath(QFileInfo(fixture.path()).canonicalFilePath());
        // Others may pass through, so the unprivileged user reaches the locked folder.
        QVERIFY(::chmod(QFile::encodeName(root).constData(), 0755) == 0);
        const QDir dir(root);
        // Mixed case tells the expected order from byte order, which would put "Beta" and "Zeta"
        // before "alpha". ".hidden" is there to be left out of the rows.
        for (const char* name : {"Zeta", "alpha", "alpha/inner", "Beta", ".hidden", "locked"})
            QVERIFY(dir.mkpath(QString::fromLatin1(name)));
        // Names that are not UTF-8, two of them shown alike, each with a different inside.
        const QByteArray bytes = QFile::encodeName(root) + "/bytes";
        // mkdir creates one level at a time, so each parent stands before its child. The names go
        // in as bytes because decoding them to a QString would lose the bytes that are not UTF-8.
        for (const QByteArray& name :
             {bytes, bytes + "/caf\xE9", bytes + "/caf\xE9/inner", bytes + "/d\xFE",
              bytes + "/d\xFE/Low", bytes + "/d\xFF", bytes + "/d\xFF/High"})
            QVERIFY2(::mkdir(name.constData(), 0755) == 0, name.constData());
        // A plain file beside the folders: it must not get a row, and it serves as the path that
        // exists but is not a folder.
        QFile file(dir.filePath("file.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(dir.filePath("alpha"), dir.filePath("link-to-alpha")));
        // Mode 0 stops an ordinary user from listing the folder, but not root. The tests that rely
        // on it therefore give up root's privileges first.
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0) == 0);
    }

    // Runs before the fixture member is destroyed, so the locked folder is accessible again by the
    // time the temporary folder is removed.
    void cleanupTestCase() {
        ::chmod(QFile::encodeName(QDir(root).filePath("locked")).constData(), 0755);
        // The temporary folder's own removal goes by text and misses these names.
        const QByteArray bytes = QFile::encodeName(root) + "/bytes";
        // rmdir takes only empty folders, hence the children first. "bytes" itself has a plain
        // name and is left to the temporary folder's removal.
        for (const QByteArray& name :
             {bytes + "/d\xFF/High", bytes + "/d\xFF", bytes + "/d\xFE/Low", bytes + "/d\xFE",
              bytes + "/caf\xE9/inner", bytes + "/caf\xE9"})
            ::rmdir(name.constData());
    }

    void startsInTheWorkingFolder() {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root + "/alpha"));
        TDirectoryListBox list;
        // The working folder belongs to the whole process. It is put back before the checks,
        // because a failing QCOMPARE returns at once and would leave it changed for the later
        // tests.
        QDir::setCurrent(before);
        QCOMPARE(list.Directory(), root + "/alpha");
        QCOMPARE(list.currentRow(), rowOf(list, root + "/alpha"));
    }

    void rows_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("children");
        QTest::newRow("fixture root")
            << QString()
            << QStringList{"alpha", "Beta", "bytes", "link-to-alpha", "locked", "Zeta"};
        QTest::newRow("one down") << QString("/alpha") << QStringList{"inner"};
        QTest::newRow("leaf") << QString("/alpha/inner") << QStringList{};
        // Cleans to "/alpha" below the root, so the list must show the same rows as for "one
        // down".
        QTest::newRow("trailing slash and dots")
            << QString("/alpha/inner/../") << QStringList{"inner"};
    }
    void rows() {
        QFETCH(QString, folder);
        QFETCH(QStringList, children);
        TDirectoryListBox list;
        list.setDirectory(root + folder);
        const QString current = QDir::cleanPath(root + folder);
        QCOMPARE(list.Directory(), current);
        QCOMPARE(rowTexts(list), pathRows(current) + children);
        // The current folder's row is the selected one, and the only one.
        const int currentRow = int(pathRows(current).size()) - 1;
        QCOMPARE(list.currentRow(), currentRow);
        QCOMPARE(list.selectedItems().size(), 1);
        QCOMPARE(list.row(list.selectedItems().first()), currentRow);
        QCOMPARE(list.rowPath(currentRow), current);
        QCOMPARE(list.rowPath(0), VolumeOf(current));
        for (int i = 0; i < children.size(); ++i)
            QCOMPARE(list.rowPath(currentRow + 1 + i), current + "/" + children[i]);
    }

    void rowsAreSixteenPixelsHigh() {
        TDirectoryListBox list;
        list.setDirectory(root);
        // The first row is the volume and the last a child folder, so both ends of the list are
        // measured.
        QCOMPARE(list.sizeHintForRow(0), 16);
        QCOMPARE(list.sizeHintForRow(list.count() - 1), 16);
    }

    void openAndClosedFolders() {
        const QList<FolderRow> rows =
            FolderRows(QFile::encodeName(VolumeOf(root)), QFile::encodeName(root + "/alpha"));
        QVERIFY(!rows.isEmpty());
        // Every row on the path down to "alpha" counts as open; its child "inner" is the one
        // closed row.
        for (const FolderRow& row : rows)
            QCOMPARE(row.open, row.path != QFile::encodeName(root + "/alpha/inner"));
        // A row sits one level deeper than an open row before it, and level with a closed one, as
        // siblings are.
        for (int i = 1; i < rows.size(); ++i)
            QCOMPARE(rows[i].depth, rows[i - 1].depth + (rows[i - 1].open ? 1 : 0));
    }

    void singleClickOpensTheRow() {
        TDirectoryListBox list;
        list.resize(177, 121);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list, testWaitMs()));
        list.setDirectory(root);
        int clicks = 0;
        // Set after the first setDirectory, so the counter covers the clicks alone. Opening a
        // folder replaces the rows, yet each click must count once.
        list.OnClick = [&] { ++clicks; };

        clickRow(list, rowOf(list, root + "/alpha"));
        QCOMPARE(list.Directory(), root + "/alpha");
        QCOMPARE(clicks, 1);
        QCOMPARE(rowTexts(list), pathRows(root + "/alpha") + QStringList{"inner"});
        QCOMPARE(list.selectedItems().size(), 1);
        QCOMPARE(list.selectedItems().first()->text(), QStringLiteral("alpha"));

        // A click on a row above opens that folder: the way back up.
        clickRow(list, rowOf(list, root));
        QCOMPARE(list.Directory(), root);
        QCOMPARE(clicks, 2);
    }

    void keyboardMoveOpensTheRow() {
        TDirectoryListBox list;
        list.resize(177, 121);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list, testWaitMs()));
        list.setDirectory(root + "/alpha");
        list.setFocus();
        int clicks = 0;
        list.OnClick = [&] { ++clicks; };

        // Moving the current row is enough to open it, with no Enter key. Down goes from "alpha"
        // to its only child, and Up returns to the parent's row.
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.Directory(), root + "/alpha/inner");
        QCOMPARE(clicks, 1);
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.Directory(), root + "/alpha");
        QCOMPARE(clicks, 2);
    }

    void folderThatCannotBeRead_data() {
        QTest::addColumn<QString>("name");
        // True where the failure depends on mode bits, which root would bypass; a missing path and
        // a plain file fail for any user.
        QTest::addColumn<bool>("needsPermissions");
        QTest::addColumn<int>("error"); // the reason, as the C library words it
        QTest::newRow("missing") << "missing" << false << ENOENT;
        QTest::newRow("not a folder") << "file.txt" << false << ENOTDIR;
        QTest::newRow("no permission") << "locked" << true << EACCES;
    }
    void folderThatCannotBeRead() {
        QFETCH(QString, name);
        QFETCH(bool, needsPermissions);
        QFETCH(int, error);
        TDirectoryListBox list;
        list.setDirectory(root + "/alpha");
        const QStringList before = rowTexts(list);

        // Declared outside the if block so that the object lives until the test returns and still
        // holds when setDirectory runs. The rows that need no permissions leave it empty.
        std::optional<AsUnprivilegedUser> unprivileged;
        if (needsPermissions) {
            unprivileged.emplace();
            if (!unprivileged->ok())
                QSKIP("cannot drop root's privileges, so no folder is unreadable here");
            // If a folder on the way to the fixture shuts this user out, the test could not show
            // what "locked" itself does.
            if (!CanEnter(root))
                QSKIP("the unprivileged user cannot reach the temporary folder");
        }
        // Stays empty if nothing is thrown, and the comparison below then fails.
        QString message;
        try {
            list.setDirectory(root + "/" + name);
        } catch (const FolderError& e) {
            message = QString::fromUtf8(e.what());
        }
        QCOMPARE(message, QStringLiteral("Cannot read the folder \"%1\": %2")
                              .arg(root + "/" + name, SystemError(error)));
        // A failed call must leave the list as it was, so the new folder has to be read before the
        // old rows are given up.
        QCOMPARE(list.Directory(), root + "/alpha");
        QCOMPARE(rowTexts(list), before);
    }

    void clickOnUnreadableFolderShowsTheErrorAndKeepsTheFolder() {
        TDirectoryListBox list;
        list.resize(177, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list, testWaitMs()));
        list.setDirectory(root);
        int clicks = 0;
        list.OnClick = [&] { ++clicks; };
        const QStringList before = rowTexts(list);

        AsUnprivilegedUser unprivileged;
        if (!unprivileged.ok())
            QSKIP("cannot drop root's privileges, so no folder is unreadable here");
        if (!CanEnter(root))
            QSKIP("the unprivileged user cannot reach the temporary folder");
        ModalSeen seen;
        // Must be in place before the click: the error box runs its own event loop, and the click
        // does not return until the box is closed.
        const auto closer = closeNextModal(&seen);
        clickRow(list, rowOf(list, root + "/locked"));
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Lyrandel"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        // The exception's text has no full stop; ErrorBoxText adds the one expected here.
        QCOMPARE(seen.text, QStringLiteral("Cannot read the folder \"%1\": %2.")
                                .arg(root + "/locked", SystemError(EACCES)));
        QCOMPARE(list.Directory(), root);
        QCOMPARE(rowTexts(list), before);
        // The click fell on the row of "locked", so the selection has to come back to the folder
        // that is still open.
        QCOMPARE(list.currentRow(), rowOf(list, root));
        QCOMPARE(list.selectedItems().size(), 1);
        QCOMPARE(list.selectedItems().first(), list.item(rowOf(list, root)));
        QCOMPARE(clicks, 0);
    }

    void namesThatAreNotUtf8AreListedByTheirBytes() {
        const QByteArray bytes = QFile::encodeName(root) + "/bytes";
        TDirectoryListBox list;
        list.setDirectory(bytes);
        QCOMPARE(list.DirectoryBytes(), bytes);
        const QStringList shownAlike{QFile::decodeName("caf\xE9"), QFile::decodeName("d\xFE"),
                                     QFile::decodeName("d\xFF")};
        // Makes sure the two names really decode to the same text, so that only their bytes can
        // separate the rows checked below.
        QCOMPARE(shownAlike[1], shownAlike[2]);
        QCOMPARE(rowTexts(list), pathRows(root + "/bytes") + shownAlike);
        const int first = int(pathRows(root + "/bytes").size());
        QCOMPARE(list.rowPathBytes(first), bytes + "/caf\xE9");
        QCOMPARE(list.rowPathBytes(first + 1), bytes + "/d\xFE");
        QCOMPARE(list.rowPathBytes(first + 2), bytes + "/d\xFF");
    }

    void folderThatIsNotUtf8Opens_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("inside");
        // False selects the row with setCurrentRow, which changes the current row without any
        // mouse event.
        QTest::addColumn<bool>("byClick");
        QTest::newRow("click") << QByteArray("caf\xE9") << "inner" << true;
        QTest::newRow("keyboard's row") << QByteArray("caf\xE9") << "inner" << false;
        QTest::newRow("first of two alike") << QByteArray("d\xFE") << "Low" << true;
        QTest::newRow("second of two alike") << QByteArray("d\xFF") << "High" << true;
    }
    void folderThatIsNotUtf8Opens() {
        QFETCH(QByteArray, name);
        QFETCH(QString, inside);
        QFETCH(bool, byClick);
        const QByteArray folder = QFile::encodeName(root) + "/bytes/" + name;
        TDirectoryListBox list;
        list.resize(177, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list, testWaitMs()));
        list.setDirectory(QFile::encodeName(root) + "/bytes");
        int clicks = 0;
        list.OnClick = [&] { ++clicks; };
        // Looked up by bytes: a search by text would find the row of "d\xFE" for both look-alikes.
        const int row = rowOfBytes(list, folder);
        QVERIFY(row >= 0);

        const ModalWatcher boxes;
        if (byClick)
            clickRow(list, row);
        else
            list.setCurrentRow(row);
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(clicks, 1);
        QCOMPARE(list.DirectoryBytes(), folder);
        QCOMPARE(list.Directory(), QFile::decodeName(folder));
        // Its own sub-folder is listed: the folder itself was read, not a look-alike.
        QCOMPARE(rowTexts(list), pathRows(QFile::decodeName(folder)) + QStringList{inside});
        QCOMPARE(list.rowPathBytes(list.currentRow()), folder);
        QCOMPARE(list.selectedItems().size(), 1);
        QCOMPARE(list.row(list.selectedItems().first()), list.currentRow());

        // Up again by the row above it, and down once more by its bytes.
        clickRow(list, list.currentRow() - 1);
        QCOMPARE(list.DirectoryBytes(), QFile::encodeName(root) + "/bytes");
        // The byte path ends in "/..", so it must resolve to the folder itself: "caf\xE9/inner/.."
        // becomes "caf\xE9", with its bytes intact.
        list.setDirectory(folder + "/" + inside.toUtf8() + "/..");
        QCOMPARE(list.DirectoryBytes(), folder);
    }
};

QTEST_MAIN(TestFolderList)
#include "tst_folderlist.moc"
