// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LazyPicture.h"

void LazyPicture::set(const QPixmap& picture) {
    m_picture = picture;
    m_file.clear();
    m_drawn = QPixmap();
}

void LazyPicture::setFile(const QString& fileName) {
    m_picture = QPixmap();
    m_file = fileName;
    m_drawn = QPixmap();
}

const QPixmap& LazyPicture::picture() const {
    if (!m_file.isEmpty()) {
        m_picture = QPixmap(m_file);
        // An empty name marks the file as taken. A failed read is therefore not tried again, and
        // the null pixmap stays until a new picture is set.
        m_file.clear();
    }
    return m_picture;
}
