// SPDX-License-Identifier: GPL-3.0-or-later
// The file search on real folder trees: order, the folder list, the two result lists and
// the edge cases of the walk.
#include "ChildRun.h"
#include "scan/enumerate.h"
#include "scan/general.h"
#include "scan/pathutil.h"
#include "scanfixture.h"
#include "TestDeadline.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QTest>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// Copies the bytes without decoding them, so names that are not UTF-8, such as "\xff.mp3", are
// compared exactly as the search returned them.
QByteArrayList Lines(const LineList& list) {
    QByteArrayList out;
    for (const std::string& line : list) {
        out << QByteArray::fromStdString(line);
    }
    return out;
}

// The folder list with the fixture's root written as "R", for readable comparisons.
QByteArrayList Relative(const LineList& folders, const std::string& root) {
    // The root has no trailing '/', so the start folder becomes "R/" and a folder A below it
    // "R/A/". Entries that do not begin with the root, such as the "*" marker or a path relative
    // to the current folder, pass through unchanged.
    QByteArrayList out;
    for (const std::string& entry : folders) {
        if (entry.starts_with(root)) {
            out << "R" + QByteArray::fromStdString(entry.substr(root.size()));
        } else {
            out << QByteArray::fromStdString(entry);
        }
    }
    return out;
}

// The search with its lists held compactly gives the lines of the plain one, in order, for
// every option; QVERIFY-style text of the first difference, empty when there is none.
QByteArray CompactDiffers(const std::string& pattern) {
    // 0 to 3 are the four settings of the two lowest option bits, so a difference that needs a
    // certain combination of options is found too.
    for (const unsigned options : {0U, 1U, 2U, 3U}) {
        const auto flags = FileSearchOptions::fromInt(options);
        // The same search runs three times: with plain lists for both results as the reference,
        // with only the folders held compactly, and with both held compactly. A fault in the
        // packed matches can so be told from one in the folder list.
        LineList output;
        LineList folders;
        FindFiles(pattern, faAnyFile, output, flags, folders);
        LineList lineOutput;
        FolderList compactFolders;
        FindFiles(pattern, faAnyFile, lineOutput, flags, compactFolders);
        PackedLines packedOutput;
        FolderList packedFolders;
        FindFiles(pattern, faAnyFile, packedOutput, flags, packedFolders);
        // PackedLines is read back by index into a plain list, which checks its size and its
        // element access along with the text.
        LineList packed;
        for (std::size_t i = 0; i < packedOutput.size(); ++i) {
            packed.emplace_back(packedOutput[i]);
        }
        const QByteArray with = " with options " + QByteArray::number(options);
        if (lineOutput != output || packed != output) {
            return "the matches differ" + with;
        }
        // This has to come before the loop below: once ToLines() equals the plain list, both have
        // the same number of entries and each index k is valid in both.
        if (compactFolders.ToLines() != folders || packedFolders.ToLines() != folders) {
            return "the folders differ" + with;
        }
        for (std::size_t k = 0; k < folders.size(); ++k) {
            // Matched(k) must be false exactly where the plain list holds the marker. The path is
            // compared only for matched entries, because the plain list no longer holds the path
            // of a marked folder to compare with.
            if (compactFolders.Matched(k) != (folders[k] != kNoMatchMarker) ||
                (folders[k] != kNoMatchMarker && compactFolders.Path(k) != folders[k])) {
                return "folder entry " + QByteArray::number(qulonglong(k)) + " differs" + with;
            }
        }
    }
    return {};
}

// Lists travel from a child process as length-prefixed records.
void Put(std::string& out, const LineList& list) {
    // The count comes first, then a length before each line, so a line may hold a newline or be
    // empty. The list {"a", ""} becomes "2\n1\na0\n": two lines, one byte "a", then zero bytes.
    out += std::to_string(list.size()) + '\n';
    for (const std::string& line : list) {
        out += std::to_string(line.size()) + '\n' + line;
    }
}
// Reads one list from the front of `in` and moves `in` past it, so a row of calls must name the
// lists in the order in which Put wrote them. Lines are appended to `list`. The result is false
// when the text ends too early, and `list` may then be partly filled.
bool Take(std::string_view& in, LineList& list) {
    const auto number = [&](std::size_t& value) {
        const std::size_t end = in.find('\n');
        if (end == std::string_view::npos) {
            return false;
        }
        value = std::stoul(std::string(in.substr(0, end)));
        in.remove_prefix(end + 1);
        return true;
    };
    std::size_t count = 0;
    if (!number(count)) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t size = 0;
        // The length is checked before the cut: substr would quietly return a shorter line at the
        // end of the text, and remove_prefix must not go past that end.
        if (!number(size) || in.size() < size) {
            return false;
        }
        list.emplace_back(in.substr(0, size));
        in.remove_prefix(size);
    }
    return true;
}

// Runs `work` in a child process and returns what it wrote. The child's text begins with
// "OK\n", or with "SKIP " or "FAIL " and a reason.
std::string RunInChild(const std::function<std::string()>& work) {
    const int limitMs = testWaitMs(); // the test's time
    const ChildRun run = RunInChildWithLimit(work, limitMs);
    // A child that crashed or ran out of time also comes back as "FAIL " text, so the callers need
    // only look at the first word, and their QVERIFY2 prints the reason.
    return run.ok() ? run.output : "FAIL " + run.describe(limitMs);
}

std::string Repeat(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

bool IsPseudoMount(const char* path) {
    // False also when the path cannot be examined, so that a test asking for such a mount skips on
    // a machine without it.
    struct statfs info {};
    if (statfs(path, &info) != 0) {
        return false;
    }
    // The type of f_type differs between architectures; as an unsigned long it compares with the
    // constants without regard to sign.
    const auto magic = static_cast<unsigned long>(info.f_type);
    return magic == 0x9fa0 || magic == 0x62656572; // proc, sysfs
}

} // namespace

