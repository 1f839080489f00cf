// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ppTextFit.h"

#include "engine/ppTypes.h"

#include <cmath>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace {
// Pixels per em at which widths are measured: large enough that hinting plays no part.
constexpr int kReferencePixels = 400;
const QString kEllipsis = QStringLiteral("\u2026");

// Points to thousandths of a millimetre.
double pointsToThousandths(double pt) {
    return pt * 25.4 / 72.0 * 1000.0;
}

// The largest k in [0, n] for which fits(k) holds, given that fits is monotone (true up
// to some k, false after) and fits(0) holds.
template <class F> int largestFitting(int n, F fits) {
    int lo = 0, hi = n;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Greedy wrap at spaces; a word wider than the line breaks between characters. Stops as
// soon as it has more than `limit` lines.
QStringList wrap(const ppTextMeasure& m, double pt, const QString& text, double width, int limit) {
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (m.width(candidate, pt) <= width) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty()) {
            lines << line;
            line.clear();
            if (lines.size() > limit)
                return lines;
        }
        while (word.size() > 1 && m.width(word, pt) > width) {
            const int k = std::max(1, largestFitting(int(word.size()), [&](int n) {
                                       return n == 0 || m.width(word.left(n), pt) <= width;
                                   }));
            lines << word.left(k);
            word = word.mid(k);
            if (lines.size() > limit)
                return lines;
        }
        line = word;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

// Where the last `names` path names begin (the separator before them), or -1.
qsizetype tailStart(const QString& text, int names) {
    qsizetype at = text.size();
    for (int i = 0; i < names; ++i) {
        const qsizetype slash = text.lastIndexOf(QLatin1Char('/'), at - 1);
        const qsizetype back = text.lastIndexOf(QLatin1Char('\\'), at - 1);
        at = std::max(slash, back);
        if (at <= 0)
            return -1;
    }
    return at;
}
} // namespace

ppTextMeasure::ppTextMeasure(const ppFontSpec& font) : m_font(font) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EppError(QStringLiteral(
            "A text box that wraps or shrinks can only be laid out with the font system of a "
            "graphical application"));
    QFont f(font.name);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setPixelSize(kReferencePixels);
    f.setHintingPreference(QFont::PreferNoHinting);
    m_lineSpacing = QFontMetricsF(f).lineSpacing();
}

double ppTextMeasure::referenceWidth(const QString& text) const {
    const auto found = m_widths.constFind(text);
    if (found != m_widths.constEnd())
        return *found;
    QFont f(m_font.name);
    f.setBold(m_font.bold);
    f.setItalic(m_font.italic);
    f.setPixelSize(kReferencePixels);
    f.setHintingPreference(QFont::PreferNoHinting);
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    if (m_widths.size() > 100000)
        m_widths.clear();
    m_widths.insert(text, w);
    return w;
}

double ppTextMeasure::width(const QString& text, double points) const {
    return referenceWidth(text) / kReferencePixels * pointsToThousandths(points);
}

double ppTextMeasure::lineHeight(double points) const {
    return m_lineSpacing / kReferencePixels * pointsToThousandths(points);
}

QString ppElide(const ppTextMeasure& m, double points, const QString& text, double width,
                ppElideMode mode) {
    return ppElide(m, points, text, width, mode, 1);
}

QString ppElide(const ppTextMeasure& m, double points, const QString& text, double width,
                ppElideMode mode, int keptNames) {
    if (mode == ppElideNone || m.width(text, points) <= width)
        return text;
    const auto fits = [&](const QString& s) { return m.width(s, points) <= width; };
    if (mode == ppElideEnd) {
        const int k = largestFitting(int(text.size()), [&](int n) {
            return n == 0 || fits(text.left(n).trimmed() + kEllipsis);
        });
        return text.left(k).trimmed() + kEllipsis;
    }
    qsizetype from = tailStart(text, std::max(1, keptNames));
    if (from < 0) {
        // No path: keep both ends of the name.
        const int keep = largestFitting(int(text.size()) - 1, [&](int n) {
            return n == 0 || fits(text.left((n + 1) / 2) + kEllipsis + text.right(n / 2));
        });
        return text.left((keep + 1) / 2) + kEllipsis + text.right(keep / 2);
    }
    const QString tail = text.mid(from);
    if (!fits(kEllipsis + tail)) {
        const int k = largestFitting(
            int(tail.size()), [&](int n) { return n == 0 || fits(kEllipsis + tail.right(n)); });
        return kEllipsis + tail.right(k);
    }
    int k = largestFitting(int(from),
                           [&](int n) { return n == 0 || fits(text.left(n) + kEllipsis + tail); });
    // A name cut to a few letters says little: then the beginning ends with a whole name.
    constexpr int kShortestPart = 8;
    if (k > 0 && k < from) {
        qsizetype nameStart = k;
        while (nameStart > 0 && text.at(nameStart - 1) != QLatin1Char('/') &&
               text.at(nameStart - 1) != QLatin1Char('\\'))
            --nameStart;
        if (nameStart > 0 && k - nameStart < kShortestPart)
            k = int(nameStart);
    }
    return text.left(k).trimmed() + kEllipsis + tail;
}

ppFittedText ppFitText(const ppTextMeasure& m, const QString& raw, const ppTextFitRequest& r) {
    QString text = raw;
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const double largest = std::max(0.1, r.largest);
    const double smallest = std::clamp(r.smallest, 0.1, largest);
    const int maxLines = std::max(1, r.maxLines);
    const auto allowedLines = [&](double pt) {
        const double h = m.lineHeight(pt);
        const int byHeight = h > 0 ? int(std::floor(r.height / h + 1e-9)) : maxLines;
        return std::clamp(byHeight, 1, maxLines);
    };
    ppFittedText out;
    if (text.trimmed().isEmpty()) {
        out.size = largest;
        out.lines << text.trimmed();
        return out;
    }
    // Tenths of a point, never above the largest size.
    const int first = int(std::floor(largest * 10 + 1e-9));
    const int last = std::min(first, int(std::ceil(smallest * 10 - 1e-9)));
    const auto fitsAt = [&](int tenths, QStringList* lines) {
        const double pt = tenths / 10.0;
        const int allowed = allowedLines(pt);
        *lines = wrap(m, pt, text, r.width, allowed);
        return lines->size() <= allowed;
    };
    // The lines a greedy wrap needs only grow with the size, so the largest size that fits
    // is found by halving.
    QStringList lines;
    if (fitsAt(first, &lines)) {
        out.size = first / 10.0;
        out.lines = lines;
        return out;
    }
    if (fitsAt(last, &lines)) {
        int lo = last, hi = first; // fits at lo, not at hi
        QStringList best = lines;
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            if (fitsAt(mid, &lines)) {
                lo = mid;
                best = lines;
            } else {
                hi = mid;
            }
        }
        out.size = lo / 10.0;
        out.lines = best;
        return out;
    }
    // Nothing fits: the smallest size, the last line holds the rest.
    const double pt = last / 10.0;
    const int allowed = allowedLines(pt);
    lines = wrap(m, pt, text, r.width, INT_MAX - 1);
    out.size = pt;
    out.lines = lines.mid(0, allowed - 1);
    const QString rest = lines.mid(allowed - 1).join(QLatin1Char(' '));
    out.lines << ppElide(m, pt, rest, r.width, r.elide == ppElideNone ? ppElideNone : r.elide);
    out.elided = r.elide != ppElideNone;
    return out;
}
