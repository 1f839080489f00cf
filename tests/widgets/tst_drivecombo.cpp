// SPDX-License-Identifier: GPL-3.0-or-later
// The drive chooser: which volumes it offers, and how it moves the folder list.
#include "ModalWatch.h"
#include "MountPoint.h"
#include "Privileges.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TDriveComboBox.h"
#include "widgets/Volumes.h"

#include <cerrno>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// Checks the rules that filter, order and match mount points with tables of plain names, then the
// drive chooser together with a folder list on a temporary tree. The paired tests hand the chooser
// its volumes, so an ordinary folder can stand in for a second one without a mount; two other
// tests use the machine's real mounts. initTestCase builds the tree and the paths that the tests
// share. Each paired test sets the volumes and the list's folder before it joins the two with
// setDirList, and from then on checks that a move of one is followed by the other.
class TestDriveCombo : public QObject {
    Q_OBJECT

    QTemporaryDir fixture;
    QString root;  // stands in for a second volume
    QString other; // a folder on "/" outside the fixture

private slots:
    void initTestCase() {
        QVERIFY(fixture.isValid());
        // With symbolic links resolved the folder has one spelling, so that paths can be compared
        // as text.
        root = QDir::cleanPath(QFileInfo(fixture.path()).canonicalFilePath());
        // QTemporaryDir makes its folder for the owner alone. The user that volumeThatCannotBeRead
        // switches to must be able to pass through it to reach "locked".
        QVERIFY(::chmod(QFile::encodeName(root).constData(), 0755) == 0);
        for (const char* name : {"music", "music/rock", "locked"})
            QVERIFY(QDir(root).mkpath(QString::fromLatin1(name)));
        // Made by its bytes: a lone E9 is not valid UTF-8, so the name cannot be relied on to
        // survive the way through a QString.
        QVERIFY(::mkdir(notUtf8().constData(), 0755) == 0);
        // Mode 0 shuts out even the owner, but not root, which is why the test of this folder
        // gives up root first.
        QVERIFY(::chmod(QFile::encodeName(root + "/locked").constData(), 0) == 0);
        // For a root of "/tmp/x" this is "/tmp". The choosers below know only "/" and root, so it
        // counts as on "/" even where /tmp is a mount of its own.
        other = QFileInfo(root).absolutePath(); // on "/" for the chooser below
    }
    // QtTest calls this after the last test, while the fixture still exists; the tree is removed
    // later, by the fixture's destructor.
    void cleanupTestCase() {
        ::chmod(QFile::encodeName(root + "/locked").constData(), 0755);
        ::rmdir(notUtf8().constData()); // the temporary folder's removal goes by text
    }

    // A folder whose name is not UTF-8.
    QByteArray notUtf8() const { return QFile::encodeName(root) + "/caf\xE9"; }

    // QtTest finds this table by the _data ending and runs pseudoFileSystems once for each row.
    void pseudoFileSystems_data() {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("pseudo");
        for (const char* t : {"proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2",
                              "securityfs", "debugfs", "tracefs", "mqueue", "hugetlbfs", "pstore",
                              "bpf", "configfs", "fusectl", "autofs", "binfmt_misc"})
            QTest::newRow(t) << QByteArray(t) << true;
        // tmpfs and overlay have no disk of their own but hold ordinary files, so they count as
        // real volumes.
        for (const char* t : {"ext4", "xfs", "btrfs", "vfat", "exfat", "ntfs3", "iso9660", "udf",
                              "tmpfs", "overlay", "nfs4", "fuseblk"})
            QTest::newRow(t) << QByteArray(t) << false;
    }
    void pseudoFileSystems() {
        QFETCH(QByteArray, type);
        QFETCH(bool, pseudo);
        QCOMPARE(IsPseudoFileSystem(type), pseudo);
    }

