// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the engine's tests: a fake printer catalogue, a recording output, a
// recording data pipeline and a layout shaped like the track booklet's.
#pragma once

#include "engine/ppOutput.h"
#include "engine/ppPrinters.h"
#include "engine/ppReport.h"

#include <memory>
#include <QMap>
#include <QStringList>
#include <vector>

class FakeCatalogue : public ppPrinterCatalogue {
public:
    QStringList printerList;
    QString defaultName;
    QMap<QString, QList<ppPaperSize>> paperTable;

    QStringList printers() const override { return printerList; }
    QString defaultPrinter() const override { return defaultName; }
    QList<ppPaperSize> papers(const QString& printer) const override {
        return paperTable.value(printer);
    }
};

// Installs a catalogue with no printers at all.
inline void installNoPrinters() {
    ppSetCatalogue(std::make_unique<FakeCatalogue>());
}

// An output that keeps every document it is sent, with its target, and answers `answer`.
class RecordingOutput : public ppOutput {
public:
    std::vector<ppDocument> documents;
    std::vector<ppPrintTarget> targets;
    ppOutputResult answer = ppOutputResult::printed();

    ppOutputResult send(const ppDocument& doc, const ppPrintTarget& target) override {
        documents.push_back(doc);
        targets.push_back(target);
        return answer;
    }
};

// Registers a new recording output for `deviceType` ("Screen", "Printer") in place of any
// other and returns it; the engine owns it until another is registered.
inline RecordingOutput& recordOutput(const QString& deviceType) {
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& raw = *output;
    ppRegisterOutput(deviceType, std::move(output));
    return raw;
}

// A pipeline that writes "v<row>" into a shared log for every value the engine asks.
struct RecordingPipeline {
    TppJITPipeline pipe;
    QStringList* log = nullptr;

    explicit RecordingPipeline(QStringList* sharedLog,
                               const QString& name = QStringLiteral("Tracks"))
        : log(sharedLog) {
        pipe.UserName = name;
        TppField f;
        f.UserName = QStringLiteral("Track");
        f.FieldName = QStringLiteral("Track");
        pipe.Fields.push_back(f);
        pipe.OnGetFieldAsString = [this](const QString& field) {
            const int i = pipe.RecordIndex();
            log->push_back(QStringLiteral("v%1").arg(i));
            return QStringLiteral("%1:%2").arg(field).arg(i);
        };
    }
};

// The booklet-like layout: two 120 mm columns, header 5292, detail 3969 with one text
// bound to Tracks.Track, footer 2646, A4 landscape with 45 mm top and bottom margins.
inline void buildIndexLike(TppReport& r, TppJITPipeline* pipe) {
    r.clearLayout();
    r.Columns = 2;
    r.mmColumnWidth = 120000;
    r.PassSetting = psOnePass;
    r.SetDataPipeline(pipe);
    if (pipe)
        r.RegisterPipeline(pipe);
    r.PrinterSetup.setRaw(QStringLiteral("Default"), QStringLiteral("A4"), poLandscape);
    r.PrinterSetup.mmPaperWidth = 297000;
    r.PrinterSetup.mmPaperHeight = 210000;
    r.PrinterSetup.mmMarginTop = 45000;
    r.PrinterSetup.mmMarginBottom = 45000;
    r.PrinterSetup.mmMarginLeft = 28500;
    r.PrinterSetup.mmMarginRight = 28500;

    ppPen pen;
    pen.color = QColor(0xC0, 0xC0, 0xC0);
    pen.style = psDot;
    pen.weight = 0.125;
    auto line = [&](TppBand& band, const char* name, TppLinePositionType pos, ppLength l,
                    ppLength t, ppLength w, ppLength h) {
        auto* o = band.add<TppLine>(QString::fromLatin1(name));
        o->Position = pos;
        o->mmLeft = l;
        o->mmTop = t;
        o->mmWidth = w;
        o->mmHeight = h;
        o->Pen = pen;
    };
    r.ColumnHeader = std::make_unique<TppColumnHeaderBand>();
    r.ColumnHeader->mmHeight = 5292;
    line(*r.ColumnHeader, "Line3", lpTop, 2381, 2381, 117211, 3969);
    r.Detail = std::make_unique<TppDetailBand>();
    r.Detail->mmHeight = 3969;
    auto* text = r.Detail->add<TppDBText>(QStringLiteral("DBText1"));
    text->DataPipeline = QStringLiteral("Tracks");
    text->DataField = QStringLiteral("Track");
    text->mmLeft = 7938;
    text->mmWidth = 108744;
    text->mmHeight = 3704;
    text->Font.name = QStringLiteral("Arial");
    text->Font.size = 8;
    line(*r.Detail, "Line1", lpLeft, 2381, 0, 13229, 3969);
    line(*r.Detail, "Line2", lpRight, 106363, 0, 13229, 3969);
    r.ColumnFooter = std::make_unique<TppColumnFooterBand>();
    r.ColumnFooter->mmHeight = 2646;
    line(*r.ColumnFooter, "Line4", lpBottom, 2117, 0, 116946, 1852);
}

// The booklet-like layout in two passes to `device`, with `rows` rows whose values are
// logged in `log`.
struct TwoPassIndexLike {
    QStringList log;
    RecordingPipeline tracks{&log};
    TppReport report;

    TwoPassIndexLike(const QString& device, int rows) {
        buildIndexLike(report, &tracks.pipe);
        report.PassSetting = psTwoPass;
        report.DeviceType = device;
        tracks.pipe.SetRecordCount(rows);
    }
};

// The texts of a page in drawing order.
inline QStringList pageTexts(const ppPage& page) {
    QStringList out;
    for (const ppDrawItem& item : page.items)
        if (const auto* t = std::get_if<ppDrawText>(&item))
            out << t->text;
    return out;
}

inline QString fixturePath(const QString& name) {
    return QStringLiteral(ENGINE_FIXTURES "/") + name;
}
