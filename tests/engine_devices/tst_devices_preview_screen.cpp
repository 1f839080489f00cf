// SPDX-License-Identifier: GPL-3.0-or-later
// The preview on a small screen (1024 x 768, the offscreen platform configured by
// small-screen.json; 800 x 600 with narrow-screen.json), its zoom and arrow keys, and the
// name Save as PDF offers.
#include "DeviceFixtures.h"
#include "engine/devices/ppDevices.h"
#include "engine/devices/ppPreviewWindow.h"
#include "TestDeadline.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

#ifndef SCREEN_WIDTH
#define SCREEN_WIDTH 1024
#define SCREEN_HEIGHT 768
#endif

namespace {
ppPrintTarget targetFor(const Paper& paper) {
    ppPrintTarget t;
    t.paperName = QLatin1String(paper.name);
    t.paperWidth = paper.width;
    t.paperHeight = paper.height;
    t.orientation = paper.orientation;
    t.documentName = QStringLiteral("Report");
    return t;
}
} // namespace

class TestPreviewScreen : public QObject {
    Q_OBJECT

private slots:
    void fitsTheScreen() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), QSize(SCREEN_WIDTH, SCREEN_HEIGHT));
        const ppDocument doc = testDocument(kA4Landscape, 2, QStringLiteral("Report"));
        const ppPrintTarget target = targetFor(kA4Landscape);
        ppPreviewWindow window(doc, target, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testWaitMs()));
        const QRect frame = window.frameGeometry();
        QVERIFY2(screen->availableGeometry().contains(frame),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
        QVERIFY(window.minimumWidth() <= SCREEN_WIDTH);
        // Every button of the bar whole inside the window, the close button too.
        for (QPushButton* b : window.findChildren<QPushButton*>()) {
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
            const QRect r(b->mapTo(&window, QPoint(0, 0)), b->size());
            QVERIFY2(window.rect().contains(r), qPrintable(b->objectName()));
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 8,
                     qPrintable(b->objectName()));
        }
        // Nor do the controls of the bar lie over one another.
        QList<QWidget*> bar;
        for (QWidget* w : window.findChildren<QWidget*>())
            if (qobject_cast<QPushButton*>(w) || w->objectName() == QLatin1String("pageLabel"))
                bar << w;
        for (QWidget* a : bar)
            for (QWidget* b : bar) {
                const QRect ra(a->mapTo(&window, QPoint(0, 0)), a->size());
                const QRect rb(b->mapTo(&window, QPoint(0, 0)), b->size());
                QVERIFY2(a == b || !ra.intersects(rb),
                         qPrintable(a->objectName() + QLatin1String(" over ") + b->objectName()));
            }
        if (qEnvironmentVariableIsSet("LYRANDEL_SHOTS"))
            window.grab().save(qEnvironmentVariable("LYRANDEL_SHOTS") +
                               QStringLiteral("/preview-%1.png").arg(SCREEN_WIDTH));
    }

    // Ctrl++ and Ctrl+- zoom in steps of a quarter, Ctrl+0 shows the whole page again, and
    // the arrow keys move around a page larger than the window.
    void zoomAndArrowKeys() {
        const ppDocument doc = testDocument(kA4Landscape, 1, QStringLiteral("Report"));
        const ppPrintTarget target = targetFor(kA4Landscape);
        ppPreviewWindow window(doc, target, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testWaitMs()));
        window.activateWindow();
        const double whole = window.pixelsPerMm();
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(window.zoomMode(), ppPreviewWindow::Zoomed);
        QVERIFY(qAbs(window.pixelsPerMm() - whole * 1.25) < 1e-9);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(qAbs(window.pixelsPerMm() - whole * std::pow(1.25, 6)) < 1e-6);
        QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(qAbs(window.pixelsPerMm() - whole * std::pow(1.25, 5)) < 1e-6);
        for (const char* b : {"wholePageButton", "pageWidthButton", "actualSizeButton"})
            QVERIFY2(!window.findChild<QPushButton*>(QLatin1String(b))->isChecked(), b);

        auto* area = window.findChild<QScrollArea*>(QStringLiteral("pageArea"));
        QScrollBar* h = area->horizontalScrollBar();
        QScrollBar* v = area->verticalScrollBar();
        QVERIFY(h->maximum() > 0 && v->maximum() > 0); // larger than the window
        h->setValue(0);
        v->setValue(0);
        QTest::keyClick(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key_Down);
        QTest::keyClick(&window, Qt::Key_Down);
        QCOMPARE(h->value(), 40);
        QCOMPARE(v->value(), 80);
        QTest::keyClick(&window, Qt::Key_Left);
        QTest::keyClick(&window, Qt::Key_Up);
        QCOMPARE(h->value(), 0);
        QCOMPARE(v->value(), 40);

        QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window.zoomMode(), ppPreviewWindow::WholePage);
        QCOMPARE(window.pixelsPerMm(), whole);
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("wholePageButton"))->isChecked());
    }

    // Save as PDF offers the document's title in the documents folder, and the PDF it
    // writes carries that title; the print job keeps its own name.
    void saveOffersTheTitle() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A home of the test's own, with a documents folder.
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral(".config")).toLocal8Bit());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Documents")));
        ppDocument doc = testDocument(kA4Landscape, 1, QStringLiteral("Report"));
        doc.title = QStringLiteral("AC/DC Live - Cover");
        const ppPrintTarget target = targetFor(kA4Landscape);
        const QString documents = dir.filePath(QStringLiteral("Documents"));
        QString offered;
        const QString file = dir.filePath(QStringLiteral("saved.pdf"));
        int previews = 0;
        ModalWatcher watcher(
            [&](QWidget* w) {
                if (auto* fd = qobject_cast<QFileDialog*>(w)) {
                    offered = fd->selectedFiles().value(0);
                    // As a user would: type another name over the offered one.
                    if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        edit->setText(file);
                    QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
                } else if (auto* p = qobject_cast<ppPreviewWindow*>(w); p && previews++ == 0) {
                    QCOMPARE(p->suggestedPdfPath(),
                             QDir(documents).filePath(QStringLiteral("AC-DC Live - Cover.pdf")));
                    QTimer::singleShot(0, p, &ppPreviewWindow::saveAsPdf);
                } else {
                    w->close();
                }
            },
            ModalWatcher::Again::WhenActiveAgain); // the preview, once more after the dialog
        ppShowPreview(doc, target, nullptr);
        QCOMPARE(offered, QDir(documents).filePath(QStringLiteral("AC-DC Live - Cover.pdf")));
        PdfInfo info;
        QString why;
        QVERIFY2(pdfInfo(file, &info, &why), qPrintable(why));
        QCOMPARE(info.title, doc.title);
        QCOMPARE(doc.documentName, QStringLiteral("Report"));
    }

    // A title longer than a file name may be gives up its end: at most 255 bytes with
    // ".pdf" in UTF-8, cut between whole characters. Expected lengths by hand: 251 bytes
    // are left for the title.
    void longTitleFitsTheFileSystem_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("kept");
        const QString cjk = QString(90, QChar(0x97F3)); // 音, 3 bytes each
        // 90 x 3 + 8 = 278 bytes: 83 characters (249 bytes) are kept.
        QTest::newRow("90 CJK characters") << cjk + " - Cover" << QString(83, QChar(0x97F3));
        QTest::newRow("300 ASCII letters") << QString(300, 'a') << QString(251, 'a');
        // 4 bytes and two UTF-16 units each: 62 (248 bytes), never half of one.
        QString grin, grin62;
        for (int i = 0; i < 70; ++i)
            grin += QString::fromUcs4(U"\U0001F600");
        grin62 = grin.left(124);
        QTest::newRow("emoji") << grin << grin62;
        // e and a combining acute, 3 bytes together: 83 (249 bytes), never a bare e.
        const QString acute = QString("e\u0301").repeated(100);
        QTest::newRow("combining marks") << acute << QString("e\u0301").repeated(83);
        // 251 bytes exactly stay whole.
        QTest::newRow("just fits") << QString(251, 'b') << QString(251, 'b');
    }
    void longTitleFitsTheFileSystem() {
        QFETCH(QString, title);
        QFETCH(QString, kept);
        ppDocument doc = testDocument(kA4Landscape, 1, QStringLiteral("Report"));
        doc.title = title;
        const ppPreviewWindow window(doc, targetFor(kA4Landscape), nullptr);
        const QString name = QFileInfo(window.suggestedPdfPath()).fileName();
        QCOMPARE(name, kept + ".pdf");
        QVERIFY(name.toUtf8().size() <= 255);
    }
};

QTEST_MAIN(TestPreviewScreen)
#include "tst_devices_preview_screen.moc"