    void systemMountPoints_data() {
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<bool>("system");
        QTest::newRow("root") << "/" << false;
        QTest::newRow("home") << "/home" << false;
        QTest::newRow("media") << "/media/cdrom" << false;
        QTest::newRow("run/media") << "/run/media/ann/USB" << false;
        QTest::newRow("tmp") << "/tmp" << false;
        QTest::newRow("dev/shm") << "/dev/shm" << true;
        QTest::newRow("sys/fs/cgroup") << "/sys/fs/cgroup" << true;
        // /run cannot be ruled out as a whole: /run/user is the system's, but /run/media above
        // holds the user's own disks.
        QTest::newRow("run/user") << "/run/user/1000" << true;
        QTest::newRow("proc") << "/proc" << true;
        // Shares its first letters with /dev but is not below it; the match must end at a whole
        // folder name.
        QTest::newRow("devices, not dev") << "/devices" << false;
    }
    void systemMountPoints() {
        QFETCH(QString, mountPoint);
        QFETCH(bool, system);
        QCOMPARE(IsSystemMountPoint(mountPoint), system);
    }

    void order() {
        // Five go in and four come out: "/" moves to the front, the rest are sorted and the second
        // "/boot" is dropped.
        QCOMPARE(OrderVolumes({"/media/b", "/boot", "/", "/media/a", "/boot"}),
                 (QStringList{"/", "/boot", "/media/a", "/media/b"}));
    }

