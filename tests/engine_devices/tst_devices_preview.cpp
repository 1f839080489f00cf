// SPDX-License-Identifier: GPL-3.0-or-later
// The modal preview window, opened offscreen and driven from the test: page count,
// navigation by buttons and keys, zoom, painting on demand, Save as PDF, Esc.
#include "../engine/EngineTestSupport.h"
#include "DeviceFixtures.h"
#include "engine/devices/ppDevices.h"
#include "engine/devices/ppPreviewWindow.h"
#include "TestDeadline.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

namespace {
ppPrintTarget targetFor(const Paper& paper) {
    ppPrintTarget t;
    t.paperName = QLatin1String(paper.name);
    t.paperWidth = paper.width;
    t.paperHeight = paper.height;
    t.orientation = paper.orientation;
    t.documentName = QStringLiteral("Preview test");
    return t;
}

// Sees the preview window shown and notes how many pages the run had laid out when the
// window had painted its first page.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(const TppReport& report) : m_report(report) {
        qApp->installEventFilter(this);
    }
    ~FirstPaintWatch() override { qApp->removeEventFilter(this); }
    int countAtOpen = -1;
    int laidOutAtFirstPaint = -1;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* window = qobject_cast<ppPreviewWindow*>(object);
        if (event->type() != QEvent::Show || window == nullptr || countAtOpen >= 0)
            return false;
        countAtOpen = window->pageCount();
        connect(window, &ppPreviewWindow::pagePainted, window, [this] {
            if (laidOutAtFirstPaint < 0)
                laidOutAtFirstPaint = int(m_report.LastDocument().pages.size());
        });
        return false;
    }

private:
    const TppReport& m_report;
};

ppPreviewWindow* asPreview(QWidget* w) {
    return w->objectName() == QLatin1String("ppPreviewWindow") ? qobject_cast<ppPreviewWindow*>(w)
                                                               : nullptr;
}
} // namespace

class TestDevicesPreview : public QObject {
    Q_OBJECT

private slots:
    // The window as the test finds it, and what each key and button does.
    void navigation() {
        const ppDocument doc = testDocument(kA4Landscape, 5, QStringLiteral("Nav"));
        const ppPrintTarget target = targetFor(kA4Landscape);
        QStringList steps;
        ModalWatcher watcher([&](QWidget* w) {
            auto step = [&](const QString& what) {
                steps << QStringLiteral("%1: %2 %3")
                             .arg(what)
                             .arg(w->property("currentPage").toInt())
                             .arg(w->findChild<QLabel*>(QStringLiteral("pageLabel"))->text());
            };
            steps << QStringLiteral("%1 %2 %3")
                         .arg(w->objectName(), w->windowTitle())
                         .arg(w->property("pageCount").toInt());
            step(QStringLiteral("open"));
            const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_PageDown, "PgDn"}, {Qt::Key_PageDown, "PgDn"}, {Qt::Key_End, "End"},
                {Qt::Key_PageDown, "PgDn"}, {Qt::Key_PageUp, "PgUp"},   {Qt::Key_Home, "Home"},
                {Qt::Key_PageUp, "PgUp"}};
            for (const auto& [key, name] : keys) {
                QTest::keyClick(w, key);
                step(QLatin1String(name));
            }
            for (const char* button :
                 {"nextButton", "lastButton", "previousButton", "firstButton"}) {
                w->findChild<QPushButton*>(QLatin1String(button))->click();
                step(QLatin1String(button));
            }
            // The page keys also work while a button has the focus.
            // The key goes to the button itself: offscreen the window may not be active yet,
            // and then nothing has the focus.
            auto* print = w->findChild<QPushButton*>(QStringLiteral("printButton"));
            print->setFocus();
            QTest::keyClick(print, Qt::Key_PageDown);
            step(QStringLiteral("PgDn on a button"));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        ppShowPreview(doc, target, nullptr);
        QCOMPARE(watcher.seen.size(), 1);
        const QStringList expected{
            QStringLiteral("ppPreviewWindow Print Preview 5"),
            QStringLiteral("open: 1 Page 1 of 5"),
            QStringLiteral("PgDn: 2 Page 2 of 5"),
            QStringLiteral("PgDn: 3 Page 3 of 5"),
            QStringLiteral("End: 5 Page 5 of 5"),
            QStringLiteral("PgDn: 5 Page 5 of 5"),
            QStringLiteral("PgUp: 4 Page 4 of 5"),
            QStringLiteral("Home: 1 Page 1 of 5"),
            QStringLiteral("PgUp: 1 Page 1 of 5"),
            QStringLiteral("nextButton: 2 Page 2 of 5"),
            QStringLiteral("lastButton: 5 Page 5 of 5"),
            QStringLiteral("previousButton: 4 Page 4 of 5"),
            QStringLiteral("firstButton: 1 Page 1 of 5"),
            QStringLiteral("PgDn on a button: 2 Page 2 of 5"),
        };
        QCOMPARE(steps, expected);
    }

