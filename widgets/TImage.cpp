// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn into its box, stretched to fill it when Stretch is set.
#include "widgets/TImage.h"

#include <QPainter>
#include <utility>

// Paints one pixmap, read from its file on first use and, when stretched on a scaled screen,
// redrawn by a callback at device resolution. The picture and source setters store their input,
// drop the cached redraw and schedule a repaint; the loading and drawing wait for picture() and
// pictureFor(), which paintEvent calls. A pixmap and a pending file name replace each other, so
// the last one set wins.
TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QPixmap& picture) {
    m_picture = picture;
    m_pictureFile.clear();
    m_scaledPicture = QPixmap();
    update();
}

void TImage::setPictureFile(const QString& fileName) {
    m_picture = QPixmap();
    m_pictureFile = fileName;
    m_scaledPicture = QPixmap();
    update();
}

const QPixmap& TImage::picture() const {
    if (!m_pictureFile.isEmpty()) {
        m_picture = QPixmap(m_pictureFile);
        // Cleared even when loading fails, so a bad file is tried once and then paints nothing.
        m_pictureFile.clear();
    }
    return m_picture;
}

void TImage::setPictureSource(PictureSource source) {
    m_source = std::move(source);
    m_scaledPicture = QPixmap();
    update();
}

QPixmap TImage::pictureFor(double scale) const {
    const QPixmap& stored = picture();
    if (!m_source || !m_stretch || stored.isNull() || qFuzzyCompare(scale, 1.0))
        return stored;
    // A 101 x 50 box at scale 1.5 asks for 152 x 75 device pixels.
    const QSize pixels(qRound(width() * scale), qRound(height() * scale));
    if (pixels.isEmpty())
        return stored;
    if (m_scaledPicture.size() != pixels ||
        !qFuzzyCompare(m_scaledPicture.devicePixelRatio(), scale)) {
        const QImage drawn = m_source(pixels);
        // The cache stays unmatched, so the next paint asks the source again.
        if (drawn.isNull())
            return stored;
        m_scaledPicture = QPixmap::fromImage(drawn);
        m_scaledPicture.setDevicePixelRatio(scale);
    }
    return m_scaledPicture;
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
