// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks that time the real window share: the clock, the median of runs, no
// printer installed and the shipped templates beside the benchmark.
#pragma once

#include "engine/ppPrinters.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <vector>

namespace windowbench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// -1 for no runs.
inline double median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// No printer installed, so the machine's printers do not change the figures: the engine
// offers its built-in paper list.
class NoPrinters : public ppPrinterCatalogue {
public:
    QStringList printers() const override { return {}; }
    QString defaultPrinter() const override { return {}; }
    QList<ppPaperSize> papers(const QString&) const override { return {}; }
};

// The window reads its templates from beside the executable: copies the shipped ones from
// `sourceFolder` there, and says on stderr why not where it cannot.
inline bool installTemplates(const QString& sourceFolder) {
    const QDir from(sourceFolder);
    const QStringList names = from.entryList({QStringLiteral("*.rtm")}, QDir::Files);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no templates in %s\n", qPrintable(from.path()));
        return false;
    }
    const QString to = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (const QString& name : names) {
        QFile::remove(to + name);
        if (!QFile::copy(from.filePath(name), to + name)) {
            std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(from.filePath(name)),
                         qPrintable(to));
            return false;
        }
    }
    return true;
}

} // namespace windowbench
