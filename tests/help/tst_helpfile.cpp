// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled help file, read with chmlib: its default topic, its contents and index, and
// every page of the help project, each the same as its source.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <chm_lib.h>

namespace {

// The help's sources as they are compiled: help/source with the version on its title page.
QString SourceFolder() {
    return qEnvironmentVariable("LYRANDEL_BUILD_DIR") + QStringLiteral("/help/source");
}

QByteArray ReadSource(const QString& name) {
    QFile f(SourceFolder() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The files of the help project, from the [FILES] section of lyrandel.hhp.
QStringList ProjectFiles() {
    QStringList files;
    bool inFiles = false;
    for (QString line :
         QString::fromUtf8(ReadSource(QStringLiteral("lyrandel.hhp"))).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inFiles = line == QStringLiteral("[FILES]");
            continue;
        }
        if (inFiles && !line.isEmpty())
            files << line;
    }
    return files;
}

class ChmFile {
public:
    explicit ChmFile(const QString& path) : m_file(chm_open(QFile::encodeName(path).constData())) {}
    ~ChmFile() {
        if (m_file)
            chm_close(m_file);
    }
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    bool isOpen() const { return m_file != nullptr; }

    bool contains(const QString& path) {
        chmUnitInfo ui;
        return chm_resolve_object(m_file, QFile::encodeName(path).constData(), &ui) ==
               CHM_RESOLVE_SUCCESS;
    }

    // The whole content of an object; a null array when there is none.
    QByteArray read(const QString& path) {
        chmUnitInfo ui;
        if (chm_resolve_object(m_file, QFile::encodeName(path).constData(), &ui) !=
            CHM_RESOLVE_SUCCESS)
            return {};
        QByteArray data(static_cast<qsizetype>(ui.length), '\0');
        if (ui.length == 0)
            return QByteArray("");
        const LONGINT64 got =
            chm_retrieve_object(m_file, &ui, reinterpret_cast<unsigned char*>(data.data()), 0,
                                static_cast<LONGINT64>(ui.length));
        if (got != static_cast<LONGINT64>(ui.length))
            return {};
        return data;
    }

    // The entries of the #SYSTEM object by their codes (0 contents file, 1 index file,
    // 2 default topic, 3 title), as text.
    QHash<int, QString> systemEntries() {
        QHash<int, QString> entries;
        const QByteArray sys = read(QStringLiteral("/#SYSTEM"));
        qsizetype pos = 4; // version
        while (pos + 4 <= sys.size()) {
            const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(sys[i]); };
            const int code = byte(pos) | (byte(pos + 1) << 8);
            const int length = byte(pos + 2) | (byte(pos + 3) << 8);
            pos += 4;
            if (pos + length > sys.size())
                break;
            QByteArray value = sys.mid(pos, length);
            const qsizetype nul = value.indexOf('\0');
            if (nul >= 0)
                value.truncate(nul);
            entries.insert(code, QString::fromLatin1(value));
            pos += length;
        }
        return entries;
    }

    // The page of every topic, in the order of #TOPICS: each entry points into #URLTBL,
    // whose entry points into #URLSTR, where the page's name follows two 32-bit fields.
    QStringList topicPages() {
        const QByteArray topics = read(QStringLiteral("/#TOPICS"));
        const QByteArray table = read(QStringLiteral("/#URLTBL"));
        const QByteArray strings = read(QStringLiteral("/#URLSTR"));
        const auto word = [](const QByteArray& data, qsizetype at) -> qsizetype {
            if (at < 0 || at + 4 > data.size())
                return -1;
            const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
            return byte(at) | (byte(at + 1) << 8) | (byte(at + 2) << 16) |
                   (static_cast<qsizetype>(byte(at + 3)) << 24);
        };
        QStringList pages;
        for (qsizetype entry = 0; entry + 16 <= topics.size(); entry += 16) {
            const qsizetype url = word(table, word(topics, entry + 8) + 8);
            if (url < 0 || url + 8 >= strings.size()) {
                pages << QString();
                continue;
            }
            const qsizetype start = url + 8;
            const qsizetype end = strings.indexOf('\0', start);
            pages << QString::fromLatin1(strings.mid(start, end < 0 ? -1 : end - start));
        }
        return pages;
    }

private:
    chmFile* m_file;
};

// The value of every Local parameter of a contents or index file.
QStringList SitemapLocals(const QByteArray& sitemap) {
    QStringList locals;
    static const QRegularExpression re(
        QStringLiteral("<param\\s+name=\"Local\"\\s+value=\"([^\"]+)\""),
        QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& m : re.globalMatch(QString::fromUtf8(sitemap)))
        locals << m.captured(1);
    return locals;
}

} // namespace

