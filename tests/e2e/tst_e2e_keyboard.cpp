// SPDX-License-Identifier: GPL-3.0-or-later
// The whole wizard by the keyboard alone, as a user without a mouse drives it: Tab from
// control to control, the arrow keys in the folder tree, Alt with the underlined letter
// for Next, Space on the print buttons. The booklet's fronts and backs reach a private
// print server with every track on them.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "PdfCheck.h"
#include "PrivateCups.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TDriveComboBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kQueue = QStringLiteral("Keys");

// Six tracks: three at the top of the music folder, three in a folder below it.
QStringList makeMusic(const QString& music) {
    QDir d(music);
    d.mkpath("Second");
    QStringList names;
    for (const char* f : {"alpha.mp3", "bravo.mp3", "charlie.mp3", "Second/delta.mp3",
                          "Second/echo.mp3", "Second/foxtrot.mp3"}) {
        QFile(d.filePath(f)).open(QIODevice::WriteOnly);
        names << QFileInfo(f).completeBaseName();
    }
    return names;
}
} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    PrivateCups cups;
    QTemporaryDir top; // holds the one folder "Music"; the program starts in it
    QString music;
    QStringList tracks;
    QString startFolder;
    std::unique_ptr<TForm1> form;
    int jobs = 0;

    QWidget* focus() const { return QApplication::focusWidget(); }

    // One key pressed and released where the focus is. Alt with a button's underlined
    // letter presses it as a click shown on screen, which lands a moment later: wait for
    // what it does with QTRY_.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = focus() ? focus() : form.get();
        QTest::keyClick(target, k, modifiers);
        QCoreApplication::processEvents();
    }

    // Presses Tab until `target` has the focus; false when a whole round passes.
    bool tabTo(QWidget* target) {
        for (int i = 0; i < 30 && focus() != target; ++i)
            key(Qt::Key_Tab);
        return focus() == target;
    }

    QString nextJob() {
        QString why;
        const QString pdf = cups.nextJobPdf(kQueue, &jobs, &why);
        if (pdf.isEmpty())
            qWarning("%s", qPrintable(why));
        return pdf;
    }

private slots:
    void initTestCase() {
        LYRANDEL_START_PRIVATE_CUPS_WITH_DEFAULT_QUEUE(cups, kQueue);
        apptest::installTemplates();
        QVERIFY(top.isValid());
        music = QDir(top.path()).filePath("Music");
        QVERIFY(QDir().mkpath(music));
        tracks = makeMusic(music);
        // The folder list starts at the working folder, as the program does.
        startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(top.path()));
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get(), testWaitMs()));
    }
    void cleanupTestCase() {
        form.reset();
        QDir::setCurrent(startFolder);
    }

    void wholeWizard() {
        TForm1& f = *form;
        // At start Back is disabled, so the focus is on Next.
        QTRY_COMPARE_WITH_TIMEOUT(focus(), f.bNext, testWaitMs());

        // Tab follows the window's order: the buttons, then the page's controls.
        const QList<QWidget*> order = {f.bClose, f.Button1, f.DriveComboBox1, f.DirectoryListBox1};
        for (QWidget* next : order) {
            key(Qt::Key_Tab);
            QCOMPARE(focus(), next);
        }
        // The row below the current folder is its only sub-folder; moving there opens it.
        QCOMPARE(QDir(f.DirectoryListBox1->Directory()), QDir(top.path()));
        key(Qt::Key_Down);
        QCOMPARE(QDir(f.DirectoryListBox1->Directory()), QDir(music));
        key(Qt::Key_Tab);
        QCOMPARE(focus(), f.ebFileMask);
        QCOMPARE(f.ebFileMask->text(), QStringLiteral("*.mp3"));

        key(Qt::Key_N, Qt::AltModifier); // scan
        QTRY_COMPARE_WITH_TIMEOUT(f.Nb->currentIndex(), 1, testWaitMs());
        QCOMPARE(f.FileList->model()->rowCount(), tracks.size());
        key(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(f.Nb->currentIndex(), 2, testWaitMs());
        key(Qt::Key_N, Qt::AltModifier); // track lines, printers and papers
        QTRY_COMPARE_WITH_TIMEOUT(f.Nb->currentIndex(), 3, testWaitMs());
        // The system's default printer, which is the private queue, on its default paper.
        QCOMPARE(f.ddPrinter->currentText(), QStringLiteral("Default"));
        key(Qt::Key_N, Qt::AltModifier); // printer and paper applied
        QTRY_COMPARE_WITH_TIMEOUT(f.Nb->currentIndex(), 4, testWaitMs());

        QVERIFY(tabTo(f.bPrintFront));
        key(Qt::Key_Space);
        const QString fronts = nextJob();
        QVERIFY(!fronts.isEmpty());

        key(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(f.Nb->currentIndex(), 5, testWaitMs());
        QVERIFY(tabTo(f.bPrintBack));
        key(Qt::Key_Space);
        const QString backs = nextJob();
        QVERIFY(!backs.isEmpty());

        // Six tracks fill one booklet page: the fronts carry it (page 1), the backs
        // carry pages 2 and 3, both empty.
        QString why;
        QList<PdfPage> frontPages;
        QVERIFY2(pdfWords(fronts, &frontPages, &why), qPrintable(why));
        QCOMPARE(frontPages.size(), 1);
        for (int i = 0; i < tracks.size(); ++i) {
            QVERIFY2(frontPages[0].find(tracks[i]).size() == 1, qPrintable(tracks[i]));
            QVERIFY(frontPages[0].find(QString::asprintf("%.4d", i + 1)).size() == 1);
        }
        QList<PdfPage> backPages;
        QVERIFY2(pdfWords(backs, &backPages, &why), qPrintable(why));
        QCOMPARE(backPages.size(), 1);
        for (const QString& t : tracks)
            QVERIFY2(backPages[0].find(t).isEmpty(), qPrintable(t));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_e2e_keyboard.moc"
