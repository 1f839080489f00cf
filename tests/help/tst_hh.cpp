// The help module: the Exec-line rules, the search for the desktop's help viewer, and
// starting and closing a viewer, with a fake viewer registered in temporary XDG folders.
#include "hh.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <stdexcept>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A help file path that a shell would split and expand in many ways.
const QString kWildHelpFile =
    QStringLiteral("/tmp/My Help $HOME/it's \"quoted\"; rm -rf ~ & `id` | * \\n %f.chm");

// Environment variables the tests change, restored afterwards.
const char* const kVariables[] = {
    "HOME",          "PATH",          "XDG_CONFIG_HOME",     "XDG_CONFIG_DIRS",
    "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP", "LYRANDEL_FAKE_VIEWER_DIR"};

bool WriteText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text.toUtf8()) >= 0;
}

bool CopyExecutable(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return false;
    return QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther);
}

// Quotes a path for an Exec line inside a .desktop file: the Exec quoting first, then the
// string-value escape of every backslash.
QString ExecQuoted(const QString& path) {
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    return quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

QString DesktopEntry(const QString& exec, const QString& extra = QString()) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Fake Viewer\nExec=%1\n"
                          "MimeType=application/vnd.ms-htmlhelp;\n%2")
        .arg(exec, extra);
}

// What one run of the fake viewer recorded.
struct Record {
    QString cwd;
    QString exe;
    QStringList argv;
};

} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QHash<QByteArray, QByteArray> m_savedEnv;
    QHash<QByteArray, bool> m_hadEnv;
    QString m_savedCwd;
    QString m_viewerA; // fake viewer in a folder whose name needs quoting
    QString m_viewerB; // a second copy, to tell lists apart

    QString root() const { return m_root->path(); }
    QString configHome() const { return root() + QStringLiteral("/config"); }
    QString configDir() const { return root() + QStringLiteral("/etc xdg"); }
    QString dataHome() const { return root() + QStringLiteral("/data"); }
    QString dataDir() const { return root() + QStringLiteral("/share"); }
    QString records() const { return root() + QStringLiteral("/records"); }
    QString pathDir() const { return root() + QStringLiteral("/bin"); }

    void writeDesktop(const QString& appsFolder, const QString& relative, const QString& text) {
        QVERIFY(WriteText(appsFolder + QLatin1Char('/') + relative, text));
    }
    void writeDefault(const QString& listPath, const QString& type, const QString& ids) {
        QVERIFY(
            WriteText(listPath, QStringLiteral("[Default Applications]\n%1=%2\n").arg(type, ids)));
    }
    // The usual registration: the fake viewer A as the user's default for help files.
    void registerViewerA(const QString& arguments = QStringLiteral("--mark %f")) {
        writeDesktop(dataHome() + QStringLiteral("/applications"), QStringLiteral("fake.desktop"),
                     DesktopEntry(ExecQuoted(m_viewerA) + QLatin1Char(' ') + arguments));
        writeDefault(configHome() + QStringLiteral("/mimeapps.list"),
                     QStringLiteral("application/vnd.ms-htmlhelp"),
                     QStringLiteral("fake.desktop;"));
    }

    QString located() {
        QString path;
        LocateHelpViewer(path);
        return path;
    }

    // Waits for the record of the viewer with this process id.
    Record waitForRecord(qint64 pid) {
        const QString path = records() + QStringLiteral("/%1.args").arg(pid);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 20000); }();
        Record r;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return r;
        QList<QByteArray> parts = f.readAll().split('\0');
        if (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        if (parts.size() >= 2) {
            r.cwd = QFile::decodeName(parts[0]);
            r.exe = QFile::decodeName(parts[1]);
            for (qsizetype i = 2; i < parts.size(); ++i)
                r.argv << QFile::decodeName(parts[i]);
        }
        return r;
    }
    bool ended(qint64 pid) const {
        return QFileInfo::exists(records() + QStringLiteral("/%1.ended").arg(pid));
    }

