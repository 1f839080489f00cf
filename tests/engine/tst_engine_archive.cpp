// SPDX-License-Identifier: GPL-3.0-or-later
// The archive device: golden dump of a page, file creation, errors.
#include "engine/ppArchive.h"
#include "EngineTestSupport.h"

#include <fcntl.h>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// An unopenable file comes back as a marker text naming its path, so a missing golden or archive
// shows up in the failed comparison instead of passing for an empty file.
QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<cannot open %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

// Compares line by line and names the first lines that differ.
void compareLines(const QString& actual, const QString& expected, const QString& goldenPath) {
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    QStringList report;
    for (int i = 0; i < std::max(a.size(), e.size()) && report.size() < 12; ++i) {
        const QString al = i < a.size() ? a[i] : QStringLiteral("<none>");
        const QString el = i < e.size() ? e[i] : QStringLiteral("<none>");
        // The line number goes in first, then both texts in a single arg() call, so a "%1" inside
        // an archived text is not taken for a placeholder.
        if (al != el)
            report << QStringLiteral("line %1:\n  expected: %2\n  actual:   %3")
                          .arg(i + 1)
                          .arg(el, al);
    }
    if (!report.isEmpty())
        QFAIL(qPrintable(QStringLiteral("archive differs from %1 (set LYRANDEL_UPDATE_FIXTURES=1 "
                                        "to rewrite it):\n%2")
                             .arg(goldenPath, report.join(QLatin1Char('\n')))));
}
} // namespace

// Each test builds its own report or document. Most run the booklet-like layout through Print() to
// the "ArchiveFile" device and then check the file or the error raised; the golden and escaping
// tests look at the text from ppArchiveText() directly.
class TestArchive : public QObject {
    Q_OBJECT
private slots:
    void goldenFirstPage();
    void printWritesAndOverwritesTheFile();
    void emptyNameRaises();
    void unwritableNameRaises();
    void unknownDeviceRaises();
    void writesThroughTheGivenHandle();
    void refusesALinkOrAFifoByName_data();
    void refusesALinkOrAFifoByName();
    void textsAreEscaped();
};

void TestArchive::goldenFirstPage() {
    QStringList log;
    RecordingPipeline tracks(&log);
    // Replaces the recorder's own callback, so nothing is logged here. Index 0 gives "0001 - Track
    // 1": four digits padded with zeros, then the plain number.
    tracks.pipe.OnGetFieldAsString = [&](const QString&) {
        return QStringLiteral("%1 - Track %2")
            .arg(tracks.pipe.RecordIndex() + 1, 4, 10, QLatin1Char('0'))
            .arg(tracks.pipe.RecordIndex() + 1);
    };
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.SetUnits(utMMThousandths);
    // In thousandths of a millimetre: the first column starts at the left margin, 28500, and the
    // second one column width further on, 28500 + 120000 = 148500.
    r.SetColumnPositions({QStringLiteral("28500.00"), QStringLiteral("148500.00")});
    r.PrinterSetup.DocumentName = QStringLiteral("Booklet");
    tracks.pipe.SetRecordCount(30);
    ppDocument doc = r.Generate();
    doc.pages.resize(1);
    const QString text = ppArchiveText(doc);
    const QString golden = fixturePath(QStringLiteral("golden_index_page1.txt"));
    // Being set is enough, even to an empty value. The file object closes at the end of this
    // block, so the comparison below reads the complete new text back.
    if (qEnvironmentVariableIsSet("LYRANDEL_UPDATE_FIXTURES")) {
        QFile f(golden);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    compareLines(text, readAll(golden), golden);
}

void TestArchive::printWritesAndOverwritesTheFile() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    // The second pass is what makes the log count below 200 for 100 rows.
    r.PassSetting = psTwoPass;
    r.DeviceType = QStringLiteral("ArchiveFile");
    QTemporaryDir dir;
    r.ArchiveFileName = dir.filePath(QStringLiteral("cpm1234.tmp"));
    {
        QFile old(r.ArchiveFileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // One mebibyte of old content, far longer than the archive. Without truncation a tail of
        // x's would remain and the exact comparison would fail.
        old.write(QByteArray(1 << 20, 'x'));
    }
    tracks.pipe.SetRecordCount(100);
    QVERIFY(r.Print().isPrinted());
    const QString written = readAll(r.ArchiveFileName);
    QCOMPARE(written, ppArchiveText(r.LastDocument()));
    QVERIFY(written.startsWith(QStringLiteral("LYRANDEL-ARCHIVE 1\n")));
    QVERIFY(written.endsWith(QStringLiteral("end document\n")));
    // A column is 210000 - 2 * 45000 = 120000 high; header 5292 and footer 2646 leave 112062, room
    // for 28 rows of 3969. Two columns hold 56 rows, so 100 rows take two pages.
    QVERIFY(written.contains(QStringLiteral("\npages 2\n")));
    QCOMPARE(log.size(), 200); // both passes asked every row
}

void TestArchive::emptyNameRaises() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.DeviceType = QStringLiteral("ArchiveFile");
    tracks.pipe.SetRecordCount(5);
    try {
        (void)r.Print();
        QFAIL("no error raised");
    } catch (const EDeviceError& e) {
        QCOMPARE(e.text(), QStringLiteral("Cannot write the archive file: no file name is set"));
    }
    // An empty log shows that the missing name is reported before any row's value is asked for.
    QVERIFY(log.isEmpty());
    QVERIFY_THROWS_EXCEPTION(EDeviceError, ppWriteArchive(ppDocument{}, QString()));
}

