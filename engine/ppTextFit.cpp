// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ppTextFit.h"

#include "engine/ppTypes.h"

#include <cmath>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <vector>

namespace {
// Pixels per em at which widths are measured: large enough that hinting plays no part.
constexpr int kReferencePixels = 400;
// Texts the width cache keeps; it starts again when full.
constexpr int kCachedTexts = 20000;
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

// The length of the character (one code point) that ends at `end`.
qsizetype charBefore(const QString& s, qsizetype end) {
    return end >= 2 && s.at(end - 1).isLowSurrogate() && s.at(end - 2).isHighSurrogate() ? 2 : 1;
}

// The words of a text with their widths at the reference size, measured once for every
// size tried: each word alone, and what it adds to a line that ends in the word before it
// (a space, the word, and the kerning between them).
struct Words {
    QStringList words;
    std::vector<double> alone;
    std::vector<double> joined;
};

Words wordsOf(const ppTextMeasure& m, const QString& text) {
    Words w;
    w.words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    w.alone.reserve(std::size_t(w.words.size()));
    w.joined.reserve(std::size_t(w.words.size()));
    for (qsizetype i = 0; i < w.words.size(); ++i) {
        const QString& word = w.words[i];
        w.alone.push_back(m.referenceWidth(word));
        if (i == 0) {
            w.joined.push_back(0);
            continue;
        }
        const QString& before = w.words[i - 1];
        const QString last = before.right(charBefore(before, before.size()));
        w.joined.push_back(m.referenceWidth(last + QLatin1Char(' ') + word) -
                           m.referenceWidth(last));
    }
    return w;
}

// Where a word longer than ppMeasuredWhole breaks: its characters' widths added up with the
// kerning of each pair, so that every piece is measured without shaping it again.
struct Pieces {
    std::vector<qsizetype> at; // where each character starts, and the word's end
    std::vector<double> upTo;  // width of characters [0, j), the kerning inside them included
    std::vector<double> kern;  // what character j and the one before add to their widths

