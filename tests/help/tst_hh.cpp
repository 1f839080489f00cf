// SPDX-License-Identifier: GPL-3.0-or-later
// The help module: the Exec-line rules, the search for the desktop's help viewer, and
// starting and closing a viewer, with a fake viewer registered in temporary XDG folders.
#include "help/hh.h"
#include "HelpTestEnv.h"
#include "TestDeadline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A help file path that a shell would split and expand in many ways.
const QString kWildHelpFile =
    QStringLiteral("/tmp/My Help $HOME/it's \"quoted\"; rm -rf ~ & `id` | * \\n %f.chm");

using namespace helptest;

} // namespace

// Drives the help module from outside. Each test writes lists and desktop files into the folders
// of m_env, has the module search them, and compares the program found or the record left by the
// fake viewer it started. init() and cleanup() run around every data row, so a row begins with an
// unloaded module and its own set-up. The tests follow the module's own path: splitting an Exec
// line, finding a viewer, then loading, displaying and closing.
class TestHelpViewer : public QObject {
    Q_OBJECT

private:
    // Holds the environment of the running test. init() sets it up and cleanup() restores it, so
    // nothing here may be used outside a test.
    Env m_env;
    // Copied from m_env by init() for each row, because a test may point them elsewhere: the
    // "onPath" scenario changes m_viewerB.
    QString m_viewerA;
    QString m_viewerB;

    // These pass on the folders of m_env as they are at the time of the call, so they are asked
    // for inside a test, after init() has run.
    QString root() const { return m_env.root(); }
    QString configHome() const { return m_env.configHome(); }
    QString configDir() const { return m_env.configDir(); }
    QString dataHome() const { return m_env.dataHome(); }
    QString dataDir() const { return m_env.dataDir(); }
    QString records() const { return m_env.records(); }
    QString pathDir() const { return m_env.pathDir(); }

    // A failed QVERIFY returns from this helper only. The test is marked as failed, but its
    // remaining lines still run. The same holds for the other helpers and lambdas here that check
    // with QVERIFY.
    void writeDesktop(const QString& appsFolder, const QString& relative, const QString& text) {
        QVERIFY(WriteText(appsFolder + QLatin1Char('/') + relative, text));
    }
    // Writes a list with a single default line. The ids go in as given, so the caller decides on
    // the closing semicolon: "a.desktop" and "a.desktop;" both occur and must both work.
    void writeDefault(const QString& listPath, const QString& type, const QString& ids) {
        // Both values are filled in by one arg() call, so a percent sign inside the first could
        // not be taken for the place of the second.
        QVERIFY(
            WriteText(listPath, QStringLiteral("[Default Applications]\n%1=%2\n").arg(type, ids)));
    }
    // The default arguments put an option before the file code. A test can then see in the
    // recorded command line that the Exec line's own arguments are kept, and in their order.
    void registerViewerA(const QString& arguments = QStringLiteral("--mark %f")) {
        QVERIFY(m_env.registerViewerA(arguments));
    }

    // Gives the path alone. The return value of the search is not looked at, as an empty path
    // already stands for "no viewer" in the comparisons.
    QString located() {
        QString path;
        LocateHelpViewer(path);
        return path;
    }

    // Waits for the record of the viewer with this process id.
    Record waitForRecord(qint64 pid) {
        // The macro leaves its function with a plain return, which does not compile in a function
        // that returns a Record; the lambda gives it a void one. After a timeout the test is
        // marked as failed, and the record is still read below.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(m_env.hasRecord(pid), testWaitMs()); }();
        return m_env.readRecord(pid);
    }
    bool ended(qint64 pid) const { return m_env.ended(pid); }

private slots:
    // The module keeps a loaded viewer until it is unloaded, so one left from an earlier row would
    // hide the search this row is about.
    void init() {
        QVERIFY(m_env.setUp());
        m_viewerA = m_env.viewerA;
        m_viewerB = m_env.viewerB;
        UnloadHelpViewer();
    }

