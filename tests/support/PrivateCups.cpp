// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateCups.h"

#include "JobCapture.h"
#include "PdfCheck.h"
#include "TestDeadline.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs a cupsd of its own for a test, on a loopback port and with all its folders below one
// temporary directory. start() writes the configuration, launches the server, waits until it
// answers and only then points the test's environment at it; stop() takes this back. Each queue is
// made with lpadmin and prints to a socket address where a JobCapture of its own listens, so a
// printed job ends as a file from which jobPdf and jobHeader cut their parts. The CUPS command
// line tools are run through runTool, which names this server explicitly. Queues can be added only
// while the server runs.
const char* const kDriver = "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// The variables through which libcups finds its server, its client configuration, the
// user's lpoptions and a default destination.
const char* const kCupsVariables[] = {"CUPS_SERVER",     "CUPS_SERVERROOT", "HOME",
                                      "LPDEST",          "PRINTER",         "XDG_CACHE_HOME",
                                      "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

// Searches PATH first and then the system folders, since cupsd and lpadmin often live in an sbin
// folder that a user's PATH leaves out. Empty when the tool is nowhere.
QString findTool(const QString& name) {
    QStringList dirs = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    dirs << QStringLiteral("/usr/sbin") << QStringLiteral("/sbin") << QStringLiteral("/usr/bin")
         << QStringLiteral("/bin");
    return QStandardPaths::findExecutable(name, dirs);
}

// Shows only that something accepts connections on the port, which is why waitUntilAnswering has
// lpstat talk to it afterwards.
bool loopbackAnswers(quint16 port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// A short write counts as a failure too; the comparison is in UTF-8 bytes, not in characters.
bool writeText(const QString& path, const QString& text, QString* why) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(text.toUtf8()) != text.toUtf8().size()) {
        *why = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

// The piece after a final newline counts as a line: the last 2 of "a\nb\nc\n" are "c" and an empty
// one. A text with fewer lines comes back whole.
QString tail(const QString& text, int lines) {
    QStringList all = text.split(QLatin1Char('\n'));
    return all.mid(qMax(0, int(all.size()) - lines)).join(QLatin1Char('\n'));
}

// Mode 0755. QTemporaryDir makes its folder for the owner alone; other users need the execute bit
// on each folder of a path to pass through it.
constexpr QFileDevice::Permissions kOpen =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

} // namespace

// Binding to port 0 lets the kernel choose a free port, and getsockname reads the choice back. 0
// stands for failure, as it is never a port one can connect to.
quint16 freeLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

PrivateCups::PrivateCups() = default;

// Runs before the members go, so the environment is also put back and the server ended when a test
// leaves early.
PrivateCups::~PrivateCups() {
    stop();
}

// The address has to match the Listen line in writeConfig; runTool and setEnvironment both hand it
// to libcups.
QString PrivateCups::server() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

// Empty before the first start(). The folder outlives stop(), so its logs can still be read then.
QString PrivateCups::tempPath() const {
    return m_dir ? m_dir->path() : QString();
}

bool PrivateCups::isRunning() const {
    return m_cupsd && m_cupsd->state() == QProcess::Running;
}

// Needs m_dir and m_port set, as both are written into the files. Nothing is reloaded later: cupsd
// reads these files when start() launches it.
bool PrivateCups::writeConfig(QString* why) {
    const QString root = m_dir->path();
    // The filters and the backend run as an unprivileged user: they must reach the
    // folders below the temporary directory.
    QFile::setPermissions(root, kOpen);
    for (const char* sub : {"root", "spool", "tmp", "cache", "state", "log", "home", "jobs"}) {
        const QString path = root + QLatin1Char('/') + QLatin1String(sub);
        if (!QDir().mkpath(path)) {
            *why = QStringLiteral("cannot create %1").arg(path);
            return false;
        }
        QFile::setPermissions(path, kOpen);
    }
    // pageLog() splits its lines by the order and the separator given in PageLogFormat, so the two
    // must change together. The job name stands last because it may itself contain the separator.
    // arg() replaces only a percent sign followed by a digit, so %p, %P and the braces reach cupsd
    // untouched.
    const QString conf = QStringLiteral("Listen 127.0.0.1:%1\n"
                                        "DefaultAuthType None\n"
                                        "WebInterface No\n"
                                        "Browsing Off\n"
                                        "BrowseLocalProtocols none\n"
                                        "LogLevel info\n"
                                        "PageLogFormat %p|%j|%{sides}|%{media}|"
                                        "%{orientation-requested}|%P|%C|%{job-name}\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n"
                                        "</Location>\n"
                                        "<Location /admin>\n  Order allow,deny\n  Allow all\n"
                                        "</Location>\n")
                             .arg(m_port);
    // Run by root, cupsd lets root administer it as usual. Run by a user, cupsd cannot
    // tell that user from any other, so administration is opened to all: the server
    // lives on a loopback port for the seconds of one test and runs with the user's rights.
    const QString openPolicy = ::geteuid() == 0
                                   ? QString()
                                   : QStringLiteral("DefaultPolicy lyrandel\n"
                                                    "<Policy lyrandel>\n  <Limit All>\n"
                                                    "    Order deny,allow\n    Allow all\n"
                                                    "  </Limit>\n</Policy>\n");
    // One arg() call fills in every %1. The folders named here are the ones created above, and
    // pageLog() and errorLog() read from the log folder under these names.
    const QString files = QStringLiteral("ServerRoot %1/root\n"
                                         "RequestRoot %1/spool\n"
                                         "TempDir %1/tmp\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "AccessLog %1/log/access_log\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "ServerKeychain %1/root/ssl\n"
                                         "Printcap %1/state/printcap\n")
                              .arg(root);
    // An empty community switches SNMP off: the socket backend would otherwise wait
    // seconds for an answer from the loopback "printer" before every job.
    return writeText(root + QStringLiteral("/root/cupsd.conf"), conf + openPolicy, why) &&
           writeText(root + QStringLiteral("/root/cups-files.conf"), files, why) &&
           writeText(root + QStringLiteral("/root/snmp.conf"), QStringLiteral("Community\n"), why);
}

// Does nothing when the server already runs. Otherwise the steps build on each other: the folder
// and the port go into the configuration, the configuration into the command line. The test's own
// environment changes last, so a start that fails on the way leaves it untouched.
bool PrivateCups::start(QString* why) {
    if (isRunning())
        return true;
    const QString cupsd = findTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        *why = QStringLiteral("cupsd is not installed");
        return false;
    }
    // Checked before anything is created, so that a missing tool is reported at once and not at
    // the first queue. The other tools are looked up by runTool when they are needed.
    for (const char* tool : {"lpadmin", "lpstat"}) {
        if (findTool(QLatin1String(tool)).isEmpty()) {
            *why = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            return false;
        }
    }
    // Replacing the pointer also removes the folder of an earlier run, unless that one was to be
    // kept.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lyrcups-XXXXXX"));
    if (!m_dir->isValid()) {
        *why = QStringLiteral("no temporary folder: %1").arg(m_dir->errorString());
        return false;
    }
    // For a look at the logs and the captured jobs after a failing run.
    if (qEnvironmentVariableIsSet("LYRANDEL_KEEP_CUPS")) {
        m_dir->setAutoRemove(false);
        qInfo("private CUPS folder kept: %s", qPrintable(m_dir->path()));
    }
    m_port = freeLoopbackPort();
    if (m_port == 0) {
        *why = QStringLiteral("no free loopback port");
        return false;
    }
    if (!writeConfig(why))
        return false;

    m_cupsd = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The server must not inherit a configuration folder or a home from the user's own CUPS setup;
    // it gets its files through the options below.
    for (const char* v : kCupsVariables)
        env.remove(QLatin1String(v));
    m_cupsd->setProcessEnvironment(env);
    // Both output streams arrive in one, so that readAll() in waitUntilAnswering has the error
    // messages as well.
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    // A test that is killed (ctest's timeout) cannot stop its server: the server then ends
    // with it instead of staying behind on the machine.
    m_cupsd->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    const QString root = m_dir->path() + QStringLiteral("/root");
    // -f keeps cupsd in the foreground. Otherwise it would move itself to the background, and the
    // QProcess would hold a program that has ended instead of the server.
    m_cupsd->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                           root + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                           root + QStringLiteral("/cups-files.conf")});
    if (!m_cupsd->waitForStarted(testWaitMs())) {
        *why = QStringLiteral("cannot run %1: %2").arg(cupsd, m_cupsd->errorString());
        m_cupsd.reset();
        return false;
    }
    // A started program is not yet a listening one: without this wait the first lpadmin could come
    // before the port is open. stop() clears away the process on failure.
    if (!waitUntilAnswering(why)) {
        stop();
        return false;
    }
    setEnvironment();
    return true;
}

