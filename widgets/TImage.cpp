// A picture drawn into its box, stretched to fill it when Stretch is set.
#include "TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QPixmap& picture) {
    m_picture = picture;
    m_pictureFile.clear();
    update();
}

void TImage::setPictureFile(const QString& fileName) {
    m_picture = QPixmap();
    m_pictureFile = fileName;
    update();
}

const QPixmap& TImage::picture() const {
    if (!m_pictureFile.isEmpty()) {
        m_picture = QPixmap(m_pictureFile);
        m_pictureFile.clear();
    }
    return m_picture;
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
        painter.drawPixmap(rect(), picture());
    else
        painter.drawPixmap(0, 0, picture());
}
