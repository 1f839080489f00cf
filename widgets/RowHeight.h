// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed row heights for list boxes and drop-down lists.
#pragma once

class QAbstractItemView;
class QComboBox;

// Every row of `view` is `height` pixels high.
void SetRowHeight(QAbstractItemView* view, int height);
// Every row of the drop-down list of `combo` is `height` pixels high.
void SetRowHeight(QComboBox* combo, int height);