// The searches fill two lists. The first gets the matches; the second gets one entry for each
// folder walked, in walk order: its path with a trailing '/', or kNoMatchMarker ("*") once the
// folder turned out to hold no match. ScanFolderTree gives lines relative to the start folder
// instead, without the start folder itself and without the marked ones.
class TestFindFiles : public QObject {
    Q_OBJECT
private slots:
    // In the names below, "\xc3\xa4" is closed off as a literal of its own because a hex escape
    // takes in every hex digit that follows, and the "b" of "b.mp3" would be one.
    void nameOrderNotCreationOrder() {
        TempTree tree;
        QVERIFY(tree.isValid());
        // Created in an order that is neither name order nor its reverse.
        QCOMPARE(tree.build({"f b.mp3", "d zeta", "f Zulu.mp3", "f A.mp3", "d Alpha",
                             "f \xc3\x84pfel.mp3", "f 9.mp3", "f _x.mp3", "d mid", "f C.mp3",
                             "f a.mp3", "f 10.mp3",
                             "f \xc3\xa4"
                             "b.mp3",
                             "f zeta/2.mp3", "f Alpha/1.mp3", "f mid/3.mp3", "f zeta/1.mp3",
                             "f Alpha/B.mp3", "f Alpha/a.mp3"}),
                 QByteArray());
        // The expected order shows how names compare. "10" comes before "9" because digits are
        // characters here, not numbers. "_x" comes before "A" because letters count as lower case:
        // '_' is 0x5F, 'a' is 0x61, but 'A' would be 0x41. "äb" comes before "Äpfel" because case
        // is ignored beyond ASCII too; by bytes alone, Ä (c3 84) would come before ä (c3 a4).
        // Sorting is per folder, so the second "1.mp3" stands after "3.mp3".
        LineList output;
        LineList folders;
        FindFiles(tree.root() + "/*.mp3", faAnyFile, output, FileSearchOption::IncludeSubfolders,
                  folders);
        // Without regard to case, ties bytewise ("A" before "a"), non-ASCII after ASCII.
        QCOMPARE(Lines(output),
                 QByteArrayList(
                     {"10.mp3", "9.mp3", "_x.mp3", "A.mp3", "a.mp3", "b.mp3", "C.mp3", "Zulu.mp3",
                      "\xc3\xa4"
                      "b.mp3",
                      "\xc3\x84pfel.mp3", "1.mp3", "a.mp3", "B.mp3", "3.mp3", "1.mp3", "2.mp3"}));
        QCOMPARE(Relative(folders, tree.root()),
                 QByteArrayList({"R/", "R/Alpha/", "R/mid/", "R/zeta/"}));
    }

