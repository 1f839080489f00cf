// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes that show when they have the keyboard focus.
#include "widgets/TListBox.h"

#include <algorithm>
#include <QEvent>
#include <QPainter>

namespace {
// The list's own surface is its frame (the rows lie on the viewport inside it); the ring
// goes over the frame once the frame is drawn.
void paintFocusRing(QListView* list, const QEvent* event) {
    if (event->type() != QEvent::Paint || !list->hasFocus())
        return;
    QPainter painter(list);
    const int edge = std::max(1, list->frameWidth());
    QPen pen(list->palette().color(QPalette::Active, QPalette::Highlight), edge);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = edge / 2.0;
    painter.drawRect(QRectF(list->rect()).adjusted(inset, inset, -inset, -inset));
}
} // namespace

TListBox::TListBox(QWidget* parent) : QListView(parent) {}

bool TListBox::event(QEvent* event) {
    const bool handled = QListView::event(event);
    paintFocusRing(this, event);
    return handled;
}

void TListBox::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    update();
}

void TListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    update();
}

TItemListBox::TItemListBox(QWidget* parent) : QListWidget(parent) {}

bool TItemListBox::event(QEvent* event) {
    const bool handled = QListWidget::event(event);
    paintFocusRing(this, event);
    return handled;
}

void TItemListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    update();
}

void TItemListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    update();
}
