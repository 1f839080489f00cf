// SPDX-License-Identifier: GPL-3.0-or-later
// A widget that paints a picture, given as pixels or as a file read only when it is first
// needed, and that may draw it again for a screen of another scale, keeping the last copy
// drawn. A new picture drops that copy and paints the widget again.
#pragma once

#include <functional>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The picture read from `fileName` (a resource) when it is first needed, at the first
    // paint at the latest, so that showing the window does not wait for it.
    void setPictureFile(const QString& fileName);
    const QPixmap& picture() const;

protected:
    // Draws the picture again for a screen of `scale` device pixels per pixel, into the
    // `pixels` device pixels the widget asks for (empty: the drawing's own size), as an
    // image that carries the device pixel ratio it is painted at; null when it cannot.
    using Redraw = std::function<QImage(double scale, QSize pixels)>;
    // Sets how the picture is drawn again (none: the stored picture at every scale).
    void setRedraw(Redraw redraw);
    // The picture for `scale` and `pixels`: the stored one at scale 1, without a way of
    // drawing it again, or where that fails; otherwise the copy drawn again, kept until
    // another scale or size is asked for.
    QPixmap redrawn(double scale, QSize pixels = {}) const;
    // Drops the copy drawn last, as when the way of drawing it changes, and paints again.
    void forgetDrawn();

private:
    mutable QPixmap m_picture;
    mutable QString m_file; // still to be read into m_picture
    Redraw m_redraw;
    // The copy drawn last, and the scale and size it was drawn for.
    mutable QPixmap m_drawn;
    mutable double m_drawnScale = 0;
    mutable QSize m_drawnPixels;
};
