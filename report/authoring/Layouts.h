// SPDX-License-Identifier: GPL-3.0-or-later
// The cover and tray-card layouts as they were authored. The program never builds them
// at run time: it loads "Cover.rtm" and "Spine.rtm", which write_templates makes from here.
#pragma once

class TppReport;
class TppJITPipeline;

void BuildCoverLayout(TppReport& report, TppJITPipeline& cover);
void BuildSpineLayout(TppReport& report, TppJITPipeline& spine);
