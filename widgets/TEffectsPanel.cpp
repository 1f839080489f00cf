// SPDX-License-Identifier: GPL-3.0-or-later
// The background panel: a picture tiled over the whole panel, with a raised edge.
#include "widgets/TEffectsPanel.h"

#include <QPainter>
#include <utility>

TEffectsPanel::TEffectsPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TEffectsPanel::setTile(const QPixmap& tile) {
    m_tile = tile;
    m_tileFile.clear();
    m_scaledTile = QPixmap();
    update();
}

void TEffectsPanel::setTileFile(const QString& fileName) {
    m_tile = QPixmap();
    m_tileFile = fileName;
    m_scaledTile = QPixmap();
    update();
}

const QPixmap& TEffectsPanel::tile() const {
    if (!m_tileFile.isEmpty()) {
        m_tile = QPixmap(m_tileFile);
        m_tileFile.clear();
    }
    return m_tile;
}

void TEffectsPanel::setTileSource(TileSource source) {
    m_source = std::move(source);
    m_scaledTile = QPixmap();
    update();
}

QPixmap TEffectsPanel::tileFor(double scale) const {
    const QPixmap& stored = tile();
    if (!m_source || stored.isNull() || qFuzzyCompare(scale, 1.0))
        return stored;
    if (m_scaledTile.isNull() || !qFuzzyCompare(m_scaledTile.devicePixelRatio(), scale)) {
        const QImage drawn = m_source(scale);
        if (drawn.isNull())
            return stored;
        m_scaledTile = QPixmap::fromImage(drawn);
        // The drawn tile covers the stored tile's pixels, whatever its rounding.
        m_scaledTile.setDevicePixelRatio(static_cast<double>(drawn.width()) / stored.width());
    }
    return m_scaledTile;
}

void TEffectsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    if (tile().isNull())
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
