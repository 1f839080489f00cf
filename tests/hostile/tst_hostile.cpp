// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile folder trees. Each tree is searched by the real scan in a child process, which
// reports the two lists and how much its memory grew, and then through the real window:
// Next on the first page scans it, Next on the booklet page builds the track lines from
// what was found. Each row ends with the lists the scan rules give, no crash, no hang (a
// child that does not end is killed and fails the row), and memory within a bound linear
// in the tree.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "ChildRun.h"
#include "FakePrinters.h"
#include "scan/general.h"
#include "TreeRemoval.h"
#include "widgets/TDirectoryListBox.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Bytes = std::string;

#if defined(__SANITIZE_ADDRESS__)
constexpr std::int64_t kSanitizerSlack = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::int64_t kSanitizerSlack = 4;
#else
constexpr std::int64_t kSanitizerSlack = 1;
#endif
#else
constexpr std::int64_t kSanitizerSlack = 1;
#endif
using Hook = std::function<void(const Bytes& folder)>;

[[noreturn]] void Fail(const Bytes& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// An open folder of the tree being built; entries are made relative to it, so that the
// tree can grow past PATH_MAX.
class Folder {
public:
    static Folder Open(const Bytes& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            Fail("cannot open " + path);
        }
        return Folder(fd);
    }
    Folder(Folder&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Folder& operator=(Folder&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }

    Folder Sub(const Bytes& name) const {
        if (mkdirat(m_fd, name.c_str(), 0755) != 0) {
            Fail("mkdirat " + name);
        }
        const int fd = openat(m_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            Fail("openat " + name);
        }
        return Folder(fd);
    }
    void File(const Bytes& name) const {
        const int fd = openat(m_fd, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) {
            Fail("create " + name);
        }
        close(fd);
    }
    void Fifo(const Bytes& name) const {
        if (mkfifoat(m_fd, name.c_str(), 0644) != 0) {
            Fail("mkfifoat " + name);
        }
    }
    void Link(const Bytes& name, const Bytes& target) const {
        if (symlinkat(target.c_str(), m_fd, name.c_str()) != 0) {
            Fail("symlinkat " + name);
        }
    }

private:
    explicit Folder(int fd) : m_fd(fd) {}
    int m_fd;
};

// A Unix socket bound at `name` in the folder `folder`; the socket file stays when the
// socket is closed. Bound from inside the folder, since a socket's address holds at most
// 107 bytes of path.
void MakeSocket(const Bytes& folder, const Bytes& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        Fail("socket name " + name);
    }
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (here < 0) {
        Fail("open .");
    }
    if (chdir(folder.c_str()) != 0) {
        close(here);
        Fail("chdir " + folder);
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int bound =
        fd < 0 ? -1 : bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    const int saved = errno;
    if (fd >= 0) {
        close(fd);
    }
    const int back = fchdir(here);
    close(here);
    errno = saved;
    if (bound != 0) {
        Fail("bind " + folder + "/" + name);
    }
    if (back != 0) {
        Fail("fchdir");
    }
}

// What one tree must give, and how big it is.
struct Expect {
    std::vector<Bytes> files;
    std::vector<Bytes> folderLines;
    std::size_t entries = 0;   // folders and files the scan meets
    std::size_t pathBytes = 0; // bytes of those folders' paths and of the files' names

    void folder(const Bytes& absolutePath) {
        ++entries;
        pathBytes += absolutePath.size() + 1;
    }
    void file(const Bytes& name) {
        ++entries;
        pathBytes += name.size();
    }
};

struct Case {
    const char* name;
    const char* start; // the start folder, below the root ("" for the root itself)
    std::function<Expect(const Bytes& root)> build;
    // The test hook for one search of the tree at the root; none when empty.
    std::function<Hook(const Bytes& root)> hook;
};

Bytes Repeat(const Bytes& part, std::size_t times) {
    Bytes out;
    for (std::size_t i = 0; i < times; ++i) {
        out += part;
    }
    return out;
}

// The first 999 bytes of an ASCII folder line.
Bytes Cut999(const Bytes& line) {
    return line.substr(0, 999);
}

Bytes TrackName(int i) {
    char name[32];
    std::snprintf(name, sizeof(name), "t%05d.mp3", i);
    return name;
}

Expect ManyFiles(const Bytes& root) {
    constexpr int kFiles = 50000;
    Expect e;
    e.folder(root);
    const Folder many = Folder::Open(root).Sub("many");
    e.folder(root + "/many");
    // Created against their name order: the lists must follow the names.
    for (int i = kFiles - 1; i >= 0; --i) {
        many.File(TrackName(i));
    }
    for (int i = 0; i < kFiles; ++i) {
        e.files.push_back(TrackName(i));
        e.file(e.files.back());
    }
    e.folderLines = {"many"};
    return e;
}

Expect Deep300(const Bytes& root) {
    Expect e;
    e.folder(root);
    Folder folder = Folder::Open(root);
    Bytes relative;
    for (int level = 1; level <= 300; ++level) {
        folder = folder.Sub("level");
        folder.File("a.mp3");
        if (level > 1) {
            relative += '/';
        }
        relative += "level";
        e.folder(root + '/' + relative);
        e.files.push_back("a.mp3");
        e.file("a.mp3");
        e.folderLines.push_back(Cut999(relative)); // from level 167 on, cut
    }
    return e;
}

Expect PastPathMax(const Bytes& root) {
    const Bytes part(200, 'p');
    Expect e;
    Folder folder = Folder::Open(root);
    folder.File("a.mp3");
    e.folder(root);
    e.files.push_back("a.mp3");
    e.file("a.mp3");
    Bytes relative;
    int beyond = 0;
    // Folders whose path (with its '/') reaches PATH_MAX cannot be read: they and all
    // below them contribute nothing. Three levels are built past the first such folder.
    for (int level = 1; beyond < 3; ++level) {
        folder = folder.Sub(part);
        folder.File("a.mp3");
        relative += (level == 1 ? "" : "/") + part;
        const Bytes path = root + '/' + relative + '/';
        if (path.size() < PATH_MAX) {
            e.folder(path);
            e.files.push_back("a.mp3");
            e.file("a.mp3");
            e.folderLines.push_back(Cut999(relative));
        } else {
            if (beyond == 0) {
                e.folder(path); // walked to, not read
            }
            ++beyond;
        }
    }
    return e;
}

Expect LinkCycles(const Bytes& root) {
    const Folder top = Folder::Open(root);
    const Folder a = top.Sub("A");
    const Folder b = a.Sub("B");
    const Folder d = top.Sub("D");
    top.File("r.mp3");
    a.File("a.mp3");
    b.File("b.mp3");
    d.File("d.mp3");
    b.Link("up", "..");               // back to A
    b.Link("top", "../..");           // back to the start folder
    a.Link("self", ".");              // to itself
    d.Link("again", "../D");          // to itself by name
    top.Link("C", "A");               // a second name of A: walked once, under its first name
    top.Link("slash", "/");           // an ancestor of every folder
    top.Link("knot.mp3", "knot.mp3"); // a link to itself: no folder, so a file
    Expect e;
    e.files = {"knot.mp3", "r.mp3", "a.mp3", "d.mp3", "b.mp3"};
    e.folderLines = {"A", "D", "A/B"};
    for (const char* f : {"", "/A", "/D", "/A/B"}) {
        e.folder(root + f);
    }
    for (const Bytes& f : e.files) {
        e.file(f);
    }
    return e;
}

Expect HostileNames(const Bytes& root) {
    const Folder names = Folder::Open(root).Sub("names");
    const Bytes longName = Bytes(251, 'L') + ".mp3";          // 255 bytes
    const Bytes longUtf8 = Repeat("\xC3\xA9", 125) + "x.mp3"; // 255 bytes, é x 125
    const Bytes longFolder(255, 'F');
    for (const Bytes& f : {Bytes("bad\xFF\xFE.mp3"), Bytes("new\nline.mp3"), Bytes("-rf.mp3"),
                           Bytes("--help.mp3"), longName, longUtf8, Bytes("Song.mp3"),
                           Bytes("song.mp3"), Bytes("SONG.MP3"), Bytes("-rf.txt")}) {
        names.File(f);
    }
    names.Sub("Dir").File("in.mp3");
    names.Sub("dir").File("in.mp3");
    names.Sub("d\xFF").File("in.mp3");
    names.Sub(longFolder).File("x.mp3");
    names.Sub("new\nfolder").File("in.mp3");
    names.Sub("-").File("in.mp3");
    Expect e;
    // Name order without regard to case, ties bytewise; bytes that are not UTF-8 sort as
    // they are.
    e.files = {"--help.mp3", "-rf.mp3", "bad\xFF\xFE.mp3", longName, "new\nline.mp3", "SONG.MP3",
               "Song.mp3", "song.mp3", longUtf8,
               // then folder by folder
               "in.mp3", "in.mp3", "in.mp3", "in.mp3", "x.mp3", "in.mp3"};
    e.folderLines = {"names",
                     "names/-",
                     "names/Dir",
                     "names/dir",
                     "names/d\xFF",
                     "names/" + longFolder,
                     "names/new\nfolder"};
    e.folder(root);
    for (const Bytes& line : e.folderLines) {
        e.folder(root + '/' + line);
    }
    for (const Bytes& f : e.files) {
        e.file(f);
    }
    return e;
}

Expect FifoAndSocket(const Bytes& root) {
    const Folder top = Folder::Open(root);
    top.Sub("fifo").Fifo("x.mp3");
    top.Sub("sock");
    MakeSocket(root + "/sock", "x.mp3");
    top.Fifo(".h.mp3");               // hidden and system
    top.Link("lf.mp3", "fifo/x.mp3"); // a link to a FIFO is a system file too
    top.Fifo("z.txt");                // system, not matching
    Expect e;
    e.files = {".h.mp3", "lf.mp3", "x.mp3", "x.mp3"};
    e.folderLines = {"fifo", "sock"};
    for (const char* f : {"", "/fifo", "/sock"}) {
        e.folder(root + f);
    }
    for (const Bytes& f : e.files) {
        e.file(f);
    }
    return e;
}

// A, B with B/C, and D, each holding one match.
Expect FourFolders(const Bytes& root) {
    const Folder top = Folder::Open(root);
    top.Sub("A").File("a.mp3");
    const Folder b = top.Sub("B");
    b.File("b.mp3");
    b.Sub("C").File("c.mp3");
    top.Sub("D").File("d.mp3");
    Expect e;
    for (const char* f : {"", "/A", "/B", "/D", "/B/C"}) {
        e.folder(root + f);
    }
    for (const char* f : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}) {
        e.file(f);
    }
    return e;
}

