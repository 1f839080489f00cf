// SPDX-License-Identifier: GPL-3.0-or-later
// A row of a list too long for the list shows in full in a tooltip.
#pragma once

class QAbstractItemView;

// From now on, hovering over a row of `view` whose text does not fit the visible width
// shows the whole text as a tooltip; rows that fit show none. Nothing is stored per row.
void ShowFullTextOfLongRows(QAbstractItemView* view);