void TestArchive::unwritableNameRaises() {
    QTemporaryDir dir;
    TppReport r;
    // No pipeline is needed, since the failure lies in the file name alone.
    buildIndexLike(r, nullptr);
    r.DeviceType = QStringLiteral("ArchiveFile");
    r.ArchiveFileName = dir.filePath(QStringLiteral("no such folder/out.txt"));
    try {
        (void)r.Print();
        QFAIL("no error raised");
    } catch (const EDeviceError& e) {
        // Only the start is compared; the reason after the colon is left open.
        QVERIFY2(
            e.text().startsWith(
                QStringLiteral("Cannot write the archive file \"%1\": ").arg(r.ArchiveFileName)),
            qPrintable(e.text()));
    }
    // A folder in place of the file.
    r.ArchiveFileName = dir.path();
    QVERIFY_THROWS_EXCEPTION(EDeviceError, (void)r.Print());
}

void TestArchive::unknownDeviceRaises() {
    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    tracks.pipe.SetRecordCount(3);
    r.DeviceType = QStringLiteral("Fax");
    try {
        (void)r.Print();
        QFAIL("no error raised");
    } catch (const EppError& e) {
        QCOMPARE(e.text(), QStringLiteral("Unknown device type \"Fax\""));
    }
    // The device type is rejected before the data is touched, as with the empty file name.
    QVERIFY(log.isEmpty());
}

void TestArchive::textsAreEscaped() {
    ppDocument doc;
    doc.documentName = QStringLiteral("A \"quoted\" name");
    ppPage page;
    page.pageNo = 1;
    page.width = 210000;
    page.height = 297000;
    ppDrawText t;
    t.box = QRect(1, 2, 3, 4);
    // Covers each kind of character: tab, newline and backslash get short escapes, the control
    // character becomes \x01, and the accented letter stays as it is. The archive puts one item on
    // a line, so a raw newline would also shift the rectangle away from index 5.
    t.text = QStringLiteral("tab\there\nback\\slash \x01 \u00e9");
    t.rotation = 180;
    t.transparent = false;
    page.items.emplace_back(t);
    ppDrawRect rect;
    rect.box = QRect(0, 0, 10, 20);
    rect.filled = true;
    rect.fill = QColor(0x11, 0x22, 0x33);
    page.items.emplace_back(rect);
    doc.pages.push_back(page);
    const QStringList lines = ppArchiveText(doc).split(QLatin1Char('\n'));
    QCOMPARE(lines.at(1), QStringLiteral("document \"A \\\"quoted\\\" name\""));
    QCOMPARE(lines.at(3), QStringLiteral("page 1 size=210000,297000 portrait items=2"));
    // The font, alignment, "noshrink" and the rectangle's pen are not set above, so these
    // expectations also pin the defaults of the drawing items.
    QCOMPARE(lines.at(4),
             QStringLiteral("text box=1,2,3,4 font=\"Arial\",10,regular,upright,#000000 "
                            "align=left rotation=180 noshrink opaque "
                            "text=\"tab\\there\\nback\\\\slash \\x01 \u00e9\""));
    QCOMPARE(lines.at(5), QStringLiteral("rect box=0,0,10,20 pen=#000000,solid,0.75 fill=#112233"));
}

