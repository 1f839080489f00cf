// SPDX-License-Identifier: GPL-3.0-or-later
// The default error handler and the busy cursor.
#include "ModalWatch.h"
#include "widgets/BusyCursor.h"
#include "widgets/ErrorGuard.h"

#include <QCursor>
#include <QGuiApplication>
#include <QtTest>
#include <QWidget>
#include <stdexcept>

// Checks how an error's text is worded for the box, how RunGuarded turns a thrown error into a
// modal box and a false result, and how the busy cursor comes and goes. Where a box is expected, a
// closer is armed first, because the test itself is held inside RunGuarded until the box closes;
// what it saw is compared afterwards. The cursor is read both from Screen and from Qt's override
// cursor, and each cursor test ends with it back at the default.
class TestErrorGuard : public QObject {
    Q_OBJECT

private slots:
    void boxText_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no stop") << "Cannot open file"
                                 << "Cannot open file.";
        QTest::newRow("stop") << "Cannot open file."
                              << "Cannot open file.";
        QTest::newRow("ellipsis") << "Wait..."
                                  << "Wait...";
        // Only a full stop at the very end counts. Other marks and a trailing space get one added,
        // nothing is trimmed, and an empty text becomes a lone stop.
        QTest::newRow("other mark") << "Really?"
                                    << "Really?.";
        QTest::newRow("trailing space") << "Gone "
                                        << "Gone .";
        QTest::newRow("empty") << ""
                               << ".";
    }
    void boxText() {
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(raw), shown);
    }

    void guardShowsTheError_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("runtime_error") << 0 << "The template \"Index.rtm\" was not found.";
        QTest::newRow("already a stop") << 1 << "Disk full.";
        QTest::newRow("UTF-8 text") << 2 << QString::fromUtf8("Ordner „Musik“ fehlt.");
        QTest::newRow("unknown kind") << 3 << "An unexpected error of unknown kind occurred.";
    }
    void guardShowsTheError() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QWidget window;
        window.show();
        ModalSeen seen;
        const auto closer = closeNextModal(&seen);
        const bool ok = RunGuarded(&window, [&] {
            // No case needs a break, since each one throws.
            switch (kind) {
            case 0:
                throw std::runtime_error("The template \"Index.rtm\" was not found");
            case 1:
                throw std::runtime_error("Disk full.");
            case 2:
                // The escapes are the UTF-8 bytes of the two quotation marks. A hex escape runs on
                // to the first character that is no hex digit, here the "M" and the space; a
                // letter from a to f there would be swallowed.
                throw std::runtime_error("Ordner \xe2\x80\x9eMusik\xe2\x80\x9c fehlt");
            default:
                // An int has no what() to show, so the box falls back on its fixed sentence.
                throw 42;
            }
        });
        QVERIFY(!ok);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Lyrandel"));
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY(seen.modal);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void guardWithoutErrorShowsNothing() {
        bool ran = false;
        QVERIFY(RunGuarded(nullptr, [&] { ran = true; }));
        // Shows that the action was really called and true was not returned without it.
        QVERIFY(ran);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void busyCursorWhileAlive() {
        QCOMPARE(Screen.Cursor(), int(crDefault));
        {
            BusyCursor busy;
            QCOMPARE(Screen.Cursor(), int(crHourGlass));
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QCOMPARE(Screen.Cursor(), int(crDefault));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void busyCursorRestoredWhenAnErrorPasses() {
        ModalSeen seen;
        const auto closer = closeNextModal(&seen);
        const bool ok = RunGuarded(nullptr, [&] {
            BusyCursor busy;
            // Unwinding destroys busy before a handler in RunGuarded can run, so the cursor is
            // restored by the time the box opens.
            throw std::runtime_error("Scan failed");
        });
        QVERIFY(!ok);
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("Scan failed."));
        QVERIFY2(!seen.busyCursorWhileShown, "the hourglass is gone before the box shows");
        QCOMPARE(Screen.Cursor(), int(crDefault));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void screenCursorSetTwiceRestoresOnce() {
        Screen.SetCursor(crHourGlass);
        Screen.SetCursor(crHourGlass);
        // Qt keeps override cursors on a stack. Had the second crHourGlass pushed another one,
        // this single reset would leave it showing.
        Screen.SetCursor(crDefault);
        QVERIFY(!QGuiApplication::overrideCursor());
        // A reset with nothing set must change nothing.
        Screen.SetCursor(crDefault);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestErrorGuard)
#include "tst_errorguard.moc"
