// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/authoring/Layouts.h"

#include "report/StartLayout.h"

#include "engine/ppReport.h"

namespace {
// Builds the booklet cover and the tray card as bands filled with texts, lines and frames at fixed
// places. Both builders first call StartLayout, which empties the report, then set margins and one
// column, and then create each band before placing objects in it. The small helpers take
// millimetres and turn them into the thousandths the engine stores, while margins and column
// widths are written in thousandths directly. Texts are bound to a pipeline by name, and some take
// their size limit from another text by its object name, so those strings must agree.
constexpr ppLength mm(double v) {
    // The cast cuts towards zero, so half a unit is added away from zero to round to the nearest:
    // a product of 399.9999 gives 400 rather than 399, and -399.9999 gives -400.
    return static_cast<ppLength>(v * 1000 + (v < 0 ? -0.5 : 0.5));
}

ppPen pen(TppPenStyle style, QColor color, double weight) {
    ppPen p;
    p.style = style;
    p.color = color;
    p.weight = weight;
    return p;
}
// The two pens differ in dash, grey and weight, so that a line to cut and a line to fold can be
// told apart on the sheet.
const ppPen kCut = pen(psDot, QColor(0x80, 0x80, 0x80), 0.5);
const ppPen kFold = pen(psDash, QColor(0xA0, 0xA0, 0xA0), 0.35);

// Adds an object of type T to the band and sets its box, in millimetres from the band's top left
// corner. The band keeps ownership; callers use the pointer only to finish the settings.
template <class T>
T* place(TppBand& band, const char* name, double l, double t, double w, double h) {
    T* o = band.add<T>(QString::fromLatin1(name));
    o->mmLeft = mm(l);
    o->mmTop = mm(t);
    o->mmWidth = mm(w);
    o->mmHeight = mm(h);
    return o;
}

// Places a text bound to one pipeline field; `size` is in points. Alignment, rotation and
// shrinking are left to the caller.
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

// The line to cut along around an area: a dotted grey rectangle named "CutFrame".
void cutFrame(TppBand& band, double l, double t, double w, double h) {
    auto* frame = place<TppShape>(band, "CutFrame", l, t, w, h);
    frame->Pen = kCut;
}

// The album's picture filling an area, and the band of white that lets what is printed
// over it be read whatever the picture holds; the jobs hide the band when there is no
// picture (the picture itself then draws nothing).
void picture(TppBand& band, const char* name, const char* pipeline, double l, double t, double w,
             double h, int rotation) {
    auto* image = place<TppDBImage>(band, name, l, t, w, h);
    image->DataPipeline = QString::fromLatin1(pipeline);
    image->DataField = QStringLiteral("Picture");
    image->Scaling = isFill;
    image->Rotation = rotation;
    image->MaxResolution = 300;
}
void pictureBand(TppBand& band, const char* name, double l, double t, double w, double h,
                 int alpha) {
    auto* shade = place<TppShape>(band, name, l, t, w, h);
    shade->Pen = pen(psClear, Qt::white, 0);
    shade->Filled = true;
    shade->Brush = QColor(255, 255, 255, alpha);
}

// A name on a front or a spine: wraps onto up to `lines` lines before it gets smaller,
// never smaller than `smallest`, and ends in an ellipsis only when even that cannot hold it.
void fitName(TppDBText* text, int lines, double smallest) {
    text->MaxLines = lines;
    text->ShrinkToFit = true;
    text->MinFontSize = smallest;
    text->Ellipsis = true;
}

} // namespace