// Removes `victim` (below the root) when the search is about to read `trigger` for the
// `time`-th time (each folder is read once, for the walk and the matching alike).
std::function<Hook(const Bytes&)> RemoveWhen(const char* trigger, int time, const char* victim) {
    return [=](const Bytes& root) -> Hook {
        auto seen = std::make_shared<int>(0);
        return [=](const Bytes& folder) {
            if (folder == root + trigger && (*seen)++ == time) {
                if (!RemoveTree(root + victim)) {
                    throw std::runtime_error("the hook could not remove its folder");
                }
            }
        };
    };
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"50,000 files in one folder", "", ManyFiles, {}},
        {"300 folders deep", "", Deep300, {}},
        {"paths past PATH_MAX", "", PastPathMax, {}},
        {"link cycles and a link to /", "", LinkCycles, {}},
        {"invalid UTF-8, newlines, dashes, 255 bytes, case", "", HostileNames, {}},
        {"FIFO and socket named x.mp3", "", FifoAndSocket, {}},
        {"start folder removed before it is walked", "/music",
         [](const Bytes& root) {
             const Folder music = Folder::Open(root).Sub("music");
             music.File("a.mp3");
             music.Sub("sub").File("b.mp3");
             Expect e;
             e.folder(root + "/music");
             return e;
         },
         RemoveWhen("/music/", 0, "/music")},
        {"folder removed before it is walked", "",
         [](const Bytes& root) {
             Expect e = FourFolders(root);
             e.files = {"a.mp3", "d.mp3"};
             e.folderLines = {"A", "D"};
             return e;
         },
         RemoveWhen("/B/", 0, "/B")},
        {"sub-folder found in the walk, removed before it is read", "",
         [](const Bytes& root) {
             Expect e = FourFolders(root);
             e.files = {"a.mp3", "b.mp3", "d.mp3"};
             e.folderLines = {"A", "B", "D"};
             return e;
         },
         // D is read after B, which found C, and before C.
         RemoveWhen("/D/", 0, "/B/C")},
    };
    return cases;
}

