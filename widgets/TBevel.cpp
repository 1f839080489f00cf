// SPDX-License-Identifier: GPL-3.0-or-later
// A separator: an etched line along the bottom edge of its box.
#include "widgets/TBevel.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    // Lowered etch: the shadow line above the light one, both on the box's last two rows.
    QPainter painter(this);
    const int bottom = height() - 1;
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, bottom, width() - 1, bottom);
}
