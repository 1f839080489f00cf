// The background panel: a picture tiled over the whole panel, with a raised edge.
#include "TEffectsPanel.h"

#include <QPainter>
#include <utility>

TEffectsPanel::TEffectsPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TEffectsPanel::setTile(const QPixmap& tile) {
    m_tile = tile;
    m_scaledTile = QPixmap();
    update();
}

void TEffectsPanel::setTileSource(TileSource source) {
    m_source = std::move(source);
    m_scaledTile = QPixmap();
    update();
}

QPixmap TEffectsPanel::tileFor(double scale) const {
    if (!m_source || m_tile.isNull() || qFuzzyCompare(scale, 1.0))
        return m_tile;
    if (m_scaledTile.isNull() || !qFuzzyCompare(m_scaledTile.devicePixelRatio(), scale)) {
        const QImage drawn = m_source(scale);
        if (drawn.isNull())
            return m_tile;
        m_scaledTile = QPixmap::fromImage(drawn);
        // The drawn tile covers the stored tile's pixels, whatever its rounding.
        m_scaledTile.setDevicePixelRatio(static_cast<double>(drawn.width()) / m_tile.width());
    }
    return m_scaledTile;
}

void TEffectsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    if (m_tile.isNull())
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