namespace {
const QByteArray kVictimText = "the other file, 33 bytes of text\n";

// The marker for an unreadable file differs from kVictimText, so a victim that has vanished fails
// the comparison too.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<cannot open>");
}
} // namespace

// Between the creation of the temporary file and the archive's write, another user of a
// shared folder removes the file and puts a link to one of this user's files in its place.
// The run writes to the file it created, and the link's target stays whole.
void TestArchive::writesThroughTheGivenHandle() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(kVictimText), qint64(kVictimText.size()));
    }
    // mkstemp() writes the chosen name over the six X's in this buffer, so the name may be decoded
    // only after the call.
    QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("cpmXXXXXX")));
    const int fd = mkstemp(name.data());
    QVERIFY(fd >= 0);
    const QString tempName = QFile::decodeName(name);

    QStringList log;
    RecordingPipeline tracks(&log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    r.DeviceType = QStringLiteral("ArchiveFile");
    r.ArchiveFileName = tempName;
    r.ArchiveFileHandle = fd;
    bool planted = false;
    // Called during Print(), after the temporary file was created and before the archive is
    // written. It can run for several columns, so the flag limits the swap to the first call.
    r.OnEndColumn = [&] {
        if (planted)
            return;
        planted = true;
        QVERIFY(QFile::remove(tempName));
        QCOMPARE(::symlink(QFile::encodeName(victim).constData(), name.constData()), 0);
    };
    tracks.pipe.SetRecordCount(100);
    QVERIFY(r.Print().isPrinted());
    // A failed check inside the callback leaves only the callback, and a callback never run would
    // prove nothing; this confirms that the swap was attempted.
    QVERIFY(planted);
    QCOMPARE(fileBytes(victim), kVictimText);
    // The archive went to the file the handle names.
    QCOMPARE(::lseek(fd, 0, SEEK_SET), off_t(0));
    QFile written;
    // DontCloseHandle leaves the descriptor to the explicit close at the end, so it is not closed
    // twice.
    QVERIFY(written.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle));
    QCOMPARE(QString::fromUtf8(written.readAll()), ppArchiveText(r.LastDocument()));
    written.close();
    ::close(fd);
}

void TestArchive::refusesALinkOrAFifoByName_data() {
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("why");
    QTest::newRow("symbolic link") << false << QStringLiteral("it is a symbolic link");
    QTest::newRow("FIFO") << true << QStringLiteral("it is not a regular file");
}

void TestArchive::refusesALinkOrAFifoByName() {
    QFETCH(bool, fifo);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kVictimText);
    }
    const QString name = dir.filePath(QStringLiteral("cpm1234"));
    const QByteArray bytes = QFile::encodeName(name);
    // A FIFO has no reader here, so an ordinary blocking open for writing would hang the test
    // rather than fail.
    if (fifo)
        QCOMPARE(::mkfifo(bytes.constData(), 0600), 0);
    else
        QCOMPARE(::symlink(QFile::encodeName(victim).constData(), bytes.constData()), 0);
    TppReport r;
    buildIndexLike(r, nullptr);
    r.DeviceType = QStringLiteral("ArchiveFile");
    // No handle is set, unlike in the test above, so the device has to open the file by its name.
    r.ArchiveFileName = name;
    try {
        (void)r.Print();
        QFAIL("no error raised");
    } catch (const EDeviceError& e) {
        QCOMPARE(e.text(),
                 QStringLiteral("Cannot write the archive file \"%1\": %2").arg(name, why));
    }
    // In the symbolic link row this shows that the refusal came before the target was truncated or
    // written.
    QCOMPARE(fileBytes(victim), kVictimText);
}

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_engine_archive.moc"
