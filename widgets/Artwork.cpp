// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two pictures, drawn from code.
#include "widgets/Artwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QColor>
#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <random>

namespace {

constexpr int kTile = kBackgroundTileSize;
constexpr double kPi = 3.14159265358979323846;

// A uniform number in [-1, 1] from the raw generator output (the same on every library).
double signedUnit(std::mt19937& random) {
    return static_cast<double>(random()) / 4294967295.0 * 2.0 - 1.0;
}

// The position `t` taken round the tile, in [0, kTile).
double wrapped(double t) {
    const double r = std::fmod(t, static_cast<double>(kTile));
    return r < 0 ? r + kTile : r;
}

void drawDisc(QPainter& p, QPointF centre, double radius, double turn) {
    // Silver with a faint rainbow sheen, a clear inner ring and the centre hole.
    QConicalGradient sheen(centre, turn);
    sheen.setColorAt(0.00, QColor(226, 230, 236));
    sheen.setColorAt(0.12, QColor(250, 214, 226));
    sheen.setColorAt(0.25, QColor(212, 236, 250));
    sheen.setColorAt(0.38, QColor(246, 246, 206));
    sheen.setColorAt(0.50, QColor(198, 204, 214));
    sheen.setColorAt(0.62, QColor(214, 242, 222));
    sheen.setColorAt(0.75, QColor(236, 214, 250));
    sheen.setColorAt(0.88, QColor(250, 236, 210));
    sheen.setColorAt(1.00, QColor(226, 230, 236));
    p.setPen(QPen(QColor(110, 116, 128), 1.2));
    p.setBrush(sheen);
    p.drawEllipse(centre, radius, radius);

    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, QColor(255, 255, 255, 0));
    glow.setColorAt(0.85, QColor(255, 255, 255, 40));
    glow.setColorAt(1.0, QColor(120, 130, 150, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);

    p.setPen(QPen(QColor(150, 156, 168), 1.0));
    p.setBrush(QColor(236, 240, 244));
    p.drawEllipse(centre, radius * 0.30, radius * 0.30);
    p.setBrush(QColor(214, 220, 228));
    p.drawEllipse(centre, radius * 0.20, radius * 0.20);
    p.setPen(QPen(QColor(120, 126, 138), 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius * 0.10, radius * 0.10);

    // A highlight across the upper left.
    p.setPen(QPen(QColor(255, 255, 255, 170), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(centre.x() - radius * 0.75, centre.y() - radius * 0.75, radius * 1.5,
                     radius * 1.5);
    p.drawArc(arc, 100 * 16, 50 * 16);
}

void drawJewelCase(QPainter& p, const QRectF& box) {
    // Shadow, clear plastic, the hinge along the left and the tray's teeth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRoundedRect(box.translated(4, 4), 3, 3);

    QLinearGradient plastic(box.topLeft(), box.bottomRight());
    plastic.setColorAt(0.0, QColor(214, 230, 246));
    plastic.setColorAt(0.5, QColor(186, 206, 232));
    plastic.setColorAt(1.0, QColor(160, 184, 216));
    p.setPen(QPen(QColor(70, 90, 130), 1.5));
    p.setBrush(plastic);
    p.drawRoundedRect(box, 3, 3);

    const QRectF hinge(box.left(), box.top(), 12, box.height());
    p.setPen(QPen(QColor(70, 90, 130), 1.0));
    p.setBrush(QColor(132, 156, 196));
    p.drawRect(hinge);
    for (double y = box.top() + 8; y < box.bottom() - 4; y += 8)
        p.drawLine(QPointF(hinge.left() + 2, y), QPointF(hinge.right() - 2, y));

    const QRectF insert = box.adjusted(18, 8, -7, -8);
    p.setPen(QPen(QColor(96, 118, 160), 1.0));
    p.setBrush(QColor(40, 64, 120));
    p.drawRect(insert);
    // Lines of a printed track list on the insert.
    p.setPen(QPen(QColor(220, 228, 244), 1.0));
    for (int i = 0; i < 9; ++i) {
        const double y = insert.top() + 14 + i * 9;
        if (y > insert.bottom() - 6)
            break;
        const double length = insert.width() * (0.45 + 0.35 * ((i * 37) % 10) / 10.0);
        p.drawLine(QPointF(insert.left() + 8, y), QPointF(insert.left() + 8 + length, y));
    }
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.0));
    p.drawLine(QPointF(box.left() + 20, box.top() + 3), QPointF(box.right() - 10, box.top() + 3));
}

} // namespace

QImage BrushedMetalTile(double scale) {
    std::mt19937 random(20061);
    // Streak strength for each diagonal x - y (mod the tile), smoothed a little along the
    // across-streak direction, wrapping so that the tile's edges meet.
    std::array<double, kTile> streak{};
    for (double& s : streak)
        s = signedUnit(random);
    std::array<double, kTile> smooth{};
    for (int k = 0; k < kTile; ++k)
        smooth[k] = 0.25 * streak[(k + kTile - 1) % kTile] + 0.5 * streak[k] +
                    0.25 * streak[(k + 1) % kTile];
    // Between two diagonals the strength runs linearly; on a diagonal it is its own.
    const auto streakAt = [&smooth](double across) {
        const int k = static_cast<int>(std::floor(across));
        const double f = across - k;
        return smooth[k % kTile] * (1.0 - f) + smooth[(k + 1) % kTile] * f;
    };

    const int size = std::max(1, static_cast<int>(std::lround(kTile * scale)));
    // Device pixels per tile pixel, exact for this size, so the pattern wraps at the edge.
    const double step = static_cast<double>(kTile) / size;
    QImage image(size, size, QImage::Format_RGB888);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const double x = px * step;
            const double y = py * step;
            const double across = wrapped(x - y);
            const double along = wrapped(x + y);
            const double wave = std::sin(2.0 * kPi * along / kTile) * 0.35 +
                                std::sin(2.0 * kPi * 3.0 * across / kTile) * 0.25;
            const double grain = signedUnit(random);
            const double v = streakAt(across) * 9.0 + wave * 5.0 + grain * 5.0;
            const auto channel = [v](double base) {
                return static_cast<int>(std::lround(std::clamp(base + v, 0.0, 255.0)));
            };
            image.setPixelColor(px, py, QColor(channel(193), channel(203), channel(216)));
        }
    }
    return image;
}

QImage DiscsPicture(QSize pixels) {
    QImage image(pixels, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(static_cast<double>(pixels.width()) / kDiscsPictureSize.width(),
            static_cast<double>(pixels.height()) / kDiscsPictureSize.height());
    drawJewelCase(p, QRectF(78, 10, 124, 118));
    drawDisc(p, QPointF(150, 128), 52, 30);
    drawDisc(p, QPointF(78, 122), 68, 200);
    p.end();
    return image;
}
