// The index layout: the track booklet, two 120 mm booklet pages side by side on a
// landscape sheet, one track line per detail row.
#pragma once

class TppReport;
class TppJITPipeline;

#include "ppTypes.h"

// Empties the report's layout and gives it the settings every layout of ours starts
// from: one report named "Report" in millimetres, two passes, the preview as its device,
// the default printer and bin, A4 of the given size and orientation, and `pipeline`.
void StartLayout(TppReport& report, TppJITPipeline& pipeline, TppOrientation orientation,
                 ppLength paperWidth, ppLength paperHeight);

// Gives `report` the index layout and its settings, as the window creates it.
void BuildIndexLayout(TppReport& report, TppJITPipeline& tracks);
