// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FontCheck.h"

#include "engine/ppReport.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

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

template <class F> void forEachText(const TppReport& report, F&& f) {
    const TppBand* bands[] = {report.PageStyle.get(),    report.Title.get(),
                              report.ColumnHeader.get(), report.Detail.get(),
                              report.ColumnFooter.get(), report.Summary.get()};
    for (const TppBand* band : bands) {
        if (!band)
            continue;
        for (const auto& object : band->objects)
            if (const auto* text = dynamic_cast<const TppTextComponent*>(object.get()))
                if (text->Visible)
                    f(*text);
    }
}

bool isEmojiFace(const QString& family) {
    return EmojiFontFamilies().contains(family, Qt::CaseInsensitive);
}

// The face the system draws the family's CJK text with (tried on 音), or nothing when that
// is one of Unifont's, which would take every script it has.
QString cjkFaceFor(const QString& family) {
    const QFont font(family);
    if (!QFontMetricsF(font).inFontUcs4(0x97F3))
        return {}; // no face has it: the run's font would be Qt's box engine, without a name
    QTextLayout layout(QStringLiteral(u"\u97F3"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    const QRawFont raw = runs.isEmpty() ? QRawFont() : runs.first().rawFont();
    if (!raw.isValid())
        return {};
    const QString face = raw.familyName();
    return face.startsWith(QStringLiteral("Unifont"), Qt::CaseInsensitive) ? QString() : face;
}

void useEmojiFontFor(const QString& family) {
    const QStringList emoji = EmojiFontFamilies();
    if (family.isEmpty() || isEmojiFace(family) || QFont::substitutes(family).contains(emoji[0]))
        return;
    // A substitute is tried as the face itself when the name is no face of its own ("Arial"
    // is Liberation Sans through fontconfig's alias), so the face the name stands for comes
    // first. It is asked for without fallbacks, so that no font made for the plain name is
    // kept that would skip the substitutes.
    QFont probe(family);
    probe.setStyleStrategy(QFont::NoFontMerging);
    const QString face = QFontInfo(probe).family();
    // Unifont Upper also has 303 of the rarer ideographs (𠮟, 𠀋, …) that the system's CJK
    // face draws, and that face has the two characters the emoji faces lack (〰 〽): it
    // comes before Unifont Upper. It is the face CJK text is drawn with anyway.
    const QString cjk = cjkFaceFor(family);
    QStringList substitutes;
    if (!face.isEmpty() && !isEmojiFace(face))
        substitutes << face;
    substitutes << emoji.first();
    if (!cjk.isEmpty() && !isEmojiFace(cjk) && !substitutes.contains(cjk, Qt::CaseInsensitive))
        substitutes << cjk;
    substitutes << emoji.mid(1);
    QFont::insertSubstitutions(family, substitutes);
}
} // namespace

void UseEmojiFont(const TppReport& report) {
    forEachText(report, [](const TppTextComponent& text) { useEmojiFontFor(text.Font.name); });
}

void CheckLayoutFonts(const TppReport& report) {
    UseEmojiFont(report);
    forEachText(report, [](const TppTextComponent& text) {
        if (canDraw(text.Font))
            return;
        throw EppError(QCoreApplication::translate(
                           "FontCheck", "No installed font can draw the text of this layout "
                                        "(font \"%1\"): it would print as black boxes. Install "
                                        "the package %2 and start Lyrandel again.")
                           .arg(text.Font.name, FontPackageName()));
    });
}
