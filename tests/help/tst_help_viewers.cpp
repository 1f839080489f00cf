// SPDX-License-Identifier: GPL-3.0-or-later
// The help file in the help viewers Debian ships, as a person sees it: each viewer runs on
// a virtual X display (Xvfb), the screen is taken with ImageMagick's import and read back
// with tesseract. The first page must show its heading and no HTML tag, which is what a
// viewer shows when it takes the pages for plain text. Then the main window's Help button
// with xchm registered as the desktop's viewer for help files, and its closing.
#include "app/TForm1.h"
#include "help/hh.h"
#include "ScopedProcess.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

namespace {

QString SourceFile(const QString& name) {
    return qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + QStringLiteral("/help/source/") + name;
}

QString BuiltHelpFile() {
    return qEnvironmentVariable("LYRANDEL_BUILD_DIR") + QStringLiteral("/lyrandel.chm");
}

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool WriteText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// Collapses every run of white space, so that text broken over lines compares whole.
QString Simplified(const QString& text) {
    return text.simplified();
}

// The text of the first element `tag` of a page, without its markup.
QString FirstElementText(const QString& html, const QString& tag) {
    const QRegularExpression re(QStringLiteral("<%1[^>]*>(.*?)</%1>").arg(tag),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption);
    QString text = re.match(html).captured(1);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return Simplified(text);
}

// Something that reads as an HTML tag: "<" straight followed by a name or "!" or "/", up
// to a ">" on the same line ("< Back" in the text is no tag).
QString FirstTag(const QString& text) {
    static const QRegularExpression tag(
        QStringLiteral("</?[A-Za-z!][A-Za-z0-9]*([ \t][^<>\n]*)?>"));
    return tag.match(text).captured(0);
}

QString MissingTools() {
    QStringList missing;
    for (const char* tool : {"Xvfb", "import", "tesseract"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    return missing.join(QStringLiteral(", "));
}

// A virtual X display of its own, for as long as the object lives.
class VirtualDisplay {
public:
    // Starts Xvfb on a free display number, which it reports on its standard output.
    bool start(QString& error) {
        m_server.setProgram(QStandardPaths::findExecutable(QStringLiteral("Xvfb")));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start();
        if (!m_server.waitForStarted(testWaitMs())) {
            error = QStringLiteral("Xvfb does not start: ") + m_server.errorString();
            return false;
        }
        QByteArray out;
        while (!out.contains('\n') && !testDeadline().hasExpired()) {
            if (!m_server.waitForReadyRead(1000) && m_server.state() == QProcess::NotRunning)
                break;
            out += m_server.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (!ok) {
            error = QStringLiteral("Xvfb gave no display number: ") +
                    QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        m_name = QStringLiteral(":%1").arg(number);
        return true;
    }

    QString name() const { return m_name; }

    // Takes the whole screen into a PNG file and reads its text; empty when either fails.
    QString readScreen(const QString& png) const {
        ScopedProcess import;
        import.start(QStandardPaths::findExecutable(QStringLiteral("import")),
                     {QStringLiteral("-display"), m_name, QStringLiteral("-window"),
                      QStringLiteral("root"), png});
        if (!import.finish() || import.exitCode() != 0)
            return {};
        ScopedProcess ocr;
        ocr.setProcessEnvironment(ocrEnvironment());
        ocr.start(QStandardPaths::findExecutable(QStringLiteral("tesseract")),
                  {png, QStringLiteral("stdout")});
        if (!ocr.finish() || ocr.exitCode() != 0)
            return {};
        return QString::fromUtf8(ocr.readAllStandardOutput());
    }

private:
    ScopedProcess m_server;
    QString m_name;
};

// What the first page of the help says, from its source.
struct FirstPage {
    QString heading;
    QString opening; // the first words of its first paragraph
};

FirstPage ReadFirstPage() {
    QString html = ReadText(SourceFile(QStringLiteral("index.html")));
    // The version line under the heading is filled in by the build; the page's own text
    // starts after it.
    html.remove(QRegularExpression(QStringLiteral("<p class=\"version\">.*?</p>")));
    FirstPage page;
    page.heading = FirstElementText(html, QStringLiteral("h1"));
    page.opening = FirstElementText(html, QStringLiteral("p")).section(QLatin1Char(' '), 0, 4);
    return page;
}

// Reads the screen until the first page's opening words show (formatted or not) or the
// test's time is up; keeps the last picture in `png` for a person to look at.
QString WaitForFirstPage(const VirtualDisplay& display, const FirstPage& page, const QString& png) {
    QString text;
    // Each look takes a screenshot and reads it with tesseract, which paces the looks.
    // The text read last says how it ended.
    (void)QTest::qWaitFor(
        [&] {
            text = display.readScreen(png);
            return Simplified(text).contains(page.opening);
        },
        testWaitMs());
    return text;
}

// The process ids of this process's children whose program is `name`.
QList<qint64> ChildrenNamed(const QString& name) {
    QList<qint64> pids;
    const qint64 self = ::getpid();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        // /proc/<pid>/stat: pid (comm) state ppid ...
        const QString stat = ReadText(QStringLiteral("/proc/%1/stat").arg(pid));
        const qsizetype open = stat.indexOf(QLatin1Char('('));
        const qsizetype close = stat.lastIndexOf(QLatin1Char(')'));
        if (open < 0 || close < open)
            continue;
        const QStringList rest = stat.mid(close + 2).split(QLatin1Char(' '));
        if (rest.size() > 1 && rest[1].toLongLong() == self &&
            stat.mid(open + 1, close - open - 1) == name)
            pids << pid;
    }
    return pids;
}

QStringList CommandLine(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList args;
    for (const QByteArray& part : f.readAll().split('\0'))
        if (!part.isEmpty())
            args << QFile::decodeName(part);
    return args;
}

} // namespace

class TestHelpViewers : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QHash<QByteArray, QByteArray> m_saved;

    // A home of its own for the viewers (their settings, a window large enough to read),
    // and the desktop's folders for the MIME associations.
    void useHome() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS",
                                 "XDG_DATA_DIRS", "XDG_RUNTIME_DIR", "DISPLAY"})
            m_saved.insert(name, qgetenv(name));
        const QString home = m_home.path();
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
        qputenv("XDG_CONFIG_DIRS", QByteArrayLiteral("/etc/xdg"));
        qputenv("XDG_DATA_DIRS", QByteArrayLiteral("/usr/share"));
        const QString runtime = home + QStringLiteral("/run");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        WriteText(home + QStringLiteral("/.config/xchm.conf"),
                  QStringLiteral("[Position]\nxOrig=0\nyOrig=0\nwidth=1200\nheight=860\n"
                                 "[Sash]\nleftMargin=300\n"));
    }

    void restoreHome() {
        for (auto it = m_saved.constBegin(); it != m_saved.constEnd(); ++it) {
            if (it.value().isEmpty())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
        m_saved.clear();
    }

    static QString picturePath(const QString& name) {
        return QDir::currentPath() + QLatin1Char('/') + name + QStringLiteral(".png");
    }

    // What is wrong with the first page as read from the screen; empty when nothing.
    static QString FirstPageFault(const QString& text, const FirstPage& page, const QString& png) {
        const QString seen = Simplified(text);
        if (!seen.contains(page.opening))
            return QStringLiteral("the first page did not show (%1): %2").arg(png, seen);
        if (!seen.contains(page.heading))
            return QStringLiteral("no heading \"%1\" (%2): %3").arg(page.heading, png, seen);
        const QString tag = FirstTag(text);
        if (!tag.isEmpty())
            return QStringLiteral("the page shows its source, %1 (%2)").arg(tag, png);
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        QVERIFY2(QFile::exists(BuiltHelpFile()), qPrintable(BuiltHelpFile()));
        const FirstPage page = ReadFirstPage();
        QVERIFY(!page.heading.isEmpty());
        QVERIFY(!page.opening.isEmpty());
    }

    void init() { useHome(); }
    void cleanup() {
        HelpCloseAll(); // a viewer left by a failed check
        UnloadHelpViewer();
        restoreHome();
    }

    void viewerShowsFormattedPages_data() {
        QTest::addColumn<QString>("viewer");
        QTest::newRow("xchm") << QStringLiteral("xchm");
        QTest::newRow("kchmviewer") << QStringLiteral("kchmviewer");
    }

    void viewerShowsFormattedPages() {
        QFETCH(QString, viewer);
        const QString missing = MissingTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
        const QString program = QStandardPaths::findExecutable(viewer);
        if (program.isEmpty())
            QSKIP(qPrintable(viewer + QStringLiteral(" is not installed")));

        VirtualDisplay display;
        QString error;
        QVERIFY2(display.start(error), qPrintable(error));
        ScopedProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display.name());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, {BuiltHelpFile()});
        QVERIFY2(process.waitForStarted(testWaitMs()), qPrintable(process.errorString()));

        const FirstPage page = ReadFirstPage();
        const QString png = picturePath(viewer);
        const QString text = WaitForFirstPage(display, page, png);
        const bool stillRunning = process.state() == QProcess::Running;
        process.stop();
        QVERIFY2(stillRunning, qPrintable(viewer + QStringLiteral(" ended by itself")));
        const QString fault = FirstPageFault(text, page, png);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The contents tree stands beside the page.
        const QString seen = Simplified(text);
        for (const char* entry : {"The wizard at a glance", "The wizard pages"})
            QVERIFY2(seen.contains(QString::fromLatin1(entry)),
                     qPrintable(QStringLiteral("no contents entry \"%1\" (%2)").arg(entry, png)));
    }

    void helpButtonOpensXchm() {
        const QString missing = MissingTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xchm"));
        if (program.isEmpty() ||
            !QFile::exists(QStringLiteral("/usr/share/applications/xchm.desktop")))
            QSKIP("xchm is not installed");

        // xchm, through its own desktop entry, as the user's viewer for help files.
        QVERIFY(
            WriteText(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list"),
                      QStringLiteral("[Default Applications]\n"
                                     "application/vnd.ms-htmlhelp=xchm.desktop\n")));
        VirtualDisplay display;
        QString error;
        QVERIFY2(display.start(error), qPrintable(error));
        qputenv("DISPLAY", display.name().toLocal8Bit()); // for the viewer Lyrandel starts

        // The help file beside the executable, as it is installed.
        const QString helpFile = QCoreApplication::applicationDirPath() + "/lyrandel.chm";
        QFile::remove(helpFile);
        QVERIFY(QFile::copy(BuiltHelpFile(), helpFile));

        UnloadHelpViewer();
        LoadHelpViewer();
        QCOMPARE(HelpViewerModule.Program, program);
        QCOMPARE(HelpViewerModule.DesktopFile,
                 QStringLiteral("/usr/share/applications/xchm.desktop"));

        QString boxText;
        QTimer closer; // a message box instead of the viewer fails the test, never hangs it
        closer.setInterval(50);
        connect(&closer, &QTimer::timeout, &closer, [&boxText] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxText = box->text();
                box->close();
            }
        });
        closer.start();
        {
            TForm1 form;
            form.show();
            QCOMPARE(HelpFilePath, helpFile);
            form.Button1->click();
            QVERIFY2(boxText.isEmpty(), qPrintable(boxText));

            QList<qint64> viewers;
            QTRY_VERIFY_WITH_TIMEOUT(!(viewers = ChildrenNamed(QStringLiteral("xchm"))).isEmpty(),
                                     testWaitMs());
            QCOMPARE(viewers.size(), 1);
            const qint64 pid = viewers.first();
            QCOMPARE(CommandLine(pid), QStringList({program, helpFile}));

            const FirstPage page = ReadFirstPage();
            const QString png = picturePath(QStringLiteral("help-button-xchm"));
            const QString fault = FirstPageFault(WaitForFirstPage(display, page, png), page, png);

            // Close ends the viewer.
            form.bClose->click();
            QVERIFY(!form.isVisible());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QTRY_COMPARE_WITH_TIMEOUT(hh::RunningViewerCount(), 0, testWaitMs());
            QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
        }
        closer.stop();
        UnloadHelpViewer();
        QVERIFY2(boxText.isEmpty(), qPrintable(boxText));
    }
};

QTEST_MAIN(TestHelpViewers)
#include "tst_help_viewers.moc"
