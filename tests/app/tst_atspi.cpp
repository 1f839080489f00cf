// SPDX-License-Identifier: GPL-3.0-or-later
// Lyrandel read through the accessibility bus, as Orca reads it: the real program on an
// X server of its own, in a D-Bus session of its own, walked through its ten pages and
// its preview by atspi_tree.py (python3-pyatspi). Every control that takes the focus has
// a name, the labels beside the controls label them, and each page's texts are there
// while the page is shown.
#include "ScopedProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3"); // Debian's, with pyatspi

// What a screen reader finds on each page besides the frame's four buttons: the role, the
// name, and the label that labels it ("" for none). A drop-down list on Linux goes by its
// chosen entry, so its name is not fixed here.
struct Control {
    const char* role;
    const char* name; // nullptr: any name but an empty one
    const char* label;
};
const QList<QList<Control>> kPages = {
    {{"combo box", nullptr, "Drive"},
     {"list", "Directory", ""},
     {"text", "File Mask", "File Mask"}},
    {{"list", "Eligible files", ""}},
    {{"check box", "Print Sequence Numbers", ""}},
    {{"combo box", nullptr, "Printer"}, {"combo box", nullptr, "Paper Size"}},
    {{"push button", "Print Jewel Case Insert Booklet Page Fronts", ""},
     {"push button", "Preview Jewel Case Insert Booklet Page Fronts", ""}},
    {{"push button", "Print Jewel Case Insert Booklet Page Backs", ""},
     {"push button", "Preview Jewel Case Insert Booklet Page Backs", ""}},
    {{"list", "Eligible folders", ""}},
    {{"text", "Name", "Name"},
     {"text", "Artist", "Artist"},
     {"push button", "Choose Picture...", ""},
     {"check box", "Print without picture", ""}},
    {{"push button", "Print Jewel Case Insert Booklet Cover", ""},
     {"push button", "Preview Jewel Case Insert Booklet Cover", ""}},
    {{"push button", "Print Back and Spine", ""},
     {"push button", "Preview Back and Spine", ""},
     {"push button", "New CD", ""}},
};
const QList<Control> kFrame = {{"push button", "Help", ""},
                               {"push button", "< Back", ""},
                               {"push button", "Next >", ""},
                               {"push button", "Close", ""}};

// The first line of each page's text.
const QStringList kPageTexts = {
    "Select the drive and starting directory that contains your music files.",
    "The following eligible files have been located. Click Next to continue.",
    "Check the Sequence Number Option if you want sequence numbers to be ",
    "Now select the Printer and the paper size you will be using to print your",
    "You can now print the fronts of the pages of your CD Jewel Case insert ",
    "Now reverse and reinsert the pages to print the backs of the pages of your ",
    "The following eligible folders have been located. Click Next to continue.",
    "Enter the name you want to assign to this CD, and details of the artist. ",
    "You can now print your CD Jewel Case insert cover by pressing the Print ",
    "You can now print your CD Jewel Case back and spine by pressing the Print ",
};

// The focusable objects of a snapshot, without the rows of lists, which are items of a
// control and not controls.
QJsonArray controls(const QJsonObject& snapshot) {
    QJsonArray out;
    for (const QJsonValue& v : snapshot.value("focusable").toArray())
        if (v.toObject().value("role").toString() != "list item")
            out.append(v);
    return out;
}

QString describe(const QJsonArray& found) {
    QStringList parts;
    for (const QJsonValue& v : found) {
        const QJsonObject o = v.toObject();
        QStringList labels;
        for (const QJsonValue& l : o.value("labelledBy").toArray())
            labels << l.toString();
        parts << QString("%1 \"%2\" [%3]")
                     .arg(o.value("role").toString(), o.value("name").toString(),
                          labels.join(", "));
    }
    return parts.join("; ");
}

} // namespace