// ---------------------------------------------------------------- the scan in a child

struct ChildScan {
    std::vector<Bytes> files;
    std::vector<Bytes> folderLines;
    std::int64_t growthKb = 0; // peak resident memory during the scan, above the start
};

std::int64_t StatusKb(const char* field) {
    const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    char buffer[8192];
    const ssize_t n = read(fd, buffer, sizeof(buffer) - 1);
    close(fd);
    if (n <= 0) {
        return -1;
    }
    buffer[n] = '\0';
    const char* at = std::strstr(buffer, field);
    return at == nullptr ? -1 : std::atoll(at + std::strlen(field) + 1);
}

void Put(Bytes& out, std::uint64_t value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}
void Put(Bytes& out, const LineList& list) {
    Put(out, list.size());
    for (const Bytes& line : list) {
        Put(out, line.size());
        out += line;
    }
}
bool Take(const Bytes& in, std::size_t& pos, std::uint64_t& value) {
    if (in.size() - pos < sizeof(value)) {
        return false;
    }
    std::memcpy(&value, in.data() + pos, sizeof(value));
    pos += sizeof(value);
    return true;
}
bool Take(const Bytes& in, std::size_t& pos, std::vector<Bytes>& list) {
    std::uint64_t count = 0;
    if (!Take(in, pos, count)) {
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t size = 0;
        if (!Take(in, pos, size) || in.size() - pos < size) {
            return false;
        }
        list.push_back(in.substr(pos, size));
        pos += size;
    }
    return true;
}