class TestHelpFile : public QObject {
    Q_OBJECT

private slots:
    void helpFile_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("beside the executable")
            << qEnvironmentVariable("LYRANDEL_BUILD_DIR") + QStringLiteral("/lyrandel.chm");
        QTest::newRow("kept in the repository")
            << qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + QStringLiteral("/help/lyrandel.chm");
    }

    void helpFile() {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        ChmFile chm(path);
        QVERIFY2(chm.isOpen(), qPrintable(path));

        const QHash<int, QString> system = chm.systemEntries();
        QCOMPARE(system.value(2), QStringLiteral("index.html")); // default topic
        QCOMPARE(system.value(0), QStringLiteral("lyrandel.hhc"));
        QCOMPARE(system.value(1), QStringLiteral("lyrandel.hhk"));
        QCOMPARE(system.value(3), QStringLiteral("Lyrandel Help"));
        QVERIFY(chm.contains(QStringLiteral("/index.html")));

        const QStringList files = ProjectFiles();
        QVERIFY(files.contains(QStringLiteral("index.html")));
        // Every file of the project is in the help file, unchanged: a stale compiled
        // copy shows here.
        for (const QString& file : files) {
            const QByteArray source = ReadSource(file);
            QVERIFY2(!source.isEmpty(), qPrintable(file));
            QVERIFY2(chm.read(QLatin1Char('/') + file) == source,
                     qPrintable(file + QStringLiteral(" differs from its source")));
        }
        // Pages are named .html: viewers take a page's type from its name, and xchm's
        // toolkit reads ".htm" as XHTML on Debian 12 and shows such a page as its source.
        QVERIFY(QDir(SourceFolder()).entryList({QStringLiteral("*.htm")}, QDir::Files).isEmpty());
        // Every source page belongs to the project.
        const QStringList pages =
            QDir(SourceFolder()).entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(pages.size() >= 15);
        for (const QString& page : pages)
            QVERIFY2(files.contains(page),
                     qPrintable(page + QStringLiteral(" not in the project")));

        // The contents list every page, and contents and index name only pages that exist.
        const QByteArray contents = chm.read(QStringLiteral("/lyrandel.hhc"));
        QVERIFY(!contents.isEmpty());
        const QStringList toc = SitemapLocals(contents);
        for (const QString& page : pages)
            QVERIFY2(toc.contains(page), qPrintable(page + QStringLiteral(" not in the contents")));
        const QByteArray index = chm.read(QStringLiteral("/lyrandel.hhk"));
        QVERIFY(!index.isEmpty());
        const QStringList keywords = SitemapLocals(index);
        QVERIFY(keywords.size() >= 20);
        for (const QString& local : toc + keywords)
            QVERIFY2(chm.contains(QLatin1Char('/') + local), qPrintable(local));

        // One topic per page: a topic of its own for each index keyword would give viewers
        // that title a page by its topic (kchmviewer) a keyword as the page's title.
        const QStringList topics = chm.topicPages();
        for (const QString& page : pages)
            QVERIFY2(topics.count(page) == 1,
                     qPrintable(page + QStringLiteral(" has %1 topics").arg(topics.count(page))));

        // Every page has a title, and every link and style sheet it names is in the file.
        static const QRegularExpression title(QStringLiteral("<title>([^<]+)</title>"));
        static const QRegularExpression link(
            QStringLiteral("(?:href|src)=\"([^\"#:]+)(?:#[^\"]*)?\""));
        for (const QString& page : pages) {
            const QString html = QString::fromUtf8(chm.read(QLatin1Char('/') + page));
            QVERIFY2(!title.match(html).captured(1).trimmed().isEmpty(), qPrintable(page));
            for (const QRegularExpressionMatch& m : link.globalMatch(html)) {
                const QString target = m.captured(1);
                QVERIFY2(chm.contains(QLatin1Char('/') + target),
                         qPrintable(page + QStringLiteral(" links to missing ") + target));
            }
        }
    }

    void keptCopyIsTheBuild() {
        // The build compiles the help file from its sources where chmcmd is installed and
        // copies the kept one where it is not; the compiler's time stamps are set to zero,
        // so in step the two are the same file, byte for byte.
        QFile built(qEnvironmentVariable("LYRANDEL_BUILD_DIR") + QStringLiteral("/lyrandel.chm"));
        QFile kept(qEnvironmentVariable("LYRANDEL_SOURCE_DIR") +
                   QStringLiteral("/help/lyrandel.chm"));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY2(built.readAll() == kept.readAll(),
                 "help/lyrandel.chm is not what help/source compiles to: "
                 "cmake --build <build folder> --target help_chm");
    }

    void helpFileNamesEveryWizardPage() {
        // One page of help for each of the ten wizard pages, plus the making-up guides.
        const QStringList toc = SitemapLocals(ReadSource(QStringLiteral("lyrandel.hhc")));
        for (const char* page :
             {"page_directory.html", "page_tracklist.html", "page_sequence.html",
              "page_printer.html", "page_fronts.html", "page_backs.html", "page_folders.html",
              "page_cdname.html", "page_cover.html", "page_traycard.html", "duplex.html",
              "folding.html", "making_cover.html", "making_traycard.html", "troubleshooting.html"})
            QVERIFY2(toc.contains(QString::fromLatin1(page)), page);
    }
};

QTEST_GUILESS_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
