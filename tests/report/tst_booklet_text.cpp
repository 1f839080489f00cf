// SPDX-License-Identifier: GPL-3.0-or-later
// The booklet's text helpers: track lines without their extension, and the measuring
// run's temporary file.
#include "report/BookletText.h"

#include <cstdlib>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets or clears TMPDIR for one scope.
class TmpDirOverride {
public:
    // A null value removes TMPDIR, while "" sets it to an empty string; the tests treat these as
    // two cases. setenv copies the text, so value need not outlive the call.
    explicit TmpDirOverride(const char* value) {
        const char* old = std::getenv("TMPDIR");
        m_hadOld = old != nullptr;
        if (m_hadOld) {
            // Copies the text, because the pointer from getenv may no longer hold the old value
            // once the variable is changed.
            m_old = old;
        }
        if (value == nullptr) {
            unsetenv("TMPDIR");
        } else {
            setenv("TMPDIR", value, 1);
        }
    }
    // Runs on every way out of a test, also after a failed check, so one test's TMPDIR does not
    // reach the next.
    ~TmpDirOverride() {
        if (m_hadOld) {
            setenv("TMPDIR", m_old.constData(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    // Tells a TMPDIR that was unset from one that was empty; m_old alone would look the same in
    // both cases.
    bool m_hadOld = false;
    QByteArray m_old;
};

} // namespace

// Covers RemoveExtension as a plain text function, then the temporary file functions against real
// folders. Each file test points TMPDIR at its case first and removes the files it creates.
class TestBookletText : public QObject {
    Q_OBJECT
private slots:
    void removeExtension_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("extension") << "0001 - Song.mp3"
                                   << "0001 - Song";
        // Only the last dot counts, so "A.B.mp3" loses ".mp3" and keeps "A.B".
        QTest::newRow("two dots") << "0002 - A.B.mp3"
                                  << "0002 - A.B";
        QTest::newRow("blank line") << " "
                                    << " ";
        QTest::newRow("no dot") << "0003 - Readme"
                                << "0003 - Readme";
        // Whatever follows the last dot is taken for an extension, even " Blue" in a title without
        // one.
        QTest::newRow("dot in the name") << "0004 - Mr. Blue"
                                         << "0004 - Mr";
        QTest::newRow("empty") << ""
                               << "";
        // The dot at index 1 stands before the separator at index 3, so it belongs to a folder's
        // name and the text stays whole. A colon has the same effect in the next row.
        QTest::newRow("dot before a separator") << "a.b/c"
                                                << "a.b/c";
        QTest::newRow("dot before a colon") << "a.b:c"
                                            << "a.b:c";
        QTest::newRow("colon before the dot") << "a:b.mp3"
                                              << "a:b";
        QTest::newRow("trailing dot") << "song."
                                      << "song";
        QTest::newRow("leading dot") << ".mp3"
                                     << "";
        QTest::newRow("non-ASCII") << QString::fromUtf8("0005 - Caf\xc3\xa9.flac")
                                   << QString::fromUtf8("0005 - Caf\xc3\xa9");
    }
    void removeExtension() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(RemoveExtension(text), expected);
    }

    void makeTempFileNameCreatesPrivateEmptyFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Declared after dir and so destroyed before it: TMPDIR is restored before the folder it
        // names is deleted.
        const TmpDirOverride tmp(QFile::encodeName(dir.path()).constData());
        const QString first = MakeTempFileName("cpm");
        // The first file still exists at this point, so the same prefix has to lead to a different
        // name.
        const QString second = MakeTempFileName("cpm");
        QVERIFY(!first.isEmpty());
        QVERIFY(!second.isEmpty());
        QVERIFY(first != second);
        for (const QString& name : {first, second}) {
            const QFileInfo info(name);
            QVERIFY(info.isAbsolute());
            QCOMPARE(info.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
            QVERIFY2(info.fileName().startsWith("cpm"), qPrintable(name));
            QVERIFY(info.isFile());
            QCOMPARE(info.size(), 0);
            struct stat st {};
            QCOMPARE(stat(QFile::encodeName(name).constData(), &st), 0);
            // The mask drops the file type bits from st_mode. What remains must be exactly 0600:
            // read and write for the owner, nothing for group and others.
            QCOMPARE(st.st_mode & 0777, 0600u);
            // The function leaves an existing file behind its name, and removing it is the
            // caller's task.
            QVERIFY(QFile::remove(name));
        }
    }

    void makeTempFileNameFolder_data() {
        QTest::addColumn<QByteArray>("tmpdir");
        // A flag of its own is needed because constData() of a null QByteArray points to an empty
        // string and is not a null pointer. Without it the "unset" row would only repeat the
        // "empty" one.
        QTest::addColumn<bool>("unset");
        QTest::addColumn<QString>("expectedFolder");
        QTest::newRow("unset") << QByteArray() << true << "/tmp";
        QTest::newRow("empty") << QByteArray("") << false << "/tmp";
        QTest::newRow("trailing separator") << QByteArray("/tmp/") << false << "/tmp";
    }
    void makeTempFileNameFolder() {
        QFETCH(QByteArray, tmpdir);
        QFETCH(bool, unset);
        QFETCH(QString, expectedFolder);
        const TmpDirOverride tmp(unset ? nullptr : tmpdir.constData());
        const QString name = MakeTempFileName("cpm");
        QVERIFY(!name.isEmpty());
        // The comparison is on text, so for TMPDIR "/tmp/" the name must not keep a doubled
        // separator before the file.
        QCOMPARE(QFileInfo(name).path(), expectedFolder);
        QVERIFY(QFile::remove(name));
    }

    void makeTempFileNameFails_data() {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("missing folder") << "missing"
                                        << "cpm";
        QTest::newRow("a file, not a folder") << "file"
                                              << "cpm";
        // The folder sub does exist, so "sub/cpm" could be created there. The row therefore shows
        // that the separator in the prefix is itself refused.
        QTest::newRow("prefix with a separator") << ""
                                                 << "sub/cpm";
    }
    void makeTempFileNameFails() {
        QFETCH(QString, subfolder);
        QFETCH(QString, prefix);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkdir("sub");
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // An empty subfolder stands for the temporary folder itself, which is usable, so that row
        // can fail only because of its prefix.
        const QString folder = subfolder.isEmpty() ? dir.path() : dir.filePath(subfolder);
        const TmpDirOverride tmp(QFile::encodeName(folder).constData());
        QCOMPARE(MakeTempFileName(prefix), QString());
        // Nothing was left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"file", "sub"}));
        // The listing above does not look inside sub, so a file created through the prefix would
        // show up only here.
        QVERIFY(QDir(dir.filePath("sub")).isEmpty());
    }

    // A folder every user may write to is only safe for a temporary file with the sticky
    // bit, which keeps others from deleting the file and putting a link in its place.
    void openTempFileRefusesSharedFolderWithoutStickyBit_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("refused");
        // The modes are octal. In 0777 the last digit lets every user write; the leading 1 in
        // 01777 is the sticky bit, as /tmp usually has it.
        QTest::newRow("world-writable, no sticky bit") << 0777 << true;
        QTest::newRow("world-writable, sticky") << 01777 << false;
        QTest::newRow("owner only") << 0700 << false;
    }
    void openTempFileRefusesSharedFolderWithoutStickyBit() {
        QFETCH(int, mode);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray folder = QFile::encodeName(dir.path());
        // QTemporaryDir creates its folder for the owner only, so the mode is set afterwards.
        // Unlike the mode given to mkdir, chmod's is not reduced by the umask.
        QCOMPARE(chmod(folder.constData(), static_cast<mode_t>(mode)), 0);
        const TmpDirOverride tmp(folder.constData());
        const TempFileHandle file = OpenTempFile("cpm");
        // Closed before the checks, since a failed one returns from the test at once and would
        // leave the descriptor open.
        if (file.fd >= 0)
            close(file.fd);
        if (refused) {
            // A refusal is reported in all three fields: fd is -1, the name is empty and the error
            // text names the folder.
            QCOMPARE(file.fd, -1);
            QVERIFY(file.name.isEmpty());
            QVERIFY2(file.error.contains(QStringLiteral("\"%1\" may be written to by every user "
                                                        "and has no sticky bit")
                                             .arg(dir.path())),
                     qPrintable(file.error));
            // MakeTempFileName has no error text to give, so the same refusal shows as an empty
            // name. The empty folder afterwards proves that neither call created a file.
            QCOMPARE(MakeTempFileName("cpm"), QString());
            QVERIFY(QDir(dir.path()).isEmpty());
        } else {
            QVERIFY2(file.fd >= 0, qPrintable(file.error));
            QVERIFY(file.error.isEmpty());
            QVERIFY(QFile::remove(file.name));
        }
    }
};

QTEST_GUILESS_MAIN(TestBookletText)
#include "tst_booklet_text.moc"
