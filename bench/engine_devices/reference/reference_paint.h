// The paint function as the former painter drew pages (see the source).
#pragma once

#include "ppPage.h"

void ReferencePaintPage(const ppPage& page, QPainter& painter, double pixelsPerMm);
