// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CardTracks.h"

#include "engine/ppReport.h"
#include "engine/ppTextFit.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// The list's lines run along the box, or across it when it is turned a quarter.
ppTextFitRequest listRequest(const TppDBText& box) {
    const bool across = box.Rotation == 90 || box.Rotation == 270;
    ppTextFitRequest r;
    r.width = across ? box.mmHeight : box.mmWidth;
    r.height = across ? box.mmWidth : box.mmHeight;
    r.largest = box.Font.size;
    r.smallest = box.ShrinkToFit ? (box.MinFontSize > 0 ? box.MinFontSize : 1.0) : r.largest;
    r.elide = box.Ellipsis ? ppElideEnd : ppElideNone;
    return r;
}
} // namespace

const TppDBText* CardTrackListBox(const TppReport& report) {
    if (!report.Detail)
        return nullptr;
    for (const auto& o : report.Detail->objects)
        if (const auto* t = dynamic_cast<const TppDBText*>(o.get());
            t && t->ListColumns > 0 &&
            t->DataField.compare(QLatin1String("TrackList"), Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

ppLength CardTrackListDepth(const TppReport& report, const QString& served) {
    const TppDBText* box = CardTrackListBox(report);
    if (!box || served.isEmpty())
        return 0;
    // Fitted as the run fits it: what FitCardTracks serves finds its place whole.
    const ppFittedList fit =
        ppFitList(ppTextMeasure(box->Font), served, listRequest(*box), box->ListColumns);
    const auto columns = std::max<qsizetype>(1, fit.columns);
    const qsizetype deepest = (fit.lines.size() + columns - 1) / columns;
    return static_cast<ppLength>(std::ceil(double(deepest) * fit.lineHeight));
}

QString MoreTracksLine(int left) {
    return QCoreApplication::translate("CardTracks", "\u2026 and %n more tracks", nullptr, left);
}

QString FitCardTracks(const TppReport& report, const QStringList& lines) {
    const TppDBText* box = CardTrackListBox(report);
    if (!box || lines.isEmpty())
        return {};
    const ppTextFitRequest r = listRequest(*box);
    const ppTextMeasure measure(box->Font);
    // No more lines find a place than the smallest size holds in the font itself (a
    // fallback font only makes lines taller): the rest need not be weighed.
    const double own = measure.lineHeight(r.smallest);
    const long long most =
        own > 0 ? static_cast<long long>(r.height / own + 1e-9) * box->ListColumns : 0;
    const auto weighed = static_cast<qsizetype>(std::min<long long>(lines.size(), most + 1));
    // A name may hold a line break of its own; on the list it stays one line.
    QStringList first = lines.mid(0, weighed);
    for (QString& line : first)
        line.replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
    const ppFittedList fit = ppFitList(measure, first.join(QLatin1Char('\n')), r, box->ListColumns);
    if (fit.dropped == 0 && weighed == lines.size())
        return first.join(QLatin1Char('\n'));
    // The lines that find a place but one, and the line that counts the rest.
    const auto shown = std::max<qsizetype>(0, qsizetype(fit.lines.size()) - 1);
    QStringList out = first.mid(0, shown);
    out << MoreTracksLine(int(lines.size() - shown));
    return out.join(QLatin1Char('\n'));
}
