// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FontCheck.h"

#include "engine/ppReport.h"

#include <QFont>
#include <QFontMetricsF>

namespace {
// A face that draws text has at least the capital letters; with no font installed, Qt
// finds none for any family and would paint a box for every character.
bool canDraw(const ppFontSpec& spec) {
    QFont font(spec.name);
    font.setPointSizeF(spec.size > 0 ? spec.size : 10);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    const QFontMetricsF metrics(font);
    return metrics.inFont(QLatin1Char('A')) && metrics.inFont(QLatin1Char('Z'));
}
} // namespace

void CheckLayoutFonts(const TppReport& report) {
    const TppBand* bands[] = {report.PageStyle.get(),    report.Title.get(),
                              report.ColumnHeader.get(), report.Detail.get(),
                              report.ColumnFooter.get(), report.Summary.get()};
    for (const TppBand* band : bands) {
        if (!band)
            continue;
        for (const auto& object : band->objects) {
            const auto* text = dynamic_cast<const TppTextComponent*>(object.get());
            if (!text || !text->Visible || canDraw(text->Font))
                continue;
            throw EppError(QStringLiteral("No installed font can draw the text of this layout "
                                          "(font \"%1\"): it would print as black boxes. Install "
                                          "the package %2 and start Lyrandel again.")
                               .arg(text->Font.name, FontPackageName()));
        }
    }
}
