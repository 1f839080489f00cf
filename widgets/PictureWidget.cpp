// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PictureWidget.h"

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

void PictureWidget::forgetDrawn() {
    m_drawn = QPixmap();
    update();
}
