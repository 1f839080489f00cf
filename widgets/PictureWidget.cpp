// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PictureWidget.h"

#include <QFileInfo>
#include <QImageReader>
#include <utility>

QImage ReadPictureFile(const QString& fileName) {
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    QImageReader reader(fileName, format);
    // "a.PNG" is read as "png" whatever it contains; only a name without a suffix has its format
    // detected.
    reader.setAutoDetectImageFormat(format.isEmpty());
    return reader.read();
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

void PictureWidget::setPicture(const QPixmap& picture) {
    m_picture = picture;
    // Giving up a future from std::async waits for its thread, so a read in progress ends here
    // first and its image is dropped.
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
    // get() waits for the read if need be and leaves the future invalid, so the file is taken once
    // and later calls go straight to the pixmap.
    if (m_reading.valid())
        m_picture = QPixmap::fromImage(m_reading.get());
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
        // A failure is not remembered: the next call for this scale and size tries the drawing
        // again, and the older copy keeps its own scale and size.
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