// In the child: the scan, and its report (the memory it grew by, both lists).
Bytes ScanReport(const Bytes& root, const Hook& hook) {
    FileSearchBeforeFolderHook = hook;
    // Start the peak at the present resident size, so that the peak measures the scan.
    const int refs = open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (refs >= 0) {
        (void)!write(refs, "5", 1);
        close(refs);
    }
    const std::int64_t before = StatusKb("VmRSS:");
    LineList files;
    LineList folderLines;
    ScanFolderTree(root, "*.mp3", files, folderLines);
    const std::int64_t peak = StatusKb("VmHWM:");
    Bytes message;
    Put(message, static_cast<std::uint64_t>(std::max<std::int64_t>(0, peak - before)));
    Put(message, files);
    Put(message, folderLines);
    return message;
}

// Runs ScanFolderTree on the tree in a child process. Throws when the child crashes, fails
// or has not ended by the test's deadline (then it is killed).
ChildScan ScanInChild(const Bytes& root, const Hook& hook) {
    const int limitMs = testWaitMs(); // the test's time
    const ChildRun run = RunInChildWithLimit([&] { return ScanReport(root, hook); }, limitMs);
    if (!run.ok()) {
        throw std::runtime_error("the scan failed: " + run.describe(limitMs));
    }
    const Bytes& message = run.output;
    ChildScan result;
    std::size_t pos = 0;
    std::uint64_t growth = 0;
    if (!Take(message, pos, growth) || !Take(message, pos, result.files) ||
        !Take(message, pos, result.folderLines) || pos != message.size()) {
        throw std::runtime_error("the scan's report is garbled");
    }
    result.growthKb = static_cast<std::int64_t>(growth);
    return result;
}

// ---------------------------------------------------------------- helpers

QByteArrayList Raw(const std::vector<Bytes>& lines) {
    QByteArrayList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const Bytes& line : lines) {
        out << QByteArray::fromStdString(line);
    }
    return out;
}

QStringList Shown(const std::vector<Bytes>& lines) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const Bytes& line : lines) {
        out << QFile::decodeName(QByteArray::fromStdString(line));
    }
    return out;
}

// The lines a list box shows, in its order.
QStringList Items(const QAbstractItemView* box) {
    QStringList out;
    const QAbstractItemModel* rows = box->model();
    out.reserve(rows->rowCount());
    for (int i = 0; i < rows->rowCount(); ++i) {
        out << rows->index(i, 0).data(Qt::DisplayRole).toString();
    }
    return out;
}

// Removes the tree's contents when the row ends, also after a failure: QTemporaryDir cannot
// remove paths past PATH_MAX.
class ContentsRemover {
public:
    explicit ContentsRemover(Bytes root) : m_root(std::move(root)) {}
    ~ContentsRemover() { Remove(); }
    ContentsRemover(const ContentsRemover&) = delete;
    ContentsRemover& operator=(const ContentsRemover&) = delete;
    bool Remove() const { return RemoveTreeContents(m_root); }

private:
    Bytes m_root;
};

struct HookReset {
    ~HookReset() { FileSearchBeforeFolderHook = nullptr; }
};

} // namespace

