// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a page of the page model.
#pragma once

#include "engine/ppPage.h"

class QPainter;

// The one paint function. The painter's origin is the paper's top left corner and
// `pixelsPerMm` is the device's resolution. Preview, printer and PDF all call it.
void ppPaintPage(const ppPage& page, QPainter& painter, double pixelsPerMm);
