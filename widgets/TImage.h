// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn into its box, stretched to fill it when Stretch is set.
#pragma once

#include "widgets/PictureWidget.h"

class TImage : public PictureWidget {
    Q_OBJECT
public:
    using PictureWidget::PictureWidget;

    // Draws the picture again, stretched to a box of `pixels` device pixels. A stretched
    // picture on a screen with more than one device pixel per pixel is drawn through it,
    // so that it stays sharp instead of being blown up.
    void setPictureSource(std::function<QImage(QSize pixels)> source);
    // The picture as the box paints it at `scale` device pixels per pixel.
    QPixmap pictureFor(double scale) const;
    // Stretched: the picture fills the box without keeping its proportions. Otherwise it
    // is drawn at its own size from the top left corner.
    void setStretch(bool stretch);
    bool Stretch() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_stretch = false;
};