    Pieces(const ppTextMeasure& m, const QString& word) {
        at.reserve(std::size_t(word.size()) + 1);
        kern.reserve(std::size_t(word.size()) + 1);
        upTo.reserve(std::size_t(word.size()) + 1);
        upTo.push_back(0);
        char32_t previous = 0;
        double previousWidth = 0;
        for (qsizetype i = 0; i < word.size();) {
            char32_t c = word.at(i).unicode();
            qsizetype n = 1;
            if (word.at(i).isHighSurrogate() && i + 1 < word.size() &&
                word.at(i + 1).isLowSurrogate()) {
                c = QChar::surrogateToUcs4(word.at(i), word.at(i + 1));
                n = 2;
            }
            const double w = m.charWidth(c);
            const double k = i == 0 ? 0 : m.pairWidth(previous, c) - previousWidth - w;
            at.push_back(i);
            kern.push_back(k);
            upTo.push_back(upTo.back() + w + k);
            previous = c;
            previousWidth = w;
            i += n;
        }
        at.push_back(word.size());
        kern.push_back(0);
    }
    std::size_t count() const { return at.size() - 1; }
    // Characters [from, to): the kerning with the character before `from` is not theirs.
    double width(std::size_t from, std::size_t to) const {
        return to <= from ? 0 : upTo[to] - upTo[from] - kern[from];
    }
};

// Additive width of a long text, for ppTextMeasure.
double addedWidth(const ppTextMeasure& m, const QString& text) {
    const Pieces p(m, text);
    return p.width(0, p.count());
}

// Greedy wrap at spaces; a word wider than the line breaks between characters. Stops as
// soon as it has more than `limit` lines. Lines up to ppMeasuredWhole characters are
// measured whole; a longer line adds what each further word adds to it.
QStringList wrap(const ppTextMeasure& m, double pt, const Words& words, double width, int limit) {
    const auto fits = [&](double reference) {
        return ppTextMeasure::scaled(reference, pt) <= width;
    };
    QStringList lines;
    QString line;
    double lineWidth = 0;
    for (qsizetype i = 0; i < words.words.size(); ++i) {
        QString word = words.words[i];
        if (!line.isEmpty()) {
            const qsizetype length = line.size() + 1 + word.size();
            const double candidate = length <= ppTextMeasure::ppMeasuredWhole
                                         ? m.referenceWidth(line + QLatin1Char(' ') + word)
                                         : lineWidth + words.joined[std::size_t(i)];
            if (fits(candidate)) {
                line += QLatin1Char(' ');
                line += word;
                lineWidth = candidate;
                continue;
            }
            lines << line;
            line.clear();
            if (lines.size() > limit)
                return lines;
        }
        double wordWidth = words.alone[std::size_t(i)];
        if (word.size() > 1 && !fits(wordWidth)) {
            if (word.size() <= ppTextMeasure::ppMeasuredWhole) {
                while (word.size() > 1 && m.width(word, pt) > width) {
                    const int k = std::max(1, largestFitting(int(word.size()), [&](int n) {
                                               return n == 0 || m.width(word.left(n), pt) <= width;
                                           }));
                    lines << word.left(k);
                    word = word.mid(k);
                    if (lines.size() > limit)
                        return lines;
                }
                wordWidth = m.referenceWidth(word);
            } else {
                const Pieces p(m, word);
                std::size_t from = 0;
                const std::size_t n = p.count();
                while (n - from > 1 && !fits(p.width(from, n))) {
                    const int k = std::max(1, largestFitting(int(n - from), [&](int c) {
                                               return c == 0 || fits(p.width(from, from + c));
                                           }));
                    lines << word.mid(p.at[from], p.at[from + k] - p.at[from]);
                    from += std::size_t(k);
                    if (lines.size() > limit)
                        return lines;
                }
                wordWidth = p.width(from, n);
                word = word.mid(p.at[from]);
            }
        }
        line = word;
        lineWidth = wordWidth;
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

// `text` cut to at most `length` characters, never inside a surrogate pair.
QString cutTo(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QFont referenceFont(const ppFontSpec& spec) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EppError(QCoreApplication::translate(
            "ppTextFit",
            "A text box that wraps or shrinks can only be laid out with the font system of a "
            "graphical application"));
    QFont f(spec.name);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setPixelSize(kReferencePixels);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
} // namespace

ppTextMeasure::ppTextMeasure(const ppFontSpec& font)
    : m_font(font), m_qfont(referenceFont(font)), m_metrics(std::in_place, m_qfont) {
    m_lineSpacing = m_metrics->lineSpacing();
    m_raw = QRawFont::fromFont(m_qfont);
}

double ppTextMeasure::measuredWidth(const QString& text) const {
    return m_metrics->horizontalAdvance(text);
}

double ppTextMeasure::referenceWidth(const QString& text) const {
    if (text.size() > ppMeasuredWhole)
        return addedWidth(*this, text);
    const auto found = m_widths.constFind(text);
    if (found != m_widths.constEnd())
        return *found;
    const double w = measuredWidth(text);
    if (m_widths.size() >= kCachedTexts)
        m_widths.clear();
    m_widths.insert(text, w);
    return w;
}

double ppTextMeasure::charWidth(char32_t c) const {
    const auto found = m_charWidths.constFind(c);
    if (found != m_charWidths.constEnd())
        return *found;
    const double w = measuredWidth(QString::fromUcs4(&c, 1));
    if (m_charWidths.size() >= kCachedTexts)
        m_charWidths.clear();
    m_charWidths.insert(c, w);
    return w;
}

double ppTextMeasure::pairWidth(char32_t a, char32_t b) const {
    const quint64 key = (quint64(a) << 32) | b;
    const auto found = m_pairWidths.constFind(key);
    if (found != m_pairWidths.constEnd())
        return *found;
    const char32_t pair[2] = {a, b};
    const double w = measuredWidth(QString::fromUcs4(pair, 2));
    if (m_pairWidths.size() >= kCachedTexts)
        m_pairWidths.clear();
    m_pairWidths.insert(key, w);
    return w;
}

double ppTextMeasure::scaled(double reference, double points) {
    return reference / kReferencePixels * pointsToThousandths(points);
}

double ppTextMeasure::width(const QString& text, double points) const {
    return scaled(referenceWidth(text), points);
}

double ppTextMeasure::lineHeight(double points) const {
    return scaled(m_lineSpacing, points);
}

double ppTextMeasure::referenceLineSpacing(const QString& text) const {
    // Characters the font has are drawn in it; only the others bring a fallback font in.
    bool own = true;
    for (qsizetype i = 0; i < text.size() && own; ++i) {
        char32_t c = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        own = c < 0x20 || m_raw.supportsCharacter(uint(c));
    }
    if (own)
        return m_lineSpacing;
    QTextLayout layout(text, m_qfont);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return m_lineSpacing;
    }
    line.setNumColumns(int(text.size()));
    layout.endLayout();
    const double extra = std::max(0.0, double(line.ascent()) - m_metrics->ascent()) +
                         std::max(0.0, double(line.descent()) - m_metrics->descent());
    return m_lineSpacing + extra;
}

double ppTextMeasure::lineHeight(const QString& text, double points) const {
    return scaled(referenceLineSpacing(text), points);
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
    if (mode == ppElideEnd && text.size() > ppTextMeasure::ppMeasuredWhole) {
        // Measured once, character by character: each shorter beginning is then a sum.
        const Pieces p(m, text);
        const double ellipsis = m.referenceWidth(kEllipsis);
        const int k = largestFitting(int(p.count()), [&](int n) {
            return n == 0 ||
                   ppTextMeasure::scaled(p.width(0, std::size_t(n)) + ellipsis, points) <= width;
        });
        return text.left(p.at[std::size_t(k)]).trimmed() + kEllipsis;
    }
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
    QString text = raw.size() > ppMaxFittedChars
                       ? cutTo(raw, ppMaxFittedChars - kEllipsis.size()) + kEllipsis
                       : raw;
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const double largest = std::max(0.1, r.largest);
    const double smallest = std::clamp(r.smallest, 0.1, largest);
    const int maxLines = std::max(1, r.maxLines);
    // Lines as tall as the fonts that draw them: a fallback for characters the font lacks
    // may be taller than the font itself.
    const double spacing = m.referenceLineSpacing(text);
    const auto linesByHeight = [&](double pt) {
        const double h = ppTextMeasure::scaled(spacing, pt);
        return h > 0 ? int(std::min<double>(std::floor(r.height / h + 1e-9), maxLines)) : maxLines;
    };
    const auto allowedLines = [&](double pt) { return std::clamp(linesByHeight(pt), 1, maxLines); };
    ppFittedText out;
    if (text.trimmed().isEmpty()) {
        out.size = largest;
        out.lines << text.trimmed();
        return out;
    }
    const Words words = wordsOf(m, text);
    // Tenths of a point, never above the largest size.
    const int first = int(std::floor(largest * 10 + 1e-9));
    const int last = std::min(first, int(std::ceil(smallest * 10 - 1e-9)));
    // A size fits when its lines fit the width and at least one of them the height, unless
    // the text is drawn in the font alone: that one line stays, as it always has, to be
    // drawn at the box's top even where the box is lower than a line.
    const bool ownFont = spacing == m.referenceLineSpacing(QString());
    const auto fitsAt = [&](int tenths, QStringList* lines) {
        const double pt = tenths / 10.0;
        if (!ownFont && linesByHeight(pt) < 1)
            return false;
        const int allowed = allowedLines(pt);
        *lines = wrap(m, pt, words, r.width, allowed);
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
    lines = wrap(m, pt, words, r.width, INT_MAX - 1);
    out.size = pt;
    out.lines = lines.mid(0, allowed - 1);
    const QString rest = lines.mid(allowed - 1).join(QLatin1Char(' '));
    out.lines << ppElide(m, pt, rest, r.width, r.elide == ppElideNone ? ppElideNone : r.elide);
    out.elided = r.elide != ppElideNone;
    return out;
}

double ppListColumnGap(double points) {
    return pointsToThousandths(points);
}

ppFittedList ppFitList(const ppTextMeasure& m, const QString& raw, const ppTextFitRequest& r,
                       int maxColumns) {
    QString text = raw.size() > ppMaxFittedChars
                       ? cutTo(raw, ppMaxFittedChars - kEllipsis.size()) + kEllipsis
                       : raw;
    text.remove(QLatin1Char('\r'));
    const QStringList all = text.split(QLatin1Char('\n'));
    const double largest = std::max(0.1, r.largest);
    const double smallest = std::clamp(r.smallest, 0.1, largest);
    const int most = std::clamp(maxColumns, 1, 255);
    double spacing = m.referenceLineSpacing(QString());
    for (const QString& line : all)
        spacing = std::max(spacing, m.referenceLineSpacing(line));
    const auto rowsAt = [&](double pt) {
        const double h = ppTextMeasure::scaled(spacing, pt);
        return h > 0 ? int(std::min<double>(std::floor(r.height / h + 1e-9), INT_MAX / 256)) : 0;
    };
    const int first = int(std::floor(largest * 10 + 1e-9));
    const int last = std::min(first, int(std::ceil(smallest * 10 - 1e-9)));
    const auto n = static_cast<long long>(all.size());
    ppFittedList out;
    out.size = last / 10.0;
    out.columns = most;
    out.rows = rowsAt(out.size);
    bool found = false;
    for (int tenths = first; tenths >= last && !found; --tenths) {
        const int rows = rowsAt(tenths / 10.0);
        for (int c = 1; c <= most && !found; ++c) {
            if (static_cast<long long>(rows) * c >= n) {
                out.size = tenths / 10.0;
                out.columns = c;
                out.rows = rows;
                found = true;
            }
        }
    }
    out.lineHeight = ppTextMeasure::scaled(spacing, out.size);
    const long long kept = std::min<long long>(n, static_cast<long long>(out.rows) * out.columns);
    out.dropped = static_cast<int>(n - kept);
    const double width =
        (r.width - (out.columns - 1) * ppListColumnGap(out.size)) / double(out.columns);
    for (qsizetype i = 0; i < kept; ++i)
        out.lines << ppElide(m, out.size, all[i], std::max(0.0, width), r.elide);
    return out;
}
