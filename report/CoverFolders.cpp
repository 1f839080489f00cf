// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CoverFolders.h"

#include "engine/ppReport.h"
#include "engine/ppTextFit.h"

#include <cmath>
#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {
const QString kFolderField = QStringLiteral("Directories");

// The folder box of the detail band, or null.
TppDBText* folderBox(TppReport& report) {
    if (!report.Detail)
        return nullptr;
    for (const auto& o : report.Detail->objects)
        if (auto* t = dynamic_cast<TppDBText*>(o.get());
            t && t->DataField.compare(kFolderField, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

ppLength bandHeight(const TppBand* band) {
    return band ? std::max(band->mmHeight, 0) : 0;
}

// Every folder elided into `width`, no two alike when their folders differ: lines that
// come out alike keep one more of their folders' names at the end, and so on. Empty when
// that cannot part them.
QStringList distinctLines(const ppTextMeasure& m, double pt, const QStringList& folders,
                          double width) {
    QStringList lines;
    QList<int> kept;
    for (const QString& f : folders) {
        lines << ppElide(m, pt, f, width, ppElideMiddle, 1);
        kept << 1;
    }
    for (int round = 0; round < 64; ++round) {
        QHash<QString, QList<int>> byLine;
        for (int i = 0; i < lines.size(); ++i)
            byLine[lines[i]] << i;
        bool changed = false, clash = false;
        for (auto it = byLine.cbegin(); it != byLine.cend(); ++it) {
            const QList<int>& same = it.value();
            QSet<QString> names;
            for (int i : same)
                names.insert(folders[i]);
            if (names.size() < 2)
                continue; // one folder, or the same name twice in the list
            clash = true;
            for (int i : same) {
                const QString next = ppElide(m, pt, folders[i], width, ppElideMiddle, kept[i] + 1);
                if (next != lines[i]) {
                    lines[i] = next;
                    ++kept[i];
                    changed = true;
                }
            }
        }
        if (!clash)
            return lines;
        if (!changed)
            return {};
    }
    return {};
}
} // namespace

QString MoreFoldersLine(int left) {
    return QCoreApplication::translate("CoverFolders", "\u2026 and %1 more folders").arg(left);
}

QStringList FitCoverFolders(TppReport& report, const QStringList& folders) {
    TppDBText* box = folderBox(report);
    if (!box || folders.isEmpty())
        return folders;
    // The layout as authored: one column and the folder box in it, at the largest size.
    const double baseSize = box->Font.size;
    const ppLength listWidth = report.mmColumnWidth;
    const ppLength inset = box->mmLeft;
    const ppLength gap = listWidth - box->mmLeft - box->mmWidth;
    const ppLength baseRow = report.Detail->mmHeight;
    const ppLength baseTop = box->mmTop, baseHeight = box->mmHeight;

    const TppPrinterSetup& s = report.PrinterSetup;
    const long long top = static_cast<long long>(s.mmMarginTop) + bandHeight(report.Title.get()) +
                          bandHeight(report.ColumnHeader.get());
    const long long bottom = static_cast<long long>(s.mmPaperHeight) - s.mmMarginBottom -
                             bandHeight(report.ColumnFooter.get());
    const ppTextMeasure measure(box->Font);

    struct Choice {
        double size;
        int columns;
    };
    std::vector<Choice> choices;
    for (double size = baseSize; size >= 7 - 1e-9; size -= 0.5)
        for (int columns = 1; columns <= (size <= 7 + 1e-9 ? 4 : 3); ++columns)
            choices.push_back({size, columns});
    if (choices.empty())
        choices.push_back({baseSize, 1});

    const auto apply = [&](const Choice& c) {
        const double scale = c.size / baseSize;
        report.Columns = c.columns;
        report.mmColumnWidth = listWidth / c.columns;
        report.Detail->mmHeight = static_cast<ppLength>(std::lround(baseRow * scale));
        box->Font.size = c.size;
        box->mmTop = static_cast<ppLength>(std::lround(baseTop * scale));
        box->mmHeight = static_cast<ppLength>(std::lround(baseHeight * scale));
        box->mmWidth = std::max<ppLength>(0, report.mmColumnWidth - inset - gap);
    };
    const auto rowsPerColumn = [&](const Choice& c) {
        const long long row = std::lround(baseRow * c.size / baseSize);
        return row > 0 ? static_cast<int>(std::max(0LL, (bottom - top) / row)) : 0;
    };

    for (const Choice& c : choices) {
        if (static_cast<long long>(rowsPerColumn(c)) * c.columns < folders.size())
            continue;
        apply(c);
        const QStringList lines = distinctLines(measure, c.size, folders, box->mmWidth);
        if (!lines.isEmpty())
            return lines;
    }
    // Not even the smallest type in the most columns holds them all: the smallest type in
    // as many columns as still leave room for the line that counts the rest.
    Choice last = choices.back();
    for (auto c = choices.crbegin(); c != choices.crend() && c->size == last.size; ++c) {
        apply(*c);
        const int rest = int(folders.size()) - (rowsPerColumn(*c) * c->columns - 1);
        last = *c;
        if (measure.width(MoreFoldersLine(rest), c->size) <= box->mmWidth)
            break;
    }
    apply(last);
    const int capacity = std::max(1, rowsPerColumn(last) * last.columns);
    const int shown = capacity - 1;
    QStringList lines = distinctLines(measure, last.size, folders.mid(0, shown), box->mmWidth);
    if (lines.isEmpty()) {
        for (int i = 0; i < shown; ++i)
            lines << ppElide(measure, last.size, folders[i], box->mmWidth, ppElideMiddle, 1);
    }
    lines << MoreFoldersLine(int(folders.size()) - shown);
    return lines;
}