// Two steps make an answer: the port accepts a connection, and lpstat then completes against it.
// Failed tries are repeated until the test's deadline. They may leave a text in `*why` although
// the call ends well, so read it only after a false.
bool PrivateCups::waitUntilAnswering(QString* why) {
    while (!testDeadline().hasExpired()) {
        if (m_cupsd->state() != QProcess::Running) {
            *why =
                QStringLiteral("cupsd ended (exit code %1): %2 %3")
                    .arg(m_cupsd->exitCode())
                    .arg(QString::fromLocal8Bit(m_cupsd->readAll()).trimmed(), tail(errorLog(), 5));
            return false;
        }
        if (loopbackAnswers(m_port)) {
            QString out;
            if (runTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out, why))
                return true;
        }
        QThread::msleep(50); // between two looks
    }
    *why = QStringLiteral("cupsd did not answer on %1 in the test's time: %2")
               .arg(server(), tail(errorLog(), 5));
    return false;
}

// Changes the variables of the test process itself, so that libcups called from the test finds
// this server. m_envSet keeps a second call from saving the private values as if they were the
// original ones.
void PrivateCups::setEnvironment() {
    if (m_envSet)
        return;
    for (const char* v : kCupsVariables) {
        // qgetenv gives an empty value both for an unset variable and for an empty one; the flag
        // keeps the two apart for restoreEnvironment.
        const bool had = qEnvironmentVariableIsSet(v);
        m_savedEnv.insert(QByteArray(v), {had, qgetenv(v)});
    }
    // Keep the caches and configuration of everything else where they were; only libcups
    // gets a home of its own, so that no ~/.cups/lpoptions names another default.
    const QByteArray oldHome = qgetenv("HOME");
    if (!oldHome.isEmpty()) {
        if (!qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
            qputenv("XDG_CACHE_HOME", oldHome + "/.cache");
        if (!qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            qputenv("XDG_CONFIG_HOME", oldHome + "/.config");
        if (!qEnvironmentVariableIsSet("XDG_DATA_HOME"))
            qputenv("XDG_DATA_HOME", oldHome + "/.local/share");
    }
    qputenv("HOME", QFile::encodeName(m_dir->path() + QStringLiteral("/home")));
    qputenv("CUPS_SERVER", server().toLatin1());
    qputenv("CUPS_SERVERROOT", QFile::encodeName(m_dir->path() + QStringLiteral("/root")));
    // Either of these would name a default destination ahead of the server's own, and
    // setDefaultQueue would have no visible effect.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    m_envSet = true;
}

// Variables that were unset are removed again instead of being left empty. Without a
// setEnvironment() before it this does nothing, so stop() may call it at any time.
void PrivateCups::restoreEnvironment() {
    if (!m_envSet)
        return;
    for (auto it = m_savedEnv.cbegin(); it != m_savedEnv.cend(); ++it) {
        if (it.value().first)
            qputenv(it.key().constData(), it.value().second);
        else
            qunsetenv(it.key().constData());
    }
    m_savedEnv.clear();
    m_envSet = false;
}

// May be called repeatedly and after a start that failed halfway. The server ends before the
// captures, so it does not go on delivering to ports where nobody listens. m_dir stays, and with
// it the logs, but the captures are dropped: capturedFile() then returns nothing.
void PrivateCups::stop() {
    if (m_cupsd) {
        if (m_cupsd->state() != QProcess::NotRunning) {
            m_cupsd->terminate();
            // The server gets ten seconds to end by itself after the polite request before it is
            // killed.
            if (!m_cupsd->waitForFinished(10000)) {
                m_cupsd->kill();
                m_cupsd->waitForFinished(-1); // a killed program always ends
            }
        }
        m_cupsd.reset();
    }
    for (auto& q : m_queues)
        q->stop();
    m_queues.clear();
    restoreEnvironment();
}

// Builds the tool's environment afresh instead of relying on setEnvironment(), because
// waitUntilAnswering needs it before that has run. It waits for the tool to end and takes any exit
// code but 0 as a failure.
bool PrivateCups::runTool(const QString& program, const QStringList& args, QString* output,
                          QString* why) const {
    const QString path = findTool(program);
    if (path.isEmpty()) {
        *why = QStringLiteral("%1 is not installed").arg(program);
        return false;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : kCupsVariables)
        env.remove(QLatin1String(v));
    env.insert(QStringLiteral("CUPS_SERVER"), server());
    if (m_dir) {
        env.insert(QStringLiteral("CUPS_SERVERROOT"), m_dir->path() + QStringLiteral("/root"));
        env.insert(QStringLiteral("HOME"), m_dir->path() + QStringLiteral("/home"));
    }
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The server is named first, ahead of the caller's arguments. These pass as a list without a
    // shell, so queue names and options need no quoting.
    p.start(path, QStringList{QStringLiteral("-h"), server()} + args);
    if (!p.waitForFinished(testWaitMs())) {
        p.kill();
        p.waitForFinished(-1); // a killed program always ends
        *why = QStringLiteral("%1 %2 did not finish").arg(program, args.join(QLatin1Char(' ')));
        return false;
    }
    const QString out = QString::fromLocal8Bit(p.readAll());
    // Handed over before the exit code is looked at, so a caller also gets what a failing tool
    // printed. It stays untouched when the tool is missing or does not finish.
    if (output)
        *output = out;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *why = QStringLiteral("%1 %2 failed (%3): %4")
                   .arg(program, args.join(QLatin1Char(' ')))
                   .arg(p.exitCode())
                   .arg(out.trimmed());
        return false;
    }
    return true;
}

// Names the driver by its place in the server's list of models (-m), while addQueueWithPpd passes
// a PPD file of the caller's (-P).
bool PrivateCups::addQueue(const QString& name, const QStringList& options, QString* why) {
    return addQueueWith(name, {QStringLiteral("-m"), QLatin1String(kDriver)}, options, why);
}

bool PrivateCups::addQueueWithPpd(const QString& name, const QString& ppdFile,
                                  const QStringList& options, QString* why) {
    return addQueueWith(name, {QStringLiteral("-P"), ppdFile}, options, why);
}

// Writes a copy of the installed generic PPD with A3 and Tabloid added and returns its path, to be
// passed to addQueueWithPpd. The copy lies in the temporary folder, so it goes with it, and a
// second call writes it again.
QString PrivateCups::genericPpdWithLargePapers(QString* why) const {
    if (!isRunning()) {
        *why = QStringLiteral("the private cupsd is not running");
        return {};
    }
    const QString from = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read %1: %2").arg(from, in.errorString());
        return {};
    }
    struct Large {
        const char* key;
        const char* text;
        int width, height; // points
        const char* pjl;
    };
    // Portrait sizes in points, 72 to the inch: Tabloid is 11 x 17 inches, so 792 x 1224.
    const Large large[] = {{"A3", "A3", 842, 1191, "A3"},
                           {"Tabloid", "Tabloid", 792, 1224, "LEDGER"}};
    QByteArray out;
    for (const QByteArray& line : in.readAll().split('\n')) {
        out += line + '\n';
        // Each size after the generic driver's own A4 entry of the same kind.
        for (const char* kind : {"*PageSize", "*PageRegion", "*ImageableArea", "*PaperDimension"}) {
            // The four kinds are separate lists in a PPD, and a paper needs an entry in each. A
            // line matches at most one kind, so each size is added once per A4 entry.
            if (!line.startsWith(QByteArray(kind) + " A4/A4:"))
                continue;
            // For A3 this adds, among others, an ImageableArea of "18 36 824 1155", which is 842 -
            // 18 and 1191 - 36: margins of 18 points at the sides and 36 at top and bottom. The
            // PaperDimension is the full "842 1191".
            for (const Large& l : large) {
                out += QByteArray(kind) + ' ' + l.key + '/' + l.text + ": \"";
                if (QByteArray(kind) == "*PageSize" || QByteArray(kind) == "*PageRegion")
                    out += QByteArray("@PJL SET PAPER=") + l.pjl + "<0A>";
                else if (QByteArray(kind) == "*ImageableArea")
                    out += "18 36 " + QByteArray::number(l.width - 18) + ' ' +
                           QByteArray::number(l.height - 36);
                else
                    out += QByteArray::number(l.width) + ' ' + QByteArray::number(l.height);
                out += "\"\n";
            }
        }
    }
    const QString to = m_dir->path() + QStringLiteral("/generic-large-papers.ppd");
    QFile file(to);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        *why = QStringLiteral("cannot write %1: %2").arg(to, file.errorString());
        return {};
    }
    return to;
}