void BuildCoverLayout(TppReport& report, TppJITPipeline& cover) {
    StartLayout(report, cover, poLandscape, 297000, 210000);
    report.Notes = QStringLiteral(
        "Booklet cover: the outer sheet of a 120 x 120 mm booklet unfolded, 240 x 120 mm. "
        "The right half is the front (CD name and artist), the left half the back (the "
        "folders that hold tracks). The jobs place the area with the left and top margins; "
        "the bottom margin of 48 mm keeps the folder list inside the area on A4 (area "
        "ends 165 mm down) and US Letter (167.95 mm). "
        "On the front the CD name (26 pt at most, 10 pt at least) and the artist (16 pt at "
        "most, never more than three quarters of the CD name's size, 9 pt at least) each "
        "wrap onto two lines before they get smaller, and end in an ellipsis only when two "
        "lines at the smallest size cannot hold them. "
        "The folder list is authored at its largest: one column 114 mm wide across the back "
        "half, 8 pt lines 4.5 mm apart. The cover job fits every folder onto this one cover: "
        "up to three columns at 8 pt, then smaller type in half points down to 7 pt (up to "
        "four columns), and a last line that says how many folders are left out when even "
        "that cannot hold them. A folder line too wide for its column keeps its end, the "
        "folder's own name, and gives up the middle. "
        "With the album's picture the front shows it over the whole 120 x 120 mm square, "
        "centred and cut to a square; the CD name and the artist then move onto a band of "
        "white at three quarters' strength across the lowest 40 mm of the square "
        "(FrontPictureBand), so that they read on any picture. Without one the front is as "
        "described above and the band is hidden.");
    TppPrinterSetup& s = report.PrinterSetup;
    s.mmMarginTop = 45000;
    s.mmMarginBottom = 48000;
    s.mmMarginLeft = 28500;
    s.mmMarginRight = 0;
    report.Columns = 1;
    report.mmColumnWidth = 114000;

    // On every page: the cut frame of the whole area and the fold down its middle.
    report.PageStyle = std::make_unique<TppPageStyle>();
    report.PageStyle->mmHeight = mm(120);
    // Behind the cut frame and the fold: the picture on the front, and its band.
    picture(*report.PageStyle, "FrontPicture", "Cover", 120, 0, 120, 120, 0);
    pictureBand(*report.PageStyle, "FrontPictureBand", 120, 80, 120, 40, 191);
    cutFrame(*report.PageStyle, 0, 0, 240, 120);
    auto* fold = place<TppLine>(*report.PageStyle, "FoldLine", 120, 0, 1, 120);
    fold->Position = lpLeft;
    fold->Pen = kFold;

    // Once: the front, and the heading of the back.
    report.Title = std::make_unique<TppTitleBand>();
    report.Title->mmHeight = mm(16);
    auto* name =
        field(*report.Title, "FrontVolumeName", "Cover", "VolumeName", 128, 27, 104, 25, 26, true);
    name->Alignment = taCentered;
    name->VerticalAlignment = vaBottom;
    fitName(name, 2, 10);
    auto* artist = field(*report.Title, "FrontFurtherText", "Cover", "FurtherText", 128, 56, 104,
                         16, 16, false);
    artist->Alignment = taCentered;
    fitName(artist, 2, 9);
    artist->SizeBelow = QStringLiteral("FrontVolumeName");
    artist->SizeRatio = 0.75;
    auto* backName =
        field(*report.Title, "BackVolumeName", "Cover", "VolumeName", 6, 5, 108, 6, 11, true);
    fitName(backName, 1, 8);
    auto* rule = place<TppLine>(*report.Title, "BackRule", 6, 12.5, 108, 1);
    rule->Position = lpTop;
    rule->Pen = pen(psSolid, QColor(0x60, 0x60, 0x60), 0.25);

    report.ColumnHeader = std::make_unique<TppColumnHeaderBand>();
    report.ColumnHeader->mmHeight = mm(4);
    // One row per folder line.
    report.Detail = std::make_unique<TppDetailBand>();
    report.Detail->mmHeight = mm(4.5);
    auto* folder =
        field(*report.Detail, "DBDirectories", "Cover", "Directories", 6, 0.4, 106, 4, 8, false);
    folder->Ellipsis = true;
    folder->EllipsisInMiddle = true;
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
        "sheet. In the case the card lies the other way round: its top is this layout's "
        "left edge, the top strip is the spine at the case's hinge and the bottom strip the "
        "one at its opening side. The back panel's texts run along the card's long side. "
        "Both spines read from top to bottom when the case stands on a shelf with its front "
        "cover to the right, as CD and book spines in most of Europe and America are "
        "printed: on this sheet both run left to right, unturned, with the tops of their "
        "letters towards the sheet's top edge, so both turn the same way and the opening "
        "side also reads from top to bottom when the case is turned round. "
        "The CD name and the artist on the panel wrap onto two lines before they get "
        "smaller (the CD name to 10 pt, the artist to 9 pt and never more than three "
        "quarters of the CD name's size); on the spines they stay on one line, get "
        "smaller down to 6.5 pt (CD name) and 6 pt (artist, never more than nine tenths "
        "of the CD name's size), and only then end in an ellipsis. "
        "The panel holds, from the card's top, the CD name, the artist and the track list: "
        "the booklet's track lines without their extensions, in up to three columns at 8 pt "
        "down to 6 pt; when even that cannot hold them the card job keeps as many as fit and "
        "a last line that says how many more the booklet holds. "
        "With the album's picture the panel shows it over the whole 138 x 118 mm between the "
        "folds, upright in the case, centred and cut to the panel's shape; a band of white "
        "at 70 % (CardPictureBand) keeps the texts legible on any picture. It is authored "
        "over the whole panel 3 mm inside it; the card job ends it 2 mm past the track "
        "list's last line (FitCardPictureBand), so that it is a strip along the card's top "
        "holding the CD name, the artist and the list, and the rest of the panel shows the "
        "picture at full strength. Without one the band is hidden. "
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
    // Behind the cut frame and the folds: the picture over the panel, turned like the
    // panel's texts so that it stands upright in the case, and its band.
    picture(d, "CardPicture", "Spine", x0, y0 + strip, w, h - 2 * strip, 270);
    pictureBand(d, "CardPictureBand", x0 + 3, y0 + strip + 3, w - 6, h - 2 * strip - 6, 179);
    cutFrame(d, x0, y0, w, h);
    auto* topFold = place<TppLine>(d, "TopFold", x0, y0 + strip, w, 1);
    topFold->Position = lpTop;
    topFold->Pen = kFold;
    auto* bottomFold = place<TppLine>(d, "BottomFold", x0, y0 + h - strip, w, 1);
    bottomFold->Position = lpTop;
    bottomFold->Pen = kFold;

    // The spines: the CD name in the half nearer the card's top, the artist in the other;
    // both strips the same way round.
    const double inset = 3;
    const auto spineTexts = [&](const char* nameObject, const char* artistObject, double y) {
        auto* spineName = field(d, nameObject, "Spine", "VolumeName", x0 + inset, y,
                                w / 2 - inset - 1, 4.5, 9, true);
        spineName->VerticalAlignment = vaCenter;
        fitName(spineName, 1, 6.5);
        auto* spineArtist = field(d, artistObject, "Spine", "FurtherText", x0 + w / 2 + 1, y,
                                  w / 2 - inset - 1, 4.5, 8, false);
        spineArtist->Alignment = taRightJustified;
        spineArtist->VerticalAlignment = vaCenter;
        fitName(spineArtist, 1, 6);
        spineArtist->SizeBelow = QString::fromLatin1(nameObject);
        spineArtist->SizeRatio = 0.9;
    };
    spineTexts("TopSpineVolumeName", "TopSpineFurtherText", y0 + 1);
    spineTexts("BottomSpineVolumeName", "BottomSpineFurtherText", y0 + h - strip + 1);

    // The back panel, between the folds. In the case the card lies the other way round,
    // its top at this layout's left edge, so the panel's lines run upwards here and stack
    // from the left edge to the right.
    const double panelTop = y0 + strip + 6, panelLength = h - 2 * strip - 12;
    auto* panelName = field(d, "PanelVolumeName", "Spine", "VolumeName", x0 + 5, panelTop, 19,
                            panelLength, 24, true);
    panelName->Alignment = taCentered;
    panelName->Rotation = 270;
    panelName->VerticalAlignment = vaBottom;
    fitName(panelName, 2, 10);
    auto* panelArtist = field(d, "PanelFurtherText", "Spine", "FurtherText", x0 + 24, panelTop, 12,
                              panelLength, 15, false);
    panelArtist->Alignment = taCentered;
    panelArtist->Rotation = 270;
    fitName(panelArtist, 2, 9);
    panelArtist->SizeBelow = QStringLiteral("PanelVolumeName");
    panelArtist->SizeRatio = 0.75;

    // The track list below them, down to 6 pt in up to three columns; the card job keeps
    // what fits (FitCardTracks).
    auto* list = field(d, "PanelTrackList", "Spine", "TrackList", x0 + 40, panelTop, 74,
                       panelLength, 8, false);
    list->Rotation = 270;
    list->ListColumns = 3;
    list->ShrinkToFit = true;
    list->MinFontSize = 6;
    list->Ellipsis = true;
}
