// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed row heights for list boxes and drop-down lists.
#include "widgets/RowHeight.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QStyledItemDelegate>

namespace {

class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}

    // The width still comes from the item's content; only the height is replaced.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_height);
        return size;
    }

private:
    int m_height;
};

} // namespace

void SetRowHeight(QAbstractItemView* view, int height) {
    // A view does not take ownership of its delegate, so the view is made its parent to free it.
    view->setItemDelegate(new FixedRowDelegate(height, view));
    // Equal heights let the list measure one item and reuse the result for the rest.
    if (auto* list = qobject_cast<QListView*>(view))
        list->setUniformItemSizes(true);
}

// The delegate acts on the drop-down list, not on the closed box.
void SetRowHeight(QComboBox* combo, int height) {
    combo->setItemDelegate(new FixedRowDelegate(height, combo));
}
