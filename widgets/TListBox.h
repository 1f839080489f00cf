// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes that show when they have the keyboard focus: the edge is drawn in the
// highlight colour, also when there is no current row or no row at all.
#pragma once

#include <QListView>
#include <QListWidget>

// A list box of lines that a model holds: it keeps nothing per row.
class TListBox : public QListView {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);
};

// A list box that holds its own rows, each an item of its own.
class TItemListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TItemListBox(QWidget* parent = nullptr);
};