private slots:
    void init() {
        for (const char* name : kVariables) {
            m_hadEnv[name] = qEnvironmentVariableIsSet(name);
            m_savedEnv[name] = qgetenv(name);
        }
        m_savedCwd = QDir::currentPath();
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        QVERIFY(QDir().mkpath(records()));
        QVERIFY(QDir().mkpath(pathDir()));
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/home")));
        qputenv("HOME", QFile::encodeName(root() + QStringLiteral("/home")));
        qputenv("PATH", QFile::encodeName(pathDir()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(configDir()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDir()));
        qunsetenv("XDG_CURRENT_DESKTOP");
        qputenv("LYRANDEL_FAKE_VIEWER_DIR", QFile::encodeName(records()));

        m_viewerA = root() + QStringLiteral("/Viewer Folder (1) & $HOME/fake viewer");
        m_viewerB = root() + QStringLiteral("/other/viewer-b");
        QVERIFY(CopyExecutable(QStringLiteral(LYRANDEL_FAKE_VIEWER), m_viewerA));
        QVERIFY(CopyExecutable(QStringLiteral(LYRANDEL_FAKE_VIEWER), m_viewerB));
        UnloadHelpViewer();
    }

    void cleanup() {
        HelpCloseAll();
        QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, 20000);
        UnloadHelpViewer();
        QDir::setCurrent(m_savedCwd);
        for (const char* name : kVariables) {
            if (m_hadEnv.value(name))
                qputenv(name, m_savedEnv.value(name));
            else
                qunsetenv(name);
        }
        m_root.reset();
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
        QTest::newRow("file inside an argument")
            << "viewer --file=%f" << plain << QStringList{"viewer", "--file=" + plain};
        QTest::newRow("no file code: appended") << "viewer" << f << QStringList{"viewer", f};
        QTest::newRow("percent") << "viewer --zoom=100%% %f" << plain
                                 << QStringList{"viewer", "--zoom=100%", plain};
        QTest::newRow("other codes dropped")
            << "viewer %i %c %k %d %D %n %N %v %m %f" << plain << QStringList{"viewer", plain};
        QTest::newRow("dropped code inside an argument")
            << "viewer --name=%c %f" << plain << QStringList{"viewer", "--name=", plain};
        QTest::newRow("lone percent at the end")
            << "viewer 50% %f" << plain << QStringList{"viewer", "50", plain};
        QTest::newRow("quoted program with spaces")
            << "\"/opt/my viewer/bin/view\" %f" << plain
            << QStringList{"/opt/my viewer/bin/view", plain};
        QTest::newRow("escapes in quotes")
            << "viewer \"a \\\"b\\\" \\$c \\`d\\` \\\\e\" %f" << plain
            << QStringList{"viewer", "a \"b\" $c `d` \\e", plain};
        QTest::newRow("other backslash in quotes kept")
            << "viewer \"a\\nb\" %f" << plain << QStringList{"viewer", "a\\nb", plain};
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
        QTest::newRow("field code in quotes")
            << "viewer \"--file=%f\"" << f << QStringList{"viewer", "--file=" + f};
        QTest::newRow("unterminated double quote") << "viewer \"open %f" << f << QStringList{};
        QTest::newRow("unterminated single quote") << "viewer 'open %f" << f << QStringList{};
        QTest::newRow("empty line") << "" << f << QStringList{};
        QTest::newRow("blanks only") << "   " << f << QStringList{};
        QTest::newRow("empty program") << "\"\" %f" << f << QStringList{};
    }

    void splitExecLine() {
        QFETCH(QString, exec);
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QStringList arguments;
        QString error;
        const bool ok = hh::SplitExecLine(exec, arguments, error);
        if (expected.isEmpty()) {
            QVERIFY(!ok);
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(ok, qPrintable(error));
        const QStringList program{arguments.first()};
        const QStringList rest = hh::ExpandExecArguments(arguments.mid(1), file);
        QCOMPARE(program + rest, expected);
    }

    void unescapeDesktopValue_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("space") << "a\\sb"
                               << "a b";
        QTest::newRow("tab newline return") << "\\t\\n\\r"
                                            << "\t\n\r";
        QTest::newRow("backslash") << "a\\\\b"
                                   << "a\\b";
        QTest::newRow("exec escape kept") << "\"a\\\"b\""
                                          << "\"a\\\"b\"";
        QTest::newRow("doubled for exec") << "\"a\\\\\"b\""
                                          << "\"a\\\"b\"";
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

    void locate() {
        QFETCH(QString, scenario);
        QFETCH(QString, expected);
        const QString apps = dataHome() + QStringLiteral("/applications");
        const QString sysApps = dataDir() + QStringLiteral("/applications");
        const QString userList = configHome() + QStringLiteral("/mimeapps.list");
        const QString type = QStringLiteral("application/vnd.ms-htmlhelp");
        const QString entryA = DesktopEntry(ExecQuoted(m_viewerA) + QStringLiteral(" %f"));
        const QString entryB = DesktopEntry(ExecQuoted(m_viewerB) + QStringLiteral(" %f"));
        const auto cache = [&](const QString& folder, const QString& ids) {
            QVERIFY(WriteText(folder + QStringLiteral("/mimeinfo.cache"),
                              QStringLiteral("[MIME Cache]\n%1=%2\n").arg(type, ids)));
        };

        if (scenario == "configHome") {
            registerViewerA(QStringLiteral("%f"));
        } else if (scenario == "alias") {
            writeDesktop(apps, "a.desktop", entryA);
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
            QVERIFY(WriteText(userList, "[Added Associations]\n" + type + "=a.desktop;\n"));
        } else if (scenario == "precedence") {
            writeDesktop(apps, "a.desktop", entryA);
            writeDesktop(apps, "b.desktop", entryB);
            writeDefault(userList, type, "b.desktop;");
            writeDefault(sysApps + "/mimeapps.list", type, "a.desktop;");
        } else if (scenario == "desktopSpecific") {
            qputenv("XDG_CURRENT_DESKTOP", "Other:TestDE");
            writeDesktop(apps, "a.desktop", entryA);
            writeDesktop(apps, "b.desktop", entryB);
            writeDefault(userList, type, "a.desktop;");
            writeDefault(configHome() + "/testde-mimeapps.list", type, "b.desktop;");
        } else if (scenario == "defaultBeforeCache") {
            writeDesktop(apps, "a.desktop", entryA);
            writeDesktop(apps, "b.desktop", entryB);
            cache(apps, "a.desktop;");
            writeDefault(sysApps + "/mimeapps.list", type, "b.desktop;");
        } else if (scenario == "nextDefault") {
            writeDesktop(apps, "a.desktop", entryA);
            writeDefault(userList, type, "gone.desktop;a.desktop;");
        } else if (scenario == "nextDefaultProgram") {
            writeDesktop(apps, "a.desktop", entryA);
            writeDesktop(apps, "gone.desktop", DesktopEntry("/nonexistent/viewer %f"));
            writeDefault(userList, type, "gone.desktop;a.desktop;");
        } else if (scenario == "missingProgram") {
            writeDesktop(apps, "gone.desktop", DesktopEntry("/nonexistent/viewer %f"));
            writeDefault(userList, type, "gone.desktop;");
        } else if (scenario == "missingDesktop") {
            writeDefault(userList, type, "gone.desktop;");
            cache(apps, "gone.desktop;");
        } else if (scenario == "hidden") {
            writeDesktop(apps, "a.desktop",
                         DesktopEntry(ExecQuoted(m_viewerA) + " %f", "Hidden=true\n"));
            writeDefault(userList, type, "a.desktop;");
        } else if (scenario == "tryExec") {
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
            writeDesktop(apps, "a.desktop", DesktopEntry("\"" + m_viewerA + " %f"));
            writeDefault(userList, type, "a.desktop;");
        } else if (scenario == "subfolder") {
            writeDesktop(apps, "vendor/sub/a.desktop", entryA);
            writeDefault(userList, type, "vendor-sub-a.desktop;");
        } else if (scenario == "shadowed") {
            writeDesktop(apps, "a.desktop", entryB);
            writeDesktop(sysApps, "a.desktop", entryA);
            cache(sysApps, "a.desktop;");
        } else if (scenario == "removed") {
            writeDesktop(sysApps, "a.desktop", entryA);
            cache(sysApps, "a.desktop;");
            QVERIFY(WriteText(userList, "[Removed Associations]\n" + type + "=a.desktop;\n"));
        } else if (scenario == "onPath") {
            QVERIFY(CopyExecutable(QStringLiteral(LYRANDEL_FAKE_VIEWER), pathDir() + "/viewer-b"));
            m_viewerB = pathDir() + "/viewer-b";
            writeDesktop(apps, "b.desktop", DesktopEntry("viewer-b %f"));
            writeDefault(userList, type, "b.desktop;");
        } else if (scenario == "notOnPath") {
            writeDesktop(apps, "b.desktop", DesktopEntry("viewer-b %f"));
            writeDefault(userList, type, "b.desktop;");
        } else if (scenario == "relative") {
            QDir::setCurrent(root());
            writeDesktop(apps, "b.desktop", DesktopEntry("other/viewer-b %f"));
            writeDefault(userList, type, "b.desktop;");
        } else if (scenario == "relativeXdg") {
            qputenv("XDG_DATA_HOME", "relative/data");
            const QString homeApps = root() + "/home/.local/share/applications";
            writeDesktop(homeApps, "a.desktop", entryA);
            writeDefault(userList, type, "a.desktop;");
        } else if (scenario == "xchm" || scenario == "kchmviewer") {
            QVERIFY(
                CopyExecutable(QStringLiteral(LYRANDEL_FAKE_VIEWER), pathDir() + "/" + scenario));
        } else if (scenario == "associationAndXchm") {
            QVERIFY(CopyExecutable(QStringLiteral(LYRANDEL_FAKE_VIEWER), pathDir() + "/xchm"));
            registerViewerA();
        } else {
            QCOMPARE(scenario, QStringLiteral("none"));
        }

        QString want;
        if (expected == "A")
            want = m_viewerA;
        else if (expected == "B")
            want = m_viewerB;
        else if (!expected.isEmpty())
            want = pathDir() + "/" + expected;
        QCOMPARE(located(), want);

        LoadHelpViewer();
        QCOMPARE(HelpViewerModule.isNull(), want.isEmpty());
        QCOMPARE(HelpViewerModule.Program, want);
    }

    void loadKeepsTheFirstViewer() {
        registerViewerA();
        LoadHelpViewer();
        QCOMPARE(HelpViewerModule.Program, m_viewerA);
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

    void displayStartsTheViewerWithTheFullPath_data() {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<bool>("otherWorkingFolder");
        QTest::newRow("plain path") << "/opt/lyrandel/lyrandel.chm" << false;
        QTest::newRow("another working folder") << "/opt/lyrandel/lyrandel.chm" << true;
        QTest::newRow("folder with a space")
            << "/home/me/My Programs/Lyrandel 1.0/lyrandel.chm" << true;
        QTest::newRow("spaces and shell characters") << kWildHelpFile << true;
    }

    void displayStartsTheViewerWithTheFullPath() {
        QFETCH(QString, helpFile);
        QFETCH(bool, otherWorkingFolder);
        registerViewerA();
        LoadHelpViewer();
        QVERIFY(!HelpViewerModule.isNull());
        QString cwd = QDir::currentPath();
        if (otherWorkingFolder) {
            cwd = root() + "/somewhere else";
            QVERIFY(QDir().mkpath(cwd));
            QVERIFY(QDir::setCurrent(cwd));
        }

        const hh::CallCounts before = hh::Calls();
        const qint64 pid = HelpDisplayTopic(helpFile);
        QVERIFY(pid > 0);
        QCOMPARE(hh::Calls().display, before.display + 1);
        const Record r = waitForRecord(pid);
        QCOMPARE(r.argv, QStringList({m_viewerA, "--mark", helpFile}));
        QCOMPARE(QFileInfo(r.exe).canonicalFilePath(), QFileInfo(m_viewerA).canonicalFilePath());
        QCOMPARE(QFileInfo(r.cwd).canonicalFilePath(), QFileInfo(cwd).canonicalFilePath());
        QCOMPARE(hh::RunningViewerCount(), 1);

        HelpCloseAll();
        QCOMPARE(hh::Calls().closeAll, before.closeAll + 1);
        QTRY_VERIFY_WITH_TIMEOUT(ended(pid), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, 20000);
    }

    void programFoundOnPathStartsWithItsFullPath() {
        const QString program = pathDir() + "/chm-viewer";
        QVERIFY(CopyExecutable(QStringLiteral(LYRANDEL_FAKE_VIEWER), program));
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
        QVERIFY(first != second);
        QCOMPARE(waitForRecord(first).argv, QStringList({m_viewerA, "--mark", helpFile}));
        QCOMPARE(waitForRecord(second).argv, QStringList({m_viewerA, "--mark", helpFile}));
        QCOMPARE(hh::RunningViewerCount(), 2);

        HelpCloseAll();
        QTRY_VERIFY_WITH_TIMEOUT(ended(first) && ended(second), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, 20000);
    }

    void closeAllSkipsViewersThatHaveEnded() {
        // A viewer that hands the file on and exits at once.
        const QString quick = pathDir() + "/quick-viewer";
        QVERIFY(WriteText(quick, "#!/bin/sh\nexit 0\n"));
        QVERIFY(QFile::setPermissions(quick, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        writeDesktop(dataHome() + "/applications", "q.desktop", DesktopEntry(quick + " %f"));
        writeDefault(configHome() + "/mimeapps.list", "application/vnd.ms-htmlhelp", "q.desktop");
        qputenv("PATH", "/usr/bin:/bin");
        LoadHelpViewer();
        QCOMPARE(HelpViewerModule.Program, quick);
        HelpDisplayTopic("/opt/lyrandel/lyrandel.chm");
        QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, 20000);
        HelpCloseAll(); // nothing left to signal
        QCOMPARE(hh::RunningViewerCount(), 0);
    }

    void closeAllWithoutViewersDoesNothing() {
        registerViewerA();
        LoadHelpViewer();
        HelpCloseAll();
        QCOMPARE(hh::RunningViewerCount(), 0);
    }

    void unavailableViewerIsNeverCalled() {
        // An association naming a missing program: help is unavailable.
        writeDesktop(dataHome() + "/applications", "gone.desktop",
                     DesktopEntry("/nonexistent/viewer %f"));
        writeDefault(configHome() + "/mimeapps.list", "application/vnd.ms-htmlhelp",
                     "gone.desktop");
        LoadHelpViewer();
        QVERIFY(HelpViewerModule.isNull());
        const hh::CallCounts before = hh::Calls();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, HelpDisplayTopic("/opt/lyrandel.chm"));
        QCOMPARE(hh::Calls().display, before.display);
        QCOMPARE(hh::RunningViewerCount(), 0);
    }

    void vanishedProgramIsReported() {
        registerViewerA();
        LoadHelpViewer();
        QVERIFY(QFile::remove(m_viewerA));
        try {
            HelpDisplayTopic("/opt/lyrandel/lyrandel.chm");
            QFAIL("no error for a viewer that cannot be started");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromStdString(e.what()).contains(m_viewerA), e.what());
        }
        QCOMPARE(hh::RunningViewerCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestHelpViewer)
#include "tst_hh.moc"
