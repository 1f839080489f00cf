// SPDX-License-Identifier: GPL-3.0-or-later
// Lyrandel on a desktop: the desktop entry and the software-centre data pass their
// checkers, the icons are drawn for their sizes and are what their SVGs give, the package's
// changelog carries the project's version, and the real program (lyrandel_driven: its own
// main() with a driver hooked in) run from start to Save as PDF
// - writes nothing into a fresh home folder,
// - shows Qt's own dialogs in the desktop's language,
// - gives both its windows an icon on an X server: the icon theme's, else its own.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "ToolRun.h"

namespace {

using Run = ToolRun;

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString source(const QString& path) {
    return qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + QLatin1Char('/') + path;
}
QString built(const QString& path) {
    return qEnvironmentVariable("LYRANDEL_BUILD_DIR") + QLatin1Char('/') + path;
}

// A machine of a developer may lack a tool; CI installs them all, so there it is a fault.
void skipOrFail(const QString& reason) {
    if (qEnvironmentVariable("CI") == QStringLiteral("true"))
        QFAIL(qPrintable(reason));
    QSKIP(qPrintable(reason));
}
#define REQUIRE_TOOL(tool)                                                                         \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral(tool)).isEmpty()) {                      \
            skipOrFail(QStringLiteral(tool " is not installed (scripts/install-deps.sh test "      \
                                           "installs it)"));                                       \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// Every file and folder below `folder`, hidden ones included, relative to it.
QStringList everythingBelow(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// The images of _NET_WM_ICON as `xprop -f _NET_WM_ICON 32c ' $0+'` prints them: width,
// height and width x height ARGB words, one size after another.
QList<QImage> iconImages(const QString& xprop, QString* why) {
    const qsizetype space = xprop.indexOf(QLatin1Char(' '));
    if (!xprop.startsWith(QStringLiteral("_NET_WM_ICON ")) || space < 0) {
        *why = QStringLiteral("no _NET_WM_ICON: ") + xprop.left(200);
        return {};
    }
    QList<quint32> words;
    for (const QString& part : xprop.mid(space + 1).split(QLatin1Char(','))) {
        bool ok = false;
        words << part.trimmed().toUInt(&ok);
        if (!ok) {
            *why = QStringLiteral("not a number in _NET_WM_ICON: ") + part;
            return {};
        }
    }
    QList<QImage> images;
    qsizetype i = 0;
    while (i + 2 <= words.size()) {
        const int w = static_cast<int>(words[i]);
        const int h = static_cast<int>(words[i + 1]);
        i += 2;
        if (w <= 0 || h <= 0 || i + qsizetype(w) * h > words.size()) {
            *why = QStringLiteral("a size of _NET_WM_ICON runs past its end");
            return {};
        }
        QImage image(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, words[i++]);
        images << image;
    }
    if (images.isEmpty())
        *why = QStringLiteral("_NET_WM_ICON holds no image");
    return images;
}

// How many pixels of two images of one size differ by more than `tolerance` in a channel.
int differingPixels(const QImage& a, const QImage& b, int tolerance = 0) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return -1;
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            if (qAbs(qAlpha(p) - qAlpha(q)) > tolerance || qAbs(qRed(p) - qRed(q)) > tolerance ||
                qAbs(qGreen(p) - qGreen(q)) > tolerance || qAbs(qBlue(p) - qBlue(q)) > tolerance)
                ++n;
        }
    return n;
}

