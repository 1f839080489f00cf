// SPDX-License-Identifier: GPL-3.0-or-later
// The report model: the report, its bands, their objects and the data pipelines; the
// printer setup and the template file have headers of their own.
#pragma once

#include "engine/ppDeviceType.h"
#include "engine/ppOutput.h"
#include "engine/ppPage.h"
#include "engine/ppPrinterSetup.h"
#include "engine/ppTemplate.h"
#include "engine/ppTypes.h"

#include <functional>
#include <memory>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <thread>
#include <vector>

class TppReport;

// ---------------------------------------------------------------- data pipelines

struct TppField {
    QString UserName;  // the field object's name, e.g. "SpineVolumeName"
    QString FieldName; // the name a layout binds to, e.g. "VolumeName"
    QString FieldAlias;
    int FieldLength = 10;
    int DisplayWidth = 10;
    int Position = 0;
    QString DataType = QStringLiteral("dtString");
    TppTextAlignment Alignment = taLeftJustified;
};

// A just-in-time data source: holds no data, asks its events for every value.
class TppJITPipeline {
public:
    QString UserName;
    std::vector<TppField> Fields;

    int RecordCount() const { return m_recordCount; }
    void SetRecordCount(int n) { m_recordCount = n < 0 ? 0 : n; }
    int RecordIndex() const { return m_recordIndex; }
    void SetRecordIndex(int i) { m_recordIndex = i; }

    std::function<QString()> OnGetDataSetName;
    std::function<QVariant(const QString& aFieldName)> OnGetFieldValue;
    std::function<QString(const QString& aFieldName)> OnGetFieldAsString;

    // What the engine asks for a text box bound to `fieldName`: the text event when
    // one is bound, else the value event converted to text, else empty text.
    QString fieldText(const QString& fieldName) const;
    // What the engine asks for a picture bound to `fieldName`: the value event's answer
    // (a QImage), or an empty value without one.
    QVariant fieldValue(const QString& fieldName) const;

private:
    int m_recordCount = 0;
    int m_recordIndex = 0;
};

// ---------------------------------------------------------------- printable objects

class TppComponent {
public:
    virtual ~TppComponent() = default;
    virtual QString className() const = 0;
    QString UserName;
    // Box relative to the band's top left corner within its column, thousandths of a mm.
    ppLength mmLeft = 0, mmTop = 0, mmWidth = 0, mmHeight = 0;
    bool Visible = true;
};

class TppLine : public TppComponent {
public:
    QString className() const override { return QStringLiteral("TppLine"); }
    TppLinePositionType Position = lpTop;
    ppPen Pen; // Pen.weight is the line's Weight in points
    TppLineStyleType Style = lsSingle;
};

class TppTextComponent : public TppComponent {
public:
    ppFontSpec Font;
    TppTextAlignment Alignment = taLeftJustified;
    bool Transparent = true;
    int Rotation = 0; // 0, 90, 180 or 270 degrees clockwise
    bool ShrinkToFit = false;
    bool Ellipsis = false; // a line too long for its box ends in "…" instead of a cut glyph
    // With Ellipsis: give up the middle and keep the end from the last path separator on.
    bool EllipsisInMiddle = false;

    // Fitting at layout time. A box is fitted when MaxLines > 1, MinFontSize > 0,
    // EllipsisInMiddle or SizeBelow is set: the text wraps onto up to MaxLines lines at
    // Font.size first, then (with ShrinkToFit) gets smaller down to MinFontSize, and only
    // then ends in an ellipsis (with Ellipsis). The page model holds the lines and the size.
    int MaxLines = 1;
    double MinFontSize = 0; // points; 0: no smaller than 1 point
    TppVerticalAlignment VerticalAlignment = vaTop;
    // The name of a text box placed earlier in the same band: this box's size is at most
    // SizeRatio times that box's fitted size (never below MinFontSize).
    QString SizeBelow;
    double SizeRatio = 1;

    // A list: the text's line feeds part its lines, which never wrap; they fill up to
    // ListColumns columns side by side, as few as hold them all at the largest size that
    // does (0: the text is one paragraph that wraps).
    int ListColumns = 0;

    bool isFitted() const {
        return MaxLines > 1 || MinFontSize > 0 || EllipsisInMiddle || !SizeBelow.isEmpty() ||
               ListColumns > 0;
    }
};

class TppLabel : public TppTextComponent {
public:
    QString className() const override { return QStringLiteral("TppLabel"); }
    QString Caption;
};

