// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ppTypes.h"

#include <climits>
#include <cmath>

namespace {
// Cuts a value toward zero after rounding away binary artefacts: 2.01 * 1000 is
// 2009.9999999999998 in doubles and must still give 2010.
ppLength cutTowardZero(double v) {
    if (!std::isfinite(v))
        return 0;
    const double cleaned = std::round(v * 1e6) / 1e6;
    const double cut = std::trunc(cleaned);
    if (cut >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (cut <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<ppLength>(cut);
}
} // namespace

ppLength ppToThousandths(double value, TppUnitType units) {
    switch (units) {
    case utMillimeters:
        return cutTowardZero(value * 1000.0);
    case utMMThousandths:
        return cutTowardZero(value);
    }
    return cutTowardZero(value);
}

double ppFromThousandths(ppLength value, TppUnitType units) {
    switch (units) {
    case utMillimeters:
        return value / 1000.0;
    case utMMThousandths:
        return value;
    }
    return value;
}
