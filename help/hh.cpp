// SPDX-License-Identifier: GPL-3.0-or-later
// hh: finding, starting and closing the help viewer. See hh.h for what it does and the
// one limit of closing.
#include "help/hh.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

THelpViewer HelpViewerModule;

namespace {

const QString kHelpMimeType = QStringLiteral("application/vnd.ms-htmlhelp");
const QString kHelpMimeAlias = QStringLiteral("application/x-chm");

// Viewer processes started and not yet collected. A child that has ended stays a zombie
// until waitpid collects it here, so its process id cannot be reused by another process
// while it is in this list: signalling an id from the list never hits a stranger.
std::vector<pid_t> g_viewers;
hh::CallCounts g_calls;

// The environment Lyrandel was started with, as KeepStartEnvironment found it; the
// viewers get it instead of the one Lyrandel has set up for itself since.
std::vector<std::string> g_startEnvironment;
bool g_startEnvironmentKept = false;

// ------------------------------------------------------------------ key files

// One group of a key file: its keys in file order, the first of equal keys winning.
using KeyGroup = QHash<QString, QString>;
using KeyFile = QHash<QString, KeyGroup>;

// Largest .desktop, mimeapps.list or mimeinfo.cache file read; a larger one is skipped.
constexpr qint64 kMaxKeyFileSize = 1024 * 1024;

// The bytes of a regular file of at most `limit` bytes; false for anything else. The open
// does not block, so that a FIFO or a device put in a file's place cannot hang the start.
bool ReadSmallRegularFile(const QString& path, qint64 limit, QByteArray& data) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit) {
        // Its size and one byte more at most: a file that grows while it is read cannot carry
        // the read past the limit.
        data.resize(static_cast<qsizetype>(st.st_size) + 1);
        qsizetype got = 0;
        ok = true;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += n;
        }
        ok = ok && got <= limit;
        data.truncate(ok ? got : 0);
    }
    ::close(fd);
    return ok;
}

// Reads a .desktop, mimeapps.list or mimeinfo.cache file. A missing or unreadable file, and
// one that is not a regular file or is larger than kMaxKeyFileSize, reads as empty.
KeyFile ReadKeyFile(const QString& path) {
    KeyFile result;
    QByteArray data;
    if (!ReadSmallRegularFile(path, kMaxKeyFileSize, data))
        return result;
    const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    QString group;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            group = trimmed.mid(1, trimmed.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || group.isEmpty())
            continue;
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1);
        qsizetype start = 0;
        while (start < value.size() &&
               (value[start] == QLatin1Char(' ') || value[start] == QLatin1Char('\t')))
            ++start;
        value = value.mid(start);
        KeyGroup& g = result[group];
        if (!g.contains(key))
            g.insert(key, value);
    }
    return result;
}

// A desktop-file id names a file, so one longer than a file name can be (NAME_MAX bytes)
// names none: it is skipped without a look at the disk.
constexpr qsizetype kMaxDesktopIdBytes = 255;
// The ids taken from one group of one list (or cache) at most; the rest are not read, so
// that a list of any content costs the start only a bounded number of look-ups.
constexpr qsizetype kMaxIdsPerList = 256;

bool IsNameLength(QStringView id) {
    return id.size() <= kMaxDesktopIdBytes && id.toUtf8().size() <= kMaxDesktopIdBytes;
}

// Appends the ids of a ";"-separated list to `ids` until it holds `limit`.
void SplitIdList(const QString& value, QStringList& ids, qsizetype limit) {
    const QStringView all(value);
    qsizetype start = 0;
    while (start <= all.size() && ids.size() < limit) {
        qsizetype end = all.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            end = all.size();
        const QStringView id = all.mid(start, end - start).trimmed();
        if (!id.isEmpty() && IsNameLength(id))
            ids << id.toString();
        start = end + 1;
    }
}

// Replaces the field codes of one Exec argument; tells whether it named the file.
QString ExpandFieldCodes(const QString& argument, const QString& file, bool& fileGiven) {
    QString expanded;
    fileGiven = false;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar c = argument[i];
        if (c != QLatin1Char('%')) {
            expanded += c;
            continue;
        }
        if (i + 1 == argument.size())
            break; // a lone % at the end is no code and is dropped
        const QChar code = argument[++i];
        switch (code.unicode()) {
        case '%':
            expanded += QLatin1Char('%');
            break;
        case 'f':
        case 'F':
        case 'u':
        case 'U':
            expanded += file;
            fileGiven = true;
            break;
        default: // %i %c %k and the deprecated codes
            break;
        }
    }
    return expanded;
}

