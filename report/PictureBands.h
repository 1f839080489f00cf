// SPDX-License-Identifier: GPL-3.0-or-later
// The album's picture on the cover and the tray card: what the layouts show with it and
// without it.
#pragma once

#include <QString>

class TppReport;

// Readies the cover or card layout loaded in `report` for a run with or without the
// album's picture. The picture itself draws nothing when there is none; the bands of white
// that keep the texts over it legible (the shapes whose names end in "PictureBand") are
// shown only with one. With a picture the cover's CD name and artist move onto the front's
// band, the name above the artist, so that the rest of the picture stays free; without one
// the layout stays exactly as it was loaded.
void LayPictureBands(TppReport& report, bool hasPicture);

// With the album's picture, narrows the tray card's band (CardPictureBand, as
// LayPictureBands left it) to the texts it carries: it ends a little past the last line of
// the track list the card serves (`served`, as FitCardTracks gives it), so that the rest of
// the panel shows the picture at full strength. Leaves the band alone when it is hidden,
// when the layout has no list box, or when the list's lines do not start at its top.
void FitCardPictureBand(TppReport& report, const QString& served);
