// SPDX-License-Identifier: GPL-3.0-or-later
// The track list on the tray card's back panel.
#pragma once

#include <QString>
#include <QStringList>

class TppReport;

// The last line of a list that cannot hold every track: "… and N more tracks".
QString MoreTracksLine(int left);

// The card's track list as its one field serves it: the lines parted by line feeds. The
// card layout's list box (bound to the field "TrackList") holds them in up to its columns,
// down to its smallest size; when even that cannot hold every line, as many as leave room
// for a last line that says how many more the booklet holds. `lines` are the track lines
// as the booklet prints them.
QString FitCardTracks(const TppReport& report, const QStringList& lines);
