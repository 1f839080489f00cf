// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn into its box, stretched to fill it when Stretch is set.
#include "widgets/TImage.h"

#include <QPainter>
#include <utility>

// Paints a picture at its own size or, when stretched, over the whole widget, for which paintEvent
// asks pictureFor for a pixmap redrawn at the box's size in device pixels, using the source set
// here.
void TImage::setPictureSource(std::function<QImage(QSize pixels)> source) {
    if (!source) {
        setRedraw({});
        return;
    }
    setRedraw([source = std::move(source)](double scale, QSize pixels) {
        QImage drawn = source(pixels);
        drawn.setDevicePixelRatio(scale);
        return drawn;
    });
}

QPixmap TImage::pictureFor(double scale) const {
    if (!m_stretch)
        return picture();
    // A box of 101 by 50 at scale 1.5 asks for 152 by 75 pixels, as 151.5 rounds up; a box without
    // area gets the stored picture.
    const QSize pixels(qRound(width() * scale), qRound(height() * scale));
    return pixels.isEmpty() ? picture() : redrawn(scale, pixels);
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