// The capture listens before lpadmin runs, because the queue's address needs its port. The queue
// is entered in m_queues only when lpadmin succeeded, so a failed try leaves the name free.
bool PrivateCups::addQueueWith(const QString& name, const QStringList& driver,
                               const QStringList& options, QString* why) {
    if (!isRunning()) {
        *why = QStringLiteral("the private cupsd is not running");
        return false;
    }
    // lpadmin -p with a known name would change that queue instead of refusing, and turn it
    // towards a new port.
    if (m_queues.contains(name)) {
        *why = QStringLiteral("queue %1 exists already").arg(name);
        return false;
    }
    auto capture = std::make_shared<JobCapture>(m_dir->path() + QStringLiteral("/jobs/") + name);
    if (!capture->listen(why))
        return false;
    // -E has to follow -p: there it enables the queue and lets it accept jobs, while ahead of it
    // lpadmin reads it as a request for encryption.
    QStringList args{QStringLiteral("-p"), name, QStringLiteral("-v"),
                     QStringLiteral("socket://127.0.0.1:%1").arg(capture->port()),
                     QStringLiteral("-E")};
    args << driver
         << QStringList{QStringLiteral("-o"), QStringLiteral("PageSize=A4"), QStringLiteral("-o"),
                        QStringLiteral("printer-is-shared=false")};
    for (const QString& o : options)
        args << QStringLiteral("-o") << o;
    if (!runTool(QStringLiteral("lpadmin"), args, nullptr, why))
        return false;
    m_queues.insert(name, capture);
    return true;
}

