// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes that show when they have the keyboard focus.
#include "widgets/TListBox.h"

#include <algorithm>
#include <QEvent>
#include <QPainter>

namespace {
// Draws the ring over a list and paints the list again when the focus comes or goes. The
// list's own surface is its frame (the rows lie on the viewport inside it); the ring goes
// over the frame once the list has drawn it.
class FocusRing : public QObject {
public:
    explicit FocusRing(QListView* list) : QObject(list), m_list(list) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_list)
            return false;
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            m_list->update();
            return false;
        }
        if (event->type() != QEvent::Paint)
            return false;
        QObject* const list = m_list; // event() is public on QObject
        const bool handled = list->event(event);
        if (m_list->hasFocus())
            paint();
        return handled;
    }

private:
    void paint() const {
        QPainter painter(m_list);
        const int edge = std::max(1, m_list->frameWidth());
        QPen pen(m_list->palette().color(QPalette::Active, QPalette::Highlight), edge);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const double inset = edge / 2.0;
        painter.drawRect(QRectF(m_list->rect()).adjusted(inset, inset, -inset, -inset));
    }

    QListView* m_list;
};
} // namespace

TListBox::TListBox(QWidget* parent) : QListView(parent) {
    new FocusRing(this);
}

TItemListBox::TItemListBox(QWidget* parent) : QListWidget(parent) {
    new FocusRing(this);
}
