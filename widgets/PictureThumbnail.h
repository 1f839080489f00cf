// SPDX-License-Identifier: GPL-3.0-or-later
// A picture shown small: scaled to fit its box with its proportions kept and centred, on a
// light frame, drawn at the screen's density; a line of text in its place when there is
// none.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class PictureThumbnail : public QWidget {
    Q_OBJECT
public:
    explicit PictureThumbnail(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    // What the box says when it holds no picture.
    void setEmptyText(const QString& text);
    const QString& emptyText() const { return m_emptyText; }
    // Where the picture lies inside the box, in the box's pixels; empty without one.
    QRect pictureRect() const;
    // The device pixels of the copy last painted: the picture's box times the screen's scale.
    QSize drawnPixels() const { return m_drawn.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QString m_emptyText;
    mutable QPixmap m_drawn; // the picture at the box's size and density
};