class TestAtSpi : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QJsonObject report;   // en_US.UTF-8
    QJsonObject reportDe; // de_DE.UTF-8

    // Runs the program under LANG=`lang` and reads it through the bus into `*into`, pressing the
    // buttons of `captions` (English: shown); `*skip` says why it cannot be read here.
    void read(const QString& lang, const QJsonObject& captions, QJsonObject* into, QString* skip) {
        const QString music = QDir(folder.path()).filePath("Music");
        ScopedProcess server;
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-noreset",
                              "-nolisten", "tcp"});
        QVERIFY(server.waitForStarted(testWaitMs()));
        QByteArray number;
        while (!number.contains('\n') && !testDeadline().hasExpired() &&
               server.state() == QProcess::Running) {
            server.waitForReadyRead(200);
            number += server.readAllStandardOutput();
        }
        const QString display = ":" + QString::fromLatin1(number.trimmed());
        QVERIFY2(display != ":", "Xvfb gave no display");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        // The desktop's language as Qt reads it: LANG alone.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert("LANG", lang);
        env.insert("LYRANDEL_ATSPI_CAPTIONS",
                   QString::fromUtf8(QJsonDocument(captions).toJson(QJsonDocument::Compact)));
        // The D-Bus session and its accessibility bus are the run's own.
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.remove("AT_SPI_BUS_ADDRESS");
        // The reader's own waits end 15 s before this test's, so that its report still comes.
        env.insert("LYRANDEL_WAIT_SECONDS", QString::number(qMax(0, testWaitMs() - 15000) / 1000));
        ScopedProcess reader;
        reader.setProcessEnvironment(env);
        reader.setWorkingDirectory(music);
        reader.start("dbus-run-session",
                     {"--", kPython,
                      qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + "/tests/app/atspi_tree.py",
                      qEnvironmentVariable("LYRANDEL_BUILD_DIR") + "/lyrandel"});
        const bool finished = reader.finish();
        const QByteArray out = reader.readAllStandardOutput();
        const QByteArray err = reader.readAllStandardError();
        reader.stop();
        server.stop();
        QVERIFY2(finished, qPrintable("the reader did not finish under " + lang));

        QByteArray json;
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("ATSPI-REPORT "))
                json = line.mid(13);
        if (json.isEmpty() && err.contains("Failed to start message bus")) {
            *skip = "no D-Bus session can be had here: " + QString::fromLocal8Bit(err);
            return;
        }
        QVERIFY2(!json.isEmpty(), qPrintable("no report: " + QString::fromLocal8Bit(out + err)));
        *into = QJsonDocument::fromJson(json).object();
        if (!into->value("bus").isNull()) {
            *skip = into->value("bus").toString();
            return;
        }
        QVERIFY2(into->value("error").isNull(), qPrintable(into->value("error").toString()));
        QCOMPARE(into->value("window").toObject().value("name").toString(),
                 QStringLiteral("Lyrandel"));
        QCOMPARE(into->value("pages").toArray().size(), 10);
    }

