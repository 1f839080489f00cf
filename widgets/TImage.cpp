// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn into its box, stretched to fill it when Stretch is set.
#include "widgets/TImage.h"

#include <QPainter>
#include <utility>

TImage::TImage(QWidget* parent) : PictureWidget(parent) {}

void TImage::setPictureSource(PictureSource source) {
    m_source = std::move(source);
    forgetDrawn();
}

QPixmap TImage::pictureFor(double scale) const {
    const QPixmap& stored = picture();
    if (!m_source || !m_stretch || stored.isNull() || qFuzzyCompare(scale, 1.0))
        return stored;
    const QSize pixels(qRound(width() * scale), qRound(height() * scale));
    if (pixels.isEmpty())
        return stored;
    QPixmap& scaled = drawn();
    if (scaled.size() != pixels || !qFuzzyCompare(scaled.devicePixelRatio(), scale)) {
        const QImage drawn = m_source(pixels);
        if (drawn.isNull())
            return stored;
        scaled = QPixmap::fromImage(drawn);
        scaled.setDevicePixelRatio(scale);
    }
    return scaled;
}

void TImage::setStretch(bool stretch) {
    m_stretch = stretch;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture().isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_stretch)
        painter.drawPixmap(rect(), pictureFor(devicePixelRatioF()));
    else
        painter.drawPixmap(0, 0, picture());
}