// Sets the default on the server. It counts for the test's print calls because setEnvironment took
// away the variables and the lpoptions that would go first.
bool PrivateCups::setDefaultQueue(const QString& name, QString* why) {
    return runTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}, nullptr, why);
}

// The queue goes first and its capture after it, so the server has no queue left that points to a
// closed port. When lpadmin fails, the capture keeps running.
bool PrivateCups::deleteQueue(const QString& name, QString* why) {
    if (!runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name}, nullptr, why))
        return false;
    if (auto capture = m_queues.take(name))
        capture->stop();
    return true;
}

// Stops the printing only: new jobs are still accepted and wait in the queue until enableQueue. To
// have them refused, use rejectJobs.
bool PrivateCups::disableQueue(const QString& name, QString* why) {
    return runTool(QStringLiteral("cupsdisable"), {name}, nullptr, why);
}

bool PrivateCups::enableQueue(const QString& name, QString* why) {
    return runTool(QStringLiteral("cupsenable"), {name}, nullptr, why);
}

bool PrivateCups::acceptJobs(const QString& name, QString* why) {
    return runTool(QStringLiteral("cupsaccept"), {name}, nullptr, why);
}

// Refuses new jobs, while those already queued are still printed.
bool PrivateCups::rejectJobs(const QString& name, QString* why) {
    return runTool(QStringLiteral("cupsreject"), {name}, nullptr, why);
}