private slots:
    void initTestCase() {
        for (const char* tool : {"Xvfb", "dbus-run-session"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QString("%1 is not installed (scripts/install-deps.sh installs "
                                         "it)")
                                     .arg(tool)));
        ScopedProcess probe;
        probe.start(kPython, {"-c", "import pyatspi"});
        if (!probe.finish() || probe.exitCode() != 0)
            QSKIP("python3-pyatspi is not installed (scripts/install-deps.sh installs it)");

        // A music folder of its own to start in: two tracks, one folder below.
        QVERIFY(folder.isValid());
        const QString music = QDir(folder.path()).filePath("Music");
        QVERIFY(QDir().mkpath(music + "/Sub"));
        for (const char* f : {"one.mp3", "Sub/two.mp3"})
            QVERIFY(QFile(QDir(music).filePath(f)).open(QIODevice::WriteOnly));

        // English word for word, and the German translation.
        QString skip;
        read("en_US.UTF-8", {}, &report, &skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        if (QTest::currentTestFailed())
            return;
        read("de_DE.UTF-8",
             {{"Next >", QString::fromUtf8("Weiter >")},
              {"Preview Jewel Case Insert Booklet Page Fronts",
               QString::fromUtf8("Vorschau der Vorderseiten des Hefts")},
              {"Close", QString::fromUtf8("Schließen")}},
             &reportDe, &skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
    }

    void pages_data() {
        QTest::addColumn<int>("page");
        for (int i = 0; i < 10; ++i)
            QTest::addRow("page %d", i) << i;
    }
    void pages() {
        QFETCH(int, page);
        const QJsonObject snapshot = report.value("pages").toArray().at(page).toObject();
        const QJsonArray found = controls(snapshot);
        const QList<Control> expected = kFrame + kPages[page];
        QVERIFY2(found.size() == expected.size(), qPrintable(describe(found)));
        // In the order the window holds them: the frame's buttons, then the page's.
        for (int i = 0; i < expected.size(); ++i) {
            const QJsonObject o = found.at(i).toObject();
            const Control& c = expected[i];
            QVERIFY2(o.value("role").toString() == QLatin1String(c.role),
                     qPrintable(describe(found)));
            const QString name = o.value("name").toString();
            QVERIFY2(!name.isEmpty(), qPrintable(describe(found)));
            if (c.name)
                QCOMPARE(name, QString::fromLatin1(c.name));
            const QJsonArray labels = o.value("labelledBy").toArray();
            if (*c.label) {
                QCOMPARE(labels.size(), 1);
                QCOMPARE(labels.at(0).toString(), QString::fromLatin1(c.label));
            } else {
                QVERIFY2(labels.isEmpty(), qPrintable(describe(found)));
            }
        }
        // The page's text is there while the page is shown, and no other page's.
        QStringList texts;
        for (const QJsonValue& t : snapshot.value("texts").toArray())
            texts << t.toString();
        for (int other = 0; other < kPageTexts.size(); ++other) {
            bool there = false;
            for (const QString& t : texts)
                there = there || t.startsWith(kPageTexts[other]);
            QVERIFY2(there == (other == page), qPrintable(kPageTexts[other]));
        }
    }

    void preview() {
        const QJsonObject preview = report.value("preview").toObject();
        QVERIFY2(!preview.isEmpty(), "the preview was not found on the bus");
        const QJsonArray found = controls(preview);
        QVERIFY(found.size() >= 5);
        for (const QJsonValue& v : found)
            QVERIFY2(!v.toObject().value("name").toString().isEmpty(), qPrintable(describe(found)));
        QStringList names;
        for (const QJsonValue& v : found)
            names << v.toObject().value("name").toString();
        for (const char* name : {"Print", "Save as PDF", "Close", "Page view"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), qPrintable(describe(found)));
        QStringList texts;
        for (const QJsonValue& t : preview.value("texts").toArray())
            texts << t.toString();
        QVERIFY2(texts.contains("Page 1 of 1"), qPrintable(texts.join("; ")));
    }

    // Under a German desktop the window and the preview speak German: the frame's buttons,
    // a page's labels and text, and the preview's controls and page number.
    void inGerman() {
        const QJsonArray pages = reportDe.value("pages").toArray();
        QCOMPARE(pages.size(), 10);
        const auto names = [](const QJsonObject& snapshot) {
            QStringList out;
            for (const QJsonValue& v : controls(snapshot))
                out << v.toObject().value("name").toString();
            return out;
        };
        const QStringList first = names(pages.at(0).toObject());
        for (const char* name :
             {"Hilfe", "< Zurück", "Weiter >", "Schließen", "Ordner", "Dateimaske"})
            QVERIFY2(first.contains(QString::fromUtf8(name)), qPrintable(first.join("; ")));
        QStringList texts;
        for (const QJsonValue& t : pages.at(0).toObject().value("texts").toArray())
            texts << t.toString();
        QVERIFY2(texts.join("\n").contains(
                     QString::fromUtf8("Wählen Sie das Laufwerk und den Startordner")),
                 qPrintable(texts.join("; ")));
        QVERIFY2(names(pages.at(9).toObject()).contains(QString::fromUtf8("Neue CD")),
                 qPrintable(names(pages.at(9).toObject()).join("; ")));
        const QJsonObject preview = reportDe.value("preview").toObject();
        const QStringList shown = names(preview);
        for (const char* name : {"Drucken", "Als PDF speichern", "Schließen", "Seitenansicht"})
            QVERIFY2(shown.contains(QString::fromUtf8(name)), qPrintable(shown.join("; ")));
        QStringList previewTexts;
        for (const QJsonValue& t : preview.value("texts").toArray())
            previewTexts << t.toString();
        QVERIFY2(previewTexts.contains("Seite 1 von 1"), qPrintable(previewTexts.join("; ")));
    }
};

QTEST_MAIN(TestAtSpi)
#include "tst_atspi.moc"
