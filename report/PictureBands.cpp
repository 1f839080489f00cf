// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PictureBands.h"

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
