// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FullTextToolTip.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace {
class LongRowToolTip : public QObject {
public:
    explicit LongRowToolTip(QAbstractItemView* view)
        : QObject(view), m_view(view), m_viewport(view->viewport()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The viewport is kept from the start: while the list is destroyed, its viewport
        // still gets events, and the list may no longer be asked for anything.
        if (watched != m_viewport || event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
        const QRect row = m_view->visualRect(index);
        // The text's room: from the row's left edge (after the item's margin) to the
        // visible edge of the list.
        const int margin =
            m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
        const int room = m_view->viewport()->width() - row.left() - 2 * margin;
        if (!text.isEmpty() && m_view->fontMetrics().horizontalAdvance(text) > room)
            QToolTip::showText(help->globalPos(), text, m_view->viewport(), row);
        else
            QToolTip::hideText();
        return true;
    }

private:
    QAbstractItemView* m_view;
    QObject* m_viewport;
};
} // namespace

void ShowFullTextOfLongRows(QAbstractItemView* view) {
    view->viewport()->installEventFilter(new LongRowToolTip(view));
}