int PrivateCups::capturedCount(const QString& queue) const {
    auto capture = m_queues.value(queue);
    return capture ? capture->count() : 0;
}

// `n` is the total since the queue was added, not the number of further jobs; when that many are
// there already, it returns at once. An unknown queue counts 0 and so runs into the time limit.
bool PrivateCups::waitForJobs(const QString& queue, int n, int timeoutMs, QString* why) const {
    QDeadlineTimer deadline(timeoutMs);
    while (capturedCount(queue) < n) {
        if (deadline.hasExpired()) {
            QString jobs;
            QString ignored;
            // Only adds to the message: should lpstat fail as well, its reason goes to `ignored`
            // and the report on the missing jobs still stands.
            runTool(QStringLiteral("lpstat"),
                    {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-l"),
                     QStringLiteral("-o"), queue},
                    &jobs, &ignored);
            *why = QStringLiteral("%1 of %2 jobs reached queue %3 within %4 ms\njobs:\n%5\n"
                                  "error log:\n%6")
                       .arg(capturedCount(queue))
                       .arg(n)
                       .arg(queue)
                       .arg(timeoutMs)
                       .arg(jobs.trimmed(), tail(errorLog(), 15));
            return false;
        }
        // Unlike a plain sleep this keeps the test's event loop running, so timers and windows go
        // on working during the wait.
        QTest::qWait(20);
    }
    return true;
}

