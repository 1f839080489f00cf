// SPDX-License-Identifier: GPL-3.0-or-later
// The paint function as the former painter drew pages (see the source).
#pragma once

#include "engine/ppPage.h"

class QPainter;

void ReferencePaintPage(const ppPage& page, QPainter& painter, double pixelsPerMm);
