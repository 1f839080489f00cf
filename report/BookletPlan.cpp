// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/BookletPlan.h"

#include <QCoreApplication>

#include "engine/ppTypes.h"
#include "report/LineText.h"

namespace {
// Turns track names into the line order that a folded booklet needs on its sheets. make() numbers
// the names, padded() fills them up with blank lines to whole pages and whole sheets, and impose()
// copies the result into one list for the fronts and one for the backs, outermost sheet first.
// Padding has to come before imposing: impose() reads every page up to 4 * SheetCount, and lineAt
// throws on an index past the end.
constexpr std::int32_t kPagesPerSheet = 4; // two on the front of a sheet, two on its back

// A line of a list; an index outside it is an error, as for any string list.
const QString& lineAt(const QStringList& list, qsizetype i) {
    if (i < 0 || i >= list.size())
        throw EListError(static_cast<int>(i));
    return list.at(i);
}

void appendBlanks(QStringList& lines, qsizetype count) {
    const QString blank = BookletPlan::blankLine();
    for (qsizetype i = 0; i < count; ++i)
        lines.append(blank);
}
} // namespace

namespace {
// Names needs only size() and at(), so one body serves both list types.
template <typename Names> QStringList numberLines(const Names& names, bool numbered) {
    QStringList lines;
    lines.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!numbered) {
            lines.append(names.at(i));
            continue;
        }
        // "%.4d": at least four digits, more when needed (10000 and up).
        lines.append(QString::number(i + 1).rightJustified(4, QLatin1Char('0')) +
                     QLatin1String(" - ") + names.at(i));
    }
    return lines;
}
} // namespace

QStringList BookletPlan::numberedLines(const QStringList& names, bool numbered) {
    return numberLines(names, numbered);
}

QStringList BookletPlan::numberedLines(const Utf8Lines& names, bool numbered) {
    return numberLines(names, numbered);
}

BookletPlan BookletPlan::padded(QStringList trackLines, std::int32_t linesPerPage) {
    // A page that holds not one line cannot be padded or imposed.
    if (linesPerPage <= 0)
        throw EppError(QCoreApplication::translate(
            "BookletPlan", "A booklet page of the index layout holds no track line"));
    BookletPlan plan;
    const std::int32_t L = linesPerPage;
    plan.LinesPerPage = L;
    plan.TrackLines = std::move(trackLines);
    const auto T = static_cast<std::int32_t>(plan.TrackLines.size());
    plan.PageCount = T / L;
    const std::int32_t r = T % L;
    qsizetype fill = 0;
    if (r != 0) {
        plan.PageCount = plan.PageCount + 1;
        fill += L - r;
    }
    // The page count is rounded up to a multiple of four through blank lines alone. With 25 lines
    // and 10 a page, PageCount is 3 and fill starts at 5; m = 3 adds one blank page of 10, which
    // makes 40 lines and one sheet.
    const std::int32_t m = plan.PageCount % kPagesPerSheet;
    if (m != 0)
        fill += qsizetype(kPagesPerSheet - m) * L;
    plan.TrackLines.reserve(plan.TrackLines.size() + fill);
    appendBlanks(plan.TrackLines, fill);
    // Divides without remainder after the fill; an empty list gives 0 sheets, and impose() then
    // leaves both sides empty.
    plan.SheetCount = static_cast<std::int32_t>(plan.TrackLines.size() / L / kPagesPerSheet);
    return plan;
}

BookletPlan BookletPlan::make(const QStringList& names, bool numbered, std::int32_t linesPerPage) {
    BookletPlan plan = padded(numberedLines(names, numbered), linesPerPage);
    plan.impose();
    return plan;
}

void BookletPlan::impose() {
    // Clearing first lets impose() run again without doubling the lines.
    FrontLines.clear();
    BackLines.clear();
    const std::int32_t L = LinesPerPage;
    const std::int32_t S = SheetCount;
    if (L > 0 && S > 0) {
        FrontLines.reserve(qsizetype(2) * S * L);
        BackLines.reserve(qsizetype(2) * S * L);
    }
    // Appends the lines of booklet page p, then those of page q (pages from 1).
    const auto addPages = [this, L](QStringList& target, std::int32_t p, std::int32_t q) {
        for (qsizetype i = qsizetype(p - 1) * L; i <= qsizetype(p) * L - 1; ++i)
            target.append(lineAt(TrackLines, i));
        for (qsizetype i = qsizetype(q - 1) * L; i <= qsizetype(q) * L - 1; ++i)
            target.append(lineAt(TrackLines, i));
    };
    const auto AddFrontPages = [&](std::int32_t p, std::int32_t q) { addPages(FrontLines, p, q); };
    const auto AddBackPages = [&](std::int32_t p, std::int32_t q) { addPages(BackLines, p, q); };
    for (std::int32_t b = 0; b < S; ++b) {
        // The two pages on either side of a sheet add up to 4S + 1. With S = 2, sheet 0 gets 8 and
        // 1 in front, 2 and 7 behind; sheet 1 gets 6 and 3, then 4 and 5.
        const std::int32_t c = kPagesPerSheet * S - 2 * b;
        AddFrontPages(c, 2 * b + 1);
        AddBackPages(2 * b + 2, c - 1);
    }
}