// Counts from 0. An unknown queue and an index beyond the captured jobs both give an empty string,
// which jobPdf and jobHeader take as a job that is not there.
QString PrivateCups::capturedFile(const QString& queue, int i) const {
    auto capture = m_queues.value(queue);
    if (!capture)
        return {};
    return capture->files().value(i);
}

// Returns what was sent ahead of the document, up to "%PDF-". Without a PDF in it the whole job is
// returned; a job that was not captured gives an empty array.
QByteArray PrivateCups::jobHeader(const QString& queue, int i) const {
    QFile f(capturedFile(queue, i));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    const qsizetype start = data.indexOf("%PDF-");
    return start < 0 ? data : data.left(start);
}

// `*taken` is the test's count of jobs already read: with 2 it waits for a third job, reads index
// 2 and leaves 3.
QString PrivateCups::nextJobPdf(const QString& queue, int* taken, QString* why) const {
    if (!waitForJobs(queue, *taken + 1, testWaitMs(), why))
        return {};
    // The count goes up before jobPdf runs, so a job without a readable PDF is passed over by the
    // next call; a timeout above leaves the count as it was.
    return jobPdf(queue, (*taken)++, why);
}

QString PrivateCups::nextUprightPdf(const QString& queue, int* taken, bool landscape) const {
    QString why;
    QString pdf = nextJobPdf(queue, taken, &why);
    if (!pdf.isEmpty())
        pdf = pdfUpright(pdf, landscape, &why);
    // There is no `why` parameter, so the reason goes to the test's log; an empty result tells the
    // caller.
    if (pdf.isEmpty())
        qWarning("%s", qPrintable(why));
    return pdf;
}