    // A report printed to the screen: the window opens on the first page with the count of
    // the first pass while the last pass is still laid out, and follows the run where it
    // ends otherwise. 56 rows make a page of the booklet-like layout.
    void previewWhileTheRunGoesOn_data() {
        QTest::addColumn<int>("pages");      // as the first pass counts them
        QTest::addColumn<int>("changeTo");   // rows from the first column end of the last pass
        QTest::addColumn<int>("throwAtRow"); // of the last pass; -1: no fault
        QTest::addColumn<int>("finalPages"); // the window's count once the run is done
        QTest::newRow("2,000 pages") << 2000 << -1 << -1 << 2000;
        QTest::newRow("fewer than counted") << 20 << 30 << -1 << 1;
        QTest::newRow("more than counted") << 20 << 23 * 56 << -1 << 23;
        QTest::newRow("a fault in the last pass") << 2000 << -1 << 60000 << -1;
        QTest::newRow("a fault on the first page") << 2000 << -1 << 10 << -1;
    }
    void previewWhileTheRunGoesOn() {
        QFETCH(int, pages);
        QFETCH(int, changeTo);
        QFETCH(int, throwAtRow);
        QFETCH(int, finalPages);
        installNoPrinters();
        ppUseSystemDevices();
        TwoPassIndexLike run(QStringLiteral("Screen"), pages * 56);
        TppReport& r = run.report;
        TppJITPipeline& tracks = run.tracks.pipe;
        int ends = 0, asked = 0;
        r.OnEndColumn = [&] {
            if (++ends == 2 * pages + 1 && changeTo >= 0)
                tracks.SetRecordCount(changeTo);
        };
        tracks.OnGetFieldAsString = [&](const QString&) -> QString {
            const int row = tracks.RecordIndex();
            if (++asked > pages * 56 && row == throwAtRow)
                throw EppError(QStringLiteral("The track list went away"));
            return QStringLiteral("Track %1").arg(row);
        };
        FirstPaintWatch watch(r);
        int countWhenDone = -1;
        QString firstText, lastText;
        bool closedItself = false;
        ModalWatcher watcher([&](QWidget* w) {
            ppPreviewWindow* p = asPreview(w);
            if (!p)
                return;
            if (throwAtRow >= 0) {
                // The fault closes the window by itself.
                closedItself = QTest::qWaitFor([&] { return !p->isVisible(); }, testWaitMs());
                p->reject();
                return;
            }
            QVERIFY(QTest::qWaitFor([&] { return p->paintCount() > 0; }, testWaitMs()));
            // The count settles once the run is laid out to its end.
            QVERIFY(QTest::qWaitFor([&] { return p->isLaidOut(); }, testWaitMs()));
            QCOMPARE(int(r.LastDocument().pages.size()), finalPages);
            countWhenDone = p->pageCount();
            firstText = p->findChild<QLabel*>(QStringLiteral("pageLabel"))->text();
            const QString shots = qEnvironmentVariable("LYRANDEL_SHOTS");
            if (!shots.isEmpty())
                p->grab().save(shots + QStringLiteral("/run-first-%1.png").arg(finalPages));
            p->lastPage();
            lastText = p->findChild<QLabel*>(QStringLiteral("pageLabel"))->text();
            if (!shots.isEmpty())
                p->grab().save(shots + QStringLiteral("/run-last-%1.png").arg(finalPages));
            p->reject();
        });
        QString fault;
        try {
            QVERIFY(r.Print().isPrinted());
        } catch (const EppError& e) {
            fault = e.text();
        }
        // A fault on the first page shows no window at all.
        const bool firstPageFails = throwAtRow >= 0 && throwAtRow < 56;
        QCOMPARE(watcher.seen.size(), firstPageFails ? 0 : 1);
        if (firstPageFails) {
            QCOMPARE(fault, QStringLiteral("The track list went away"));
            return;
        }
        QCOMPARE(watch.countAtOpen, changeTo == 30 ? 1 : pages);
        if (pages > 100)
            QVERIFY2(watch.laidOutAtFirstPaint >= 1 && watch.laidOutAtFirstPaint <= 3,
                     qPrintable(QString::number(watch.laidOutAtFirstPaint)));
        if (throwAtRow >= 0) {
            QVERIFY(closedItself);
            QCOMPARE(fault, QStringLiteral("The track list went away"));
            return;
        }
        QCOMPARE(fault, QString());
        QCOMPARE(countWhenDone, finalPages);
        QCOMPARE(firstText, QStringLiteral("Page 1 of %1").arg(finalPages));
        QCOMPARE(lastText, QStringLiteral("Page %1 of %1").arg(finalPages));
        QCOMPARE(int(r.LastDocument().pages.size()), finalPages);
    }

