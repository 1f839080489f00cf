// SPDX-License-Identifier: GPL-3.0-or-later
// The album's picture on the cover and the tray card: what the layouts show with it and
// without it.
#pragma once

class TppReport;

// Readies the cover or card layout loaded in `report` for a run with or without the
// album's picture. The picture itself draws nothing when there is none; the bands of white
// that keep the texts over it legible (the shapes whose names end in "PictureBand") are
// shown only with one. With a picture the cover's CD name and artist move onto the front's
// band, the name above the artist, so that the rest of the picture stays free; without one
// the layout stays exactly as it was loaded.
void LayPictureBands(TppReport& report, bool hasPicture);
