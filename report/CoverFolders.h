// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list on the back of the booklet cover: one cover, every folder named.
#pragma once

#include <QString>
#include <QStringList>

class TppReport;

// The last line of a list that cannot hold every folder: "… and N more folders".
QString MoreFoldersLine(int left);

// Fits the folder list into the back half of the cover on the page as the paper left it.
// The cover layout holds the list at its largest: one column of folder lines at 8 points.
// This keeps 8 points and takes up to three columns; when three cannot hold the list, the
// type gets smaller in half points down to 7 points (then up to four columns); when even
// that cannot hold it, the last line says how many folders are left out (in as many
// columns at 7 points as leave that line room). A line too wide
// for its column keeps the folder's own name and gives up the middle, and two different
// folders never print the same text. Sets the report's columns, column width, detail row
// and folder box for the choice and returns the lines to print, one row each.
QStringList FitCoverFolders(TppReport& report, const QStringList& folders);
