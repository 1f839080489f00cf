// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PictureBands.h"

#include "report/CardTracks.h"

#include "engine/ppReport.h"

namespace {
// What is left between a band's edge and the texts on it, thousandths of a mm.
constexpr ppLength kInset = 2000;
// The share of the front band's height the CD name takes; the artist has the rest.
constexpr double kNameShare = 0.54;

TppComponent* named(TppBand* band, const QString& name) {
    if (!band)
        return nullptr;
    for (const auto& o : band->objects)
        if (o && o->UserName == name)
            return o.get();
    return nullptr;
}
} // namespace

void LayPictureBands(TppReport& report, bool hasPicture) {
    TppComponent* frontBand = nullptr;
    TppReport::forEachBand([&](auto member) {
        TppBand* band = (report.*member).get();
        if (!band)
            return;
        for (const auto& o : band->objects)
            if (auto* shape = dynamic_cast<TppShape*>(o.get());
                shape && shape->UserName.endsWith(QLatin1String("PictureBand"))) {
                shape->Visible = hasPicture;
                if (shape->UserName == QLatin1String("FrontPictureBand"))
                    frontBand = shape;
            }
    });
    if (!hasPicture || !frontBand || !report.PageStyle || !report.Title)
        return;
    // The band lies in the page style and the names in the title band; both start at the
    // top left margin corner.
    TppComponent* name = named(report.Title.get(), QStringLiteral("FrontVolumeName"));
    TppComponent* artist = named(report.Title.get(), QStringLiteral("FrontFurtherText"));
    if (!name || !artist)
        return;
    const ppLength left = frontBand->mmLeft + 4 * kInset;
    const ppLength width = std::max(0, frontBand->mmWidth - 8 * kInset);
    const ppLength inner = std::max(0, frontBand->mmHeight - 2 * kInset);
    const auto nameHeight = static_cast<ppLength>(inner * kNameShare);
    name->mmLeft = artist->mmLeft = left;
    name->mmWidth = artist->mmWidth = width;
    name->mmTop = frontBand->mmTop + kInset;
    name->mmHeight = nameHeight;
    artist->mmTop = name->mmTop + nameHeight;
    artist->mmHeight = inner - nameHeight;
}

void FitCardPictureBand(TppReport& report, const QString& served) {
    TppComponent* band = named(report.Detail.get(), QStringLiteral("CardPictureBand"));
    const TppDBText* list = CardTrackListBox(report);
    if (!band || !band->Visible || !list || list->VerticalAlignment != vaTop)
        return;
    // The list's lines start at the box's top as its text reads; on the page that is the
    // side the box is turned to. The band ends a little past the last line on the far side,
    // and never shrinks past the list box's start, so that what lies before it stays on it.
    const ppLength depth = CardTrackListDepth(report, served) + kInset;
    const ppLength right = band->mmLeft + band->mmWidth;
    const ppLength bottom = band->mmTop + band->mmHeight;
    switch (list->Rotation) {
    case 270:
        band->mmWidth = std::max(0, std::min(right, list->mmLeft + depth) - band->mmLeft);
        break;
    case 90: {
        const ppLength left = std::max(band->mmLeft, list->mmLeft + list->mmWidth - depth);
        band->mmWidth = std::max(0, right - left);
        band->mmLeft = left;
        break;
    }
    case 180: {
        const ppLength top = std::max(band->mmTop, list->mmTop + list->mmHeight - depth);
        band->mmHeight = std::max(0, bottom - top);
        band->mmTop = top;
        break;
    }
    default:
        band->mmHeight = std::max(0, std::min(bottom, list->mmTop + depth) - band->mmTop);
        break;
    }
}
