// SPDX-License-Identifier: GPL-3.0-or-later
// A check box style with a small indicator and a narrow gap before the caption.
#include "widgets/CompactCheckStyle.h"

#include <QCheckBox>

int CompactCheckStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                   const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return kIndicatorSize;
    case PM_CheckBoxLabelSpacing:
        return kCaptionSpacing;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void CompactCheckStyle::Apply(QCheckBox* box) {
    auto* style = new CompactCheckStyle;
    style->setParent(box);
    box->setStyle(style);
}