    // A fault of the run while Save as PDF asks for the file name: the dialog closes with
    // the window, and no PDF of the pages laid out so far is written.
    void faultWhileSaveAsks() {
        const int pages = 2000;
        installNoPrinters();
        ppUseSystemDevices();
        QStringList unused;
        RecordingPipeline tracks(&unused);
        TppReport r;
        buildIndexLike(r, &tracks.pipe);
        r.PassSetting = psTwoPass;
        r.DeviceType = QStringLiteral("Screen");
        tracks.pipe.SetRecordCount(pages * 56);
        int asked = 0;
        bool dialogShown = false, faulted = false;
        tracks.pipe.OnGetFieldAsString = [&](const QString&) -> QString {
            const int row = tracks.pipe.RecordIndex();
            // The first row the last pass asks for once the save dialog is up, however far
            // the run got before the dialog came: the fault comes while the dialog asks.
            if (++asked > pages * 56 && dialogShown && !faulted) {
                faulted = true;
                throw EppError(QStringLiteral("The track list went away"));
            }
            return QStringLiteral("Track %1").arg(row);
        };
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("copy.pdf"));
        bool previewSeen = false, laidOutAtSave = true, dialogClosedItself = false;
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* fd = qobject_cast<QFileDialog*>(w)) {
                dialogShown = true;
                dialogClosedItself =
                    QTest::qWaitFor([&] { return !fd->isVisible(); }, testWaitMs());
                if (fd->isVisible()) {
                    // As a user would who still sees it: a name, then Save.
                    fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
                    QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
                }
            } else if (auto* p = asPreview(w); p && !previewSeen) {
                previewSeen = true;
                QVERIFY(QTest::qWaitFor([&] { return p->paintCount() > 0; }, testWaitMs()));
                laidOutAtSave = p->isLaidOut();
                auto* save = p->findChild<QPushButton*>(QStringLiteral("saveButton"));
                QTimer::singleShot(0, save, &QPushButton::click);
            } else {
                w->close();
            }
        });
        QString fault;
        try {
            (void)r.Print();
        } catch (const EppError& e) {
            fault = e.text();
        }
        QVERIFY(previewSeen);
        QVERIFY(!laidOutAtSave);
        QCOMPARE(fault, QStringLiteral("The track list went away"));
        QVERIFY2(!QFileInfo::exists(file), "a PDF of a run that failed was written");
        QVERIFY(dialogClosedItself);
    }

    // A long report opens at once: only the pages shown are painted.
    void paintsOnlyShownPages() {
        const ppDocument doc = testDocument(kA4Portrait, 1000, QStringLiteral("Long"));
        const ppPrintTarget target = targetFor(kA4Portrait);
        int paintsAtOpen = -1, paintsAtEnd = -1, pageAtEnd = 0;
        QList<int> painted;
        ModalWatcher watcher([&](QWidget* w) {
            ppPreviewWindow* p = asPreview(w);
            if (!p) {
                w->close();
                return;
            }
            connect(p, &ppPreviewWindow::pagePainted, p, [&](int page) { painted << page; });
            if (QTest::qWaitFor([&] { return p->paintCount() > 0; }, testWaitMs()))
                paintsAtOpen = p->paintCount();
            QTest::keyClick(p, Qt::Key_End);
            if (QTest::qWaitFor([&] { return painted.contains(1000); }, testWaitMs()))
                paintsAtEnd = p->paintCount();
            pageAtEnd = p->currentPage();
            p->reject();
        });
        ppShowPreview(doc, target, nullptr);
        QCOMPARE(watcher.seen.size(), 1);
        QVERIFY2(paintsAtOpen >= 1 && paintsAtOpen <= 3, qPrintable(QString::number(paintsAtOpen)));
        QCOMPARE(pageAtEnd, 1000);
        QVERIFY2(paintsAtEnd <= paintsAtOpen + 3, qPrintable(QString::number(paintsAtEnd)));
        for (int page : painted)
            QVERIFY2(page == 1 || page == 1000, qPrintable(QString::number(page)));
    }

    // Whole page fits the sheet into the window, page width its width, 100 % is the
    // screen's own millimetre.
    void zoom() {
        const ppDocument doc = testDocument(kA4Portrait, 2, QStringLiteral("Zoom"));
        const ppPrintTarget target = targetFor(kA4Portrait);
        ppPreviewWindow window(doc, target, nullptr);
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testWaitMs()));
        auto* area = window.findChild<QScrollArea*>(QStringLiteral("pageArea"));
        QVERIFY(area);
        const QSize view = area->maximumViewportSize();

        QCOMPARE(window.zoomMode(), ppPreviewWindow::WholePage);
        double px = window.pixelsPerMm();
        QVERIFY(210 * px <= view.width() && 297 * px <= view.height());
        QVERIFY(297 * px >= view.height() - 40); // A4 portrait: the height decides

        window.findChild<QPushButton*>(QStringLiteral("pageWidthButton"))->click();
        QCOMPARE(window.zoomMode(), ppPreviewWindow::PageWidth);
        px = window.pixelsPerMm();
        QVERIFY(210 * px <= view.width() && 210 * px >= view.width() - 60);

        window.findChild<QPushButton*>(QStringLiteral("actualSizeButton"))->click();
        QCOMPARE(window.zoomMode(), ppPreviewWindow::ActualSize);
        QCOMPARE(window.pixelsPerMm(), window.logicalDpiX() / 25.4);

        // What a user sees: white paper with dark text on it.
        window.findChild<QPushButton*>(QStringLiteral("wholePageButton"))->click();
        QCoreApplication::sendPostedEvents(); // the scroll area's layout after the resize
        QCoreApplication::processEvents();
        const QImage shot = area->viewport()->grab().toImage();
        if (qEnvironmentVariableIsSet("LYRANDEL_SHOTS"))
            window.grab().save(qEnvironmentVariable("LYRANDEL_SHOTS") +
                               QStringLiteral("/preview.png"));
        int white = 0, dark = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) {
                const int g = qGray(shot.pixel(x, y));
                white += g == 255;
                dark += g < 100;
            }
        QVERIFY2(white > shot.width() * shot.height() / 16, qPrintable(QString::number(white)));
        QVERIFY(dark > 0);
        window.close();
    }

    // With the keyboard alone every zoom button can be reached with Tab and pressed with
    // Space; the arrow keys scroll the page, so they cannot move between the buttons.
    // The button of the mode in use stays down, also when it is pressed again.
    void zoomButtonsByKeyboard() {
        const ppDocument doc = testDocument(kA4Portrait, 2, QStringLiteral("Keys"));
        const ppPrintTarget target = targetFor(kA4Portrait);
        ppPreviewWindow window(doc, target, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testWaitMs()));
        auto* whole = window.findChild<QPushButton*>(QStringLiteral("wholePageButton"));
        auto* width = window.findChild<QPushButton*>(QStringLiteral("pageWidthButton"));
        auto* actual = window.findChild<QPushButton*>(QStringLiteral("actualSizeButton"));
        auto* print = window.findChild<QPushButton*>(QStringLiteral("printButton"));
        QVERIFY(whole && width && actual && print);

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, testWaitMs()));
        QStringList stops;
        whole->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(stops,
                 QStringList({QStringLiteral("pageWidthButton"), QStringLiteral("actualSizeButton"),
                              QStringLiteral("printButton")}));

        QTest::keyClick(width, Qt::Key_Space);
        QCOMPARE(window.zoomMode(), ppPreviewWindow::PageWidth);
        QCOMPARE(QList<bool>({whole->isChecked(), width->isChecked(), actual->isChecked()}),
                 QList<bool>({false, true, false}));
        width->click(); // pressed again
        QCOMPARE(window.zoomMode(), ppPreviewWindow::PageWidth);
        QVERIFY(width->isChecked());
        QTest::keyClick(actual, Qt::Key_Space);
        QCOMPARE(window.zoomMode(), ppPreviewWindow::ActualSize);
        QCOMPARE(QList<bool>({whole->isChecked(), width->isChecked(), actual->isChecked()}),
                 QList<bool>({false, false, true}));
        window.close();
    }

    void emptyDocument() {
        const ppDocument doc;
        const ppPrintTarget target = targetFor(kA4Portrait);
        ppPreviewWindow window(doc, target, nullptr);
        QCOMPARE(window.pageCount(), 0);
        QCOMPARE(window.currentPage(), 0);
        QCOMPARE(window.pageText(), QStringLiteral("Page 0 of 0"));
        for (const char* b : {"firstButton", "previousButton", "nextButton", "lastButton",
                              "printButton", "saveButton"})
            QVERIFY2(!window.findChild<QPushButton*>(QLatin1String(b))->isEnabled(), b);
        window.nextPage();
        QCOMPARE(window.currentPage(), 0);
    }

    // Save as PDF asks for the name and writes the pages the window shows.
    void saveAsPdf() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("copy"));
        const ppDocument doc = testDocument(kLetterPortrait, 2, QStringLiteral("Saved"));
        const ppPrintTarget target = targetFor(kLetterPortrait);
        int previewSeen = 0;
        QString dialogTitle;
        ModalWatcher watcher(
            [&](QWidget* w) {
                if (auto* fd = qobject_cast<QFileDialog*>(w)) {
                    dialogTitle = fd->windowTitle();
                    // As a user would: type the name over the suggested one.
                    auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (edit)
                        edit->setText(file);
                    QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
                } else if (asPreview(w) && previewSeen++ == 0) {
                    auto* save = w->findChild<QPushButton*>(QStringLiteral("saveButton"));
                    QTimer::singleShot(0, save, &QPushButton::click);
                } else {
                    w->close();
                }
            },
            ModalWatcher::Again::WhenActiveAgain); // the preview again after the file dialog
        ppShowPreview(doc, target, nullptr);
        QStringList seen;
        for (const auto& s : watcher.seen)
            seen << s.className + QLatin1Char(' ') + s.title + QLatin1Char(' ') + s.text;
        QVERIFY2(watcher.seen.size() == 3, qPrintable(seen.join(QLatin1String(" / "))));
        QCOMPARE(dialogTitle, QStringLiteral("Save as PDF"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("copy.pdf")});
        QCOMPARE(previewSeen, 2);
        QString why;
        QList<PdfPage> pages;
        QVERIFY2(pdfWords(file + QStringLiteral(".pdf"), &pages, &why), qPrintable(why));
        QCOMPARE(pages.size(), 2);
        const QStringList faults =
            checkPage(file + QStringLiteral(".pdf"), pages, 2, kLetterPortrait, 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestDevicesPreview)
#include "tst_devices_preview.moc"
