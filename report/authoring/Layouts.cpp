#include "Layouts.h"

#include "IndexLayout.h"

#include "ppReport.h"

namespace {
constexpr ppLength mm(double v) {
    return static_cast<ppLength>(v * 1000 + (v < 0 ? -0.5 : 0.5));
}

ppPen pen(TppPenStyle style, QColor color, double weight) {
    ppPen p;
    p.style = style;
    p.color = color;
    p.weight = weight;
    return p;
}
const ppPen kCut = pen(psDot, QColor(0x80, 0x80, 0x80), 0.5);
const ppPen kFold = pen(psDash, QColor(0xA0, 0xA0, 0xA0), 0.35);

template <class T>
T* place(TppBand& band, const char* name, double l, double t, double w, double h) {
    T* o = band.add<T>(QString::fromLatin1(name));
    o->mmLeft = mm(l);
    o->mmTop = mm(t);
    o->mmWidth = mm(w);
    o->mmHeight = mm(h);
    return o;
}

TppDBText* field(TppBand& band, const char* name, const char* pipeline, const char* fieldName,
                 double l, double t, double w, double h, double size, bool bold) {
    auto* text = place<TppDBText>(band, name, l, t, w, h);
    text->DataPipeline = QString::fromLatin1(pipeline);
    text->DataField = QString::fromLatin1(fieldName);
    text->Font.name = QStringLiteral("Arial");
    text->Font.size = size;
    text->Font.bold = bold;
    text->Transparent = true;
    return text;
}

void frameAndFold(TppBand& band, double l, double t, double w, double h) {
    auto* frame = place<TppShape>(band, "CutFrame", l, t, w, h);
    frame->Pen = kCut;
}

} // namespace

void BuildCoverLayout(TppReport& report, TppJITPipeline& cover) {
    StartLayout(report, cover, poLandscape, 297000, 210000);
    report.Notes = QStringLiteral(
        "Booklet cover: the outer sheet of a 120 x 120 mm booklet unfolded, 240 x 120 mm. "
        "The right half is the front (CD name and artist), the left half the back (the "
        "folders that hold tracks). The jobs place the area with the left and top margins; "
        "the bottom margin of 48 mm keeps the folder list inside the area on A4 (area "
        "ends 165 mm down) and US Letter (167.95 mm). Two columns of 57 mm follow the left "
        "margin, so the list stays in the back half and flows onto a further page.");
    TppPrinterSetup& s = report.PrinterSetup;
    s.mmMarginTop = 45000;
    s.mmMarginBottom = 48000;
    s.mmMarginLeft = 28500;
    s.mmMarginRight = 0;
    report.Columns = 2;
    report.mmColumnWidth = 57000;

    // On every page: the cut frame of the whole area and the fold down its middle.
    report.PageStyle = std::make_unique<TppPageStyle>();
    report.PageStyle->mmHeight = mm(120);
    frameAndFold(*report.PageStyle, 0, 0, 240, 120);
    auto* fold = place<TppLine>(*report.PageStyle, "FoldLine", 120, 0, 1, 120);
    fold->Position = lpLeft;
    fold->Pen = kFold;

    // Once: the front, and the heading of the back.
    report.Title = std::make_unique<TppTitleBand>();
    report.Title->mmHeight = mm(16);
    auto* name =
        field(*report.Title, "FrontVolumeName", "Cover", "VolumeName", 128, 38, 104, 14, 26, true);
    name->Alignment = taCentered;
    name->ShrinkToFit = true;
    auto* artist = field(*report.Title, "FrontFurtherText", "Cover", "FurtherText", 128, 56, 104,
                         10, 16, false);
    artist->Alignment = taCentered;
    artist->ShrinkToFit = true;
    auto* backName =
        field(*report.Title, "BackVolumeName", "Cover", "VolumeName", 6, 5, 108, 6, 11, true);
    backName->ShrinkToFit = true;
    auto* rule = place<TppLine>(*report.Title, "BackRule", 6, 12.5, 108, 1);
    rule->Position = lpTop;
    rule->Pen = pen(psSolid, QColor(0x60, 0x60, 0x60), 0.25);

    report.ColumnHeader = std::make_unique<TppColumnHeaderBand>();
    report.ColumnHeader->mmHeight = mm(4);
    // One row per folder; a folder line too long for its box ends in an ellipsis.
    report.Detail = std::make_unique<TppDetailBand>();
    report.Detail->mmHeight = mm(4.5);
    auto* folder =
        field(*report.Detail, "DBDirectories", "Cover", "Directories", 6, 0.4, 49, 4, 8, false);
    folder->Ellipsis = true;
    report.ColumnFooter = std::make_unique<TppColumnFooterBand>();
    report.ColumnFooter->mmHeight = mm(4);
}

