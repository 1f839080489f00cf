// SPDX-License-Identifier: GPL-3.0-or-later
// A check box style with a 13-pixel indicator and a one-pixel gap before the caption, so
// that a caption laid out for a narrow face still fits its box.
#pragma once

#include <QProxyStyle>

class QCheckBox;

class CompactCheckStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int kIndicatorSize = 13;
    static constexpr int kCaptionSpacing = 1;

    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Gives `box` this style; the style lives as long as the box.
    static void Apply(QCheckBox* box);
};
