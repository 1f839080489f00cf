// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PictureWidget.h"

#include <utility>

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

void PictureWidget::setPicture(const QPixmap& picture) {
    m_picture = picture;
    m_file.clear();
    forgetDrawn();
}

void PictureWidget::setPictureFile(const QString& fileName) {
    m_picture = QPixmap();
    m_file = fileName;
    forgetDrawn();
}

const QPixmap& PictureWidget::picture() const {
    if (!m_file.isEmpty()) {
        m_picture = QPixmap(m_file);
        m_file.clear();
    }
    return m_picture;
}

void PictureWidget::setRedraw(Redraw redraw) {
    m_redraw = std::move(redraw);
    forgetDrawn();
}

QPixmap PictureWidget::redrawn(double scale, QSize pixels) const {
    const QPixmap& stored = picture();
    if (!m_redraw || stored.isNull() || qFuzzyCompare(scale, 1.0))
        return stored;
    if (m_drawn.isNull() || !qFuzzyCompare(m_drawnScale, scale) || m_drawnPixels != pixels) {
        const QImage drawn = m_redraw(scale, pixels);
        if (drawn.isNull())
            return stored;
        m_drawn = QPixmap::fromImage(drawn);
        m_drawnScale = scale;
        m_drawnPixels = pixels;
    }
    return m_drawn;
}

void PictureWidget::forgetDrawn() {
    m_drawn = QPixmap();
    update();
}