    // Takes the search through its phases by hand: the constructor splits the pattern and enters
    // the start folder, CollectSubfolders adds the folders below it, and FindInFolder(k) then
    // looks for matches in entry k. The phases must run in this order, since FindInFolder works on
    // the indexes that the collecting has laid down.
    void exampleTreeStepByStep() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"d Music", "f Music/intro.mp3", "d Music/Rock", "d Music/Jazz",
                             "d Music/Rock/Live", "f Music/Rock/Live/a.mp3", "f Music/Jazz/b.mp3"}),
                 QByteArray());
        const std::string music = tree.path("Music") + '/';
        LineList output;
        LineList folders;
        FileSearch search(music + "*.mp3", faAnyFile, output, FileSearchOption::IncludeSubfolders,
                          folders);
        QCOMPARE(search.Mask(), std::string("*.mp3"));
        // 39 is 32 + 4 + 2 + 1. The bit 16, which asks for folders in selections_data, is not
        // among them, so a search with faAnyFile lists no folder as a match.
        QCOMPARE(search.Selection(), 39);
        QCOMPARE(Lines(folders), QByteArrayList({QByteArray::fromStdString(music)}));

        // The walk goes level by level: Jazz and Rock come first, then Live below Rock. Collecting
        // only finds folders, so there are no matches yet and no entry is marked.
        search.CollectSubfolders();
        QCOMPARE(
            Relative(folders, tree.root()),
            QByteArrayList({"R/Music/", "R/Music/Jazz/", "R/Music/Rock/", "R/Music/Rock/Live/"}));
        QVERIFY(output.empty());

        // Only the step k = 2 changes the folder list: Rock itself holds no .mp3 file, so its
        // entry becomes "*". The entry is replaced and not removed, so Rock/Live keeps the index 3
        // that the next step uses.
        const QByteArrayList afterEach[] = {
            {"R/Music/", "R/Music/Jazz/", "R/Music/Rock/", "R/Music/Rock/Live/"},
            {"R/Music/", "R/Music/Jazz/", "R/Music/Rock/", "R/Music/Rock/Live/"},
            {"R/Music/", "R/Music/Jazz/", "*", "R/Music/Rock/Live/"},
            {"R/Music/", "R/Music/Jazz/", "*", "R/Music/Rock/Live/"},
        };
        const QByteArrayList outputAfterEach[] = {
            {"intro.mp3"},
            {"intro.mp3", "b.mp3"},
            {"intro.mp3", "b.mp3"},
            {"intro.mp3", "b.mp3", "a.mp3"},
        };
        // Matches are appended folder by folder, so the order of these calls is the order of the
        // output. The tree has exactly four folders to walk, counting Music itself.
        for (std::size_t k = 0; k < 4; ++k) {
            search.FindInFolder(k);
            QCOMPARE(Relative(folders, tree.root()), afterEach[k]);
            QCOMPARE(Lines(output), outputAfterEach[k]);
        }

        // The same through FindFiles and through the scan of the first page.
        LineList output2;
        LineList folders2;
        FindFiles(music + "*.mp3", faAnyFile, output2, FileSearchOption::IncludeSubfolders,
                  folders2);
        QCOMPARE(output2, output);
        QCOMPARE(folders2, folders);

        LineList files;
        LineList folderLines;
        // Here the folder and the mask are passed apart, and the folder has no trailing '/'. Of
        // the four entries, Music is the start folder and Rock is marked, which leaves two lines.
        ScanFolderTree(tree.path("Music"), "*.mp3", files, folderLines);
        QCOMPARE(Lines(files), QByteArrayList({"intro.mp3", "b.mp3", "a.mp3"}));
        QCOMPARE(Lines(folderLines), QByteArrayList({"Jazz", "Rock/Live"}));
    }

    // The tree has one match in the start folder, one in Sub and none in Empty. Prefixing changes
    // only the matches, never the folder list. Without subfolders only the start folder is
    // entered, so neither "*" for Empty nor Sub appears.
    void options_data() {
        QTest::addColumn<int>("options");
        QTest::addColumn<QByteArrayList>("output");
        QTest::addColumn<QByteArrayList>("folders");
        QTest::newRow("none") << 0 << QByteArrayList({"old", "x.mp3"}) << QByteArrayList({"R/"});
        QTest::newRow("prefix") << int(FileSearchOption::PrefixFolderPath)
                                << QByteArrayList({"old", "R/x.mp3"}) << QByteArrayList({"R/"});
        QTest::newRow("subfolders")
            << int(FileSearchOption::IncludeSubfolders) << QByteArrayList({"old", "x.mp3", "y.mp3"})
            << QByteArrayList({"R/", "*", "R/Sub/"});
        QTest::newRow("prefix and subfolders")
            << int(FileSearchOption::PrefixFolderPath | FileSearchOption::IncludeSubfolders)
            << QByteArrayList({"old", "R/x.mp3", "R/Sub/y.mp3"})
            << QByteArrayList({"R/", "*", "R/Sub/"});
    }
    void options() {
        QFETCH(int, options);
        QFETCH(QByteArrayList, output);
        QFETCH(QByteArrayList, folders);
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f x.mp3", "d Empty", "d Sub", "f Sub/y.mp3"}), QByteArray());
        LineList out{"old"}; // matches are appended, never replacing what is there
        LineList visited;
        FindFiles(tree.root() + "/*.mp3", faAnyFile, out,
                  FileSearchOptions::fromInt(static_cast<unsigned>(options)), visited);
        // With the prefix option the matches carry the root as well, so they get the same "R" in
        // its place as the folder list does; "old" does not begin with the root and stays as it
        // is.
        QByteArrayList got;
        for (const std::string& line : out) {
            got << (line.starts_with(tree.root())
                        ? "R" + QByteArray::fromStdString(line.substr(tree.root().size()))
                        : QByteArray::fromStdString(line));
        }
        QCOMPARE(got, output);
        QCOMPARE(Relative(visited, tree.root()), folders);
    }

    // The number says which special kinds are listed besides plain files. 63 contains the folder
    // bit 16, yet dir.mp3 is missing from its row, because the search treats 63 as 39.
    void selections_data() {
        QTest::addColumn<int>("attributes");
        QTest::addColumn<QByteArrayList>("output");
        QTest::newRow("63 is 39: every file, no folder")
            << 63 << QByteArrayList({".h.mp3", "dang.mp3", "fifo.mp3", "plain.mp3"});
        QTest::newRow("39") << 39
                            << QByteArrayList({".h.mp3", "dang.mp3", "fifo.mp3", "plain.mp3"});
        QTest::newRow("0: no hidden, no system") << 0 << QByteArrayList({"dang.mp3", "plain.mp3"});
        // .hdir.mp3 is missing because it is both a folder and hidden: with 16 alone its hidden
        // bit is not allowed. An entry is listed only when each of its special attributes is asked
        // for.
        QTest::newRow("16: folders too")
            << 16 << QByteArrayList({"dang.mp3", "dir.mp3", "plain.mp3"});
        QTest::newRow("2: hidden too") << 2 << QByteArrayList({".h.mp3", "dang.mp3", "plain.mp3"});
    }
    void selections() {
        QFETCH(int, attributes);
        QFETCH(QByteArrayList, output);
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f plain.mp3", "f .h.mp3", "p fifo.mp3", "d dir.mp3",
                             "l dang.mp3 -> nowhere", "d .hdir.mp3"}),
                 QByteArray());
        LineList out;
        LineList folders;
        // No options are given, so dir.mp3 is not walked here; it can only appear as a match.
        FindFiles(tree.root() + "/*.mp3", attributes, out, {}, folders);
        QCOMPARE(Lines(out), output);
    }

    // A link takes the attributes of what it leads to, so ldir is a folder and lfifo a system
    // file. When nothing can be reached, as with the dangling link and the link to itself, it
    // counts as a plain file with 0. Missing write permission sets no attribute.
    void attributes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("attributes");
        QTest::newRow("file") << QByteArray("file") << 0;
        QTest::newRow("read-only file") << QByteArray("ro") << 0;
        QTest::newRow("hidden file") << QByteArray(".hidden") << int(faHidden);
        QTest::newRow("folder") << QByteArray("dir") << int(faDirectory);
        QTest::newRow("hidden folder") << QByteArray(".hdir") << int(faDirectory | faHidden);
        QTest::newRow("FIFO") << QByteArray("fifo") << int(faSysFile);
        QTest::newRow("socket") << QByteArray("sock") << int(faSysFile);
        QTest::newRow("link to a file") << QByteArray("lfile") << 0;
        QTest::newRow("link to a folder") << QByteArray("ldir") << int(faDirectory);
        QTest::newRow("link to a FIFO") << QByteArray("lfifo") << int(faSysFile);
        QTest::newRow("dangling link") << QByteArray("dangling") << 0;
        QTest::newRow("link to itself") << QByteArray("loop") << 0;
        QTest::newRow("device") << QByteArray("null") << int(faSysFile);
    }
    void attributes() {
        QFETCH(QByteArray, name);
        QFETCH(int, attributes);
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f file", "r ro", "f .hidden", "d dir", "d .hdir", "p fifo", "s sock",
                             "l lfile -> file", "l ldir -> dir", "l lfifo -> fifo",
                             "l dangling -> nowhere", "l loop -> loop", "l null -> /dev/null"}),
                 QByteArray());
        FolderEnumerator enumerator;
        std::vector<FolderEntry> entries;
        // The name serves as a mask without wildcards, so exactly one entry must come back. List
        // gets 63 directly and does return folders, unlike a whole search, where 63 becomes 39.
        QVERIFY(enumerator.List(tree.root(), NameMask(name.toStdString()), 63, entries));
        QCOMPARE(entries.size(), std::size_t(1));
        QCOMPARE(entries.front().attributes, attributes);
        // A folder entry also carries the device of the folder itself, for ldir that of the link's
        // target. Comparing with "dir" holds for dir, .hdir and ldir alike, since they lie in the
        // same fixture.
        if ((attributes & faDirectory) != 0) {
            struct stat st {};
            QCOMPARE(stat(tree.path("dir").c_str(), &st), 0);
            QCOMPARE(entries.front().device, st.st_dev);
        }
    }

    // Each row gives the fixture's lines, the start folder relative to its root, the mask, and the
    // two lists that ScanFolderTree must return. The rows are run by edgeCases(), which also
    // compares the compact lists on the same tree.
    void edgeCases_data() {
        QTest::addColumn<QByteArrayList>("entries");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("mask");
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<QByteArrayList>("folderLines");

        // Being hidden means different things for the two kinds: a hidden file is a match like any
        // other, while a hidden folder is skipped with everything below it.
        QTest::newRow("hidden folder not entered, hidden file listed")
            << QByteArrayList({"f a.mp3", "f .dot.mp3", "d .hidden", "f .hidden/h.mp3",
                               "d .hidden/Deep", "f .hidden/Deep/d.mp3"})
            << QByteArray() << QByteArray("*.mp3") << QByteArrayList({".dot.mp3", "a.mp3"})
            << QByteArrayList();
        QTest::newRow("dot-folder below a match")
            << QByteArrayList(
                   {"d Music", "f Music/y.mp3", "d Music/.cache", "f Music/.cache/x.mp3"})
            << QByteArray() << QByteArray("*.mp3") << QByteArrayList({"y.mp3"})
            << QByteArrayList({"Music"});
        // The rule about hidden folders holds for those met during the walk, not for the folder
        // the search was asked to start in.
        QTest::newRow("hidden start folder is searched")
            << QByteArrayList({"d .music", "f .music/a.mp3", "d .music/Sub", "f .music/Sub/b.mp3"})
            << QByteArray(".music") << QByteArray("*.mp3") << QByteArrayList({"a.mp3", "b.mp3"})
            << QByteArrayList({"Sub"});
        QTest::newRow("system files listed")
            << QByteArrayList({"f a.mp3", "p fifo.mp3", "s sock.mp3", "l dev.mp3 -> /dev/null"})
            << QByteArray() << QByteArray("*.mp3")
            << QByteArrayList({"a.mp3", "dev.mp3", "fifo.mp3", "sock.mp3"}) << QByteArrayList();
        // The "m" line takes effect after the other lines, so x.mp3 can still be created in RO
        // before the folder loses its write permission.
        QTest::newRow("read-only files and folders")
            << QByteArrayList({"r ro.mp3", "d RO", "r RO/x.mp3", "m 0555 RO"}) << QByteArray()
            << QByteArray("*.mp3") << QByteArrayList({"ro.mp3", "x.mp3"}) << QByteArrayList({"RO"});
        // The mask picks files only, so x.mp3 is entered in spite of its name. Its subfolder y.mp3
        // is empty and gives neither a file nor a line.
        QTest::newRow("folder named like a match is walked, not listed")
            << QByteArrayList({"d x.mp3", "f x.mp3/in.mp3", "d x.mp3/y.mp3"}) << QByteArray()
            << QByteArray("*.mp3") << QByteArrayList({"in.mp3"}) << QByteArrayList({"x.mp3"});
        QTest::newRow("equal names in two folders")
            << QByteArrayList({"d A", "d B", "f A/s.mp3", "f B/s.mp3", "f s.mp3"}) << QByteArray()
            << QByteArray("*.mp3") << QByteArrayList({"s.mp3", "s.mp3", "s.mp3"})
            << QByteArrayList({"A", "B"});
        QTest::newRow("matches only deeper: no line of its own")
            << QByteArrayList({"d Rock", "d Rock/Live", "f Rock/Live/a.mp3", "f Rock/notes.txt"})
            << QByteArray() << QByteArray("*.mp3") << QByteArrayList({"a.mp3"})
            << QByteArrayList({"Rock/Live"});
        QTest::newRow("empty mask")
            << QByteArrayList({"f t.mp3", "d A", "f A/s.mp3"}) << QByteArray() << QByteArray()
            << QByteArrayList() << QByteArrayList();
        // The folder part of the mask moves the start of the walk to Rock, which leaves out
        // top.mp3 and Jazz. The lines stay relative to the folder that was passed in, so Rock,
        // where the walk begins, does get a line here.
        QTest::newRow("mask with a folder part")
            << QByteArrayList({"f top.mp3", "d Rock", "f Rock/a.mp3", "d Rock/Live",
                               "f Rock/Live/b.mp3", "d Jazz", "f Jazz/c.mp3"})
            << QByteArray() << QByteArray("Rock/*.mp3") << QByteArrayList({"a.mp3", "b.mp3"})
            << QByteArrayList({"Rock", "Rock/Live"});
        QTest::newRow("mask matching nothing")
            << QByteArrayList({"f a.mp3", "d A", "f A/b.mp3"}) << QByteArray()
            << QByteArray("*.flac") << QByteArrayList() << QByteArrayList();
        QTest::newRow("mask in upper case")
            << QByteArrayList({"f a.mp3", "f B.MP3"}) << QByteArray() << QByteArray("*.MP3")
            << QByteArrayList({"a.mp3", "B.MP3"}) << QByteArrayList();
        // A start folder that cannot be listed, missing or not a folder, gives two empty lists and
        // no error.
        QTest::newRow("missing start folder")
            << QByteArrayList({"f a.mp3"}) << QByteArray("missing") << QByteArray("*.mp3")
            << QByteArrayList() << QByteArrayList();
        QTest::newRow("start folder is a file")
            << QByteArrayList({"f a.mp3"}) << QByteArray("a.mp3") << QByteArray("*.mp3")
            << QByteArrayList() << QByteArrayList();
        // A/up and B/C/back lead to the start folder, A/self to A, and B/toA to A again, which was
        // reached one level higher. These folders are known already, and "/" is not entered, so
        // only A, B and B/C remain.
        QTest::newRow("link cycles end, each folder once")
            << QByteArrayList({"d A", "f A/a.mp3", "l A/up -> ..", "l A/self -> .", "d B",
                               "f B/b.mp3", "l B/toA -> ../A", "d B/C", "f B/C/c.mp3",
                               "l B/C/back -> ../..", "l root -> /"})
            << QByteArray() << QByteArray("*.mp3") << QByteArrayList({"a.mp3", "b.mp3", "c.mp3"})
            << QByteArrayList({"A", "B", "B/C"});
        // The name met first wins, not the real one: Alias sorts before Real, so the folder is
        // listed as Alias and Real is then skipped as known.
        QTest::newRow("link to a folder: walked once, under its first name")
            << QByteArrayList({"d Real", "f Real/r.mp3", "l Alias -> Real"}) << QByteArray()
            << QByteArray("*.mp3") << QByteArrayList({"r.mp3"}) << QByteArrayList({"Alias"});
        // The start folder counts as walked under what it leads to: Link is Real, so Real/again
        // comes back to the same folder and is not entered.
        QTest::newRow("start folder through a link")
            << QByteArrayList(
                   {"d Real", "f Real/r.mp3", "l Real/again -> ../Link", "l Link -> Real"})
            << QByteArray("Link") << QByteArray("*.mp3") << QByteArrayList({"r.mp3"})
            << QByteArrayList();
        QTest::newRow("a folder named like the no-match marker")
            << QByteArrayList({"d *", "f */a.mp3", "d */*", "f */*/b.mp3", "d Empty"})
            << QByteArray() << QByteArray("*.mp3") << QByteArrayList({"a.mp3", "b.mp3"})
            << QByteArrayList({"*", "*/*"});
        // The walk begins in B, not in A, so A is still unknown when B/toA leads there, and it is
        // walked under that name. The lines are relative to A, hence the leading "../".
        QTest::newRow("mask leading out and back in")
            << QByteArrayList({"d A", "f A/a.mp3", "d B", "f B/b.mp3", "l B/toA -> ../A"})
            << QByteArray("A") << QByteArray("../B/*.mp3") << QByteArrayList({"b.mp3", "a.mp3"})
            << QByteArrayList({"../B", "../B/toA"});
        QTest::newRow("dangling link is a file")
            << QByteArrayList({"l dangling.mp3 -> nowhere.mp3"}) << QByteArray()
            << QByteArray("*.mp3") << QByteArrayList({"dangling.mp3"}) << QByteArrayList();
        // A byte that is not valid UTF-8 counts as one character for "?". "\xff" therefore
        // matches, but "b\x80" is two characters long, which leaves the folder \xfe without a
        // match and without a line.
        QTest::newRow("names that are not UTF-8")
            << QByteArrayList({"f a.mp3", "f \xff.mp3", "d \xfe", "f \xfe/b\x80.mp3"})
            << QByteArray() << QByteArray("?.mp3") << QByteArrayList({"a.mp3", "\xff.mp3"})
            << QByteArrayList();
        QTest::newRow("folder that is not UTF-8")
            << QByteArrayList({"d \xfe", "f \xfe/b\x80.mp3"}) << QByteArray() << QByteArray("*.mp3")
            << QByteArrayList({"b\x80.mp3"}) << QByteArrayList({"\xfe"});

        // A relative name over 999 bytes whose byte 999 is the middle of "é".
        const std::string a = Repeat('a', 250);
        const std::string b = Repeat('b', 250);
        const std::string c = Repeat('c', 250);
        // Three names of 250 bytes with their slashes make 753 bytes, and 245 times "d" fills up
        // to 998. The é then takes bytes 999 and 1000, so a cut after 999 would split it and the
        // line must end after 998. Several nested names are needed because a single name can have
        // at most 255 bytes; this one has 251.
        const std::string d = Repeat('d', 998 - 753) + "\xc3\xa9" + "tail";
        const std::string deep = a + '/' + b + '/' + c + '/' + d;
        // A folder must exist before something can be created in it, so each level has its own
        // line, from the outside in.
        QTest::newRow("folder line cut before a split character")
            << QByteArrayList({QByteArray::fromStdString("d " + a),
                               QByteArray::fromStdString("d " + a + '/' + b),
                               QByteArray::fromStdString("d " + a + '/' + b + '/' + c),
                               QByteArray::fromStdString("d " + deep),
                               QByteArray::fromStdString("f " + deep + "/x.mp3")})
            << QByteArray() << QByteArray("*.mp3") << QByteArrayList({"x.mp3"})
            << QByteArrayList({QByteArray::fromStdString(deep.substr(0, 998))});
    }
    void edgeCases() {
        QFETCH(QByteArrayList, entries);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, mask);
        QFETCH(QByteArrayList, files);
        QFETCH(QByteArrayList, folderLines);
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build(entries), QByteArray());
        LineList gotFiles;
        LineList gotLines;
        ScanFolderTree(tree.path(start), mask.toStdString(), gotFiles, gotLines);
        QCOMPARE(Lines(gotFiles), files);
        QCOMPARE(Lines(gotLines), folderLines);
        // Holds for each row: a line fits the length limit and is relative, with no '/' at either
        // end.
        for (const std::string& line : gotLines) {
            QVERIFY(line.size() <= kMaxFolderLineBytes);
            QVERIFY(!line.starts_with('/') && !line.ends_with('/'));
        }
        // FindFiles takes folder and mask as one text, so there must be a '/' between them;
        // without it the folder's last name would become part of the mask.
        const std::string folder = AddTrailingSeparator(tree.path(start));
        QCOMPARE(CompactDiffers(folder + mask.toStdString()), QByteArray());
    }

    // The empty mask matches no file, yet the walk still opens every folder below the
    // start folder (the edge case row above sees only the empty lists).
    void emptyMaskStillWalksSubfolders() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f t.mp3", "d A", "f A/s.mp3", "d A/B", "d C"}), QByteArray());
        LineList opened;
        // The hook is told of a folder before it is read. Only the first call for a folder is
        // kept, so the list shows the order in which folders are first reached, however often one
        // is opened.
        FileSearchBeforeFolderHook = [&](const std::string& folder) {
            if (std::find(opened.begin(), opened.end(), folder) == opened.end()) {
                opened.push_back(folder);
            }
        };
        LineList files;
        LineList lines;
        ScanFolderTree(tree.root(), "", files, lines);
        // The hook is global and refers to `opened`, a local of this test. It must be cleared
        // before the test ends, or a later search would call into a list that is gone.
        FileSearchBeforeFolderHook = nullptr;
        QVERIFY(files.empty());
        QVERIFY(lines.empty());
        // Level by level: A and C come before A/B, although A/B sorts before C by path.
        QCOMPARE(Relative(opened, tree.root()), QByteArrayList({"R/", "R/A/", "R/C/", "R/A/B/"}));
    }

    void cycleWalksEachFolderOnce() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"d A", "d A/B", "l A/B/toA -> ..", "l A/B/toRoot -> ../..",
                             "l A/B/slash -> /", "l A/B/twin -> ../B", "d C", "l C/toB -> ../A/B"}),
                 QByteArray());
        // Links lead from A/B to its parent, to the start folder, to "/" and to A/B itself, and
        // from C to A/B. A comes before C, so A/B is already known under its own path when C/toB
        // is met.
        LineList output;
        LineList folders;
        FileSearch search(tree.root() + "/*", faAnyFile, output,
                          FileSearchOption::IncludeSubfolders, folders);
        search.CollectSubfolders();
        // Only the collecting has run, so the paths still stand here although this tree has no
        // file at all; a whole search would mark them.
        QCOMPARE(Relative(folders, tree.root()), QByteArrayList({"R/", "R/A/", "R/C/", "R/A/B/"}));
        QCOMPARE(CompactDiffers(tree.root() + "/*"), QByteArray());
    }

    void wideLevelKeepsWalkOrder() {
        // Levels wide enough to be read side by side, with links that reach a folder a
        // second time: within a level and from a level above. Each folder is listed once,
        // under the name the walk meets first, and both lists keep the walk's order.
        TempTree tree;
        QVERIFY(tree.isValid());
        QByteArrayList entries;
        // The numbers all have two digits, so name order is also number order. Each of the twelve
        // folders holds one match and one subfolder y, empty but for the files added below.
        for (int i = 10; i < 22; ++i) {
            const QByteArray f = "f" + QByteArray::number(i);
            entries << "d " + f << "f " + f + "/" + f + ".mp3"
                    << "d " + f + "/y";
        }
        entries << "f f20/y/deep.mp3"    // reached first as L1, a level higher
                << "l L1 -> f20/y"       // after f21 in name order, still level 1
                << "l f13/x -> ../f14/y" // f13's folders come before f14's
                << "f f14/y/z.mp3"
                << "l f15/up -> .."; // back to the start folder
        QCOMPARE(tree.build(entries), QByteArray());
        LineList output;
        LineList folders;
        FindFiles(tree.root() + "/*.mp3", faAnyFile, output, FileSearchOption::IncludeSubfolders,
                  folders);
        QByteArrayList files;
        // The start folder has no .mp3 file of its own, so the list begins with the marker.
        QByteArrayList visited{"*"};
        for (int i = 10; i < 22; ++i) {
            files << "f" + QByteArray::number(i) + ".mp3";
            visited << "R/f" + QByteArray::number(i) + "/";
        }
        // L1 comes last on level 1, so its deep.mp3 follows f21.mp3; z.mp3 is on level 2 and comes
        // after both.
        files << "deep.mp3"
              << "z.mp3";
        visited << "R/L1/";
        // Level 2, parent by parent: f13's x stands for f14's y (so f14 adds nothing), f15's
        // up leads back to the start, and f20's y was walked already as L1.
        for (int i = 10; i < 22; ++i) {
            // x sorts before y and holds z.mp3 through its link, so it keeps its path; the marker
            // after it is f13's own empty y.
            if (i == 13) {
                visited << "R/f13/x/"
                        << "*";
            } else if (i != 14 && i != 20) {
                visited << "*";
            }
        }
        QCOMPARE(Lines(output), files);
        QCOMPARE(Relative(folders, tree.root()), visited);
        QCOMPARE(CompactDiffers(tree.root() + "/*.mp3"), QByteArray());
        QCOMPARE(CompactDiffers(tree.root() + "/*"), QByteArray());
    }

    void systemFoldersNotEntered_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("proc") << QByteArray("/proc");
        QTest::newRow("sys") << QByteArray("/sys");
        QTest::newRow("proc subfolder") << QByteArray("/proc/self");
    }
    void systemFoldersNotEntered() {
        QFETCH(QByteArray, target);
        // /proc/self is itself a link; statfs follows it and so reports the file system it leads
        // into.
        if (!IsPseudoMount(target.constData())) {
            QSKIP("no pseudo file system is mounted there on this machine");
        }
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f a.mp3", "l sys -> " + target}), QByteArray());
        LineList output;
        LineList folders;
        FindFiles(tree.root() + "/*", faAnyFile, output, FileSearchOption::IncludeSubfolders,
                  folders);
        // The link is neither a match, as it counts as a folder, nor an entry of the folder list:
        // it is left out altogether and not even marked.
        QCOMPARE(Lines(output), QByteArrayList({"a.mp3"}));
        QCOMPARE(Relative(folders, tree.root()), QByteArrayList({"R/"}));
        // Searched on purpose, such a folder is still read, but nothing below it.
        LineList own;
        LineList ownFolders;
        FindFiles(target.toStdString() + "/*", faAnyFile, own, FileSearchOption::IncludeSubfolders,
                  ownFolders);
        // Only the number of entries is checked. What lies directly in such a folder differs from
        // machine to machine, and so does whether its one entry is a path or the marker.
        QCOMPARE(ownFolders.size(), std::size_t(1));
    }

    void devtmpfsNotEntered() {
        struct stat st {};
        if (stat("/dev", &st) != 0) {
            QSKIP("no /dev");
        }
        bool devtmpfs = false;
        // statfs cannot tell here, because a devtmpfs reports the same type as a tmpfs. The mount
        // table names the file system in words.
        QFile mounts("/proc/self/mountinfo");
        if (mounts.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : mounts.readAll().split('\n')) {
                const QByteArrayList fields = line.split(' ');
                // Field 4, counted from 0, is the mount point. The file system's name has no fixed
                // position, since a varying number of optional fields stands before the lone "-",
                // so it is looked for together with that separator.
                if (fields.size() > 4 && fields.at(4) == "/dev" && line.contains(" - devtmpfs ")) {
                    devtmpfs = true;
                }
            }
        }
        if (!devtmpfs) {
            QSKIP("/dev is not a devtmpfs on this machine");
        }
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"l dev -> /dev", "d tmp", "f tmp/a"}), QByteArray());
        LineList output;
        LineList folders;
        FindFiles(tree.root() + "/*", faAnyFile, output, FileSearchOption::IncludeSubfolders,
                  folders);
        // With the mask "*" any file of /dev would show up here, so the single "a" proves that the
        // link was not followed, while the plain folder tmp was.
        QCOMPARE(Lines(output), QByteArrayList({"a"}));
    }

    void linkToRootIsNotWalked() {
        // The second link leads to the folder that contains the start folder. Following it would
        // bring in whatever else lies there and lead back down into the fixture, so like the link
        // to "/" it must leave no entry.
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"d A", "l A/slash -> /",
                             "l A/tmp -> " + QByteArray::fromStdString(tree.root()) + "/..",
                             "f A/a.mp3"}),
                 QByteArray());
        LineList output;
        LineList folders;
        FindFiles(tree.root() + "/*.mp3", faAnyFile, output, FileSearchOption::IncludeSubfolders,
                  folders);
        QCOMPARE(Lines(output), QByteArrayList({"a.mp3"}));
        QCOMPARE(Relative(folders, tree.root()), QByteArrayList({"*", "R/A/"}));
    }

    void pathBeyondTheLimit() {
        // Folders of 250-byte names, deeper than PATH_MAX: those past it are unreadable.
        TempTree tree;
        QVERIFY(tree.isValid());
        const std::string part = Repeat('p', 250);
        // The tree is built through descriptors, one name at a time, because a call with a whole
        // path beyond PATH_MAX would be refused.
        int fd = open(tree.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        // With a PATH_MAX of 4096 this is 16 + 2 = 18 levels. A level takes 251 bytes, the name
        // and its '/', so 17 levels are 4267 bytes and already past the limit, however short the
        // root is.
        const int levels = PATH_MAX / 251 + 2;
        for (int level = 0; level < levels; ++level) {
            // The file is made before stepping down, so the first folder past the limit also has
            // an a.mp3. That the search finds nothing there is due to the path's length, not to an
            // empty folder.
            const int file = openat(fd, "a.mp3", O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            QVERIFY(file >= 0);
            close(file);
            QCOMPARE(mkdirat(fd, part.c_str(), 0755), 0);
            const int next = openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // The parent is closed before the check, so at most one folder stays open, however
            // deep the tree gets.
            close(fd);
            QVERIFY(next >= 0);
            fd = next;
        }
        close(fd);
        LineList output;
        LineList folders;
        FindFiles(tree.root() + "/*.mp3", faAnyFile, output, FileSearchOption::IncludeSubfolders,
                  folders);
        // Every folder whose path fits is read; the first one past the limit is walked to,
        // contributes nothing and is marked; nothing below it is reached.
        QVERIFY(folders.size() >= 2);
        std::string path = tree.root() + '/';
        // Goes through all entries but the last and builds the expected path along with them.
        // Written as k + 1 < size, since size() - 1 would wrap around for an empty list.
        for (std::size_t k = 0; k + 1 < folders.size(); ++k) {
            QVERIFY(path.size() < PATH_MAX);
            QCOMPARE(folders[k], path);
            path += part + '/';
        }
        // PATH_MAX counts the closing null byte as well, so a path of exactly PATH_MAX characters
        // is already too long.
        QVERIFY(path.size() >= PATH_MAX);
        QCOMPARE(folders.back(), kNoMatchMarker);
        // One a.mp3 for each folder that could be read; only the last entry adds none.
        QCOMPARE(output.size(), folders.size() - 1);
    }

    void unreadableFolder() {
        TempTree tree;
        QVERIFY(tree.isValid());
        // The modes are set last, when the content of Locked is in place. "m 0755 ." opens the
        // fixture's own root to other users, without which the unprivileged child could not get
        // in.
        QCOMPARE(tree.build({"f a.mp3", "d Locked", "f Locked/l.mp3", "d Locked/Below",
                             "f Locked/Below/b.mp3", "d Open", "f Open/o.mp3", "m 0000 Locked",
                             "m 0755 ."}),
                 QByteArray());
        const std::string& root = tree.root();
        const bool root_user = geteuid() == 0;
        // Giving up root cannot be taken back, so it happens in a child and the test process keeps
        // its rights. The groups go first and the user last, because after setuid the process may
        // no longer change the others.
        const std::string result = RunInChild([&]() -> std::string {
            // Permission bits deny nothing to root: scan as nobody.
            if (root_user &&
                (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
                return std::string("SKIP cannot drop privileges: ") + std::strerror(errno);
            }
            // The folders above the fixture may be closed to the other user. The search would then
            // find nothing for a reason that has nothing to do with Locked, so the test is
            // skipped.
            if (access(root.c_str(), R_OK | X_OK) != 0) {
                return "SKIP the fixture folder is out of reach of the unprivileged user";
            }
            // Some processes and file systems pass over the permission bits; the case to be tested
            // does not exist there.
            if (access((root + "/Locked").c_str(), R_OK) == 0) {
                return "SKIP the locked folder can still be read";
            }
            LineList output;
            LineList folders;
            FindFiles(root + "/*.mp3", faAnyFile, output, FileSearchOption::IncludeSubfolders,
                      folders);
            LineList files;
            LineList lines;
            ScanFolderTree(root, "*.mp3", files, lines);
            std::string out = "OK\n";
            // The four lists are written in the order in which the parent takes them out again
            // below.
            Put(out, output);
            Put(out, folders);
            Put(out, files);
            Put(out, lines);
            return out;
        });
        if (result.starts_with("SKIP ")) {
            QSKIP(result.substr(5).c_str());
        }
        QVERIFY2(result.starts_with("OK\n"), result.c_str());
        std::string_view in(result);
        // Skips the three bytes of "OK\n", so that the first list's count stands at the front.
        in.remove_prefix(3);
        LineList output, folders, files, lines;
        QVERIFY(Take(in, output) && Take(in, folders) && Take(in, files) && Take(in, lines));
        QCOMPARE(Lines(output), QByteArrayList({"a.mp3", "o.mp3"}));
        // A folder that cannot be read keeps its place as "*", just like one without a match, and
        // its subfolder Below is never reached. The search goes on with Open.
        QCOMPARE(Relative(folders, root), QByteArrayList({"R/", "*", "R/Open/"}));
        QCOMPARE(Lines(files), QByteArrayList({"a.mp3", "o.mp3"}));
        QCOMPARE(Lines(lines), QByteArrayList({"Open"}));
    }

    void volumeRootAsStartFolder() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f top.mp3", "d Music", "f Music/a.mp3", "d Music/Live",
                             "f Music/Live/b.mp3", "l up -> /"}),
                 QByteArray());
        const std::string& root = tree.root();
        // chroot holds for the rest of the process's life and needs special rights, so it is done
        // in a child, and without those rights the test is skipped. chdir must follow it, since
        // chroot alone leaves the current folder outside the new root.
        const std::string result = RunInChild([&]() -> std::string {
            // The fixture becomes this process's "/", a root like that of a mounted disk.
            if (chroot(root.c_str()) != 0 || chdir("/") != 0) {
                return std::string("SKIP cannot make the fixture a root folder: ") +
                       std::strerror(errno);
            }
            LineList output;
            LineList folders;
            // The folder part is a lone "/", which is both the root and the trailing separator.
            // The link "up" now leads to the start folder itself and adds nothing.
            FindFiles("/*.mp3", faAnyFile, output, FileSearchOption::IncludeSubfolders, folders);
            LineList files;
            LineList lines;
            ScanFolderTree("/", "*.mp3", files, lines);
            std::string out = "OK\n";
            Put(out, output);
            Put(out, folders);
            Put(out, files);
            Put(out, lines);
            return out;
        });
        if (result.starts_with("SKIP ")) {
            QSKIP(result.substr(5).c_str());
        }
        QVERIFY2(result.starts_with("OK\n"), result.c_str());
        std::string_view in(result);
        in.remove_prefix(3);
        LineList output, folders, files, lines;
        QVERIFY(Take(in, output) && Take(in, folders) && Take(in, files) && Take(in, lines));
        // The paths begin with a single '/': no second one is put between the root and the first
        // name.
        QCOMPARE(Lines(folders), QByteArrayList({"/", "/Music/", "/Music/Live/"}));
        QCOMPARE(Lines(output), QByteArrayList({"top.mp3", "a.mp3", "b.mp3"}));
        QCOMPARE(Lines(files), QByteArrayList({"top.mp3", "a.mp3", "b.mp3"}));
        QCOMPARE(Lines(lines), QByteArrayList({"Music", "Music/Live"}));
    }

    // `base` is the length of the start folder with its trailing '/', 7 for "/music/". From
    // "/music/Rock/Live/" the first 7 bytes and the last '/' are taken off, which leaves
    // "Rock/Live". The marker is shorter than such a base, so it cannot simply be cut at that
    // point. For a volume root the base is 1.
    void folderLine_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("base");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("start folder") << QByteArray("/music/") << 7 << QByteArray();
        QTest::newRow("marker") << QByteArray("*") << 7 << QByteArray();
        QTest::newRow("child") << QByteArray("/music/Jazz/") << 7 << QByteArray("Jazz");
        QTest::newRow("grandchild")
            << QByteArray("/music/Rock/Live/") << 7 << QByteArray("Rock/Live");
        QTest::newRow("volume root child") << QByteArray("/Music/") << 1 << QByteArray("Music");
        QTest::newRow("volume root") << QByteArray("/") << 1 << QByteArray();
        QTest::newRow("marker at volume root") << QByteArray("*") << 1 << QByteArray();
    }
    void folderLine() {
        QFETCH(QByteArray, entry);
        QFETCH(int, base);
        QFETCH(QByteArray, line);
        QCOMPARE(QByteArray::fromStdString(
                     FolderLine(entry.toStdString(), static_cast<std::size_t>(base))),
                 line);
    }

    void currentFolderWhenNoFolderPart() {
        TempTree tree;
        QVERIFY(tree.isValid());
        QCOMPARE(tree.build({"f a.mp3", "d Sub", "f Sub/b.mp3"}), QByteArray());
        // Called this way, getcwd allocates the text itself, in the size it needs, which is why
        // std::free has to release it below.
        char* old = getcwd(nullptr, 0);
        QVERIFY(old != nullptr);
        QCOMPARE(chdir(tree.root().c_str()), 0);
        LineList output;
        LineList folders;
        FindFiles("*.mp3", faAnyFile, output,
                  FileSearchOption::IncludeSubfolders | FileSearchOption::PrefixFolderPath,
                  folders);
        // The way back comes before the comparisons: a failing QCOMPARE leaves the function at
        // once, and the process would stay in a folder that the fixture is about to remove, with
        // `old` never freed.
        const int back = chdir(old);
        std::free(old);
        QCOMPARE(back, 0);
        // Without a folder part in the pattern the prefix is relative too: nothing stands before
        // a.mp3, neither "./" nor the absolute path.
        QCOMPARE(Lines(output), QByteArrayList({"a.mp3", "Sub/b.mp3"}));
        QCOMPARE(Lines(folders), QByteArrayList({"", "Sub/"}));
    }

    void everyFolderIsClosed() {
        TempTree tree;
        QVERIFY(tree.isValid());
        // The tree brings together the different ways in which a folder is handled: walked, met
        // again through a link, locked, and refused as a system folder. For root the locked one
        // can still be read.
        QCOMPARE(tree.build({"f a.mp3", "d A", "d A/B", "f A/B/b.mp3", "l A/up -> ..", "d C",
                             "m 0000 C", "l link -> /proc"}),
                 QByteArray());
        // Counted after the fixture is built, so that whatever it may hold open is in both
        // numbers.
        const int before = OpenDescriptorCount();
        for (int i = 0; i < 3; ++i) {
            LineList files;
            LineList lines;
            ScanFolderTree(tree.root(), "*.mp3", files, lines);
            // A start folder that cannot be opened takes yet another way out and must leave no
            // descriptor behind either.
            ScanFolderTree(tree.path("missing"), "*.mp3", files, lines);
        }
        QCOMPARE(OpenDescriptorCount(), before);
    }
};

// Runs with a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TestFindFiles)
#include "tst_findfiles.moc"