    // The order matters. Viewers are told to end first, then the wait runs the event loop until
    // none is counted, and only then are the module unloaded and the environment restored.
    // Restoring earlier would change the folders under viewers that are still running.
    void cleanup() {
        HelpCloseAll();
        QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, testWaitMs());
        UnloadHelpViewer();
        m_env.restore();
    }

    // ------------------------------------------------------------ Exec lines

    void splitExecLine_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected"); // empty: the line is refused
        const QString f = kWildHelpFile;
        const QString plain = QStringLiteral("/opt/help/lyrandel.chm");
        QTest::newRow("file code") << "xchm %f" << f << QStringList{"xchm", f};
        QTest::newRow("url code") << "viewer %u" << f << QStringList{"viewer", f};
        QTest::newRow("file list code") << "viewer %F" << f << QStringList{"viewer", f};
        QTest::newRow("url list code, option after")
            << "viewer %U --new-window" << f << QStringList{"viewer", f, "--new-window"};
        // The file is never joined to other text. "--file=%f" becomes "--file=" with the path as
        // an argument of its own after it, so an odd path cannot change the argument around it.
        QTest::newRow("file inside an argument")
            << "viewer --file=%f" << plain << QStringList{"viewer", "--file=", plain};
        QTest::newRow("no file code: appended") << "viewer" << f << QStringList{"viewer", f};
        // A doubled percent sign gives one, so "100%%" arrives as "100%" and is not read as the
        // start of a code.
        QTest::newRow("percent") << "viewer --zoom=100%% %f" << plain
                                 << QStringList{"viewer", "--zoom=100%", plain};
        QTest::newRow("other codes dropped")
            << "viewer %i %c %k %d %D %n %N %v %m %f" << plain << QStringList{"viewer", plain};
        QTest::newRow("dropped code inside an argument")
            << "viewer --name=%c %f" << plain << QStringList{"viewer", "--name=", plain};
        // A percent sign with nothing after it is dropped, and the text before it stays: "50%"
        // gives "50".
        QTest::newRow("lone percent at the end")
            << "viewer 50% %f" << plain << QStringList{"viewer", "50", plain};
        QTest::newRow("quoted program with spaces")
            << "\"/opt/my viewer/bin/view\" %f" << plain
            << QStringList{"/opt/my viewer/bin/view", plain};
        // Without the C++ escapes the quoted part reads "a \"b\" \$c \`d\` \\e". Inside double
        // quotes a backslash is removed before a double quote, a dollar sign, a backquote or
        // another backslash.
        QTest::newRow("escapes in quotes")
            << "viewer \"a \\\"b\\\" \\$c \\`d\\` \\\\e\" %f" << plain
            << QStringList{"viewer", "a \"b\" $c `d` \\e", plain};
        // Before another character the backslash stays: a backslash and an n remain two characters
        // and do not become a line break.
        QTest::newRow("other backslash in quotes kept")
            << "viewer \"a\\nb\" %f" << plain << QStringList{"viewer", "a\\nb", plain};
        // An argument written as empty is kept, while one that becomes empty because its code was
        // dropped disappears, as the next row shows. Expansion must therefore tell the two apart.
        QTest::newRow("empty quoted argument kept")
            << "viewer \"\" %f" << plain << QStringList{"viewer", "", plain};
        QTest::newRow("quoted dropped code disappears")
            << "viewer \"%c\" %f" << plain << QStringList{"viewer", plain};
        QTest::newRow("extra blanks and tabs")
            << "  viewer \t  %f   " << plain << QStringList{"viewer", plain};
        QTest::newRow("quoted and plain parts join")
            << "viewer a\"b c\"d %f" << plain << QStringList{"viewer", "ab cd", plain};
        QTest::newRow("single quotes")
            << "viewer 'x  y' %f" << plain << QStringList{"viewer", "x  y", plain};
        QTest::newRow("backslash outside quotes")
            << "viewer a\\ b %f" << plain << QStringList{"viewer", "a b", plain};
        QTest::newRow("file code inside an argument goes last, whole")
            << "viewer \"--file=%f\"" << f << QStringList{"viewer", "--file=", f};
        // The shell gets "xchm " as its command text and the path as a separate argument after it,
        // so "$(touch x)" in a folder's name is not run as part of the command.
        QTest::newRow("no path spliced into a shell command")
            << "sh -c \"xchm %f\""
            << "/tmp/a b;$(touch x)/lyrandel.chm"
            << QStringList{"sh", "-c", "xchm ", "/tmp/a b;$(touch x)/lyrandel.chm"};
        QTest::newRow("unterminated double quote") << "viewer \"open %f" << f << QStringList{};
        QTest::newRow("unterminated single quote") << "viewer 'open %f" << f << QStringList{};
        QTest::newRow("empty line") << "" << f << QStringList{};
        QTest::newRow("blanks only") << "   " << f << QStringList{};
        // There are arguments here, but the first one, the program, is empty. That is refused just
        // like a line with no arguments.
        QTest::newRow("empty program") << "\"\" %f" << f << QStringList{};
    }

    // Takes the two steps in the module's order: the line is split first, then the file is put in.
    // Splitting comes first so that blanks and quotes in the file's path are never read as part of
    // the line.
    void splitExecLine() {
        QFETCH(QString, exec);
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QStringList arguments;
        QString error;
        const bool ok = hh::SplitExecLine(exec, arguments, error);
        // A refused line must also say why, so an empty error text fails the row.
        if (expected.isEmpty()) {
            QVERIFY(!ok);
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(ok, qPrintable(error));
        // The program is left out of the expansion: codes are replaced in the arguments after it,
        // and it is put back in front for the comparison.
        const QStringList program{arguments.first()};
        const QStringList rest = hh::ExpandExecArguments(arguments.mid(1), file);
        QCOMPARE(program + rest, expected);
    }

    // This is the layer before the Exec rules. A value in a desktop file is unescaped once as a
    // string, and what comes out is then split as an Exec line, so the two sets of backslashes
    // must not be mixed.
    void unescapeDesktopValue_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("space") << "a\\sb"
                               << "a b";
        QTest::newRow("tab newline return") << "\\t\\n\\r"
                                            << "\t\n\r";
        QTest::newRow("backslash") << "a\\\\b"
                                   << "a\\b";
        // A backslash before a double quote is no escape at this level. It passes through
        // unchanged, for the Exec splitting to deal with.
        QTest::newRow("exec escape kept") << "\"a\\\"b\""
                                          << "\"a\\\"b\"";
        // A doubled backslash becomes one here, so the value ends up the same as in the row
        // before: both ways of writing an escaped quote reach the Exec splitting alike.
        QTest::newRow("doubled for exec") << "\"a\\\\\"b\""
                                          << "\"a\\\"b\"";
        // With no character after it, the last backslash is kept as it is, and nothing is read
        // past the end.
        QTest::newRow("trailing backslash") << "a\\"
                                            << "a\\";
    }

    void unescapeDesktopValue() {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(hh::UnescapeDesktopValue(value), expected);
    }

    // ------------------------------------------------------------ finding the viewer

    void locate_data() {
        // Each scenario names a branch in locate(), which lays out the files. A name without a
        // branch fails there.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("expected"); // "A", "B", "xchm", "kchmviewer" or ""
        QTest::newRow("nothing registered") << "none"
                                            << "";
        QTest::newRow("default in config home") << "configHome"
                                                << "A";
        QTest::newRow("default for the alias type") << "alias"
                                                    << "A";
        QTest::newRow("default in config dirs") << "configDirs"
                                                << "A";
        QTest::newRow("default in data home") << "dataHomeList"
                                              << "A";
        QTest::newRow("default in data dirs") << "dataDirsList"
                                              << "A";
        QTest::newRow("only in mimeinfo.cache") << "cache"
                                                << "A";
        QTest::newRow("added association") << "added"
                                           << "A";
        QTest::newRow("config home wins over data dirs") << "precedence"
                                                         << "B";
        QTest::newRow("desktop-specific list wins") << "desktopSpecific"
                                                    << "B";
        QTest::newRow("default before any association") << "defaultBeforeCache"
                                                        << "B";
        QTest::newRow("first default not installed") << "nextDefault"
                                                     << "A";
        QTest::newRow("first default's program missing") << "nextDefaultProgram"
                                                         << "A";
        QTest::newRow("program missing") << "missingProgram"
                                         << "";
        QTest::newRow("desktop file missing") << "missingDesktop"
                                              << "";
        QTest::newRow("hidden entry") << "hidden"
                                      << "";
        QTest::newRow("TryExec missing") << "tryExec"
                                         << "";
        QTest::newRow("not an application") << "link"
                                            << "";
        QTest::newRow("no Exec line") << "noExec"
                                      << "";
        QTest::newRow("unterminated quote") << "badQuote"
                                            << "";
        QTest::newRow("id with sub-folder") << "subfolder"
                                            << "A";
        QTest::newRow("data home entry hides data dirs entry") << "shadowed"
                                                               << "B";
        QTest::newRow("removed association") << "removed"
                                             << "";
        QTest::newRow("program by name on PATH") << "onPath"
                                                 << "B";
        QTest::newRow("program by name, not on PATH") << "notOnPath"
                                                      << "";
        QTest::newRow("relative program path") << "relative"
                                               << "";
        QTest::newRow("relative XDG folder ignored") << "relativeXdg"
                                                     << "A";
        QTest::newRow("fallback xchm on PATH") << "xchm"
                                               << "xchm";
        QTest::newRow("fallback kchmviewer on PATH") << "kchmviewer"
                                                     << "kchmviewer";
        QTest::newRow("association wins over fallback") << "associationAndXchm"
                                                        << "A";
    }

    // Lays out one scenario, works out the program that must be found, and checks it twice: by the
    // bare search and through the loaded module.
    void locate() {
        QFETCH(QString, scenario);
        QFETCH(QString, expected);
        // The user's data folder and a system one. Where both hold an entry with the same id, the
        // user's must win.
        const QString apps = dataHome() + QStringLiteral("/applications");
        const QString sysApps = dataDir() + QStringLiteral("/applications");
        const QString userList = configHome() + QStringLiteral("/mimeapps.list");
        const QString type = QStringLiteral("application/vnd.ms-htmlhelp");
        const QString entryA = DesktopEntry(ExecQuoted(m_viewerA) + QStringLiteral(" %f"));
        const QString entryB = DesktopEntry(ExecQuoted(m_viewerB) + QStringLiteral(" %f"));
        // A cache lists which desktop files can open a type without choosing one as the default,
        // so it ranks below a default found in any list.
        const auto cache = [&](const QString& folder, const QString& ids) {
            QVERIFY(WriteText(folder + QStringLiteral("/mimeinfo.cache"),
                              QStringLiteral("[MIME Cache]\n%1=%2\n").arg(type, ids)));
        };

        if (scenario == "configHome") {
            registerViewerA(QStringLiteral("%f"));
        } else if (scenario == "alias") {
            writeDesktop(apps, "a.desktop", entryA);
            // The default is given for the second name of the type alone, so a search for the main
            // name would find nothing.
            writeDefault(userList, "application/x-chm", "a.desktop");
        } else if (scenario == "configDirs") {
            writeDesktop(apps, "a.desktop", entryA);
            writeDefault(configDir() + "/mimeapps.list", type, "a.desktop;");
        } else if (scenario == "dataHomeList") {
            writeDesktop(apps, "a.desktop", entryA);
            writeDefault(apps + "/mimeapps.list", type, "a.desktop;");
        } else if (scenario == "dataDirsList") {
            writeDesktop(sysApps, "a.desktop", entryA);
            writeDefault(sysApps + "/mimeapps.list", type, "a.desktop;");
        } else if (scenario == "cache") {
            writeDesktop(sysApps, "a.desktop", entryA);
            cache(sysApps, "a.desktop;");
        } else if (scenario == "added") {
            writeDesktop(apps, "a.desktop", entryA);
            // An association added by the user is enough by itself, with no default and no cache
            // naming the viewer.
            QVERIFY(WriteText(userList, "[Added Associations]\n" + type + "=a.desktop;\n"));
        } else if (scenario == "precedence") {
            // Both viewers are installed and work, so the order of the two lists alone decides
            // between them.
            writeDesktop(apps, "a.desktop", entryA);
            writeDesktop(apps, "b.desktop", entryB);
            writeDefault(userList, type, "b.desktop;");
            writeDefault(sysApps + "/mimeapps.list", type, "a.desktop;");
        } else if (scenario == "desktopSpecific") {
            // The variable holds several desktop names parted by colons, and a list's file name
            // uses the name in lower case: "TestDE" leads to testde-mimeapps.list. "Other" has no
            // list here and is passed over.
            qputenv("XDG_CURRENT_DESKTOP", "Other:TestDE");
            writeDesktop(apps, "a.desktop", entryA);
            writeDesktop(apps, "b.desktop", entryB);
            writeDefault(userList, type, "a.desktop;");
            writeDefault(configHome() + "/testde-mimeapps.list", type, "b.desktop;");
        } else if (scenario == "defaultBeforeCache") {
            writeDesktop(apps, "a.desktop", entryA);
            writeDesktop(apps, "b.desktop", entryB);
            // The cache lies in the user's folder and the default in the system's. The default
            // still wins, so all lists are asked for defaults before a cache counts.
            cache(apps, "a.desktop;");
            writeDefault(sysApps + "/mimeapps.list", type, "b.desktop;");
        } else if (scenario == "nextDefault") {
            writeDesktop(apps, "a.desktop", entryA);
            // No desktop file exists for the first id. The search goes on to the second id of the
            // same line and does not give up on the list.
            writeDefault(userList, type, "gone.desktop;a.desktop;");
        } else if (scenario == "nextDefaultProgram") {
            writeDesktop(apps, "a.desktop", entryA);
            // Here the first entry exists and reads well, but its program does not. A default
            // counts only when it can be started.
            writeDesktop(apps, "gone.desktop", DesktopEntry("/nonexistent/viewer %f"));
            writeDefault(userList, type, "gone.desktop;a.desktop;");
        } else if (scenario == "missingProgram") {
            writeDesktop(apps, "gone.desktop", DesktopEntry("/nonexistent/viewer %f"));
            writeDefault(userList, type, "gone.desktop;");
        } else if (scenario == "missingDesktop") {
            // The missing entry is named by the default and by the cache, so neither way may give
            // a viewer.
            writeDefault(userList, type, "gone.desktop;");
            cache(apps, "gone.desktop;");
        } else if (scenario == "hidden") {
            // The program is there and can be started. The Hidden key alone rules the entry out.
            writeDesktop(apps, "a.desktop",
                         DesktopEntry(ExecQuoted(m_viewerA) + " %f", "Hidden=true\n"));
            writeDefault(userList, type, "a.desktop;");
        } else if (scenario == "tryExec") {
            // TryExec names a missing program while the one in Exec exists. Both must be found for
            // the entry to count.
            writeDesktop(apps, "a.desktop",
                         DesktopEntry(ExecQuoted(m_viewerA) + " %f", "TryExec=/nonexistent\n"));
            writeDefault(userList, type, "a.desktop;");
        } else if (scenario == "link") {
            writeDesktop(apps, "a.desktop",
                         "[Desktop Entry]\nType=Link\nName=x\nURL=http://127.0.0.1/\n");
            writeDefault(userList, type, "a.desktop;");
        } else if (scenario == "noExec") {
            writeDesktop(apps, "a.desktop", "[Desktop Entry]\nType=Application\nName=x\n");
            writeDefault(userList, type, "a.desktop;");
        } else if (scenario == "badQuote") {
            // The opening quote is never closed, so the Exec line is refused and the entry with
            // it, although the program itself exists.
            writeDesktop(apps, "a.desktop", DesktopEntry("\"" + m_viewerA + " %f"));
            writeDefault(userList, type, "a.desktop;");
        } else if (scenario == "subfolder") {
            // A dash in an id may stand for a folder: "vendor-sub-a.desktop" is found as
            // vendor/sub/a.desktop.
            writeDesktop(apps, "vendor/sub/a.desktop", entryA);
            writeDefault(userList, type, "vendor-sub-a.desktop;");
        } else if (scenario == "shadowed") {
            // The system's cache gives the id, but the id is looked up in the user's folder first.
            // The entry there has the same name and starts viewer B.
            writeDesktop(apps, "a.desktop", entryB);
            writeDesktop(sysApps, "a.desktop", entryA);
            cache(sysApps, "a.desktop;");
        } else if (scenario == "removed") {
            // The system's cache offers viewer A, and the user's list takes that association back.
            // With nothing else registered, no viewer remains.
            writeDesktop(sysApps, "a.desktop", entryA);
            cache(sysApps, "a.desktop;");
            QVERIFY(WriteText(userList, "[Removed Associations]\n" + type + "=a.desktop;\n"));
        } else if (scenario == "onPath") {
            QVERIFY(CopyExecutable(Env::fakeViewer(), pathDir() + "/viewer-b"));
            // Changed before the expected path is worked out below: the program must be found as
            // the copy in pathDir(), not as the viewer that init() set.
            m_viewerB = pathDir() + "/viewer-b";
            writeDesktop(apps, "b.desktop", DesktopEntry("viewer-b %f"));
            writeDefault(userList, type, "b.desktop;");
        } else if (scenario == "notOnPath") {
            // The same entry as in the scenario before, but no program of that name is put on the
            // path.
            writeDesktop(apps, "b.desktop", DesktopEntry("viewer-b %f"));
            writeDefault(userList, type, "b.desktop;");
        } else if (scenario == "relative") {
            // The current folder is set so that the relative path is taken from root(). It must be
            // refused even so, as what it meant would change with the working folder.
            QDir::setCurrent(root());
            writeDesktop(apps, "b.desktop", DesktopEntry("other/viewer-b %f"));
            writeDefault(userList, type, "b.desktop;");
        } else if (scenario == "relativeXdg") {
            // A relative folder in this variable is ignored and the usual .local/share in the home
            // folder is used instead, which is where the entry is written.
            qputenv("XDG_DATA_HOME", "relative/data");
            const QString homeApps = root() + "/home/.local/share/applications";
            writeDesktop(homeApps, "a.desktop", entryA);
            writeDefault(userList, type, "a.desktop;");
        } else if (scenario == "xchm" || scenario == "kchmviewer") {
            // No list or cache exists here. The program is found by its well-known name alone, and
            // the scenario's name doubles as the file name.
            QVERIFY(CopyExecutable(Env::fakeViewer(), pathDir() + "/" + scenario));
        } else if (scenario == "associationAndXchm") {
            // Both ways lead to a program that exists, so the result shows that the fallback is
            // tried after the associations.
            QVERIFY(CopyExecutable(Env::fakeViewer(), pathDir() + "/xchm"));
            registerViewerA();
        } else {
            // A misspelt scenario in the table fails here; otherwise it would pass for the case
            // with nothing registered.
            QCOMPARE(scenario, QStringLiteral("none"));
        }

        // Worked out after the set-up, because a branch may have changed m_viewerB. It stays empty
        // where no viewer is expected.
        QString want;
        if (expected == "A")
            want = m_viewerA;
        else if (expected == "B")
            want = m_viewerB;
        else if (!expected.isEmpty())
            want = pathDir() + "/" + expected;
        QCOMPARE(located(), want);

        // Loading must agree with the bare search: the same program, and a null module exactly
        // when nothing was found.
        LoadHelpViewer();
        QCOMPARE(HelpViewerModule.isNull(), want.isEmpty());
        QCOMPARE(HelpViewerModule.Program, want);
    }

    // Once loaded, the viewer stays the same until it is released, whatever happens to the lists
    // meanwhile.
    void loadKeepsTheFirstViewer() {
        registerViewerA();
        LoadHelpViewer();
        QCOMPARE(HelpViewerModule.Program, m_viewerA);
        // The file code is stored as it stands and replaced at each display, so one loaded viewer
        // can show different files.
        QCOMPARE(HelpViewerModule.Arguments, QStringList({"--mark", "%f"}));
        // A loaded viewer is not looked for again.
        QVERIFY(QFile::remove(configHome() + "/mimeapps.list"));
        LoadHelpViewer();
        QCOMPARE(HelpViewerModule.Program, m_viewerA);
        UnloadHelpViewer();
        QVERIFY(HelpViewerModule.isNull());
        UnloadHelpViewer(); // a second release does nothing
        QVERIFY(HelpViewerModule.isNull());
    }

    // ------------------------------------------------------------ starting and closing

    // A FIFO or a device in the place of a list or a desktop file is skipped at once: the
    // search neither blocks on it nor reads it without end, and goes on to the next one.
    void locateSkipsWhatIsNoRegularFile_data() {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("FIFO as mimeapps.list") << "fifoList";
        QTest::newRow("/dev/zero linked as mimeapps.list") << "zeroList";
        QTest::newRow("FIFO as mimeinfo.cache") << "fifoCache";
        QTest::newRow("FIFO as the default's desktop file") << "fifoDesktop";
        QTest::newRow("list larger than 1 MiB") << "hugeList";
    }
    void locateSkipsWhatIsNoRegularFile() {
        QFETCH(QString, scenario);
        const QString apps = dataHome() + QStringLiteral("/applications");
        const QString sysApps = dataDir() + QStringLiteral("/applications");
        const QString userList = configHome() + QStringLiteral("/mimeapps.list");
        const QString type = QStringLiteral("application/vnd.ms-htmlhelp");
        // The folder is made first, as mkfifo does not create it. Nobody writes to the FIFO, so
        // opening it for reading in the ordinary way would wait for ever.
        const auto fifo = [](const QString& path) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        };
        // A working way to viewer A is laid in the system folders. Each scenario then puts an
        // obstacle where the search looks earlier, and A is found only if it gets past.
        writeDesktop(sysApps, "a.desktop", DesktopEntry(ExecQuoted(m_viewerA) + " %f"));
        writeDefault(sysApps + "/mimeapps.list", type, "a.desktop;");
        if (scenario == "fifoList") {
            fifo(userList);
        } else if (scenario == "zeroList") {
            QVERIFY(QDir().mkpath(configHome()));
            // Reading /dev/zero never reaches an end, so this link has to be recognised by what it
            // points to, not by its own name.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), userList));
        } else if (scenario == "fifoCache") {
            // The system's default has to go, or the search would end with it and never come to
            // the caches. Viewer A then moves to the system's cache, behind the FIFO.
            QVERIFY(QFile::remove(sysApps + "/mimeapps.list"));
            fifo(apps + "/mimeinfo.cache");
            QVERIFY(
                WriteText(sysApps + "/mimeinfo.cache", "[MIME Cache]\n" + type + "=a.desktop;\n"));
        } else if (scenario == "fifoDesktop") {
            // The list itself is good and its id leads to a file name that exists, but behind the
            // name is a FIFO. The search must drop this default and go on to the system's list.
            fifo(apps + "/b.desktop");
            writeDefault(userList, type, "b.desktop;");
        } else if (scenario == "hugeList") {
            // A good default, but past the size limit: it is not read, so the next list's
            // default is found.
            writeDesktop(apps, "b.desktop", DesktopEntry(ExecQuoted(m_viewerB) + " %f"));
            // The default stands at the very start, followed by a comment line with 1 MiB of
            // filling. Reading just the first part of the file would give viewer B, so the row
            // shows that a list over the limit is left out altogether.
            QVERIFY(WriteText(userList, "[Default Applications]\n" + type + "=b.desktop;\n#" +
                                            QString(1024 * 1024, QLatin1Char('x')) + "\n"));
        }
        QCOMPARE(located(), m_viewerA);
    }

    // Hostile lists cost the start a bounded number of look-ups: an id longer than a file
    // name (255 bytes) is skipped, even where its "prefix-" parts would lead to a file; one
    // group of a list gives at most 256 ids, the rest of it is not read; and the viewer a
    // list names within those bounds is still found. Each list is 1 MiB at most, as read.
    void locateInHostileLists_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("expected"); // "A" or "B"
        QTest::newRow("id of 20,000 dashes, then the viewer") << "dashes"
                                                              << "A";
        QTest::newRow("id of 255 bytes through a sub-folder") << "id255"
                                                              << "A";
        QTest::newRow("id of 256 bytes through a sub-folder") << "id256"
                                                              << "B";
        QTest::newRow("id of 133 characters, 256 bytes") << "id256Bytes"
                                                         << "B";
        QTest::newRow("1 MiB of ids, the viewer 256th") << "idsWithinCap"
                                                        << "A";
        QTest::newRow("1 MiB of ids, the viewer 257th") << "idsPastCap"
                                                        << "B";
        QTest::newRow("1 MiB of removed ids, the viewer 256th") << "removedWithinCap"
                                                                << "B";
        QTest::newRow("1 MiB of removed ids, the viewer 257th") << "removedPastCap"
                                                                << "A";
    }
    // Both viewers are installed, and each scenario is built so that the limit under test decides
    // which of them is found.
    void locateInHostileLists() {
        QFETCH(QString, scenario);
        QFETCH(QString, expected);
        const QString apps = dataHome() + QStringLiteral("/applications");
        const QString sysApps = dataDir() + QStringLiteral("/applications");
        const QString userList = configHome() + QStringLiteral("/mimeapps.list");
        const QString type = QStringLiteral("application/vnd.ms-htmlhelp");
        writeDesktop(apps, "a.desktop", DesktopEntry(ExecQuoted(m_viewerA) + " %f"));
        writeDesktop(apps, "b.desktop", DesktopEntry(ExecQuoted(m_viewerB) + " %f"));
        // `count` ids of no installed application, then `id`, then more of them up to a
        // list of just under 1 MiB.
        const auto longList = [&](const QString& group, int count, const QString& id) {
            // The group and the type are parameters of the text only: the same filling serves for
            // defaults and for removed associations.
            const QString head = "[" + group + "]\n" + type + "=";
            QString ids;
            // With a count of 255 the ids gone-0 to gone-254 come first, which makes the given id
            // the 256th. With 256 it is the 257th and falls outside the limit.
            for (int i = 0; i < count; ++i)
                ids += QStringLiteral("gone-%1.desktop;").arg(i);
            ids += id + ";";
            // The numbering goes on from the count, so no id is repeated. An added id is about 20
            // characters long, less than the 40 kept free, so the list stays within 1 MiB with its
            // line break.
            for (int i = count; head.size() + ids.size() + 40 < 1024 * 1024; ++i)
                ids += QStringLiteral("gone-%1.desktop;").arg(i);
            QVERIFY(WriteText(userList, head + ids + "\n"));
            // A list over the size limit would be skipped as a whole, and the row would then say
            // nothing about the number of ids.
            QVERIFY(QFileInfo(userList).size() <= 1024 * 1024);
        };
        // A default whose id is a sub-folder's name of `folderName`, then "-a.desktop":
        // the file is there, and the next default is b.desktop.
        const auto throughFolder = [&](const QString& folderName) {
            writeDesktop(apps, folderName + "/a.desktop",
                         DesktopEntry(ExecQuoted(m_viewerA) + " %f"));
            // With the plain entry gone, the folder is the one way left to viewer A. Finding A
            // shows the long id was followed, and finding B shows it was skipped.
            QVERIFY(QFile::remove(apps + "/a.desktop"));
            writeDefault(userList, type, folderName + "-a.desktop;b.desktop;");
        };
        if (scenario == "dashes") {
            // Each dash could be the border of a folder, which would mean some 20,000 look-ups for
            // this one id. It is 20,009 bytes long and is skipped for its length.
            writeDefault(userList, type,
                         "x" + QString(20000, QLatin1Char('-')) + ".desktop;a.desktop;");
        } else if (scenario == "id255") {
            // The ending "-a.desktop" adds 10 bytes to the folder's 245, which makes 255, the
            // longest id still followed.
            throughFolder(QString(245, QLatin1Char('v'))); // 245 + 10 bytes
        } else if (scenario == "id256") {
            // One byte more gives 246 + 10 = 256, and the id is skipped although the file it leads
            // to exists.
            throughFolder(QString(246, QLatin1Char('v')));
        } else if (scenario == "id256Bytes") {
            // The limit counts bytes as in a file name, not characters. This id has 133 characters
            // and would pass if they were counted, but its 256 bytes are too many.
            throughFolder(QString(123, QChar(0xe9))); // é, two bytes each: 246 + 10 bytes
        } else if (scenario == "idsWithinCap" || scenario == "idsPastCap") {
            // Within the limit, the user's list gives viewer A. Past it, that list yields no
            // installed viewer, and the system's default below gives B.
            longList("Default Applications", scenario == "idsWithinCap" ? 255 : 256, "a.desktop");
            writeDefault(sysApps + "/mimeapps.list", type, "b.desktop;");
        } else if (scenario == "removedWithinCap" || scenario == "removedPastCap") {
            // The system's list names A before B. If the removal is read, A is struck out and B
            // follows; if it lies past the limit, A stays the first choice.
            longList("Removed Associations", scenario == "removedWithinCap" ? 255 : 256,
                     "a.desktop");
            writeDefault(sysApps + "/mimeapps.list", type, "a.desktop;b.desktop;");
        }
        QCOMPARE(located(), expected == "A" ? m_viewerA : m_viewerB);
    }

    // Lyrandel's own settings (the display scale it turns off) stay out of the viewer's
    // environment: the viewer gets the environment Lyrandel was started with, but for the
    // desktop's start notice of Lyrandel itself.
    void viewerGetsTheStartEnvironment() {
        registerViewerA();
        // Cleared before the environment is kept, so that a value from the test's own surroundings
        // cannot get into the copy.
        qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
        qputenv("DESKTOP_STARTUP_ID", "lyrandel-1-host_TIME1234");
        qputenv("XDG_ACTIVATION_TOKEN", "lyrandel-token");
        // The copy is taken while both start notices are set and the scaling setting is not. The
        // notices must therefore be filtered out of the copy, and the setting made later must not
        // find its way in.
        KeepStartEnvironment();
        qunsetenv("DESKTOP_STARTUP_ID");
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        LoadHelpViewer();
        const qint64 pid = HelpDisplayTopic(QStringLiteral("/opt/lyrandel/lyrandel.chm"));
        // The copy would otherwise live on in the module and be given to the viewers of later
        // tests, with this test's folders in it.
        hh::ForgetStartEnvironment();
        qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
        waitForRecord(pid);
        QFile f(records() + QStringLiteral("/%1.env").arg(pid));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> entries = f.readAll().split('\0');
        // Shows that an environment did arrive. Without this check an empty one would pass the
        // tests below.
        QVERIFY(entries.contains(QByteArray("LYRANDEL_FAKE_VIEWER_DIR=") +
                                 QFile::encodeName(records())));
        for (const QByteArray& entry : entries)
            QVERIFY2(!entry.startsWith("QT_ENABLE_HIGHDPI_SCALING=") &&
                         !entry.startsWith("DESKTOP_STARTUP_ID=") &&
                         !entry.startsWith("XDG_ACTIVATION_TOKEN="),
                     entry.constData());
    }

    void displayStartsTheViewerWithTheFullPath_data() {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<bool>("otherWorkingFolder");
        QTest::newRow("plain path") << "/opt/lyrandel/lyrandel.chm" << false;
        QTest::newRow("another working folder") << "/opt/lyrandel/lyrandel.chm" << true;
        QTest::newRow("folder with a space")
            << "/home/me/My Programs/Lyrandel 1.0/lyrandel.chm" << true;
        QTest::newRow("spaces and shell characters") << kWildHelpFile << true;
    }

    // Follows one viewer through its life: started with the exact path as a single argument,
    // counted while it runs, then closed and no longer counted.
    void displayStartsTheViewerWithTheFullPath() {
        QFETCH(QString, helpFile);
        QFETCH(bool, otherWorkingFolder);
        registerViewerA();
        LoadHelpViewer();
        QVERIFY(!HelpViewerModule.isNull());
        QString cwd = QDir::currentPath();
        if (otherWorkingFolder) {
            // The working folder has a space in its name and differs from the one in which the
            // viewer was found. The viewer must start all the same and inherit this folder.
            cwd = root() + "/somewhere else";
            QVERIFY(QDir().mkpath(cwd));
            QVERIFY(QDir::setCurrent(cwd));
        }

        // The counters run on from test to test, so the test compares the difference and not a
        // fixed number.
        const hh::CallCounts before = hh::Calls();
        const qint64 pid = HelpDisplayTopic(helpFile);
        QVERIFY(pid > 0);
        QCOMPARE(hh::Calls().display, before.display + 1);
        const Record r = waitForRecord(pid);
        QCOMPARE(r.argv, QStringList({m_viewerA, "--mark", helpFile}));
        // Both sides are resolved first, as a temporary folder may be reached through a symbolic
        // link and the system then reports the real path.
        QCOMPARE(QFileInfo(r.exe).canonicalFilePath(), QFileInfo(m_viewerA).canonicalFilePath());
        QCOMPARE(QFileInfo(r.cwd).canonicalFilePath(), QFileInfo(cwd).canonicalFilePath());
        QCOMPARE(hh::RunningViewerCount(), 1);

        HelpCloseAll();
        QCOMPARE(hh::Calls().closeAll, before.closeAll + 1);
        QTRY_VERIFY_WITH_TIMEOUT(ended(pid), testWaitMs());
        // The end of the process and the module's count are waited for separately: the process can
        // be gone before the module has taken note of it.
        QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, testWaitMs());
    }

    // Takes the other ways in one go: the second name of the type, a program given by name only,
    // and the url code, which must give the plain path and not a file URL.
    void programFoundOnPathStartsWithItsFullPath() {
        const QString program = pathDir() + "/chm-viewer";
        QVERIFY(CopyExecutable(Env::fakeViewer(), program));
        writeDesktop(dataHome() + "/applications", "v.desktop", DesktopEntry("chm-viewer %u"));
        writeDefault(configHome() + "/mimeapps.list", "application/x-chm", "v.desktop");
        LoadHelpViewer();
        QCOMPARE(HelpViewerModule.Program, program);
        // The viewer is started by its full path, whatever PATH says later.
        qputenv("PATH", "/nonexistent");
        const qint64 pid = HelpDisplayTopic(kWildHelpFile);
        const Record r = waitForRecord(pid);
        QCOMPARE(r.argv, QStringList({program, kWildHelpFile}));
    }

    void twoPressesStartTwoViewers() {
        registerViewerA();
        LoadHelpViewer();
        const QString helpFile = "/opt/Lyrandel Help/lyrandel.chm";
        const qint64 first = HelpDisplayTopic(helpFile);
        const qint64 second = HelpDisplayTopic(helpFile);
        // A second display starts a second process and does not reuse the first, so each has an id
        // and a record of its own.
        QVERIFY(first != second);
        QCOMPARE(waitForRecord(first).argv, QStringList({m_viewerA, "--mark", helpFile}));
        QCOMPARE(waitForRecord(second).argv, QStringList({m_viewerA, "--mark", helpFile}));
        QCOMPARE(hh::RunningViewerCount(), 2);

        HelpCloseAll();
        QTRY_VERIFY_WITH_TIMEOUT(ended(first) && ended(second), testWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, testWaitMs());
    }

    // An ended viewer must leave the count by itself. Its process id may by then belong to another
    // process, so closing must not signal it.
    void closeAllSkipsViewersThatHaveEnded() {
        // A viewer that hands the file on and exits at once.
        const QString quick = pathDir() + "/quick-viewer";
        QVERIFY(WriteText(quick, "#!/bin/sh\nexit 0\n"));
        // A script needs the right to be read as well as run, because the shell opens the file to
        // read it.
        QVERIFY(QFile::setPermissions(quick, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        writeDesktop(dataHome() + "/applications", "q.desktop", DesktopEntry(quick + " %f"));
        writeDefault(configHome() + "/mimeapps.list", "application/vnd.ms-htmlhelp", "q.desktop");
        qputenv("PATH", "/usr/bin:/bin");
        LoadHelpViewer();
        QCOMPARE(HelpViewerModule.Program, quick);
        HelpDisplayTopic("/opt/lyrandel/lyrandel.chm");
        // The count goes back to zero without a call to close. The wait runs the event loop, which
        // lets the module learn of the end.
        QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, testWaitMs());
        HelpCloseAll(); // nothing left to signal
        QCOMPARE(hh::RunningViewerCount(), 0);
    }

    void closeAllWithoutViewersDoesNothing() {
        registerViewerA();
        LoadHelpViewer();
        HelpCloseAll();
        QCOMPARE(hh::RunningViewerCount(), 0);
    }

    // Asking for help with no viewer loaded is an error of the caller, reported as a logic_error
    // before the call is counted or anything is started. Callers check isNull() first.
    void unavailableViewerIsNeverCalled() {
        // An association naming a missing program: help is unavailable.
        writeDesktop(dataHome() + "/applications", "gone.desktop",
                     DesktopEntry("/nonexistent/viewer %f"));
        writeDefault(configHome() + "/mimeapps.list", "application/vnd.ms-htmlhelp",
                     "gone.desktop");
        LoadHelpViewer();
        QVERIFY(HelpViewerModule.isNull());
        const int displays = hh::Calls().display;
        bool refused = false;
        try {
            HelpDisplayTopic("/opt/lyrandel.chm");
        } catch (const std::logic_error&) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(hh::Calls().display, displays);
        QCOMPARE(hh::RunningViewerCount(), 0);
    }

    // The viewer was there when it was loaded and is gone when help is asked for. The caller could
    // not have known, so this is a runtime_error, and its text names the program.
    void vanishedProgramIsReported() {
        registerViewerA();
        LoadHelpViewer();
        // Removed only after loading. Before it, the search would have passed over the viewer and
        // left the module null, which is the case of the test above.
        QVERIFY(QFile::remove(m_viewerA));
        try {
            HelpDisplayTopic("/opt/lyrandel/lyrandel.chm");
            QFAIL("no error for a viewer that cannot be started");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromStdString(e.what()).contains(m_viewerA), e.what());
        }
        // A failed start must not leave a viewer in the count, or cleanup() would wait for one
        // that never ran.
        QCOMPARE(hh::RunningViewerCount(), 0);
    }
};

// Runs the tests with a core application and no display. Its event loop is what the waits above
// depend on. The include after it brings in the code generated for the class, which is needed
// because the class is declared in a source file.
QTEST_GUILESS_MAIN(TestHelpViewer)
#include "tst_hh.moc"
