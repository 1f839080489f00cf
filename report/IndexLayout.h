// SPDX-License-Identifier: GPL-3.0-or-later
// The index layout: the track booklet, two 120 mm booklet pages side by side on a
// landscape sheet, one track line per detail row.
#pragma once

class TppReport;
class TppJITPipeline;

// Gives `report` the index layout and its settings, as the window creates it.
void BuildIndexLayout(TppReport& report, TppJITPipeline& tracks);
