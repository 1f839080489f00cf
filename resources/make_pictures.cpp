// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the window's two pictures into the folder given as the only argument:
//   background.jpg  a seamless 106 x 106 tile of light blue-grey brushed metal with
//                   diagonal streaks (baseline JPEG, three components, about 5 kB)
//   discs.bmp       211 x 200 clip-art of two compact discs and a jewel case
//                   (uncompressed 24-bit bitmap)
// The drawings are those of widgets/Artwork.cpp, which the window also draws at the
// screen's density. The output is the same on every run: the random numbers come from a
// fixed seed.
#include "widgets/Artwork.h"

#include <cstdio>
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace {

QByteArray jpegBytes(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image))
        return {};
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    // The best quality that keeps the tile near 5 kB.
    const QImage tile = BrushedMetalTile();
    QByteArray jpeg;
    for (int quality = 95; quality >= 30; quality -= 1) {
        jpeg = jpegBytes(tile, quality);
        if (!jpeg.isEmpty() && jpeg.size() <= 5000)
            break;
    }
    if (jpeg.isEmpty() || !writeFile(out.filePath(QStringLiteral("background.jpg")), jpeg)) {
        std::fprintf(stderr, "make_pictures: cannot write background.jpg\n");
        return 1;
    }

    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        if (!DiscsPicture().save(&buffer, "BMP"))
            bmp.clear();
    }
    if (bmp.isEmpty() || !writeFile(out.filePath(QStringLiteral("discs.bmp")), bmp)) {
        std::fprintf(stderr, "make_pictures: cannot write discs.bmp\n");
        return 1;
    }
    std::printf("background.jpg %lld bytes, discs.bmp %lld bytes\n",
                static_cast<long long>(jpeg.size()), static_cast<long long>(bmp.size()));
    return 0;
}
