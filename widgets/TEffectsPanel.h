// SPDX-License-Identifier: GPL-3.0-or-later
// The background panel: a picture (its tile) tiled over the whole panel, with a raised edge.
#pragma once

#include "widgets/PictureWidget.h"

class TEffectsPanel : public PictureWidget {
    Q_OBJECT
public:
    explicit TEffectsPanel(QWidget* parent = nullptr);

    // Draws the tile again for a screen with `scale` device pixels per pixel; the panel
    // uses it wherever that scale is not 1, so the texture stays sharp.
    void setTileSource(std::function<QImage(double scale)> source);
    // The tile as the panel paints it at `scale`: its device pixels and their ratio.
    QPixmap tileFor(double scale) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
