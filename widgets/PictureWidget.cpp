// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PictureWidget.h"

#include <QFileInfo>
#include <QImageReader>

QImage ReadPictureFile(const QString& fileName) {
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    QImageReader reader(fileName, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    return reader.read();
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

void PictureWidget::setPicture(const QPixmap& picture) {
    m_picture = picture;
    m_reading = {};
    forgetDrawn();
}

void PictureWidget::setPictureFile(const QString& fileName) {
    m_picture = QPixmap();
    // QImage, unlike QPixmap, may be made on any thread; it becomes the pixmap on this one.
    m_reading = std::async(std::launch::async, [fileName] { return ReadPictureFile(fileName); });
    forgetDrawn();
}

const QPixmap& PictureWidget::picture() const {
    if (m_reading.valid())
        m_picture = QPixmap::fromImage(m_reading.get());
    return m_picture;
}

void PictureWidget::forgetDrawn() {
    m_drawn = QPixmap();
    update();
}
