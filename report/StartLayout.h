// SPDX-License-Identifier: GPL-3.0-or-later
// The settings every layout of ours starts from, the index layout built in code and the
// cover and card layouts as authored alike.
#pragma once

#include "engine/ppTypes.h"

class TppReport;
class TppJITPipeline;

// Empties the report's layout and gives it the settings every layout of ours starts
// from: one report named "Report" in millimetres, two passes, the preview as its device,
// the default printer and bin, A4 of the given size and orientation, and `pipeline`.
void StartLayout(TppReport& report, TppJITPipeline& pipeline, TppOrientation orientation,
                 ppLength paperWidth, ppLength paperHeight);
