// SPDX-License-Identifier: GPL-3.0-or-later
// A list box that shows when it has the keyboard focus.
#include "widgets/TListBox.h"

#include <algorithm>
#include <QEvent>
#include <QPainter>

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {}

bool TListBox::event(QEvent* event) {
    // The list's own surface is its frame (the rows lie on the viewport inside it); the
    // ring goes over the frame once the frame is drawn.
    const bool handled = QListWidget::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        const int edge = std::max(1, frameWidth());
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), edge);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const double inset = edge / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
    return handled;
}

void TListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    update();
}

void TListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    update();
}
