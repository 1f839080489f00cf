// SPDX-License-Identifier: GPL-3.0-or-later
// A widget that paints a picture, given as pixels or as a file read only when it is first
// needed, with the last copy of it drawn again for another screen scale. A new picture drops
// that copy and paints the widget again.
#pragma once

#include <future>
#include <QImage>
#include <QPixmap>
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
    // The last copy drawn again, null when there is none; the widget that draws it fills it.
    QPixmap& drawn() const { return m_drawn; }
    // Drops that copy, as when the way of drawing it changes, and paints again.
    void forgetDrawn();

private:
    mutable QPixmap m_picture;
    mutable std::future<QImage> m_reading; // the file, still to be taken into m_picture
    mutable QPixmap m_drawn;
};
