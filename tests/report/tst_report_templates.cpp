// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped template files against the layouts as built in code: Index.rtm holds
// exactly the index layout the window starts with, and every file is what the authoring
// tool writes, so that the two can never drift apart.
#include "engine/ppReport.h"
#include "engine/ppTemplate.h"
#include "report/authoring/Layouts.h"
#include "report/DataSources.h"
#include "report/IndexLayout.h"

#include <QFile>
#include <QtTest>

namespace {
// The variable has to hold the root of the source tree, because the templates are read from there
// and not from beside the test program.
QString shipped(const QString& name) {
    return qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + "/report/templates/" + name;
}

// The text of a layout, line by line, for a readable difference.
QStringList lines(const TppReport& r) {
    return QString::fromUtf8(ppTemplateText(r)).split('\n');
}

// The shipped file as it is, line by line.
QStringList fileLines(const QString& name) {
    QFile f(shipped(name));
    if (!f.open(QIODevice::ReadOnly))
        return {QString("cannot open %1").arg(f.fileName())};
    return QString::fromUtf8(f.readAll()).split('\n');
}

// QFAIL marks the running test as failed but returns only from this helper, so the calling test
// goes on to its next check.
void compareLines(const QStringList& actual, const QStringList& expected) {
    // Running to the longer of the two lists reports surplus text on either side. Past the end of
    // a list value(i) gives an empty string, so a final newline present in only one text does not
    // count as a difference.
    for (int i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString a = actual.value(i), e = expected.value(i);
        if (a != e)
            QFAIL(qPrintable(
                QString("line %1 differs:\n  loaded: %2\n  built:  %3").arg(i + 1).arg(a, e)));
    }
}
} // namespace

// The tests share the three pipelines, while each test makes its own reports. As members the
// pipelines outlive every report that registers them.
class TestReportTemplates : public QObject {
    Q_OBJECT
    TppJITPipeline tracks, cover, spine;

    // Called before a template is loaded: the tests expect the loaded report to be bound to these
    // very objects, not to copies.
    void registerAll(TppReport& r) {
        r.RegisterPipeline(&tracks);
        r.RegisterPipeline(&cover);
        r.RegisterPipeline(&spine);
    }

private slots:
    void initTestCase() {
        DefineTracks(tracks);
        DefineCover(cover);
        DefineSpine(spine);
    }

    void indexTemplateIsTheBuiltInLayout() {
        TppReport built, loaded;
        registerAll(built);
        registerAll(loaded);
        BuildIndexLayout(built, tracks);
        loaded.Template.FileName = shipped("Index.rtm");
        loaded.Template.LoadFromFile();
        // Two comparisons, since each catches what the other can't: this one shows whether loading
        // and writing again keeps the layout, the next whether the raw file text is what the code
        // would write.
        compareLines(lines(loaded), lines(built));
        compareLines(fileLines("Index.rtm"), lines(built));

        // The figures of the layout itself, object by object.
        QCOMPARE(loaded.Units(), utMillimeters);
        QCOMPARE(loaded.Columns, 2);
        // Lengths are in thousandths of a millimetre. The second column starts where the first
        // ends: 10000 + 120000 = 130000.
        QCOMPARE(loaded.mmColumnWidth, 120000);
        QCOMPARE(loaded.mmColumnPosition(0), 10000);
        QCOMPARE(loaded.mmColumnPosition(1), 130000);
        QCOMPARE(loaded.PassSetting, psTwoPass);
        QCOMPARE(loaded.DataPipeline(), &tracks);
        const TppPrinterSetup& s = loaded.PrinterSetup;
        QCOMPARE(s.PrinterName(), QString("Default"));
        QCOMPARE(s.PaperName(), QString("A4"));
        QCOMPARE(s.Orientation(), poLandscape);
        // The margins leave exactly the two columns across: 297000 - 2 x 28500 = 240000 = 2 x
        // 120000.
        QCOMPARE(QList<int>({s.mmPaperWidth, s.mmPaperHeight, s.mmMarginTop, s.mmMarginBottom,
                             s.mmMarginLeft, s.mmMarginRight}),
                 QList<int>({297000, 210000, 45000, 45000, 28500, 28500}));
        // These heights give the index its 28 lines a page: 210000 - 2 x 45000 = 120000, less 5292
        // and 2646 leaves 112062, and 112062 / 3969 is a little over 28.
        QCOMPARE(loaded.ColumnHeader->mmHeight, 5292);
        QCOMPARE(loaded.Detail->mmHeight, 3969);
        QCOMPARE(loaded.ColumnFooter->mmHeight, 2646);
        QVERIFY(!loaded.Title && !loaded.Summary && !loaded.PageStyle);
        const auto box = [](const TppComponent& o) {
            return QList<int>({o.mmLeft, o.mmTop, o.mmWidth, o.mmHeight});
        };
        // Objects are picked by position, so reordering them in the layout breaks these checks.
        // The header's object and the detail's last one end at the same right edge: 2381 + 117211
        // = 106363 + 13229 = 119592.
        QCOMPARE(box(*loaded.ColumnHeader->objects.at(0)), QList<int>({2381, 2381, 117211, 3969}));
        QCOMPARE(box(*loaded.Detail->objects.at(0)), QList<int>({7938, 0, 108744, 3704}));
        QCOMPARE(box(*loaded.Detail->objects.at(1)), QList<int>({2381, 0, 13229, 3969}));
        QCOMPARE(box(*loaded.Detail->objects.at(2)), QList<int>({106363, 0, 13229, 3969}));
        QCOMPARE(box(*loaded.ColumnFooter->objects.at(0)), QList<int>({2117, 0, 116946, 1852}));
        // The cast gives null if the first detail object is of another type, and the check below
        // then stops the test before the pointer is used.
        const auto* text = dynamic_cast<const TppDBText*>(loaded.Detail->objects.at(0).get());
        QVERIFY(text);
        QCOMPARE(text->DataPipeline, QString("Tracks"));
        QCOMPARE(text->DataField, QString("Track"));
        QCOMPARE(text->Font.name, QString("Arial"));
        QCOMPARE(text->Font.size, 8.0);
        const TppBand* bands[] = {loaded.ColumnHeader.get(), loaded.Detail.get(),
                                  loaded.ColumnFooter.get()};
        for (const TppBand* band : bands)
            for (const auto& o : band->objects)
                if (const auto* line = dynamic_cast<const TppLine*>(o.get())) {
                    QCOMPARE(line->Pen.style, psDot);
                    QCOMPARE(line->Pen.color, QColor(0xC0, 0xC0, 0xC0));
                    QCOMPARE(line->Pen.weight, 0.125);
                }
    }

