// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package, built by scripts/package.sh and unpacked into a folder of its own:
// its fields, lintian, the files it installs and their checkers, the version everywhere,
// and the installed program, started from its launcher, loading Index.rtm beside itself.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ToolRun.h"

#include <chm_lib.h>

namespace {

using Run = ToolRun;

// A file that cannot be opened reads as empty text, so the callers' checks for content fail rather
// than needing a check of their own.
QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// One object of a compiled help file; empty when it is not there.
QByteArray ReadChmObject(const QString& file, const char* object) {
    // The library takes the path as bytes in the file system's encoding. When the open fails there
    // is no handle to close, hence the early return.
    chmFile* chm = chm_open(QFile::encodeName(file).constData());
    if (!chm)
        return {};
    QByteArray data;
    chmUnitInfo ui;
    if (chm_resolve_object(chm, object, &ui) == CHM_RESOLVE_SUCCESS) {
        // The buffer must have its full size before the call below, which writes straight into it.
        data.resize(static_cast<qsizetype>(ui.length));
        const LONGINT64 got =
            chm_retrieve_object(chm, &ui, reinterpret_cast<unsigned char*>(data.data()), 0,
                                static_cast<LONGINT64>(ui.length));
        // A short read gives nothing rather than half an object, so a caller cannot mistake a cut
        // page for the whole one.
        if (got != static_cast<LONGINT64>(ui.length))
            data.clear();
    }
    // Reached whether or not the object was found, so the handle is closed on both paths.
    chm_close(chm);
    return data;
}

// LYRANDEL_VERSION must be defined as a string literal by the build. The package's file name, its
// Version field, the metainfo, the help file and the manual page are all held against this one
// value.
const QString kVersion = QStringLiteral(LYRANDEL_VERSION);

} // namespace

// initTestCase builds the package once and unpacks it under m_work; the tests then read m_deb or
// the tree at m_root. If it skips or fails, Qt Test runs none of the tests, so they can rely on
// both paths being set, and so can the _data functions that call installed(). The tree is shared:
// a test that changes it must put it back, as programLoadsIndexBesideItself does. The control and
// lintian tests look at the .deb itself, the others at the unpacked files.
class TestPackage : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;
    // Set by initTestCase, as is m_root; both lie inside m_work and disappear with it.
    QString m_deb;
    QString m_root; // the unpacked package

    // Takes a path without a leading slash, as the package lists it: "usr/bin/lyrandel" becomes
    // "<m_root>/usr/bin/lyrandel".
    QString installed(const QString& path) const { return m_root + QLatin1Char('/') + path; }

    // A developer's machine may lack the tools; CI installs them, so there it is a fault.
    static void skipOrFail(const QString& reason) {
        // QFAIL and QSKIP return from this function only. The caller must return as well, or it
        // would go on to build without the tools.
        if (qEnvironmentVariable("CI") == QStringLiteral("true"))
            QFAIL(qPrintable(reason));
        QSKIP(qPrintable(reason));
    }