    void volumeOf_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("volume");
        QTest::newRow("root itself") << "/"
                                     << "/";
        QTest::newRow("on root") << "/home/ann/music"
                                 << "/";
        QTest::newRow("mount point") << "/media/usb"
                                     << "/media/usb";
        QTest::newRow("below it") << "/media/usb/rock"
                                  << "/media/usb";
        QTest::newRow("deepest wins") << "/media/usb/inner/x"
                                      << "/media/usb/inner";
        QTest::newRow("name prefix only") << "/media/usb2/x"
                                          << "/";
    }
    void volumeOf() {
        QFETCH(QString, path);
        QFETCH(QString, volume);
        // "/media/usb/inner/x" lies below all three volumes, and the longest match wins. In
        // "/media/usb2/x" the text "/media/usb" is followed by "2", not by a slash, so only "/" is
        // left.
        QCOMPARE(VolumeOf(path, {"/", "/media/usb", "/media/usb/inner"}), volume);
    }

    void mountedVolumesStartWithRoot() {
        const QStringList volumes = MountedVolumes();
        QVERIFY(!volumes.isEmpty());
        QCOMPARE(volumes.first(), QStringLiteral("/"));
        for (const QString& v : volumes) {
            QVERIFY2(!IsSystemMountPoint(v), qPrintable(v));
            QVERIFY2(QFileInfo(v).isDir(), qPrintable(v));
        }
    }

    // From the working folder and from every other volume offered: the chooser starts on
    // the volume that holds the working folder.
    void startsOnTheWorkingFoldersVolume() {
        const QString working = QDir::currentPath();
        QStringList places{working};
        for (const QString& volume : MountedVolumes())
            if (volume != QLatin1String("/") && CanEnter(volume))
                places << volume;
        for (const QString& place : places) {
            const QString expected = MountPointOf(place);
            QVERIFY2(!expected.isEmpty(), qPrintable("findmnt knows no mount of " + place));
            QVERIFY(QDir::setCurrent(place));
            // Built only after the change of folder, because the start volume is what is tested.
            const TDriveComboBox combo;
            const QString drive = combo.Drive();
            // Goes back before the comparison: a failed QCOMPARE returns at once and would leave
            // the later tests in the wrong folder.
            QVERIFY(QDir::setCurrent(working));
            QCOMPARE(drive, expected);
        }
    }

    void choosingAVolumeMovesTheFolderList() {
        TDirectoryListBox list;
        TDriveComboBox combo;
        combo.setVolumes({"/", root});
        list.setDirectory(root + "/music");
        combo.setDirList(&list);
        // The list was already in root's "music" when the two were joined, so the chooser takes
        // its volume from the list.
        QCOMPARE(combo.Drive(), root);

        // No folder opened on "/" yet: its root.
        combo.setDrive("/");
        QCOMPARE(combo.Drive(), QStringLiteral("/"));
        QCOMPARE(list.Directory(), QStringLiteral("/"));
        // Moves the list directly, not through the chooser, which must still note this as the last
        // folder on "/"; the end of the test relies on it.
        list.setDirectory(other);

        // Back to the other volume: the folder last opened there.
        combo.setDrive(root);
        QCOMPARE(list.Directory(), root + "/music");
        list.setDirectory(root + "/music/rock");
        // A move within the same volume changes the remembered folder but not the drive.
        QCOMPARE(combo.Drive(), root);
        QCOMPARE(combo.currentFolderOf(root), root + "/music/rock");

        combo.setDrive("/");
        QCOMPARE(list.Directory(), other);
    }

    void folderLastOpenedKeepsItsBytes() {
        TDirectoryListBox list;
        TDriveComboBox combo;
        combo.setVolumes({"/", root});
        list.setDirectory(notUtf8());
        combo.setDirList(&list);
        QCOMPARE(combo.Drive(), root);
        QCOMPARE(combo.currentFolderBytesOf(root), notUtf8());
        // The text form is compared with the same decoding of the bytes, as it may not lead back
        // to them.
        QCOMPARE(combo.currentFolderOf(root), QFile::decodeName(notUtf8()));

        // Leaves the volume and returns, so that the bytes checked at the end come from what the
        // chooser remembered.
        combo.setDrive("/");
        QCOMPARE(list.Directory(), QStringLiteral("/"));
        combo.setDrive(root);
        QCOMPARE(list.DirectoryBytes(), notUtf8());
    }

    void userChoiceGoesThroughTheList() {
        TDirectoryListBox list;
        TDriveComboBox combo;
        combo.setVolumes({"/", root});
        list.setDirectory(other);
        combo.setDirList(&list);
        // The volume's path is looked up in the item's data, not in the text shown.
        const int index = combo.findData(root);
        QVERIFY(index >= 0);
        combo.setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user; setCurrentIndex alone does not,
        // so the test emits it.
        emit combo.activated(index);
        QCOMPARE(list.Directory(), root);
    }

    void volumeThatCannotBeRead() {
        TDirectoryListBox list;
        TDriveComboBox combo;
        const QString locked = root + "/locked";
        combo.setVolumes({"/", root, locked});
        list.setDirectory(root + "/music");
        combo.setDirList(&list);

        // Given up only after the folders above are opened. The object ends when the test returns,
        // by QSKIP too, so cleanupTestCase has its rights back.
        AsUnprivilegedUser unprivileged;
        if (!unprivileged.ok())
            QSKIP("cannot drop root's privileges, so no folder is unreadable here");
        // The folder that holds the temporary one may be closed to this user, and then the error
        // would not be about "locked".
        if (!CanEnter(root))
            QSKIP("the unprivileged user cannot reach the temporary folder");
        // Chosen by the user: the error box shows, the chooser shows the chosen volume and
        // the list keeps its folder.
        ModalSeen seen;
        // Armed before the signal is emitted, as the box must be met while that call runs; the
        // result is checked right after it.
        const auto closer = closeNextModal(&seen);
        const int index = combo.findData(locked);
        combo.setCurrentIndex(index);
        emit combo.activated(index);
        QVERIFY(seen.seen);
        QCOMPARE(
            seen.text,
            QStringLiteral("Cannot read the folder \"%1\": %2.").arg(locked, SystemError(EACCES)));
        QCOMPARE(combo.Drive(), locked);
        QCOMPARE(list.Directory(), root + "/music");

        // Through the API it throws.
        QVERIFY_THROWS_EXCEPTION(FolderError, combo.setDrive(locked));
        // The chooser stood on the locked volume before the call too, so these lines show that the
        // throw leaves both controls as they were.
        QCOMPARE(combo.Drive(), locked);
        QCOMPARE(list.Directory(), root + "/music");
    }
};

QTEST_MAIN(TestDriveCombo)
#include "tst_drivecombo.moc"
