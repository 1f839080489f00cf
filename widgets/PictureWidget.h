// SPDX-License-Identifier: GPL-3.0-or-later
// A widget that paints a picture, given as pixels or as a file read on a thread of its own,
// and that may draw it again for a screen of another scale, keeping the last copy
// drawn. A new picture drops that copy and paints the widget again.
#pragma once

#include <functional>
#include <future>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

// The picture in `fileName` (the program's own, a resource), read by the handler that the
// name's suffix names, as the program's pictures are what their names say; a null image
// where it cannot be read. Without the format the reader first loads every image plugin to
// ask whether it reads the file as well, even for a format built into Qt.
QImage ReadPictureFile(const QString& fileName);

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The picture read from `fileName` (a resource) on a thread of its own from now on, so
    // that neither showing the window nor its first paint waits for it while there is
    // other work; the first paint, or picture(), takes it once it is read.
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
    mutable std::future<QImage> m_reading; // the file, still to be taken into m_picture
    Redraw m_redraw;
    // The copy drawn last, and the scale and size it was drawn for.
    mutable QPixmap m_drawn;
    mutable double m_drawnScale = 0;
    mutable QSize m_drawnPixels;
};