class TppDBText : public TppTextComponent {
public:
    QString className() const override { return QStringLiteral("TppDBText"); }
    QString DataPipeline; // name of the pipeline (its UserName)
    QString DataField;    // field name as the layout spells it
};

class TppShape : public TppComponent {
public:
    QString className() const override { return QStringLiteral("TppShape"); }
    ppPen Pen;
    bool Filled = false;
    QColor Brush = Qt::white;
};

// A picture bound to a field: the value event's QImage, drawn at its own resolution up to
// MaxResolution dots per inch at its printed size. An empty or null value draws nothing.
class TppDBImage : public TppComponent {
public:
    QString className() const override { return QStringLiteral("TppDBImage"); }
    QString DataPipeline;
    QString DataField;
    TppImageScaling Scaling = isFill;
    int Rotation = 0; // 0, 90, 180 or 270 degrees clockwise; at 90 and 270 its top is at
                      // the box's right or left side
    double MaxResolution = 300;
};

// ---------------------------------------------------------------- bands

enum TppBandKind { bkPageStyle, bkTitle, bkColumnHeader, bkDetail, bkColumnFooter, bkSummary };

class TppBand {
public:
    explicit TppBand(TppBandKind k) : kind(k) {}
    virtual ~TppBand() = default;
    const TppBandKind kind;
    ppLength mmHeight = 0;
    std::vector<std::unique_ptr<TppComponent>> objects;
    template <class T> T* add(const QString& name) {
        auto obj = std::make_unique<T>();
        obj->UserName = name;
        T* raw = obj.get();
        objects.push_back(std::move(obj));
        return raw;
    }
};
// Printed on every page behind everything else, from the top left margin corner.
class TppPageStyle : public TppBand {
public:
    static constexpr TppBandKind Kind = bkPageStyle;
    TppPageStyle() : TppBand(Kind) {}
};
// Printed once, at the top of the first page, before the first column starts.
class TppTitleBand : public TppBand {
public:
    static constexpr TppBandKind Kind = bkTitle;
    TppTitleBand() : TppBand(Kind) {}
};
class TppColumnHeaderBand : public TppBand {
public:
    static constexpr TppBandKind Kind = bkColumnHeader;
    TppColumnHeaderBand() : TppBand(Kind) {}
};
class TppDetailBand : public TppBand {
public:
    static constexpr TppBandKind Kind = bkDetail;
    TppDetailBand() : TppBand(Kind) {}
};
class TppColumnFooterBand : public TppBand {
public:
    static constexpr TppBandKind Kind = bkColumnFooter;
    TppColumnFooterBand() : TppBand(Kind) {}
};
// Printed once after the last column of the report, below it at the left margin.
class TppSummaryBand : public TppBand {
public:
    static constexpr TppBandKind Kind = bkSummary;
    TppSummaryBand() : TppBand(Kind) {}
};

// ---------------------------------------------------------------- report

// The settings a layout stores for the whole report, as one value (the printer setup's
// are TppPrinterLayout, the bands are held apart): the template reader fills it, the writer
// writes it, clearing a layout puts these defaults back and taking one copies it.
class TppReportLayout {
public:
    QString UserName = QStringLiteral("Report");
    int Columns = 1;
    ppLength mmColumnWidth = 0;
    TppPassSettingType PassSetting = psTwoPass;
    bool AutoStop = false;
    QString DeviceType = ppDeviceTypeName(ppDeviceType::Screen); // as ppDeviceTypeNames spell it
    bool ShowPrintDialog = true;
    bool ShowCancelDialog = true;
    bool ModalPreview = true;
    // Notes of the layout's author, kept with the template.
    QString Notes;

protected:
    TppUnitType m_units = utMillimeters;
    QStringList m_columnPositions;
    std::vector<ppLength> m_mmColumnPositions;
    TppJITPipeline* m_pipeline = nullptr;
};

class TppReport : public TppReportLayout {
public:
    TppReport();
    ~TppReport();
    TppReport(const TppReport&) = delete;
    TppReport& operator=(const TppReport&) = delete;

    TppUnitType Units() const { return m_units; }
    void SetUnits(TppUnitType u) { m_units = u; }

    double ColumnWidth() const; // report's unit
    void SetColumnWidth(double v);