// ------------------------------------------------------------------ XDG folders

QString AbsoluteEnvFolder(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return fallback;
}

QStringList AbsoluteEnvFolders(const char* name, const QStringList& fallback) {
    QStringList folders;
    for (const QString& part : qEnvironmentVariable(name).split(QLatin1Char(':'))) {
        if (!part.isEmpty() && QDir::isAbsolutePath(part))
            folders << part;
    }
    return folders.isEmpty() ? fallback : folders;
}

QString ConfigHome() {
    return AbsoluteEnvFolder("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
}

QStringList ConfigDirs() {
    return AbsoluteEnvFolders("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
}

QString DataHome() {
    return AbsoluteEnvFolder("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
}

QStringList DataDirs() {
    return AbsoluteEnvFolders("XDG_DATA_DIRS",
                              {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
}

// The applications folders, most important first.
QStringList ApplicationFolders() {
    QStringList folders{DataHome() + QStringLiteral("/applications")};
    for (const QString& dir : DataDirs())
        folders << dir + QStringLiteral("/applications");
    return folders;
}

// The names the current desktop goes by, lower case, for desktop-specific lists.
QStringList CurrentDesktops() {
    QStringList names;
    for (const QString& part : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':')))
        if (!part.isEmpty())
            names << part.toLower();
    return names;
}

struct MimeAppsList {
    QString path;
    bool desktopSpecific = false; // may only name defaults
};

// Every mimeapps.list, most important first.
std::vector<MimeAppsList> MimeAppsLists() {
    QStringList folders{ConfigHome()};
    folders << ConfigDirs();
    folders << ApplicationFolders();
    const QStringList desktops = CurrentDesktops();
    std::vector<MimeAppsList> lists;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            lists.push_back(
                {folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list"), true});
        lists.push_back({folder + QStringLiteral("/mimeapps.list"), false});
    }
    return lists;
}

// ------------------------------------------------------------------ desktop entries

// The sub-folders of the folders one search looks into, each folder listed once: the
// "prefix-" parts of an id are matched against these names instead of asking the file
// system once for every dash of the id.
class SubFolders {
public:
    const QSet<QString>& of(const QString& folder) {
        auto it = m_names.find(folder);
        if (it == m_names.end()) {
            QSet<QString> names;
            for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot |
                                                              QDir::Hidden | QDir::System))
                names.insert(name);
            it = m_names.insert(folder, names);
        }
        return *it;
    }

private:
    QHash<QString, QSet<QString>> m_names;
};

// The file of a desktop-file id below one applications folder: the id itself, or with
// leading "prefix-" parts standing for sub-folders (vendor-app.desktop in vendor/app.desktop).
QString FindDesktopFileIn(const QString& folder, const QString& id, SubFolders& subFolders) {
    const QString direct = folder + QLatin1Char('/') + id;
    if (QFileInfo(direct).isFile())
        return direct;
    const QSet<QString>& subs = subFolders.of(folder);
    if (subs.isEmpty())
        return {};
    for (qsizetype dash = id.indexOf(QLatin1Char('-')); dash > 0;
         dash = id.indexOf(QLatin1Char('-'), dash + 1)) {
        const QString name = id.left(dash);
        if (subs.contains(name)) {
            const QString found =
                FindDesktopFileIn(folder + QLatin1Char('/') + name, id.mid(dash + 1), subFolders);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

// The installed file of a desktop-file id, from the most important folder that has it.
QString FindDesktopFile(const QString& id, SubFolders& subFolders) {
    if (!id.endsWith(QStringLiteral(".desktop")) || id.contains(QLatin1Char('/')) ||
        !IsNameLength(id))
        return {};
    for (const QString& folder : ApplicationFolders()) {
        const QString found = FindDesktopFileIn(folder, id, subFolders);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// The viewer a .desktop file describes, or a null one when the entry is hidden, not an
// application, or its program cannot be found.
THelpViewer ViewerFromDesktopFile(const QString& path) {
    const KeyFile file = ReadKeyFile(path);
    const auto group = file.constFind(QStringLiteral("Desktop Entry"));
    if (group == file.constEnd())
        return {};
    const KeyGroup& entry = *group;
    if (entry.value(QStringLiteral("Type")).trimmed() != QStringLiteral("Application"))
        return {};
    if (entry.value(QStringLiteral("Hidden")).trimmed() == QStringLiteral("true"))
        return {};
    const QString tryExec = hh::UnescapeDesktopValue(entry.value(QStringLiteral("TryExec")));
    if (!tryExec.isEmpty() && hh::ResolveProgram(tryExec).isEmpty())
        return {};
    QStringList arguments;
    QString error;
    if (!hh::SplitExecLine(hh::UnescapeDesktopValue(entry.value(QStringLiteral("Exec"))), arguments,
                           error))
        return {};
    // The program itself carries no file; %% in its name stands for %.
    bool fileInProgram = false;
    const QString program = ExpandFieldCodes(arguments.first(), QString(), fileInProgram);
    if (fileInProgram)
        return {};
    THelpViewer viewer;
    viewer.Program = hh::ResolveProgram(program);
    if (viewer.Program.isEmpty())
        return {};
    viewer.Arguments = arguments.mid(1);
    viewer.DesktopFile = path;
    return viewer;
}

THelpViewer ViewerFromId(const QString& id, SubFolders& subFolders) {
    const QString path = FindDesktopFile(id, subFolders);
    return path.isEmpty() ? THelpViewer{} : ViewerFromDesktopFile(path);
}

// The desktop's application for help files, by the MIME-apps rules: the defaults of every
// list first, then the added associations, then the associations of the installed
// applications (mimeinfo.cache); removed associations of a list hide an application from
// the lists after it. Each group of a list gives at most kMaxIdsPerList ids.
THelpViewer FindAssociatedViewer() {
    const QStringList types{kHelpMimeType, kHelpMimeAlias};
    const std::vector<MimeAppsList> lists = MimeAppsLists();
    std::vector<KeyFile> files;
    files.reserve(lists.size());
    for (const MimeAppsList& list : lists)
        files.push_back(ReadKeyFile(list.path));

    const auto idsOf = [&types](const KeyFile& file, const QString& group) {
        QStringList ids;
        const auto g = file.constFind(group);
        if (g != file.constEnd())
            for (const QString& type : types)
                SplitIdList(g->value(type), ids, kMaxIdsPerList);
        return ids;
    };
    const auto remove = [&idsOf](QSet<QString>& removed, const KeyFile& file) {
        for (const QString& id : idsOf(file, QStringLiteral("Removed Associations")))
            removed.insert(id);
    };
    SubFolders subFolders;

    QSet<QString> removed;
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (const QString& id : idsOf(files[i], QStringLiteral("Default Applications"))) {
            if (removed.contains(id))
                continue;
            const THelpViewer viewer = ViewerFromId(id, subFolders);
            if (!viewer.isNull())
                return viewer;
        }
        if (!lists[i].desktopSpecific)
            remove(removed, files[i]);
    }

    removed.clear();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (lists[i].desktopSpecific)
            continue;
        for (const QString& id : idsOf(files[i], QStringLiteral("Added Associations"))) {
            if (removed.contains(id))
                continue;
            const THelpViewer viewer = ViewerFromId(id, subFolders);
            if (!viewer.isNull())
                return viewer;
        }
        remove(removed, files[i]);
    }

    for (const QString& folder : ApplicationFolders()) {
        const KeyFile cache = ReadKeyFile(folder + QStringLiteral("/mimeinfo.cache"));
        for (const QString& id : idsOf(cache, QStringLiteral("MIME Cache"))) {
            if (removed.contains(id))
                continue;
            const THelpViewer viewer = ViewerFromId(id, subFolders);
            if (!viewer.isNull())
                return viewer;
        }
    }
    return {};
}

// Known help viewers on PATH, for desktops without an association.
THelpViewer FindFallbackViewer() {
    for (const QString& name : {QStringLiteral("xchm"), QStringLiteral("kchmviewer")}) {
        const QString program = hh::ResolveProgram(name);
        if (!program.isEmpty()) {
            THelpViewer viewer;
            viewer.Program = program;
            viewer.Arguments = QStringList{QStringLiteral("%f")};
            return viewer;
        }
    }
    return {};
}

// Collects the viewers that have ended; the rest stay listed.
void CollectEndedViewers() {
    std::vector<pid_t> running;
    for (const pid_t pid : g_viewers) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // 0: still running. pid: ended, now collected. -1 (ECHILD): collected elsewhere,
        // so the id may already belong to another process and must be forgotten.
        if (r == 0)
            running.push_back(pid);
    }
    g_viewers.swap(running);
}

class SpawnSettings {
public:
    SpawnSettings() {
        if (posix_spawn_file_actions_init(&m_actions) != 0)
            throw std::runtime_error(
                QCoreApplication::translate("hh", "Cannot prepare the start of the help viewer.")
                    .toStdString());
        if (posix_spawnattr_init(&m_attr) != 0) {
            posix_spawn_file_actions_destroy(&m_actions);
            throw std::runtime_error(
                QCoreApplication::translate("hh", "Cannot prepare the start of the help viewer.")
                    .toStdString());
        }
        // The viewer reads nothing from Lyrandel's terminal, gets the default handling of
        // every signal and no blocked ones, and runs in a session of its own, so that it
        // is independent of Lyrandel's terminal and process group.
        posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&m_attr, &none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&m_attr, &all);
        posix_spawnattr_setflags(&m_attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                              POSIX_SPAWN_SETSID);
    }
    ~SpawnSettings() {
        posix_spawnattr_destroy(&m_attr);
        posix_spawn_file_actions_destroy(&m_actions);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    const posix_spawn_file_actions_t* actions() const { return &m_actions; }
    const posix_spawnattr_t* attr() const { return &m_attr; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attr;
};

} // namespace

// ------------------------------------------------------------------ hh helpers

namespace hh {

QString UnescapeDesktopValue(const QString& value) {
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            result += c;
            continue;
        }
        const QChar next = value[i + 1];
        switch (next.unicode()) {
        case 's':
            result += QLatin1Char(' ');
            break;
        case 'n':
            result += QLatin1Char('\n');
            break;
        case 't':
            result += QLatin1Char('\t');
            break;
        case 'r':
            result += QLatin1Char('\r');
            break;
        case '\\':
            result += QLatin1Char('\\');
            break;
        default:
            result += c;
            result += next;
            break;
        }
        ++i;
    }
    return result;
}

bool SplitExecLine(const QString& exec, QStringList& arguments, QString& error) {
    arguments.clear();
    error.clear();
    QString current;
    bool inArgument = false; // something (possibly an empty quoted text) has been read
    qsizetype i = 0;
    const qsizetype n = exec.size();
    while (i < n) {
        const QChar c = exec[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inArgument) {
                arguments << current;
                current.clear();
                inArgument = false;
            }
            ++i;
        } else if (c == QLatin1Char('"')) {
            inArgument = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar q = exec[i];
                if (q == QLatin1Char('"')) {
                    closed = true;
                    ++i;
                    break;
                }
                if (q == QLatin1Char('\\') && i + 1 < n) {
                    const QChar e = exec[i + 1];
                    if (e == QLatin1Char('"') || e == QLatin1Char('`') || e == QLatin1Char('$') ||
                        e == QLatin1Char('\\')) {
                        current += e;
                        i += 2;
                        continue;
                    }
                }
                current += q;
                ++i;
            }
            if (!closed) {
                error = QCoreApplication::translate(
                            "hh", "The Exec line has an unterminated double quote: %1")
                            .arg(exec);
                return false;
            }
        } else if (c == QLatin1Char('\'')) {
            // Not in the Desktop Entry rules, but common in the wild: a literal text.
            inArgument = true;
            const qsizetype end = exec.indexOf(QLatin1Char('\''), i + 1);
            if (end < 0) {
                error = QCoreApplication::translate(
                            "hh", "The Exec line has an unterminated single quote: %1")
                            .arg(exec);
                return false;
            }
            current += exec.mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == QLatin1Char('\\') && i + 1 < n) {
            inArgument = true;
            current += exec[i + 1];
            i += 2;
        } else {
            inArgument = true;
            current += c;
            ++i;
        }
    }
    if (inArgument)
        arguments << current;
    if (arguments.isEmpty() || arguments.first().isEmpty()) {
        error = QCoreApplication::translate("hh", "The Exec line names no program.");
        arguments.clear();
        return false;
    }
    return true;
}

QStringList ExpandExecArguments(const QStringList& arguments, const QString& file) {
    static const QStringList fileCodes{QStringLiteral("%f"), QStringLiteral("%F"),
                                       QStringLiteral("%u"), QStringLiteral("%U")};
    QStringList result;
    bool fileGiven = false;
    for (const QString& argument : arguments) {
        // The path only ever travels as a whole argument of its own. Spliced into a longer
        // one ("sh -c 'viewer %f'") a program could read it as code, so a file code there
        // is dropped and the path goes last instead.
        if (fileCodes.contains(argument)) {
            result << file;
            fileGiven = true;
            continue;
        }
        bool fileHere = false;
        const QString expanded = ExpandFieldCodes(argument, QString(), fileHere);
        // An argument made only of dropped codes (a lone %i) disappears; an empty quoted
        // argument ("") stays.
        if (expanded.isEmpty() && !argument.isEmpty() && !fileHere)
            continue;
        result << expanded;
    }
    if (!fileGiven)
        result << file;
    return result;
}

QString ResolveProgram(const QString& name) {
    if (name.isEmpty())
        return {};
    if (name.contains(QLatin1Char('/'))) {
        if (!QDir::isAbsolutePath(name))
            return {};
        const QFileInfo info(name);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(name);
}

int RunningViewerCount() {
    CollectEndedViewers();
    return static_cast<int>(g_viewers.size());
}

CallCounts Calls() {
    return g_calls;
}

} // namespace hh

// ------------------------------------------------------------------ module interface

void LocateHelpViewer(THelpViewer& viewer) {
    viewer = FindAssociatedViewer();
    if (viewer.isNull())
        viewer = FindFallbackViewer();
}

void LocateHelpViewer(QString& path) {
    THelpViewer viewer;
    LocateHelpViewer(viewer);
    path = viewer.Program;
}

void KeepStartEnvironment() {
    g_startEnvironment.clear();
    for (char** entry = environ; entry && *entry; ++entry) {
        // The desktop's start notice (X11's startup notification, Wayland's activation
        // token) belongs to Lyrandel's own start and ends with its window: a viewer that got
        // it would claim that start, with its old time stamp, and could be kept from the
        // front for it.
        const std::string_view e(*entry);
        if (e.starts_with("DESKTOP_STARTUP_ID=") || e.starts_with("XDG_ACTIVATION_TOKEN="))
            continue;
        g_startEnvironment.emplace_back(*entry);
    }
    g_startEnvironmentKept = true;
}

void hh::ForgetStartEnvironment() {
    g_startEnvironment.clear();
    g_startEnvironmentKept = false;
}

void LoadHelpViewer() {
    if (!HelpViewerModule.isNull())
        return;
    THelpViewer viewer;
    LocateHelpViewer(viewer);
    if (viewer.isNull() || hh::ResolveProgram(viewer.Program).isEmpty())
        return; // help stays unavailable
    HelpViewerModule = viewer;
}

void UnloadHelpViewer() {
    if (HelpViewerModule.isNull())
        return;
    CollectEndedViewers();
    g_viewers.clear();
    HelpViewerModule = THelpViewer{};
}

qint64 HelpDisplayTopic(const QString& helpFile) {
    if (HelpViewerModule.isNull())
        throw std::logic_error("The help viewer is not loaded.");
    ++g_calls.display;
    CollectEndedViewers();

    const QStringList arguments = hh::ExpandExecArguments(HelpViewerModule.Arguments, helpFile);
    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<std::size_t>(arguments.size()) + 1);
    encoded.push_back(QFile::encodeName(HelpViewerModule.Program));
    for (const QString& argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    argv.reserve(encoded.size() + 1);
    for (QByteArray& bytes : encoded)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);

    std::vector<char*> envp;
    if (g_startEnvironmentKept) {
        envp.reserve(g_startEnvironment.size() + 1);
        for (std::string& entry : g_startEnvironment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
    }

    const SpawnSettings settings;
    pid_t pid = 0;
    const int rc =
        posix_spawn(&pid, encoded.front().constData(), settings.actions(), settings.attr(),
                    argv.data(), g_startEnvironmentKept ? envp.data() : environ);
    if (rc != 0) {
        throw std::runtime_error(
            QCoreApplication::translate("hh", "Cannot start the help viewer %1: %2")
                .arg(HelpViewerModule.Program, QString::fromLocal8Bit(std::strerror(rc)))
                .toStdString());
    }
    g_viewers.push_back(pid);
    return pid;
}

void HelpCloseAll() {
    ++g_calls.closeAll;
    CollectEndedViewers();
    for (const pid_t pid : g_viewers)
        ::kill(pid, SIGTERM);
}
