// SPDX-License-Identifier: GPL-3.0-or-later
// A list box that shows when it has the keyboard focus: its edge is drawn in the
// highlight colour, also when it has no current row or no rows at all.
#pragma once

#include <QListWidget>

class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
