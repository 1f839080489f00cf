// SPDX-License-Identifier: GPL-3.0-or-later
// Test fixture for the help viewer: temporary XDG folders, HOME and PATH, a fake viewer in
// a folder whose name needs quoting, and the records that the fake viewer writes.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace helptest {

// Creates the parent folders first and replaces what the file held, so a second call never
// appends.
inline bool WriteText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Empty text writes 0 bytes and still counts as success; only -1 is a failure.
    return f.write(text.toUtf8()) >= 0;
}

inline bool CopyExecutable(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    // QFile::copy refuses to overwrite an existing file, so an earlier copy has to go first.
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
inline QString ExecQuoted(const QString& path) {
    // Traced for /a/$b: the loop gives /a/\$b, the quotes give "/a/\$b", and the last step gives
    // "/a/\\$b". A backslash in the path itself ends up as four. Spaces, brackets and & need only
    // the surrounding quotes.
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // Doubling must come last, because it also has to cover the backslashes that the loop added.
    return quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

// The exec text goes in unchanged, so the caller quotes the path; extra must consist of whole
// lines. Both are filled in by one arg() call, so a %2 inside exec would not be replaced.
inline QString DesktopEntry(const QString& exec, const QString& extra = QString()) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Fake Viewer\nExec=%1\n"
                          "MimeType=application/vnd.ms-htmlhelp;\n%2")
        .arg(exec, extra);
}

// What one run of the fake viewer recorded.
struct Record {
    QString cwd;
    QString exe;
    // Starts with argv[0], so the first real argument is at index 1.
    QStringList argv;
};

// Call setUp() before any path method, since they all go through m_root, and restore() after each
// test. The pair can be repeated, and each round gets a new folder.
class Env {
public:
    // Environment variables the fixture changes, restored by restore().
    static constexpr const char* kVariables[] = {
        "HOME",          "PATH",          "XDG_CONFIG_HOME",     "XDG_CONFIG_DIRS",
        "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP", "LYRANDEL_FAKE_VIEWER_DIR"};