const QList<int> kIconSizes = {16, 32, 48, 64, 128, 256};
// The sizes the window itself carries, from its built-in pictures.
const QList<int> kWindowIconSizes = {16, 32, 48, 64, 128};

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;

    // One run of lyrandel_driven from start to Save as PDF, in a fresh home folder and a
    // music folder of one track, without a print server. `extra` is set on top; `home`
    // receives the home folder's path. Returns the driver's report lines.
    QStringList drive(const QProcessEnvironment& extra, const QString& home, QString* pdf,
                      Run* run) {
        const QString name = QStringLiteral("run%1").arg(++m_runs);
        const QDir work(m_work.filePath(name));
        QDir().mkpath(work.filePath(QStringLiteral("music")));
        QDir().mkpath(work.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(work.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        QFile track(work.filePath(QStringLiteral("music/01 First.mp3")));
        track.open(QIODevice::WriteOnly);
        track.close();
        *pdf = work.filePath(QStringLiteral("fronts.pdf"));
        const QString report = work.filePath(QStringLiteral("drive.txt"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fresh home: whatever lands there is this run's.
        env.insert(QStringLiteral("HOME"), home);
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                "XDG_STATE_HOME", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QString::fromLatin1(var));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("CUPS_SERVER"), work.filePath(QStringLiteral("no-cups.sock")));
        env.insert(QStringLiteral("LYRANDEL_DRIVE_REPORT"), report);
        env.insert(QStringLiteral("LYRANDEL_DRIVE_PDF"), *pdf);
        for (const QString& key : extra.keys())
            env.insert(key, extra.value(key));
        // The driver gives up a little before this test would, so that its report shows
        // how far it got.
        const int waitMs = testWaitMs();
        env.insert(QStringLiteral("LYRANDEL_DRIVE_MS"), QString::number(waitMs * 9 / 10));
        *run = runTool(built(QStringLiteral("lyrandel_driven")), {}, waitMs,
                       work.filePath(QStringLiteral("music")), env);
        return readText(report).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int m_runs = 0;

    // A run that reached the fronts' preview and saved its PDF.
    // `dialog`: the Save as PDF dialog's title in the run's language.
    static void checkRunSaved(const QStringList& lines, const Run& run, const QString& pdf,
                              const QString& dialog = QStringLiteral("Save as PDF")) {
        QVERIFY2(run.exitCode == 0, qPrintable(run.output + lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.mid(0, 4) == (QStringList{"page 1", "page 2", "page 3", "page 4"}),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.contains(QStringLiteral("dialog ") + dialog),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.contains(QStringLiteral("saved")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_work.isValid());
        QVERIFY2(QFileInfo(built(QStringLiteral("lyrandel_driven"))).isExecutable(),
                 "lyrandel_driven is not built");
    }

    void desktopEntry() {
        REQUIRE_TOOL("desktop-file-validate");
        const QString entry = source(QStringLiteral("resources/lyrandel.desktop"));
        const Run run = runTool(QStringLiteral("desktop-file-validate"), {entry});
        // It prints hints and warnings as well as errors: none is accepted.
        QVERIFY2(run.exitCode == 0 && run.output.trimmed().isEmpty(), qPrintable(run.output));
        const QString text = readText(entry);
        // With the office and desktop-publishing programs, not under Sound & Video; the
        // desktop shows it starting until its window appears.
        for (const char* line :
             {"\nCategories=Office;Publishing;\n", "\nStartupNotify=true\n", "\nIcon=lyrandel\n"})
            QVERIFY2(text.contains(QString::fromLatin1(line)), line);
    }

    void metainfo() {
        REQUIRE_TOOL("appstreamcli");
        const QString file = built(QStringLiteral("resources/org.lyrandel.Lyrandel.metainfo.xml"));
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        const Run run = runTool(QStringLiteral("appstreamcli"),
                                {QStringLiteral("validate"), QStringLiteral("--pedantic"),
                                 QStringLiteral("--no-net"), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QString text = readText(file);
        QVERIFY(text.contains(QStringLiteral("<category>Office</category>")));
        QVERIFY(text.contains(QStringLiteral("<category>Publishing</category>")));
    }

    // The changelog Debian's tools read and the NEWS installed beside the README are in the
    // tree; their newest entries must be the version and the release date of the top
    // CMakeLists.txt, which says them once for everything else.
    void versionInChangelogAndNews() {
        const QString changelog = readText(source(QStringLiteral("debian/changelog")));
        QVERIFY2(!changelog.isEmpty(), "debian/changelog is missing");
        const QString head = changelog.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(head, QStringLiteral("lyrandel (%1) unstable; urgency=medium")
                           .arg(QStringLiteral(LYRANDEL_VERSION)));
        const QRegularExpression trailer(QStringLiteral("\n -- [^\n]+>  ([^\n]+)\n"));
        const QRegularExpressionMatch m = trailer.match(changelog);
        QVERIFY2(m.hasMatch(), "no trailer line in debian/changelog");
        const QDateTime date = QDateTime::fromString(m.captured(1), Qt::RFC2822Date);
        QVERIFY2(date.isValid(), qPrintable(m.captured(1)));
        QCOMPARE(date.date(),
                 QDate::fromString(QStringLiteral(LYRANDEL_RELEASE_DATE), Qt::ISODate));

        const QRegularExpression release(QStringLiteral("^Lyrandel ([0-9][^ ]*) \\(([0-9-]+)\\)$"),
                                         QRegularExpression::MultilineOption);
        const QRegularExpressionMatch newest =
            release.match(readText(source(QStringLiteral("NEWS"))));
        QVERIFY2(newest.hasMatch(), "NEWS names no release");
        QCOMPARE(newest.captured(1), QStringLiteral(LYRANDEL_VERSION));
        QCOMPARE(newest.captured(2), QStringLiteral(LYRANDEL_RELEASE_DATE));
    }

    void iconFiles_data() {
        QTest::addColumn<int>("size");
        for (int size : kIconSizes)
            QTest::addRow("%d px", size) << size;
    }
    // The committed PNGs are what the icons target writes from their SVGs.
    void iconFiles() {
        QFETCH(int, size);
        const QImage committed(
            source(QStringLiteral("resources/icons/%1x%1/lyrandel.png").arg(size)));
        QVERIFY(!committed.isNull());
        QCOMPARE(committed.size(), QSize(size, size));
        REQUIRE_TOOL("rsvg-convert");
        QString svg = source(QStringLiteral("resources/lyrandel-%1.svg").arg(size));
        if (!QFileInfo::exists(svg))
            svg = source(QStringLiteral("resources/lyrandel.svg"));
        const QString png = m_work.filePath(QStringLiteral("icon-%1.png").arg(size));
        const Run run =
            runTool(QStringLiteral("rsvg-convert"),
                    {QStringLiteral("--width"), QString::number(size), QStringLiteral("--height"),
                     QString::number(size), QStringLiteral("--format"), QStringLiteral("png"),
                     QStringLiteral("--output"), png, svg});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // One step of a channel for another renderer's rounding.
        QCOMPARE(differingPixels(committed, QImage(png), 1), 0);
    }

    void smallIconsAreSharp_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("textRows"); // the booklet's text lines
        QTest::addColumn<int>("textColumn");      // a column all of them cross
        QTest::newRow("16 px") << 16 << QList<int>{3, 5, 7, 9} << 10;
        QTest::newRow("32 px") << 32 << QList<int>{7, 10, 13, 16, 19} << 20;
    }
    // Drawn on the pixel grid: every pixel is wholly there or wholly not, and each text line
    // of the booklet stands out against the booklet's blue rows around it.
    void smallIconsAreSharp() {
        QFETCH(int, size);
        QFETCH(QList<int>, textRows);
        QFETCH(int, textColumn);
        const QImage icon =
            QImage(source(QStringLiteral("resources/icons/%1x%1/lyrandel.png").arg(size)))
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(icon.pixel(x, y));
                QVERIFY2(
                    alpha == 0 || alpha == 255,
                    qPrintable(QStringLiteral("pixel %1,%2 alpha %3").arg(x).arg(y).arg(alpha)));
            }
        for (int row : textRows) {
            const int line = qGray(icon.pixel(textColumn, row));
            const int above = qGray(icon.pixel(textColumn, row - 1));
            const int below = qGray(icon.pixel(textColumn, row + 1));
            QVERIFY2(line - above > 100 && line - below > 100,
                     qPrintable(QStringLiteral("row %1: %2 between %3 and %4")
                                    .arg(row)
                                    .arg(line)
                                    .arg(above)
                                    .arg(below)));
        }
    }

    void translationsBesideTheProgram_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es", "it", "pt_BR", "ja", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // The program's translations are built from translations/*.ts into translations/ beside
    // the program, where it looks for them, and are valid for Qt to load.
    void translationsBesideTheProgram() {
        QFETCH(QString, language);
        QVERIFY(
            QFileInfo::exists(source(QStringLiteral("translations/lyrandel_%1.ts").arg(language))));
        const QString qm = built(QStringLiteral("translations/lyrandel_%1.qm").arg(language));
        QTranslator translator;
        QVERIFY2(translator.load(qm), qPrintable(qm));
        // What the program loads for that language's desktop.
        QTranslator byLocale;
        QVERIFY(byLocale.load(QLocale(language), QStringLiteral("lyrandel"), QStringLiteral("_"),
                              built(QStringLiteral("translations"))));
        QCOMPARE(byLocale.filePath(), QFileInfo(qm).absoluteFilePath());
    }

    // `install-deps.sh package` installs every build dependency of debian/control, and the
    // run list everything the build of the program itself needs of them.
    void packageListHoldsTheBuildDependencies() {
        const QString control = readText(source(QStringLiteral("debian/control")));
        const QRegularExpression field(QStringLiteral("^Build-Depends:((?:.*\\n)(?:[ \\t].*\\n)*)"),
                                       QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = field.match(control);
        QVERIFY2(m.hasMatch(), "no Build-Depends in debian/control");
        QStringList needed;
        for (const QString& entry : m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            needed << entry.trimmed().section(QLatin1Char(' '), 0, 0);
        QVERIFY(needed.contains(QStringLiteral("cmake")));
        const auto list = [](const QString& name) {
            return runTool(QStringLiteral("bash"),
                           {source(QStringLiteral("scripts/install-deps.sh")),
                            QStringLiteral("--print"), name})
                .output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        const QStringList package = list(QStringLiteral("package"));
        const QStringList run = list(QStringLiteral("run"));
        for (const QString& name : needed) {
            // debhelper-compat is debhelper's.
            const QString debian =
                name == QLatin1String("debhelper-compat") ? QStringLiteral("debhelper") : name;
            QVERIFY2(package.contains(debian), qPrintable(debian + " not in the package list"));
        }
        for (const char* name : {"cmake", "ninja-build", "qt6-base-dev", "qt6-tools-dev",
                                 "qt6-l10n-tools", "libgl-dev", "libtag1-dev"})
            QVERIFY2(run.contains(QString::fromLatin1(name)), name);
    }

    void setUpWithoutSudo_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("list"); // the install-deps.sh list it needs
        QTest::newRow("install-deps.sh") << "scripts/install-deps.sh" << QStringList() << "test";
        QTest::newRow("install-deps.sh run")
            << "scripts/install-deps.sh" << QStringList{"run"} << "run";
        QTest::newRow("install-deps.sh package")
            << "scripts/install-deps.sh" << QStringList{"package"} << "package";
        QTest::newRow("run.sh") << "scripts/run.sh" << QStringList() << "run";
        QTest::newRow("package.sh") << "scripts/package.sh" << QStringList() << "package";
    }
    // Not root, without sudo and with every package missing, a set-up script installs
    // nothing and says in one line what to run as root.
    void setUpWithoutSudo() {
        QFETCH(QString, script);
        QFETCH(QStringList, arguments);
        QFETCH(QString, list);
        const Run listed =
            runTool(QStringLiteral("bash"), {source(QStringLiteral("scripts/install-deps.sh")),
                                             QStringLiteral("--print"), list});
        QCOMPARE(listed.exitCode, 0);
        const QStringList packages = listed.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!packages.isEmpty());

        // A PATH of the few tools the scripts use; `id` says a user, dpkg-query knows no
        // package, and there is no sudo, apt-get or dpkg-buildpackage.
        const QDir bin(m_work.filePath(QStringLiteral("bin-no-sudo")));
        QVERIFY(QDir().mkpath(bin.path()));
        for (const char* tool : {"bash", "env", "grep", "dirname", "nproc"}) {
            const QString real = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            QVERIFY2(!real.isEmpty(), tool);
            QFile::link(real, bin.filePath(QString::fromLatin1(tool)));
        }
        for (const auto& [name, body] : {std::pair{"id", "#!/bin/sh\necho 1000\n"},
                                         std::pair{"dpkg-query", "#!/bin/sh\nexit 1\n"}}) {
            QFile fake(bin.filePath(QString::fromLatin1(name)));
            QVERIFY(fake.open(QIODevice::WriteOnly | QIODevice::Truncate));
            fake.write(body);
            fake.close();
            fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(bin.filePath(QStringLiteral("bash")), QStringList{source(script)} + arguments);
        QVERIFY(p.waitForFinished(testWaitMs()));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(out, QString());
        const QString expected =
            script == QLatin1String("scripts/package.sh")
                ? QStringLiteral(
                      "package.sh: dpkg-buildpackage not found; as root, run: %1 package\n")
                      .arg(source(QStringLiteral("scripts/install-deps.sh")))
                : QStringLiteral("install-deps.sh: missing packages; as root, run: apt-get install "
                                 "--no-install-recommends %1\n")
                      .arg(packages.join(QLatin1Char(' ')));
        QCOMPARE(err, expected);
    }

    void nothingInAFreshHome_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("translations"); // Qt's file for it, or none
        QTest::addColumn<QString>("saveButton");
        QTest::addColumn<QString>("cancelButton");
        QTest::addColumn<QString>("dialog"); // its title, the program's own text
        // English as the program's own; the others as Qt's translators wrote them
        // (QFileDialog "&Save" and QPlatformTheme "Cancel" of qtbase_de and qtbase_ja).
        QTest::newRow("C") << "C.UTF-8" << QString() << "&Save"
                           << "Cancel"
                           << "Save as PDF";
        QTest::newRow("en_US") << "en_US.UTF-8" << QString() << "&Save"
                               << "Cancel"
                               << "Save as PDF";
        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << "qtbase_de.qm"
                               << "S&peichern"
                               << "Abbrechen"
                               << "Als PDF speichern";
        QTest::newRow("ja_JP") << "ja_JP.UTF-8"
                               << "qtbase_ja.qm" << QString::fromUtf8("保存(&S)")
                               << QString::fromUtf8("キャンセル")
                               << QString::fromUtf8("PDF として保存");
    }
    // From start to Save as PDF, nothing of Lyrandel or of Qt's dialogs is written into the
    // home folder (the manual page says Lyrandel stores no settings), in every language;
    // the Save as PDF dialog speaks the language of the desktop where Qt has it.
    void nothingInAFreshHome() {
        QFETCH(QString, lang);
        QFETCH(QString, translations);
        QFETCH(QString, saveButton);
        QFETCH(QString, cancelButton);
        QFETCH(QString, dialog);
        if (!translations.isEmpty() &&
            !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QLatin1Char('/') + translations)) {
            skipOrFail(translations + QStringLiteral(" missing (qt6-translations-l10n; "
                                                     "scripts/install-deps.sh installs it)"));
            return;
        }
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("LANG"), lang);
        QString pdf;
        Run run;
        const QStringList lines = drive(extra, home.path(), &pdf, &run);
        checkRunSaved(lines, run, pdf, dialog);
        QVERIFY2(lines.contains(QStringLiteral("button ") + saveButton) &&
                     lines.contains(QStringLiteral("button ") + cancelButton),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(everythingBelow(home.path()), QStringList());
    }

    void windowIcons_data() {
        QTest::addColumn<bool>("themeIcon");
        QTest::newRow("from the icon theme") << true;
        QTest::newRow("built in") << false;
    }
    // On an X server both windows, the main window and the preview, carry _NET_WM_ICON: the
    // icon theme's "lyrandel" where it is installed, else the program's own pictures.
    void windowIcons() {
        QFETCH(bool, themeIcon);
        REQUIRE_TOOL("Xvfb");
        REQUIRE_TOOL("xprop");
        // The data folder with the icon theme: hicolor holding a 16 px icon of one colour,
        // or nothing at all.
        const QString data =
            m_work.filePath(QStringLiteral("data-%1").arg(themeIcon ? "theme" : "none"));
        const QColor themeColour(0x20, 0x80, 0xc0);
        QVERIFY(QDir().mkpath(data + QStringLiteral("/icons/hicolor/16x16/apps")));
        if (themeIcon) {
            QFile index(data + QStringLiteral("/icons/hicolor/index.theme"));
            QVERIFY(index.open(QIODevice::WriteOnly));
            index.write("[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps\n\n"
                        "[16x16/apps]\nSize=16\nContext=Applications\nType=Threshold\n");
            index.close();
            QImage icon(16, 16, QImage::Format_ARGB32);
            icon.fill(themeColour);
            QVERIFY(icon.save(data + QStringLiteral("/icons/hicolor/16x16/apps/lyrandel.png")));
        }

        QProcess server;
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                      QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
        QVERIFY(server.waitForStarted(testWaitMs()));
        const auto stop = qScopeGuard([&] {
            server.terminate();
            server.waitForFinished(testWaitMs());
        });
        QByteArray number;
        const QDeadlineTimer deadline = testDeadline();
        while (!number.contains('\n') && !deadline.hasExpired() &&
               server.state() == QProcess::Running) {
            server.waitForReadyRead(200);
            number += server.readAllStandardOutput();
        }
        QVERIFY2(number.contains('\n'), "Xvfb gave no display");

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        extra.insert(QStringLiteral("DISPLAY"),
                     QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
        extra.insert(QStringLiteral("XDG_DATA_DIRS"), data);
        extra.insert(QStringLiteral("LYRANDEL_DRIVE_XPROP"), QStringLiteral("1"));
        QString pdf;
        Run run;
        const QStringList lines = drive(extra, home.path(), &pdf, &run);
        checkRunSaved(lines, run, pdf);
        // On X as well, nothing lands in the home folder.
        QCOMPARE(everythingBelow(home.path()), QStringList());

        const QImage builtIn = QImage(source(QStringLiteral("resources/icons/16x16/lyrandel.png")));
        for (const char* window : {"Form1", "ppPreviewWindow"}) {
            const QString prefix = QStringLiteral("icon %1 ").arg(QString::fromLatin1(window));
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const QString& l) { return l.startsWith(prefix); });
            QVERIFY2(line != lines.end(), window);
            QString why;
            const QList<QImage> images = iconImages(line->mid(prefix.size()), &why);
            QVERIFY2(!images.isEmpty(), qPrintable(QString::fromLatin1(window) + ": " + why));
            if (themeIcon) {
                for (const QImage& image : images) {
                    QImage expected(image.size(), QImage::Format_ARGB32);
                    expected.fill(themeColour);
                    QCOMPARE(differingPixels(image, expected), 0);
                }
            } else {
                QList<int> sizes;
                for (const QImage& image : images) {
                    QCOMPARE(image.width(), image.height());
                    sizes << image.width();
                    if (image.width() == 16)
                        QCOMPARE(differingPixels(image, builtIn), 0);
                }
                std::sort(sizes.begin(), sizes.end());
                QCOMPARE(sizes, kWindowIconSizes);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
