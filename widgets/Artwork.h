// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two pictures, drawn from code: the brushed-metal tile of the background
// and the clip-art of compact discs and a jewel case. The stored files in resources/ are
// these drawings at their own size; on a screen with more device pixels per pixel the
// window draws them again at that density, so that they stay sharp.
#pragma once

#include <QImage>
#include <QSize>

// The seamless background tile, 106 x 106 pixels at `scale` 1. At another scale the same
// pattern fills round(106 x scale) device pixels square and still meets itself at the
// edges; its fine grain is drawn at the device pixels. The same on every run.
inline constexpr int kBackgroundTileSize = 106;
QImage BrushedMetalTile(double scale = 1.0);

// The compact discs and the jewel case, as laid out on 211 x 200 pixels, drawn stretched
// to `pixels` (without keeping the proportions) on a white ground.
inline constexpr QSize kDiscsPictureSize{211, 200};
QImage DiscsPicture(QSize pixels = kDiscsPictureSize);
