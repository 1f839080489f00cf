// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures drawn from code: the stored files are these drawings, and at a
// higher density the drawings keep their pattern and their seams while gaining detail;
// the background panel, the picture box and the folder icons use them there.
#include "ImageCompare.h"
#include "widgets/Artwork.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TEffectsPanel.h"
#include "widgets/TImage.h"

#include <cmath>
#include <QImage>
#include <QtTest>

namespace {

QImage stored(const char* name) {
    return QImage(qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + "/resources/" + name)
        .convertToFormat(QImage::Format_RGB32);
}

// The mean step in grey between horizontally neighbouring pixels, across the columns
// `from` -> `to` of every row.
double step(const QImage& image, int from, int to) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y)
        sum += std::abs(int(grey.pixelColor(to, y).value()) - grey.pixelColor(from, y).value());
    return sum / grey.height();
}

// The pixels alone, without the density they are meant for.
QImage pixels(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void storedPicturesAreTheDrawings() {
        const QImage discs = stored("discs.bmp");
        QCOMPARE(discs.size(), QSize(211, 200));
        QCOMPARE(DiscsPicture().convertToFormat(QImage::Format_RGB32), discs);
        // The tile was saved as a JPEG of about 5 kB, which loses a little.
        const QImage tile = stored("background.jpg");
        QCOMPARE(tile.size(), QSize(106, 106));
        QCOMPARE(BrushedMetalTile(1.0).size(), QSize(106, 106));
        QVERIFY(meanDifference(BrushedMetalTile(1.0), tile) < 3.0);
    }

    void tileAtADensity_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("pixels");
        QTest::newRow("125 %") << 1.25 << 133; // 132.5 rounded
        QTest::newRow("150 %") << 1.5 << 159;
        QTest::newRow("200 %") << 2.0 << 212;
    }
    void tileAtADensity() {
        QFETCH(double, scale);
        QFETCH(int, pixels);
        const QImage big = BrushedMetalTile(scale);
        QCOMPARE(big.size(), QSize(pixels, pixels));
        // The same pattern: brought down to 106 pixels it is the tile at scale 1, up to
        // its finer grain.
        const QImage back = big.scaled(106, 106, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(meanDifference(back, BrushedMetalTile(1.0)) < 4.0,
                 qPrintable(QString::number(meanDifference(back, BrushedMetalTile(1.0)))));
        // Still seamless: the step from the last column round to the first is no larger
        // than a step between neighbours inside the tile.
        const double seam = step(big, pixels - 1, 0);
        const double inside = step(big, pixels / 2, pixels / 2 + 1);
        QVERIFY2(seam < inside * 1.5 + 1.0, qPrintable(QString("%1 / %2").arg(seam).arg(inside)));
        // The grain is drawn at the device pixels, not the pixels of scale 1 repeated.
        int repeatedColumns = 0;
        for (int x = 0; x + 1 < pixels; ++x) {
            bool same = true;
            for (int y = 0; y < pixels && same; ++y)
                same = big.pixel(x, y) == big.pixel(x + 1, y);
            repeatedColumns += same;
        }
        QCOMPARE(repeatedColumns, 0);
    }

    void panelTilesTheDrawingAtTheDensity() {
        TEffectsPanel panel;
        panel.setPicture(QPixmap::fromImage(BrushedMetalTile(1.0)));
        QCOMPARE(panel.tileFor(1.0).size(), QSize(106, 106)); // no source: the stored tile
        panel.setTileSource(&BrushedMetalTile);
        QCOMPARE(panel.tileFor(1.0).devicePixelRatio(), 1.0);
        const QPixmap doubled = panel.tileFor(2.0);
        QCOMPARE(doubled.size(), QSize(212, 212));
        QCOMPARE(doubled.devicePixelRatio(), 2.0);
        QCOMPARE(pixels(doubled), BrushedMetalTile(2.0).convertToFormat(QImage::Format_RGB32));
        // Covering the tile's own 106 pixels, whatever the rounding.
        const QPixmap quarter = panel.tileFor(1.25);
        QCOMPARE(quarter.width() / quarter.devicePixelRatio(), 106.0);
    }

    void imageDrawsThePictureAtItsBoxAndDensity() {
        TImage image;
        image.setPicture(QPixmap::fromImage(DiscsPicture()));
        image.setStretch(true);
        image.resize(209, 241);
        QCOMPARE(image.pictureFor(2.0).size(), QSize(211, 200)); // no source yet
        image.setPictureSource(&DiscsPicture);
        QCOMPARE(image.pictureFor(1.0).size(), QSize(211, 200));
        const QPixmap sharp = image.pictureFor(1.5);
        QCOMPARE(sharp.size(), QSize(314, 362)); // 209 x 241 at 1.5, rounded
        QCOMPARE(sharp.devicePixelRatio(), 1.5);
        QCOMPARE(pixels(sharp),
                 DiscsPicture(QSize(314, 362)).convertToFormat(QImage::Format_RGB32));
    }

    void folderIconsAtTheDensity() {
        TDirectoryListBox list;
        QVERIFY(list.count() > 0);
        const QIcon icon = list.item(0)->icon();
        const QPixmap one = icon.pixmap(QSize(14, 14), 1.0);
        const QPixmap two = icon.pixmap(QSize(14, 14), 2.0);
        QCOMPARE(one.size(), QSize(14, 14));
        QCOMPARE(two.size(), QSize(28, 28));
        QCOMPARE(two.devicePixelRatio(), 2.0);
        // Drawn again at 28 pixels, not the 14 blown up: some neighbouring columns and
        // rows of the larger one differ where the smaller one repeated would not.
        const QImage blown =
            one.toImage().scaled(28, 28, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(two.toImage().convertToFormat(QImage::Format_ARGB32) !=
                blown.convertToFormat(QImage::Format_ARGB32));
        int differingPairs = 0;
        const QImage t = two.toImage();
        for (int x = 0; x < 28; x += 2)
            for (int y = 0; y < 28; ++y)
                differingPairs += t.pixel(x, y) != t.pixel(x + 1, y);
        QVERIFY2(differingPairs > 20, qPrintable(QString::number(differingPairs)));
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
