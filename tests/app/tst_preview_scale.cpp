// SPDX-License-Identifier: GPL-3.0-or-later
// The window, the preview and the error box on a screen scaled by QT_SCALE_FACTOR (set
// for this test by ctest): the window is the scale times its pixels, the error box grows
// the same way, and the preview fits the screen it opens on, its buttons all within it.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "FakePrinters.h"
#include "widgets/ErrorGuard.h"
#include "widgets/PictureThumbnail.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestPreviewScale : public QObject {
    Q_OBJECT

    double scale = 1.0;

private slots:
    void initTestCase() {
        apptest::installTemplates();
        auto fake = std::make_unique<FakePrinters>();
        fake->names = {"Office"};
        fake->defaultName = "Office";
        fake->paperList = {{"A4", 210000, 297000}};
        ppSetCatalogue(std::move(fake));
        scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(scale > 1.0, "run with QT_SCALE_FACTOR above 1");
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);
    }

    void windowGrowsByTheScale() {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f, testWaitMs()));
        QCOMPARE(f.size(), QSize(623, 324)); // the layout's pixels
        const QPixmap shot = f.grab();
        QCOMPARE(shot.size(), QSize(qRound(623 * scale), qRound(324 * scale)));
    }

    // Page CoverTemplate with a picture: the page grows by the scale, nothing moves, and the
    // thumbnail is drawn at the density: scaled once to the device pixels it covers, its
    // halves where they belong, instead of being blown up.
    void coverTemplateAtTheScale() {
        QTemporaryDir dir;
        QImage halves(400, 400, QImage::Format_RGB32);
        halves.fill(Qt::red);
        for (int y = 0; y < halves.height(); ++y)
            for (int x = halves.width() / 2; x < halves.width(); ++x)
                halves.setPixel(x, y, qRgb(0, 0, 255));
        const QString file = dir.filePath("cover.png");
        QVERIFY(halves.save(file));
        TForm1 f;
        f.ChoosePictureFile(file);
        f.Nb->setCurrentIndex(7);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f, testWaitMs()));
        const QImage shot = f.grab().toImage();
        if (!qEnvironmentVariableIsEmpty("LYRANDEL_KEEP_SHOTS"))
            shot.save(QString("%1/cover-template-%2.png")
                          .arg(qEnvironmentVariable("LYRANDEL_KEEP_SHOTS"))
                          .arg(scale));
        QCOMPARE(shot.size(), QSize(qRound(623 * scale), qRound(324 * scale)));
        const QRect picture(f.imPicture->mapTo(&f, f.imPicture->pictureRect().topLeft()),
                            f.imPicture->pictureRect().size());
        QCOMPARE(picture.size(), QSize(108, 108)); // the 112 pixel box less its frame
        QCOMPARE(f.imPicture->drawnPixels(), QSize(qRound(108 * scale), qRound(108 * scale)));
        const int row = qRound(picture.center().y() * scale);
        const int left = qRound(picture.left() * scale);
        const int right = qRound((picture.right() + 1) * scale) - 1;
        QCOMPARE(shot.pixelColor(left + 2, row), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(right - 2, row), QColor(Qt::blue));
        // The controls stand where they stand at scale 1.
        QCOMPARE(f.bChoosePicture->geometry(), QRect(216, 120, 153, 25));
        QCOMPARE(f.ebVolName->geometry(), QRect(96, 56, 273, 21));
    }

    void errorBoxGrowsByTheScale() {
        TForm1 f;
        apptest::ModalSeen seen;
        QSize logical;
        QSize device;
        const auto closer = apptest::closeNextModal(&seen, [&](QWidget* box) {
            logical = box->size();
            device = box->grab().size();
        });
        RunGuarded(&f, [] { throw std::runtime_error("Broken on purpose"); });
        QVERIFY(seen.seen);
        QCOMPARE(device, QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)));
    }

    void previewFitsTheScreen() {
        TForm1 f;
        f.Nb->setCurrentIndex(2);
        f.UpdateButtons();
        f.bNext->click(); // track lines, printers and papers
        f.bNext->click(); // printer and paper applied
        QCOMPARE(f.Nb->currentIndex(), 4);
        apptest::ModalSeen seen;
        QRect frame;
        QRect area;
        QStringList outside;
        const auto closer = apptest::closeNextModal(&seen, [&](QWidget* preview) {
            frame = preview->frameGeometry();
            area = preview->screen()->availableGeometry();
            for (QPushButton* b : preview->findChildren<QPushButton*>()) {
                const QRect inWindow(b->mapTo(preview, QPoint(0, 0)), b->size());
                if (!b->isVisible() || !preview->rect().contains(inWindow))
                    outside << b->text();
            }
        });
        f.bPreviewFront->click();
        QVERIFY(seen.seen);
        QVERIFY2(area.contains(frame), qPrintable(QString("%1,%2 %3x%4 outside %5x%6")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
    }
};

QTEST_MAIN(TestPreviewScale)
#include "tst_preview_scale.moc"