    void shippedFilesAreTheAuthoredLayouts_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("cover") << "Cover.rtm";
        QTest::newRow("card") << "Spine.rtm";
    }
    void shippedFilesAreTheAuthoredLayouts() {
        QFETCH(QString, file);
        TppReport built, loaded;
        registerAll(built);
        registerAll(loaded);
        // Any name but Cover.rtm is compared with the spine layout, so a new data row for another
        // template needs its own branch here.
        if (file == "Cover.rtm")
            BuildCoverLayout(built, cover);
        else
            BuildSpineLayout(built, spine);
        loaded.Template.FileName = shipped(file);
        loaded.Template.LoadFromFile();
        compareLines(lines(loaded), lines(built));
        compareLines(fileLines(file), lines(built));
    }

    // What the jobs and their data sources rely on in the two layouts.
    void coverAndCardBindings() {
        TppReport r;
        registerAll(r);
        r.Template.FileName = shipped("Cover.rtm");
        r.Template.LoadFromFile();
        QCOMPARE(r.DataPipeline(), &cover);
        QVERIFY(r.ColumnPositions().isEmpty()); // its columns follow the left margin
        QStringList fields;
        for (const auto& o : r.Detail->objects)
            if (const auto* t = dynamic_cast<const TppDBText*>(o.get()))
                fields << t->DataPipeline + "." + t->DataField;
        // Comparing the whole list also fails if a second data-bound text is added to the detail
        // band.
        QCOMPARE(fields, QStringList{"Cover.Directories"});

        // The same report takes the second template, so the bands are read again from r and the
        // field list is emptied before it is refilled.
        r.Template.FileName = shipped("Spine.rtm");
        r.Template.LoadFromFile();
        QCOMPARE(r.DataPipeline(), &spine);
        QCOMPARE(r.PrinterSetup.Orientation(), poPortrait);
        fields.clear();
        for (const auto& o : r.Detail->objects)
            if (const auto* t = dynamic_cast<const TppDBText*>(o.get()))
                fields << t->DataField;
        QVERIFY(fields.contains("Dummy"));
        // The counts are exact: adding or dropping one text bound to either field fails here,
        // whereas other fields may come and go.
        QCOMPARE(fields.count("VolumeName"), 3);
        QCOMPARE(fields.count("FurtherText"), 3);
    }
};

QTEST_MAIN(TestReportTemplates)
#include "tst_report_templates.moc"