    // One text per column; read back as written.
    const QStringList& ColumnPositions() const { return m_columnPositions; }
    // Writes entry i; EListError when there is no entry i.
    void SetColumnPosition(int i, const QString& text);
    // Replaces the whole list.
    void SetColumnPositions(const QStringList& texts);
    // The stored position of entry i in thousandths (parsed when written).
    ppLength mmColumnPosition(int i) const;
    // Replaces texts and stored positions as they are, without parsing (template loader).
    // Raises EppError when the two lists differ in length.
    void setRawColumnPositions(const QStringList& texts, const std::vector<ppLength>& values);

    TppJITPipeline* DataPipeline() const { return m_pipeline; }
    void SetDataPipeline(TppJITPipeline* p); // also resets the report

    // What the pages are called for the user: the name the preview offers to save them
    // under and the PDF's title. Not part of a layout; empty: PrinterSetup.DocumentName.
    // The print job keeps PrinterSetup.DocumentName.
    QString DocumentTitle;
    QString ArchiveFileName;
    // An open, writable descriptor of ArchiveFileName (-1 for none). When set, the archive
    // device writes through it, from its start, and never opens the name: a temporary file
    // is then written where it was created, whatever the name has come to mean since. The
    // caller keeps it and closes it.
    int ArchiveFileHandle = -1;
    TppReportTemplate Template;
    TppPrinterSetup PrinterSetup;

    std::function<void()> OnEndColumn;
    // Drawn on every page of a run before anything else, in the paper's coordinates: marks
    // that belong to the sheet rather than to the layout, such as where to cut and fold it.
    // Not part of a layout: loading a template keeps them, saving one leaves them out.
    std::vector<ppDrawItem> PageMarks;

    // Bands; null when the layout has none.
    std::unique_ptr<TppPageStyle> PageStyle;
    std::unique_ptr<TppTitleBand> Title;
    std::unique_ptr<TppColumnHeaderBand> ColumnHeader;
    std::unique_ptr<TppDetailBand> Detail;
    std::unique_ptr<TppColumnFooterBand> ColumnFooter;
    std::unique_ptr<TppSummaryBand> Summary;
    // Calls f with a pointer to each band member above, in the order a layout lists them.
    template <class F> static void forEachBand(F&& f) {
        f(&TppReport::PageStyle);
        f(&TppReport::Title);
        f(&TppReport::ColumnHeader);
        f(&TppReport::Detail);
        f(&TppReport::ColumnFooter);
        f(&TppReport::Summary);
    }

    // Pipelines a layout may name; the owner registers them once.
    void RegisterPipeline(TppJITPipeline* p);
    TppJITPipeline* findPipeline(const QString& userName) const;

    // Lays out the whole report and hands the pages to the output registered for
    // DeviceType ("ArchiveFile" is written by the engine itself), returning what became of
    // them: printed, refused with the reason, or cancelled. EDeviceError when no output is
    // registered for DeviceType.
    ppOutputResult Print();
    // Discards the pages and state of the last run.
    void Reset();
    // Ends the run in progress early, for a handler that has what it needs from it (a count
    // taken at the first column end, say): after the step the generator is in (the column
    // end or the value it asked for) it lays out nothing more and runs no further pass, and
    // the device gets the pages laid out so far. Outside a run it does nothing.
    void stopRun();
    // True from stopRun until the next run starts.
    bool stopRequested() const { return m_stopRequested; }
    // Lays out the whole report and keeps it as the last document, without handing it to
    // any output (Print lays out through the device instead).
    ppDocument Generate();
    // Pages of the last run (empty after Reset); while a run hands its pages to an output,
    // the pages laid out so far.
    const ppDocument& LastDocument() const { return m_handedOver ? *m_handedOver : m_last; }

    // Removes every band and setting of the layout (used by the template loader).
    void clearLayout();
    // Moves the whole layout of `source` (settings, printer setup, bands, notes, data
    // pipeline) into this report, leaving `source` cleared. OnEndColumn, Template.FileName,
    // ArchiveFileName and the registered pipelines of this report stay. Resets the report.
    void takeLayout(TppReport& source);

    // The settings of the layout, as one value.
    const TppReportLayout& layout() const { return *this; }

private:
    std::vector<TppJITPipeline*> m_known;
    ppDocument m_last;
    // Frees the pages of a run that is over; a long report takes a while to free, and the
    // next run need not wait for it.
    void discardDocument(ppDocument&& doc);
    std::thread m_disposer;
    const ppDocument* m_handedOver = nullptr; // the pages an output is taking now
    // True while Generate or Print lays the report out (a handler may not start another
    // run or replace the layout then).
    bool m_running = false;
    bool m_stopRequested = false;
    friend class ppRunGuard;
};
