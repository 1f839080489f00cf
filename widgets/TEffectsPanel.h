// SPDX-License-Identifier: GPL-3.0-or-later
// The background panel: a picture tiled over the whole panel, with a raised edge.
#pragma once

#include "widgets/LazyPicture.h"

#include <functional>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class TEffectsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TEffectsPanel(QWidget* parent = nullptr);

    void setTile(const QPixmap& tile);
    // The tile read from `fileName` (a resource) when it is first needed, at the first paint
    // at the latest, so that showing the window does not wait for it.
    void setTileFile(const QString& fileName);
    const QPixmap& tile() const;
    // Draws the tile again for a screen with `scale` device pixels per pixel; the panel
    // uses it wherever that scale is not 1, so the texture stays sharp.
    using TileSource = std::function<QImage(double scale)>;
    void setTileSource(TileSource source);
    // The tile as the panel paints it at `scale`: its device pixels and their ratio.
    QPixmap tileFor(double scale) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LazyPicture m_tile; // with the last tile drawn by m_source, with its ratio
    TileSource m_source;
};
