// SPDX-License-Identifier: GPL-3.0-or-later
// The background panel: a picture tiled over the whole panel, with a raised edge.
#include "widgets/TEffectsPanel.h"

#include <QPainter>
#include <utility>

TEffectsPanel::TEffectsPanel(QWidget* parent) : PictureWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TEffectsPanel::setTileSource(std::function<QImage(double scale)> source) {
    if (!source) {
        setRedraw({});
        return;
    }
    setRedraw([this, source = std::move(source)](double scale, QSize) {
        QImage tile = source(scale);
        // The drawn tile covers the stored tile's pixels, whatever its rounding.
        if (!tile.isNull())
            tile.setDevicePixelRatio(static_cast<double>(tile.width()) / picture().width());
        return tile;
    });
}

QPixmap TEffectsPanel::tileFor(double scale) const {
    return redrawn(scale);
}

void TEffectsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    if (picture().isNull())
        painter.fillRect(area, palette().window());
    else
        painter.drawTiledPixmap(area, tileFor(devicePixelRatioF()));
    // One-pixel raised edge: light along the top and left, shadow along the bottom and right.
    const QColor light(255, 255, 255);
    const QColor shadow(128, 128, 128);
    painter.setPen(light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(shadow);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}