QString PrivateCups::jobPdf(const QString& queue, int i, QString* why) const {
    const QString raw = capturedFile(queue, i);
    QFile f(raw);
    if (raw.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("job %1 of queue %2 was not captured").arg(i).arg(queue);
        return {};
    }
    const QByteArray data = f.readAll();
    const qsizetype start = data.indexOf("%PDF-");
    // The last marker is taken, as a PDF that was added to holds one for each of its parts. What
    // comes before the header or after this marker belongs to the printer language around it.
    const qsizetype end = data.lastIndexOf("%%EOF");
    if (start < 0 || end < start) {
        *why = QStringLiteral("job %1 of queue %2 holds no PDF (%3 bytes)")
                   .arg(i)
                   .arg(queue)
                   .arg(data.size());
        return {};
    }
    QString pdf = raw;
    pdf.replace(QStringLiteral(".bin"), QStringLiteral(".pdf"));
    QFile out(pdf);
    // The 5 is the length of "%%EOF", which belongs to the document: with start 100 and end 1000,
    // 905 bytes are copied, up to and including byte 1004.
    const QByteArray body = data.mid(start, end + 5 - start) + '\n';
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(body) != body.size()) {
        *why = QStringLiteral("cannot write %1: %2").arg(pdf, out.errorString());
        return {};
    }
    return pdf;
}

// Reads the whole log again at each call. No folder or no log yet gives an empty list, which
// waitForPageLog takes as nothing printed so far.
QList<PageLogEntry> PrivateCups::pageLog() const {
    QList<PageLogEntry> entries;
    if (!m_dir)
        return entries;
    QFile f(m_dir->path() + QStringLiteral("/log/page_log"));
    if (!f.open(QIODevice::ReadOnly))
        return entries;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"')))
            line = line.mid(1, line.size() - 2);
        const QStringList parts = line.split(QLatin1Char('|'));
        // Leaves out the empty piece after the last newline and any line that does not have all
        // eight fields yet.
        if (parts.size() < 8)
            continue;
        PageLogEntry e;
        e.queue = parts[0];
        e.jobId = parts[1].toInt();
        e.sides = parts[2];
        e.media = parts[3];
        e.orientation = parts[4];
        e.pages = parts[5];
        e.copies = parts[6];
        // A name with the separator in it was split as well and is put together again: nine parts
        // ending in "a" and "b" give "a|b".
        e.jobName = parts.mid(7).join(QLatin1Char('|'));
        entries << e;
    }
    return entries;
}

// Separate from waitForJobs, since a job reaching its capture does not mean that its log line is
// written. It counts entries of this queue, which need not be one per job.
bool PrivateCups::waitForPageLog(const QString& queue, int n, int timeoutMs, QString* why) const {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        int found = 0;
        for (const PageLogEntry& e : pageLog())
            found += e.queue == queue ? 1 : 0;
        // Counted before the deadline is looked at, so there is at least one look even with a
        // limit of 0.
        if (found >= n)
            return true;
        if (deadline.hasExpired()) {
            *why = QStringLiteral("%1 of %2 page log entries for %3 within %4 ms")
                       .arg(found)
                       .arg(n)
                       .arg(queue)
                       .arg(timeoutMs);
            return false;
        }
        QTest::qWait(20);
    }
}

// Empty when there is no folder or no log yet, so failure messages can add it without a check of
// their own.
QString PrivateCups::errorLog() const {
    if (!m_dir)
        return {};
    QFile f(m_dir->path() + QStringLiteral("/log/error_log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
