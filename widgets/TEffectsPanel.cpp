// The background panel: a picture tiled over the whole panel, with a raised edge.
#include "TEffectsPanel.h"

#include <QPainter>

TEffectsPanel::TEffectsPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TEffectsPanel::setTile(const QPixmap& tile) {
    m_tile = tile;
    m_tileFile.clear();
    update();
}

void TEffectsPanel::setTileFile(const QString& fileName) {
    m_tile = QPixmap();
    m_tileFile = fileName;
    update();
}

const QPixmap& TEffectsPanel::tile() const {
    if (!m_tileFile.isEmpty()) {
        m_tile = QPixmap(m_tileFile);
        m_tileFile.clear();
    }
    return m_tile;
}

void TEffectsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    if (tile().isNull())
        painter.fillRect(area, palette().window());
    else
        painter.drawTiledPixmap(area, tile());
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
