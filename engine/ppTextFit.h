// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a text into a box at layout time: wrapping onto a few lines, shrinking down to a
// smallest size, and giving up the end or the middle of a text that still does not fit.
// Widths come from the font's own metrics at a large reference size, so that a fit is the
// same for every device; the generator and the layouts' own planning both use it.
#pragma once

#include "engine/ppPage.h"

#include <climits>
#include <optional>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QStringList>

// Most characters one fitted box lays out: a longer text is cut there and ends in "…".
// No box of the layouts can show as many (a line 10 m long at 1 point holds about 60,000),
// and it keeps a fit's work and the lines it keeps bounded.
constexpr qsizetype ppMaxFittedChars = 65536;

// The advance of texts in one font, in thousandths of a millimetre at a given size.
// Needs a QGuiApplication (the font system); raises EppError without one.
// A text of up to ppMeasuredWhole characters is measured whole, with its kerning and
// shaping; a longer one adds the widths of its characters and of each pair of them, so that
// measuring it takes time in proportion to its length and keeps nothing of it.
class ppTextMeasure {
public:
    static constexpr qsizetype ppMeasuredWhole = 256;
    explicit ppTextMeasure(const ppFontSpec& font);
    double width(const QString& text, double points) const;
    // Distance from one line's top to the next line's top, in the font itself.
    double lineHeight(double points) const;
    // The same for lines of `text`: taller where a fallback font that draws some of its
    // characters (CJK, for a Latin font) reaches higher or lower than the font itself.
    double lineHeight(const QString& text, double points) const;

    // At the reference size, in pixels; `points` turns them into thousandths of a mm.
    double referenceWidth(const QString& text) const;
    double referenceLineSpacing(const QString& text) const;
    static double scaled(double reference, double points);
    // One character, and two side by side, at the reference size.
    double charWidth(char32_t c) const;
    double pairWidth(char32_t a, char32_t b) const;

private:
    double measuredWidth(const QString& text) const;
    ppFontSpec m_font;
    QFont m_qfont;
    std::optional<QFontMetricsF> m_metrics;
    QRawFont m_raw;           // the font alone, without the fallbacks the metrics reach
    double m_lineSpacing = 0; // at the reference size, in pixels
    mutable QHash<QString, double> m_widths; // short texts only
    mutable QHash<char32_t, double> m_charWidths;
    mutable QHash<quint64, double> m_pairWidths;
};

enum ppElideMode { ppElideNone, ppElideEnd, ppElideMiddle };

// One line that fits `width`. ppElideEnd keeps the beginning and ends in "…".
// ppElideMiddle keeps the end from the last "/" or "\" on (a path's last name) and as much
// of the beginning as fits ("Artist/2019 - Al…/CD12"; a name that would keep fewer than 8
// letters gives way whole: "Artist/…/CD12"); a text without a separator keeps both its
// ends; when even the end alone is too wide it keeps as much of the end as fits ("…D12").
// ppElideNone returns the text.
QString ppElide(const ppTextMeasure& m, double points, const QString& text, double width,
                ppElideMode mode);
// The same, keeping the last `keptNames` path names whole with ppElideMiddle.
QString ppElide(const ppTextMeasure& m, double points, const QString& text, double width,
                ppElideMode mode, int keptNames);

struct ppTextFitRequest {
    ppLength width = 0;  // the box, thousandths of a mm (as the line runs)
    ppLength height = 0; // across the lines
    double largest = 10; // points
    double smallest = 10;
    int maxLines = 1;
    ppElideMode elide = ppElideNone;
};

struct ppFittedText {
    double size = 0;   // points
    QStringList lines; // at least one
    bool elided = false;
};

// Wraps at spaces (a word wider than the box breaks between characters) onto up to
// maxLines lines, at the largest size from `largest` down to `smallest` in tenths of a
// point at which the lines fit the box's width and their height (in the fonts that draw
// them, fallbacks included) the box's height. When none does, the smallest size with as
// many lines as the height holds (at least one), the last one elided (or cut, with
// ppElideNone). A text longer than ppMaxFittedChars is cut to it first. Takes time in
// proportion to the text's length.
ppFittedText ppFitText(const ppTextMeasure& m, const QString& text, const ppTextFitRequest& r);

// The room between two columns of a list: one em at the size, in thousandths of a mm.
double ppListColumnGap(double points);

struct ppFittedList {
    double size = 0;       // points
    int columns = 1;       // used, from 1 to the request's most
    int rows = 0;          // the most lines one column holds at that size
    double lineHeight = 0; // from one line's top to the next at that size, thousandths of a mm
    QStringList lines;     // kept, each fitting its column's width
    int dropped = 0;       // lines left out because even the smallest size could not hold them
};

// A list: the lines of `text` (parted by line feeds; none wraps) in up to `maxColumns`
// columns side by side, parted by ppListColumnGap. The largest size from `largest` down to
// `smallest` in tenths of a point, and at it the fewest columns, at which every line has a
// place: as many lines in a column as the height holds, every line as tall as the tallest
// in the fonts that draw them. When none holds them all, the smallest size in the most
// columns keeps the lines that find a place. A line wider than its column is elided as
// `elide` says (cut with ppElideNone). At most ppMaxFittedChars characters are laid out.
ppFittedList ppFitList(const ppTextMeasure& m, const QString& text, const ppTextFitRequest& r,
                       int maxColumns);
