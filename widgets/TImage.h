// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn into its box, stretched to fill it when Stretch is set.
#pragma once

#include "widgets/LazyPicture.h"

#include <functional>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The picture read from `fileName` (a resource) when it is first needed, at the first
    // paint at the latest, so that showing the window does not wait for it.
    void setPictureFile(const QString& fileName);
    const QPixmap& picture() const;
    // Stretched: the picture fills the box without keeping its proportions. Otherwise it
    // is drawn at its own size from the top left corner.
    void setStretch(bool stretch);
    bool Stretch() const { return m_stretch; }
    // Draws the picture again, stretched to a box of `pixels` device pixels. A stretched
    // picture on a screen with more than one device pixel per pixel is drawn through it,
    // so that it stays sharp instead of being blown up.
    using PictureSource = std::function<QImage(QSize pixels)>;
    void setPictureSource(PictureSource source);
    // The picture as the box paints it at `scale` device pixels per pixel.
    QPixmap pictureFor(double scale) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LazyPicture m_picture; // with the last picture drawn by m_source
    bool m_stretch = false;
    PictureSource m_source;
};