class TestHostileTrees : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        apptest::installTemplates();
        useNoPrinters();
    }
    void init() { m_modals.seen.clear(); }

    void trees_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < Cases().size(); ++i) {
            QTest::newRow(Cases()[i].name) << static_cast<int>(i);
        }
    }

    void trees() {
        QFETCH(int, row);
        const Case& c = Cases()[static_cast<std::size_t>(row)];
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const Bytes root = QFile::encodeName(tmp.path()).toStdString();
        const Bytes start = root + c.start;
        const ContentsRemover remover(root);
        const HookReset hookReset;

        Expect expect;
        try {
            expect = c.build(root);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }

        // The scan itself, in a child process.
        ChildScan scan;
        try {
            scan = ScanInChild(start, c.hook ? c.hook(root) : Hook());
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE(Raw(scan.files), Raw(expect.files));
        QCOMPARE(Raw(scan.folderLines), Raw(expect.folderLines));
        // Generous: a fixed allowance for the allocator and the caches, then 1 KiB for each
        // folder and file met and 4 bytes for each byte of their paths and names; four times
        // that under AddressSanitizer, whose quarantine keeps freed memory resident.
        const std::int64_t boundKb =
            kSanitizerSlack * (16 * 1024 + static_cast<std::int64_t>(expect.entries) +
                               static_cast<std::int64_t>(expect.pathBytes) * 4 / 1024);
        qInfo("%zu folders and files, %zu path bytes: memory grew %lld KiB (bound %lld KiB)",
              expect.entries, expect.pathBytes, static_cast<long long>(scan.growthKb),
              static_cast<long long>(boundKb));
        QVERIFY2(scan.growthKb <= boundKb, "the scan's memory grew beyond its bound");

        if (c.hook) {
            // The hook changed the tree: build it again for the window's scan.
            QVERIFY(remover.Remove());
            try {
                expect = c.build(root);
            } catch (const std::exception& e) {
                QFAIL(e.what());
            }
            FileSearchBeforeFolderHook = c.hook(root);
        }

        // The first page's scan through the window.
        TForm1 f;
        f.DirectoryListBox1->setDirectory(QByteArray::fromStdString(start));
        QCOMPARE(f.ebFileMask->text(), QStringLiteral("*.mp3"));
        f.Nb->setCurrentIndex(0);
        f.UpdateButtons();
        f.bNext->click();
        QVERIFY2(m_modals.seen.isEmpty(), qPrintable(m_modals.texts().join('\n')));
        QCOMPARE(f.Nb->currentIndex(), 1);
        const QStringList shownFiles = Shown(expect.files);
        QCOMPARE(Items(f.FileList), shownFiles);
        QCOMPARE(Items(f.DirectoryList), Shown(expect.folderLines));
        FileSearchBeforeFolderHook = nullptr;

        // The booklet built from what the window found.
        f.Nb->setCurrentIndex(2);
        f.UpdateButtons();
        f.bNext->click();
        QVERIFY2(m_modals.seen.isEmpty(), qPrintable(m_modals.texts().join('\n')));
        QCOMPARE(f.Nb->currentIndex(), 3);
        const int n = static_cast<int>(shownFiles.size());
        const int lines = f.linesPerPage();
        QCOMPARE(lines, 28); // every track is one row, whatever its name holds
        const int pages = (n + lines - 1) / lines;
        const int sheets = (pages + 3) / 4;
        QCOMPARE(f.pageCount(), pages);
        QCOMPARE(f.sheetCount(), sheets);
        QStringList track;
        track.reserve(4 * sheets * lines);
        for (int i = 0; i < n; ++i) {
            track << QString::asprintf("%.4d - ", i + 1) + shownFiles.at(i);
        }
        while (track.size() < 4 * sheets * lines) {
            track << QStringLiteral(" ");
        }
        QCOMPARE(f.trackLines(), track);
        QCOMPARE(f.frontLines().size(), 2 * sheets * lines);
        QCOMPARE(f.backLines().size(), 2 * sheets * lines);
        if (sheets > 0) {
            // The outermost sheet: page 1 on the right of its front, page 2 on the left of
            // its back, the last page on the left of its front.
            QCOMPARE(f.frontLines().mid(lines, lines), track.mid(0, lines));
            QCOMPARE(f.backLines().mid(0, lines), track.mid(lines, lines));
            QCOMPARE(f.frontLines().mid(0, lines), track.mid((4 * sheets - 1) * lines, lines));
        }
        QVERIFY(remover.Remove());
    }

private:
    // Any error box is recorded and closed, so that a failing row cannot wait for a person;
    // each row then fails on it.
    ModalWatcher m_modals;
};

QTEST_MAIN(TestHostileTrees)
#include "tst_hostile.moc"