void BuildSpineLayout(TppReport& report, TppJITPipeline& spine) {
    StartLayout(report, spine, poPortrait, 210000, 297000);
    report.Notes = QStringLiteral(
        "Tray card of a standard jewel case: 151 x 118 mm overall, a back panel of "
        "138 x 118 mm between two spines of 6.5 mm. Laid out in portrait, turned so that "
        "the card is 118 mm across and 151 mm down with the spines as strips at its top and "
        "bottom. The job gives the layout an area 153 mm high and starts it 5 mm left of a "
        "centred 120 mm; the card sits 6 mm in and 1 mm down, so that it is centred on the "
        "sheet. The back panel's texts run along the card's long side, and the top spine is "
        "turned 180 degrees so that both spines read the same way in the case. "
        "One detail row (the field Dummy) prints the whole card once.");
    TppPrinterSetup& s = report.PrinterSetup;
    s.mmMarginTop = 72000;
    s.mmMarginBottom = 72000;
    s.mmMarginLeft = 40000;
    s.mmMarginRight = 0;
    report.Columns = 1;
    report.mmColumnWidth = 130000;

    report.Detail = std::make_unique<TppDetailBand>();
    TppDetailBand& d = *report.Detail;
    d.mmHeight = mm(153);
    const double x0 = 6, y0 = 1, w = 118, h = 151, strip = 6.5;
    field(d, "DBDummy", "Spine", "Dummy", x0, y0, 2, 2, 4, false);
    frameAndFold(d, x0, y0, w, h);
    auto* topFold = place<TppLine>(d, "TopFold", x0, y0 + strip, w, 1);
    topFold->Position = lpTop;
    topFold->Pen = kFold;
    auto* bottomFold = place<TppLine>(d, "BottomFold", x0, y0 + h - strip, w, 1);
    bottomFold->Position = lpTop;
    bottomFold->Pen = kFold;

    // The spines: CD name and artist along each strip; the top one turned over.
    const double inset = 3;
    auto* topName = field(d, "TopSpineVolumeName", "Spine", "VolumeName", x0 + w / 2, y0 + 1.2,
                          w / 2 - inset, 4.2, 9, true);
    topName->Rotation = 180;
    topName->ShrinkToFit = true;
    auto* topArtist = field(d, "TopSpineFurtherText", "Spine", "FurtherText", x0 + inset, y0 + 1.2,
                            w / 2 - 2 * inset, 4.2, 8, false);
    topArtist->Rotation = 180;
    topArtist->Alignment = taRightJustified;
    topArtist->ShrinkToFit = true;
    const double by = y0 + h - strip + 1.2;
    auto* bottomName = field(d, "BottomSpineVolumeName", "Spine", "VolumeName", x0 + inset, by,
                             w / 2 - inset, 4.2, 9, true);
    bottomName->ShrinkToFit = true;
    auto* bottomArtist = field(d, "BottomSpineFurtherText", "Spine", "FurtherText",
                               x0 + w / 2 + inset, by, w / 2 - 2 * inset, 4.2, 8, false);
    bottomArtist->Alignment = taRightJustified;
    bottomArtist->ShrinkToFit = true;

    // The back panel, between the folds. In the case the card lies the other way round,
    // its top at this layout's left edge, so the panel's lines run upwards here.
    const double panelTop = y0 + strip + 8, panelLength = h - 2 * strip - 16;
    auto* panelName = field(d, "PanelVolumeName", "Spine", "VolumeName", x0 + 36, panelTop, 16,
                            panelLength, 24, true);
    panelName->Alignment = taCentered;
    panelName->Rotation = 270;
    panelName->ShrinkToFit = true;
    auto* panelArtist = field(d, "PanelFurtherText", "Spine", "FurtherText", x0 + 58, panelTop, 11,
                              panelLength, 15, false);
    panelArtist->Alignment = taCentered;
    panelArtist->Rotation = 270;
    panelArtist->ShrinkToFit = true;
}
