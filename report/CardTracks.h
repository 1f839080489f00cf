// SPDX-License-Identifier: GPL-3.0-or-later
// The track list on the tray card's back panel.
#pragma once

#include <QString>
#include <QStringList>

#include "engine/ppTypes.h"

class TppDBText;
class TppReport;

// The card layout's list box: the text of its detail band bound to the field "TrackList"
// that lists in columns; null when the layout has none.
const TppDBText* CardTrackListBox(const TppReport& report);

// How deep the lines of `served` (what FitCardTracks serves) stack in the list box as the
// card prints them: from the first line's top to the last one's bottom in the fullest
// column, in thousandths of a mm; 0 without a list box or lines.
ppLength CardTrackListDepth(const TppReport& report, const QString& served);

// The last line of a list that cannot hold every track: "… and N more tracks".
QString MoreTracksLine(int left);

// The card's track list as its one field serves it: the lines parted by line feeds. The
// card layout's list box (bound to the field "TrackList") holds them in up to its columns,
// down to its smallest size; when even that cannot hold every line, as many as leave room
// for a last line that says how many more the booklet holds. `lines` are the track lines
// as the booklet prints them.
QString FitCardTracks(const TppReport& report, const QStringList& lines);