    // Sets up the folders and the environment; false when that failed.
    bool setUp() {
        // Saved before anything can fail, so restore() also works after a setUp() that returned
        // false.
        for (const char* name : kVariables) {
            // qgetenv() gives an empty value for both an unset and an empty variable; this flag
            // tells them apart.
            m_had[name] = qEnvironmentVariableIsSet(name);
            m_saved[name] = qgetenv(name);
        }
        m_savedCwd = QDir::currentPath();
        m_root = std::make_unique<QTemporaryDir>();
        if (!m_root->isValid())
            return false;
        // The fake viewer does not create its records folder, so it must exist before a viewer
        // starts. The config and data folders appear when WriteText first writes into them.
        if (!QDir().mkpath(records()) || !QDir().mkpath(pathDir()) ||
            !QDir().mkpath(root() + QStringLiteral("/home")))
            return false;
        qputenv("HOME", QFile::encodeName(root() + QStringLiteral("/home")));
        // The only PATH folder starts empty, so viewers installed on the machine are not found by
        // name.
        qputenv("PATH", QFile::encodeName(pathDir()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(configDir()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDir()));
        qunsetenv("XDG_CURRENT_DESKTOP");
        qputenv("LYRANDEL_FAKE_VIEWER_DIR", QFile::encodeName(records()));
        // $HOME is literal here and part of the folder name; a shell or careless splitting at
        // spaces would break this path.
        viewerA = root() + QStringLiteral("/Viewer Folder (1) & $HOME/fake viewer");
        viewerB = root() + QStringLiteral("/other/viewer-b");
        return CopyExecutable(fakeViewer(), viewerA) && CopyExecutable(fakeViewer(), viewerB);
    }

    void restore() {
        // Leaves the temporary tree before it is deleted below, as a test may have made a folder
        // in it current.
        QDir::setCurrent(m_savedCwd);
        for (const char* name : kVariables) {
            if (m_had.value(name))
                qputenv(name, m_saved.value(name));
            else
                qunsetenv(name);
        }
        m_root.reset();
    }

    static QString fakeViewer() { return QStringLiteral(LYRANDEL_FAKE_VIEWER); }

    QString root() const { return m_root->path(); }
    QString configHome() const { return root() + QStringLiteral("/config"); }
    QString configDir() const { return root() + QStringLiteral("/etc xdg"); }
    QString dataHome() const { return root() + QStringLiteral("/data"); }
    QString dataDir() const { return root() + QStringLiteral("/share"); }
    QString records() const { return root() + QStringLiteral("/records"); }
    QString pathDir() const { return root() + QStringLiteral("/bin"); }
    QString userApps() const { return dataHome() + QStringLiteral("/applications"); }
    QString userList() const { return configHome() + QStringLiteral("/mimeapps.list"); }

    // Rewrites the whole list, so only the association from the last call for a given file
    // remains.
    bool writeDefault(const QString& listPath, const QString& type, const QString& ids) const {
        return WriteText(listPath,
                         QStringLiteral("[Default Applications]\n%1=%2\n").arg(type, ids));
    }

    // The usual registration: the fake viewer A as the user's default for help files.
    bool registerViewerA(const QString& arguments = QStringLiteral("--mark %f")) const {
        // The arguments stay outside the quotes so that %f is still a field code. By default the
        // viewer receives its own path, --mark and the help file.
        return WriteText(userApps() + QStringLiteral("/fake.desktop"),
                         DesktopEntry(ExecQuoted(viewerA) + QLatin1Char(' ') + arguments)) &&
               writeDefault(userList(), QStringLiteral("application/vnd.ms-htmlhelp"),
                            QStringLiteral("fake.desktop;"));
    }

    // An association whose program does not exist.
    bool registerMissingViewer() const {
        return WriteText(userApps() + QStringLiteral("/gone.desktop"),
                         DesktopEntry(QStringLiteral("/nonexistent/viewer %f"))) &&
               writeDefault(userList(), QStringLiteral("application/vnd.ms-htmlhelp"),
                            QStringLiteral("gone.desktop"));
    }

    QString recordPath(qint64 pid) const { return records() + QStringLiteral("/%1.args").arg(pid); }
    // The viewer renames a finished .tmp file to .args, so a record that exists is complete.
    bool hasRecord(qint64 pid) const { return QFileInfo::exists(recordPath(pid)); }
    // Stays false for a viewer that ran into its time limit, which writes .timeout instead.
    bool ended(qint64 pid) const {
        return QFileInfo::exists(records() + QStringLiteral("/%1.ended").arg(pid));
    }
    // The process ids of every viewer that has written its record.
    QList<qint64> recordedPids() const {
        QList<qint64> pids;
        for (const QString& name :
             QDir(records()).entryList({QStringLiteral("*.args")}, QDir::Files))
            pids << name.section(QLatin1Char('.'), 0, 0).toLongLong();
        // Sorted as numbers, so 999 comes before 1000, unlike in a listing by name.
        std::sort(pids.begin(), pids.end());
        return pids;
    }

    Record readRecord(qint64 pid) const {
        Record r;
        QFile f(recordPath(pid));
        if (!f.open(QIODevice::ReadOnly))
            return r;
        QList<QByteArray> parts = f.readAll().split('\0');
        // Every field ends in NUL, so splitting "a\0b\0" yields a, b and an empty part. Only that
        // one is dropped, which keeps a genuine empty last argument.
        if (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        // With fewer than two fields the result stays empty, just as for an unreadable file.
        if (parts.size() >= 2) {
            r.cwd = QFile::decodeName(parts[0]);
            r.exe = QFile::decodeName(parts[1]);
            for (qsizetype i = 2; i < parts.size(); ++i)
                r.argv << QFile::decodeName(parts[i]);
        }
        return r;
    }

    QString viewerA; // fake viewer in a folder whose name needs quoting
    QString viewerB; // a second copy, to tell lists apart

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QHash<QByteArray, QByteArray> m_saved;
    QHash<QByteArray, bool> m_had;
    QString m_savedCwd;
};

} // namespace helptest
