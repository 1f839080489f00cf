// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PictureThumbnail.h"

#include <QPainter>

namespace {
constexpr int kInset = 2; // the frame and a pixel of room inside it
} // namespace

PictureThumbnail::PictureThumbnail(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureThumbnail::setImage(const QImage& image) {
    m_image = image;
    m_drawn = QPixmap();
    update();
}

void PictureThumbnail::setEmptyText(const QString& text) {
    m_emptyText = text;
    update();
}

QRect PictureThumbnail::pictureRect() const {
    if (m_image.isNull())
        return {};
    const QRect room = rect().adjusted(kInset, kInset, -kInset, -kInset);
    // Small images are enlarged as well. A 200 by 100 image in a 104 by 104 box has 100 by 100 of
    // room, becomes 100 by 50 and starts at (2, 27).
    const QSize size = m_image.size().scaled(room.size(), Qt::KeepAspectRatio);
    return {room.left() + (room.width() - size.width()) / 2,
            room.top() + (room.height() - size.height()) / 2, size.width(), size.height()};
}

void PictureThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect target = pictureRect();
    // An image so thin that one side scales to zero also ends here: 1000 by 1 in 100 by 100 of
    // room gives 100 by 0.
    if (target.isEmpty()) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect().adjusted(kInset, kInset, -kInset, -kInset),
                         Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        return;
    }
    // Scaled once to the device pixels it covers, so that it is sharp at any density.
    const qreal scale = devicePixelRatioF();
    const QSize pixels(qRound(target.width() * scale), qRound(target.height() * scale));
    // The null pixmap left by setImage() has size 0 by 0, so it never matches and the copy is made
    // anew.
    if (m_drawn.size() != pixels || !qFuzzyCompare(m_drawn.devicePixelRatio(), scale)) {
        m_drawn = QPixmap::fromImage(
            m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_drawn.setDevicePixelRatio(scale);
    }
    painter.drawPixmap(target.topLeft(), m_drawn);
}
