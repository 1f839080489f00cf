// SPDX-License-Identifier: GPL-3.0-or-later
// A separator: an etched line along the bottom edge of its box.
#pragma once

#include <QFrame>

class TBevel : public QFrame {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