private slots:
    void initTestCase() {
        // The missing tools are gathered first, so one message names them all instead of one per
        // run.
        QStringList missing;
        for (const char* tool : {"dpkg-buildpackage", "dpkg-checkbuilddeps", "dh", "dpkg-shlibdeps",
                                 "dpkg-deb", "lintian", "desktop-file-validate", "appstreamcli"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                missing << QString::fromLatin1(tool);
        if (!missing.isEmpty()) {
            skipOrFail(QStringLiteral("packaging tools missing (scripts/install-deps.sh "
                                      "installs them): ") +
                       missing.join(QStringLiteral(", ")));
            return;
        }
        const QString source = qEnvironmentVariable("LYRANDEL_SOURCE_DIR");
        // Run in the source folder because the tool looks for debian/control under the current
        // one.
        const Run deps = runTool(QStringLiteral("dpkg-checkbuilddeps"), {}, -1, source);
        if (deps.exitCode != 0) {
            skipOrFail(QStringLiteral("build dependencies of the package missing: ") +
                       deps.output.trimmed());
            return;
        }

        QVERIFY(m_work.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Sends the finished package into the temporary folder; the path put together for m_deb
        // below expects it there.
        env.insert(QStringLiteral("DIST_DIR"), m_work.filePath(QStringLiteral("dist")));
        env.insert(QStringLiteral("LINTIAN"), QStringLiteral("no")); // lintian is a test below
        // As many compile jobs as the suite was given, not every core of a shared machine.
        if (!env.contains(QStringLiteral("JOBS")) && env.contains(QStringLiteral("LYRANDEL_JOBS")))
            env.insert(QStringLiteral("JOBS"), env.value(QStringLiteral("LYRANDEL_JOBS")));
        const Run build =
            runTool(QStringLiteral("bash"), {source + QStringLiteral("/scripts/package.sh")}, -1,
                    source, env);
        QVERIFY2(build.exitCode == 0, qPrintable(build.output));

        // The package's file name ends in Debian's name for the architecture, such as amd64, so
        // dpkg is asked for it.
        const QString arch =
            runTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")})
                .output.trimmed();
        m_deb = m_work.filePath(QStringLiteral("dist/lyrandel_%1_%2.deb").arg(kVersion, arch));
        // The script may succeed and still write another name, for example when its version
        // differs from kVersion. That is caught here, before the unpacking.
        QVERIFY2(QFileInfo::exists(m_deb), qPrintable(m_deb + QStringLiteral(" not built")));
        m_root = m_work.filePath(QStringLiteral("root"));
        // -x only extracts the files: nothing is installed, no maintainer script runs and no root
        // rights are needed.
        const Run unpack =
            runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    }

    void control_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("part");
        QTest::newRow("package") << "Package"
                                 << "lyrandel";
        QTest::newRow("version") << "Version" << kVersion;
        // The libraries come from the binary's real needs, the fonts from the layouts.
        QTest::newRow("widgets") << "Depends"
                                 << "libqt6widgets6";
        QTest::newRow("printing") << "Depends"
                                  << "libqt6printsupport6";
        QTest::newRow("c library") << "Depends"
                                   << "libc6";
        QTest::newRow("tags") << "Depends"
                              << "libtag1v5";
        QTest::newRow("fonts") << "Depends"
                               << "fonts-liberation2";
        QTest::newRow("emoji font") << "Depends"
                                    << "fonts-symbola";
        QTest::newRow("newer emoji font") << "Depends"
                                          << "fonts-unifont";
        QTest::newRow("help viewer") << "Recommends"
                                     << "xchm";
        // Names in Japanese, Chinese and Korean are drawn in these, and fitted to them.
        QTest::newRow("CJK fonts") << "Recommends"
                                   << "fonts-noto-cjk";
        QTest::newRow("Qt's translations") << "Recommends"
                                           << "qt6-translations-l10n";
        // WebP pictures of the album, read by Qt's plugin for them.
        QTest::newRow("image plugins") << "Recommends"
                                       << "qt6-image-formats-plugins";
    }
    void control() {
        QFETCH(QString, field);
        QFETCH(QString, part);
        const Run run = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, field});
        QCOMPARE(run.exitCode, 0);
        // "libc6 (>= 2.34), libqt6widgets6 (>= 6.4)" becomes two entries. An entry matches by its
        // bare name or by the name followed by " (", so "libc6" is found in the first, while
        // "libc6-dev" would not count as "libc6". Package and Version hold a single entry and go
        // the same way.
        const QStringList entries =
            run.output.trimmed().split(QRegularExpression(QStringLiteral(",\\s*")));
        const bool found = std::any_of(entries.begin(), entries.end(), [&](const QString& e) {
            return e == part || e.startsWith(part + QStringLiteral(" ("));
        });
        QVERIFY2(found, qPrintable(field + QStringLiteral(": ") + run.output.trimmed()));
    }

    void lintianFindsNoErrors() {
        // Only findings at the level of error make lintian's exit code fail; warnings pass.
        const Run run =
            runTool(QStringLiteral("lintian"),
                    {QStringLiteral("--fail-on"), QStringLiteral("error"), m_deb}, 300000);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

    void installedFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        // The launcher is what a user finds on the PATH. The program sits in usr/lib/lyrandel with
        // its templates, help file and translations, since it looks for Index.rtm in its own
        // folder.
        QTest::newRow("launcher") << "usr/bin/lyrandel" << true;
        QTest::newRow("program") << "usr/lib/lyrandel/lyrandel" << true;
        for (const char* t : {"Index.rtm", "Cover.rtm", "Spine.rtm", "lyrandel.chm"})
            QTest::newRow(t) << QStringLiteral("usr/lib/lyrandel/") + QString::fromLatin1(t)
                             << false;
        QTest::newRow("desktop entry") << "usr/share/applications/lyrandel.desktop" << false;
        QTest::newRow("svg icon") << "usr/share/icons/hicolor/scalable/apps/lyrandel.svg" << false;
        QTest::newRow("metainfo") << "usr/share/metainfo/org.lyrandel.Lyrandel.metainfo.xml"
                                  << false;
        QTest::newRow("manual page") << "usr/share/man/man1/lyrandel.1.gz" << false;
        QTest::newRow("copyright") << "usr/share/doc/lyrandel/copyright" << false;
        QTest::newRow("readme") << "usr/share/doc/lyrandel/README.md.gz" << false;
        QTest::newRow("news") << "usr/share/doc/lyrandel/NEWS.gz" << false;
        for (const char* language : {"de", "fr", "es", "it", "pt_BR", "ja", "zh_CN"})
            QTest::newRow(language)
                << QStringLiteral("usr/lib/lyrandel/translations/lyrandel_%1.qm")
                       .arg(QString::fromLatin1(language))
                << false;
    }
    void installedFiles() {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo info(installed(path));
        // An empty file fails as well, so a template or translation that was created but never
        // filled is noticed.
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(path));
        // Compared both ways: a program must have the execute bit and a data file must not.
        QCOMPARE(info.isExecutable(), executable);
    }

    void icon_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d px", size) << size;
    }
    void icon() {
        QFETCH(int, size);
        // Both %1 are replaced by the one argument, so 48 gives "48x48".
        const QString path =
            installed(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/lyrandel.png").arg(size));
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // The folder only promises a size; the picture in it must really have it.
        QCOMPARE(image.size(), QSize(size, size));
    }

    void desktopEntryValidates() {
        const QString entry = installed(QStringLiteral("usr/share/applications/lyrandel.desktop"));
        const Run run = runTool(QStringLiteral("desktop-file-validate"), {entry});
        // The output is searched too, so a reported error fails the test even if the exit code is
        // 0.
        QVERIFY2(run.exitCode == 0 && !run.output.contains(QStringLiteral("error:")),
                 qPrintable(run.output));
        // It starts the launcher on the PATH and shows the installed icon.
        const QString text = ReadText(entry);
        // The line breaks on both sides pin the whole line: "TryExec=lyrandel" or "Exec=lyrandel
        // %f" would not match.
        QVERIFY(text.contains(QStringLiteral("\nExec=lyrandel\n")));
        QVERIFY(text.contains(QStringLiteral("\nIcon=lyrandel\n")));
    }

    void metainfoValidates() {
        const QString file =
            installed(QStringLiteral("usr/share/metainfo/org.lyrandel.Lyrandel.metainfo.xml"));
        // With --no-net the links in the file are not fetched, so the result does not depend on a
        // connection.
        const Run run = runTool(QStringLiteral("appstreamcli"),
                                {QStringLiteral("validate"), QStringLiteral("--no-net"), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QString text = ReadText(file);
        // The version's closing quote is part of the text looked for, so 1.2 is not satisfied by a
        // release 1.2.1. A new version needs its own release entry here before the test passes.
        for (const QString& part :
             {QStringLiteral("<description>"), QStringLiteral("<screenshot type=\"default\">"),
              QStringLiteral("<content_rating type=\"oars-1.1\"/>"),
              QStringLiteral("<launchable type=\"desktop-id\">lyrandel.desktop</launchable>"),
              QStringLiteral("<release version=\"") + kVersion + QLatin1Char('"')})
            QVERIFY2(text.contains(part), qPrintable(part));
    }

    void versionEverywhere() {
        // The help file's title page and the manual page carry the package's version.
        const QByteArray title = ReadChmObject(
            installed(QStringLiteral("usr/lib/lyrandel/lyrandel.chm")), "/index.html");
        // A missing page comes back empty and fails here too.
        QVERIFY2(title.contains(("Version " + kVersion).toUtf8()), title.constData());
        // -dc writes the unpacked text to the output and leaves the installed .gz as it is.
        const Run man = runTool(
            QStringLiteral("gzip"),
            {QStringLiteral("-dc"), installed(QStringLiteral("usr/share/man/man1/lyrandel.1.gz"))});
        QCOMPARE(man.exitCode, 0);
        // The title line must be the very first, and the version is looked for in that line alone,
        // so a mention further down the page does not count.
        QVERIFY2(man.output.startsWith(QStringLiteral(".TH LYRANDEL 1 ")) &&
                     man.output.section(QLatin1Char('\n'), 0, 0)
                         .contains(QStringLiteral("\"Lyrandel ") + kVersion + QLatin1Char('"')),
                 qPrintable(man.output.section(QLatin1Char('\n'), 0, 0)));
    }

    void programLoadsIndexBesideItself_data() {
        QTest::addColumn<bool>("withIndex");
        QTest::addColumn<QStringList>("expected"); // after the folder line
        // The program reports its folder with links resolved, so the expected path is resolved as
        // well; the temporary folder may itself be reached through a link.
        const QString index =
            QFileInfo(installed(QStringLiteral("usr/lib/lyrandel"))).canonicalFilePath() +
            QStringLiteral("/Index.rtm");
        // Next on the sequence page measures the booklet with Index.rtm and shows the
        // printer page (3).
        QTest::newRow("installed") << true << QStringList{"page 1", "page 2", "page 3"};
        // Without it the error names the file beside the installed program, and the
        // wizard stays on the sequence page.
        QTest::newRow("Index.rtm removed")
            << false
            << QStringList{"page 1", "page 2",
                           QStringLiteral("error File not found: ") + index + '.', "page 2"};
    }
    void programLoadsIndexBesideItself() {
        QFETCH(bool, withIndex);
        QFETCH(QStringList, expected);
        // This folder must hold generic/ with the driver plugin. Without the plugin nothing would
        // press Next or Close in the program, so it is checked before the start.
        const QString plugins = qEnvironmentVariable("LYRANDEL_DRIVE_PLUGINS");
        QVERIFY2(QFileInfo::exists(plugins + QStringLiteral("/generic")), qPrintable(plugins));

        const QString index = installed(QStringLiteral("usr/lib/lyrandel/Index.rtm"));
        const QString kept = m_work.filePath(QStringLiteral("Index.rtm"));
        if (!withIndex)
            QVERIFY(QFile::rename(index, kept));
        // Runs on every way out, including a failed QVERIFY further down, so the shared tree gets
        // its Index.rtm back.
        const auto restore = qScopeGuard([&] {
            if (!withIndex)
                QFile::rename(kept, index);
        });

        QTemporaryDir music;
        QVERIFY(music.isValid());
        // An empty file with a track's name is enough to give the track list an entry. It is
        // closed before the program starts.
        QFile track(music.filePath(QStringLiteral("01 First.mp3")));
        QVERIFY(track.open(QIODevice::WriteOnly));
        track.close();

        const QString report = m_work.filePath(QStringLiteral("drive.txt"));
        // Both rows use the same report path. Without this, a program that ended before writing
        // its report would be judged by the one from the row before.
        QFile::remove(report);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform draws into memory, so no display is needed. The next two
        // variables make Qt load the driver, whose create() answers to the key "lyrandeldrive".
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), plugins);
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("lyrandeldrive"));
        env.insert(QStringLiteral("LYRANDEL_DRIVE_REPORT"), report);
        // No print server: the printer page lists the built-in papers, and no printer of
        // this machine is asked.
        env.insert(QStringLiteral("CUPS_SERVER"), m_work.filePath(QStringLiteral("no-cups.sock")));
        // Starts the launcher, not the program itself, so the launcher's way to usr/lib/lyrandel
        // is tested too.
        const Run run =
            runTool(installed(QStringLiteral("usr/bin/lyrandel")), {}, -1, music.path(), env);
        // The driver ends the program with 3 when it runs out of time and with 4 when a widget is
        // missing. An error box alone does not change the code: the driver closes it and then
        // presses Close, so the row without Index.rtm must end with 0 as well.
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));

        QStringList lines = ReadText(report).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(!lines.isEmpty(), qPrintable(QStringLiteral("no report; output: ") + run.output));
        // takeFirst also removes the folder line, leaving only the steps to compare with
        // `expected`.
        QCOMPARE(lines.takeFirst(),
                 QStringLiteral("folder ") +
                     QFileInfo(installed(QStringLiteral("usr/lib/lyrandel"))).canonicalFilePath());
        // The order counts. Without Index.rtm the third Next does not return until the driver has
        // closed the box, so "error" is noted before the second "page 2".
        QCOMPARE(lines, expected);
    }
};

// Makes a QCoreApplication only, so the test itself needs no display; QImage can load the icons
// without a GUI application.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
