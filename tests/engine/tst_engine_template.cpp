// SPDX-License-Identifier: GPL-3.0-or-later
// Templates: save and load round trip, the not-found error, broken files.
#include "engine/ppTemplate.h"
#include "EngineTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {
// The alpha of the pen's colour is left out, since name() without a format gives #rrggbb. The
// weight is printed with at most six significant digits, so 0.3 reads back as 0.3 whatever its
// last binary digits are.
QString penText(const ppPen& p) {
    return QStringLiteral("pen %1 %2 %3").arg(p.color.name()).arg(int(p.style)).arg(p.weight);
}

// Shared by labels and bound texts. Alignment is cast to its number, so a mismatch shows up in a
// failure message as two different digits.
QString fontText(const TppTextComponent& t) {
    return QStringLiteral("font %1 %2 %3 %4 %5 align %6 transparent %7 rotation %8 shrink %9")
        .arg(t.Font.name)
        .arg(t.Font.size)
        .arg(t.Font.bold)
        .arg(t.Font.italic)
        .arg(t.Font.color.name())
        .arg(int(t.Alignment))
        .arg(t.Transparent)
        .arg(t.Rotation)
        .arg(t.ShrinkToFit);
}

// Every setting, band and object of a layout, one line each, independent of the writer.
QStringList describe(const TppReport& r) {
    // The result is a list of lines, so when two layouts differ QCOMPARE names the index of the
    // first line that is not the same. The order is fixed: settings, column positions, bands with
    // their objects, notes. A setting added to the layout has to be added here too, or the round
    // trip tests cannot notice its loss.
    QStringList out;
    out << QStringLiteral("report %1 units %2 columns %3 width %4 pass %5 autostop %6")
               .arg(r.UserName)
               .arg(int(r.Units()))
               .arg(r.Columns)
               .arg(r.mmColumnWidth)
               .arg(int(r.PassSetting))
               .arg(r.AutoStop);
    // The pipeline appears by name, with "-" for none. Two different pipelines with the same name
    // therefore look alike here, which is why roundTrip compares the pointers as well.
    out << QStringLiteral("pipeline %1 device %2 dialogs %3 %4 modal %5")
               .arg(r.DataPipeline() ? r.DataPipeline()->UserName : QStringLiteral("-"))
               .arg(r.DeviceType)
               .arg(r.ShowPrintDialog)
               .arg(r.ShowCancelDialog)
               .arg(r.ModalPreview);
    const TppPrinterSetup& s = r.PrinterSetup;
    out << QStringLiteral("setup %1 %2 %3 %4 %5 size %6x%7 margins %8 %9 %10 %11")
               .arg(s.PrinterName(), s.BinName, s.DocumentName)
               .arg(int(s.Orientation()))
               .arg(s.PaperName())
               .arg(s.mmPaperWidth)
               .arg(s.mmPaperHeight)
               .arg(s.mmMarginTop)
               .arg(s.mmMarginBottom)
               .arg(s.mmMarginLeft)
               .arg(s.mmMarginRight);
    // Text and converted position are both listed: the text depends on the units it was written
    // in, so a layout could keep the one and lose the other. The quotes make leading blanks
    // visible.
    for (int i = 0; i < r.ColumnPositions().size(); ++i)
        out << QStringLiteral("position %1 \"%2\" %3")
                   .arg(i)
                   .arg(r.ColumnPositions().at(i))
                   .arg(r.mmColumnPosition(i));
    // Plain pointers borrowed from the report, which keeps ownership. They are in a fixed order,
    // so the description does not depend on the order in which the bands were created.
    const TppBand* bands[] = {r.PageStyle.get(), r.Title.get(),        r.ColumnHeader.get(),
                              r.Detail.get(),    r.ColumnFooter.get(), r.Summary.get()};
    for (const TppBand* b : bands) {
        // A band the layout lacks adds no line, so a missing band differs from one of height 0,
        // which still gets its "band" line.
        if (!b)
            continue;
        out << QStringLiteral("band %1 height %2").arg(int(b->kind)).arg(b->mmHeight);
        // Objects are listed in their stored order, so a save or load that reorders them fails the
        // comparison even if no object is lost.
        for (const auto& o : b->objects) {
            QString line = QStringLiteral("  %1 %2 box %3,%4,%5,%6 visible %7")
                               .arg(o->className(), o->UserName)
                               .arg(o->mmLeft)
                               .arg(o->mmTop)
                               .arg(o->mmWidth)
                               .arg(o->mmHeight)
                               .arg(o->Visible);
            // These casts are independent tests rather than an else-if chain, because one object
            // can match several. A bound text gets its font, its binding and its list columns,
            // added one after the other to the same line.
            if (const auto* l = dynamic_cast<const TppLine*>(o.get()))
                line += QStringLiteral(" position %1 %2 style %3")
                            .arg(int(l->Position))
                            .arg(penText(l->Pen))
                            .arg(int(l->Style));
            if (const auto* t = dynamic_cast<const TppTextComponent*>(o.get()))
                line += QLatin1Char(' ') + fontText(*t);
            if (const auto* l = dynamic_cast<const TppLabel*>(o.get()))
                line += QStringLiteral(" caption \"%1\"").arg(l->Caption);
            if (const auto* d = dynamic_cast<const TppDBText*>(o.get()))
                line += QStringLiteral(" bound %1.%2").arg(d->DataPipeline, d->DataField);
            // The brush is written with its alpha, unlike the pen: white at alpha 0xbf becomes
            // #bfffffff. With plain name() it would be #ffffff, and a lost alpha would go
            // unnoticed.
            if (const auto* sh = dynamic_cast<const TppShape*>(o.get()))
                line += QStringLiteral(" %1 filled %2 brush %3")
                            .arg(penText(sh->Pen))
                            .arg(sh->Filled)
                            .arg(sh->Brush.name(QColor::HexArgb));
            if (const auto* t = dynamic_cast<const TppTextComponent*>(o.get()))
                line += QStringLiteral(" list %1").arg(t->ListColumns);
            if (const auto* i = dynamic_cast<const TppDBImage*>(o.get()))
                line += QStringLiteral(" picture %1.%2 scaling %3 rotation %4 dpi %5")
                            .arg(i->DataPipeline, i->DataField)
                            .arg(int(i->Scaling))
                            .arg(i->Rotation)
                            .arg(i->MaxResolution);
            out << line;
        }
    }
    // The quotes show blanks at the start and end of the notes, which a reader that trims text
    // would drop.
    out << QStringLiteral("notes \"%1\"").arg(r.Notes);
    return out;
}

// The index-like layout with every kind of band and object and unusual values.
void buildRich(TppReport& r, TppJITPipeline* tracks) {
    // The base layout comes first, since the lines below change its settings and add to it. Called
    // later, it could overwrite them.
    buildIndexLike(r, tracks);
    // These characters have a meaning in XML, so the name survives only if the writer escapes it
    // and the reader turns it back.
    r.UserName = QStringLiteral("Rich & <odd> \"name\"");
    // The positions are set while thousandths of a millimetre are in force, and the units change
    // afterwards. Text and units then no longer belong together, so the file has to carry the text
    // as typed, with its leading blanks and its fraction, as well as the converted position.
    r.SetUnits(utMMThousandths);
    r.SetColumnPositions({QStringLiteral("  28500.75"), QStringLiteral("-15000")});
    r.SetUnits(utMillimeters);
    r.PassSetting = psTwoPass;
    r.AutoStop = true;
    r.DeviceType = QStringLiteral("ArchiveFile");
    r.ShowPrintDialog = false;
    r.ModalPreview = false;
    r.PrinterSetup.setRaw(QStringLiteral("Office Laser"), QStringLiteral("Letter"), poPortrait);
    r.PrinterSetup.BinName = QStringLiteral("Tray 2");
    r.PrinterSetup.DocumentName = QStringLiteral("Booklet");
    // Lengths are in thousandths of a millimetre: 215900 by 279400 is 215.9 by 279.4 mm, the
    // Letter sheet named above.
    r.PrinterSetup.mmPaperWidth = 215900;
    r.PrinterSetup.mmPaperHeight = 279400;
    r.PrinterSetup.mmMarginTop = 63200;
    r.PageStyle = std::make_unique<TppPageStyle>();
    auto* shape = r.PageStyle->add<TppShape>(QStringLiteral("Frame"));
    // The frame sticks out of the sheet on both sides. It starts 5 mm left of the edge and ends at
    // -5000 + 240000 = 235000, which is 19.1 mm beyond the paper width of 215900. Loading must
    // keep such a box as it is and not clip it.
    shape->mmLeft = -5000;
    shape->mmWidth = 240000;
    shape->mmHeight = 120000;
    shape->Filled = true;
    shape->Brush = QColor(0x12, 0x34, 0x56);
    shape->Pen.style = psDashDot;
    shape->Pen.weight = 0.3;
    r.Title = std::make_unique<TppTitleBand>();
    r.Title->mmHeight = 12345;
    auto* label = r.Title->add<TppLabel>(QStringLiteral("Spine"));
    // A plain line break or tab inside an XML attribute is read back as a blank, so the caption
    // comes through only if both are written as character references. The quotes and the markup
    // characters need escaping as well.
    label->Caption = QStringLiteral("Line one\nline \"two\"\t<&>");
    label->Rotation = 180;
    label->ShrinkToFit = true;
    label->Font.bold = true;
    label->Font.italic = true;
    // A size with a fraction shows whether the font size is kept as a real number; cut to a whole
    // number it would come back as 10.
    label->Font.size = 10.5;
    label->Font.color = QColor(0xff, 0, 0x80);
    label->Alignment = taCentered;
    label->Transparent = false;
    label->Visible = false;
    r.Summary = std::make_unique<TppSummaryBand>();
    // A band without height still holds objects, so the height must not decide whether a band is
    // saved.
    r.Summary->mmHeight = 0;
    auto* vol = r.Summary->add<TppDBText>(QStringLiteral("Volume"));
    // The text holds the pipeline's name and not a pointer, so no pipeline called Spine has to
    // exist while the layout is built.
    vol->DataPipeline = QStringLiteral("Spine");
    vol->DataField = QStringLiteral("VolumeName");
    vol->Alignment = taRightJustified;
    vol->ListColumns = 4;
    // A picture over the frame, turned and fitted, and a band that lets it show through.
    auto* picture = r.PageStyle->add<TppDBImage>(QStringLiteral("Picture"));
    picture->mmLeft = 120000;
    // Like the frame's negative left, a negative top must be kept.
    picture->mmTop = -2000;
    picture->mmWidth = 120000;
    picture->mmHeight = 118000;
    picture->DataPipeline = QStringLiteral("Spine");
    picture->DataField = QStringLiteral("Picture");
    picture->Scaling = isFit;
    picture->Rotation = 270;
    // A fraction again, so that a resolution stored as a whole number would be noticed.
    picture->MaxResolution = 150.5;
    auto* band = r.PageStyle->add<TppShape>(QStringLiteral("Band"));
    band->Filled = true;
    // Alpha 0xbf is 191 of 255, about three quarters opaque.
    band->Brush = QColor(255, 255, 255, 0xbf);
    auto* twin = r.Summary->add<TppLine>(QStringLiteral("Twin"));
    twin->Style = lsDouble;
    twin->Position = lpRight;
    twin->Pen.style = psClear;
    // The line breaks, the empty line and the blanks at both ends must all come back, so the
    // reader may neither trim the notes nor join their lines.
    r.Notes = QStringLiteral("Notes\nwith lines\n\n  and blanks  ");
}

// QVERIFY and QCOMPARE leave only this helper when they fail: the calling test is marked as failed
// but runs on. The file is closed when f goes out of scope, so the data is written out before the
// caller loads it.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}
} // namespace

// Tests of saving and loading report layouts. Qt Test runs the private slots as tests in the order
// they are declared; a slot whose name ends in _data is not a test itself but supplies the rows
// for the slot named before the ending, which then runs once per row. The tests share no files:
// they work in temporary folders of their own, on fixtures or on data in memory. Most compare
// layouts through describe(), and the failure tests also check that a refused load or save leaves
// the old state alone.
class TestTemplate : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
    void committedFixtureHoldsTheIndexLikeLayout();
    void loadReplacesTheWholeLayout();
    void notFound();
    void folderIsNotAFile();
    void broken_data();
    void broken();
    void saveRefusesControlCharacters();
    void saveRefusesUnknownDeviceType();
    void oversizedFileIsRefused();
    void refusesWhatXmlCannotCarry_data();
    void refusesWhatXmlCannotCarry();
    void numbersAreReadStrictly_data();
    void numbersAreReadStrictly();
    void pictureElementsAreReadStrictly_data();
    void pictureElementsAreReadStrictly();
    void saveKeepsTheOldFileOnAnUnpairedSurrogate();
    void fifoIsRefusedWithoutHanging();

private:
    // Lent by address to the RecordingPipeline objects. As a member it outlives those local
    // objects, and it is not cleared between tests.
    QStringList m_log;
};

void TestTemplate::roundTrip() {
    RecordingPipeline tracks(&m_log);
    TppJITPipeline spine;
    // Given the name that buildRich binds its volume text and its picture to.
    spine.UserName = QStringLiteral("Spine");
    TppReport source;
    buildRich(source, &tracks.pipe);
    QTemporaryDir dir;
    source.Template.FileName = dir.filePath(QStringLiteral("Rich layout.rtm"));
    source.Template.SaveToFile();

    TppReport target;
    // Pipelines must be registered before the load, because the file holds just the name of the
    // report's pipeline and an unknown name makes the load fail.
    target.RegisterPipeline(&tracks.pipe);
    target.RegisterPipeline(&spine);
    target.Template.FileName = source.Template.FileName;
    target.Template.LoadFromFile();
    QCOMPARE(describe(target), describe(source));
    // describe() compares names; this proves that the name was resolved to the very pipeline
    // registered above.
    QCOMPARE(target.DataPipeline(), &tracks.pipe);
    // Saving the loaded layout gives the same text again.
    QCOMPARE(ppTemplateText(target), ppTemplateText(source));
}

void TestTemplate::committedFixtureHoldsTheIndexLikeLayout() {
    RecordingPipeline tracks(&m_log);
    TppReport built;
    buildIndexLike(built, &tracks.pipe);
    const QString path = fixturePath(QStringLiteral("index_like.rtm"));
    // With the variable set, even to nothing, the fixture is first rewritten from the built
    // layout. The comparison below then checks the file just written, so a run that is to check
    // the stored file must leave the variable unset.
    if (qEnvironmentVariableIsSet("LYRANDEL_UPDATE_FIXTURES")) {
        built.Template.FileName = path;
        built.Template.SaveToFile();
    }
    TppReport loaded;
    loaded.RegisterPipeline(&tracks.pipe);
    loaded.Template.FileName = path;
    loaded.Template.LoadFromFile();
    QCOMPARE(describe(loaded), describe(built));
}

void TestTemplate::loadReplacesTheWholeLayout() {
    RecordingPipeline tracks(&m_log);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("minimal.rtm"));
    // The file says as little as possible: one band and no settings. Whatever the report had
    // before must therefore fall back to its default instead of staying.
    writeFile(path, "<?xml version=\"1.0\"?>\n<report version=\"1\">\n"
                    "  <title height=\"1000\"><label name=\"A\" caption=\"x\"/></title>\n"
                    "</report>\n");
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    // Gives the report column positions of its own, so that the empty list expected after the load
    // proves a reset.
    r.SetColumnPositions({QStringLiteral("1"), QStringLiteral("2")});
    int ends = 0;
    r.OnEndColumn = [&] { ++ends; };
    r.ArchiveFileName = QStringLiteral("/tmp/keep.txt");
    tracks.pipe.SetRecordCount(1);
    // Run before the load so that the report can hold pages made from the old layout, which the
    // load has to discard.
    r.Generate();
    r.Template.FileName = path;
    r.Template.LoadFromFile();
    QVERIFY(r.LastDocument().pages.empty());
    QVERIFY(!r.ColumnHeader && !r.Detail && !r.ColumnFooter);
    QVERIFY(r.Title);
    // From here on the values are defaults, as the file names no columns, positions, pipeline or
    // paper. The pipeline is let go although the old layout used it.
    QCOMPARE(r.Columns, 1);
    QVERIFY(r.ColumnPositions().isEmpty());
    QCOMPARE(r.DataPipeline(), nullptr);
    QCOMPARE(r.PrinterSetup.PaperName(), QStringLiteral("A4"));
    // Not part of a layout: these stay.
    QVERIFY(bool(r.OnEndColumn));
    QCOMPARE(r.ArchiveFileName, QStringLiteral("/tmp/keep.txt"));
    QCOMPARE(r.Template.FileName, path);
}

void TestTemplate::notFound() {
    RecordingPipeline tracks(&m_log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    const QStringList before = describe(r);
    QTemporaryDir dir;
    // The folder is not created either, so the path fails at its parent. The blanks check that the
    // message gives the path unchanged, without quoting or escaping.
    const QString path = dir.filePath(QStringLiteral("folder with spaces/Cover.rtm"));
    r.Template.FileName = path;
    try {
        r.Template.LoadFromFile();
        // Reached if the load wrongly succeeds. QFAIL returns from the test, so the checks below
        // run only after the expected error.
        QFAIL("no error raised");
    } catch (const ETemplateLoadError& e) {
        QCOMPARE(e.text(), QStringLiteral("File not found: ") + path);
    }
    QCOMPARE(describe(r), before);
    QCOMPARE(r.Template.FileName, path);
}

void TestTemplate::folderIsNotAFile() {
    QTemporaryDir dir;
    TppReport r;
    // The path exists, so a check for existence alone would let it through.
    r.Template.FileName = dir.path();
    QVERIFY_THROWS_EXCEPTION(ETemplateLoadError, r.Template.LoadFromFile());
}

// A row gives the fixture, the line the error must name and a part of its message. The line
// matters as much as the text, since a reader can find the right fault and still report the wrong
// place.
void TestTemplate::broken_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("fault");
    QTest::newRow("bad syntax") << "syntax.rtm" << 3 << "Expected";
    QTest::newRow("truncated") << "truncated.rtm" << 4 << "the file ends too early";
    QTest::newRow("empty file") << "empty.rtm" << 1 << "holds no report layout";
    QTest::newRow("wrong root") << "wrong_root.rtm" << 2 << "the root element is <layout>";
    QTest::newRow("unknown element")
        << "unknown_element.rtm" << 4 << "unknown element <band> in <report>";
    QTest::newRow("unknown attribute")
        << "unknown_attribute.rtm" << 4 << "unknown attribute \"colour\" of <detail>";
    QTest::newRow("wrong type")
        << "wrong_type.rtm" << 2
        << "attribute \"columns\" of <report>: \"two\" is not a whole number";
    QTest::newRow("out of range") << "out_of_range.rtm" << 4
                                  << "attribute \"width\" of <line>: -116946 is out of range";
    // "silver" is a name QColor itself understands, so the reader has to check the form of the
    // text before it leaves the conversion to QColor.
    QTest::newRow("bad colour") << "bad_colour.rtm" << 4
                                << "\"silver\" is not a colour of the form #rrggbb or #aarrggbb";
    QTest::newRow("bad rotation")
        << "bad_rotation.rtm" << 4
        << "attribute \"rotation\" of <label>: \"45\" is not one of 0, 90, 180, 270";
    QTest::newRow("unknown device type")
        << "bad_device.rtm" << 2
        << "attribute \"deviceType\" of <report>: \"Fax\" is not one of Screen, Printer, "
           "ArchiveFile";
    // This is the pipeline of the report itself. An object bound to an unknown pipeline does load,
    // as a row of pictureElementsAreReadStrictly_data shows.
    QTest::newRow("unknown pipeline")
        << "unknown_pipeline.rtm" << 3 << "the data pipeline \"Nowhere\" is not known";
    QTest::newRow("document type")
        << "doctype.rtm" << 2 << "a document type declaration is not allowed";
    QTest::newRow("version") << "version.rtm" << 2 << "format version \"2\" is not supported";
    QTest::newRow("band twice") << "twice.rtm" << 4 << "<detail> appears twice";
    QTest::newRow("stray text") << "stray_text.rtm" << 5 << "unexpected text";
    QTest::newRow("position without value")
        << "position_without_value.rtm" << 5 << "<position> has no attribute \"value\"";
    QTest::newRow("position text too long")
        << "position_long_text.rtm" << 4
        << "attribute \"text\" of <position>: is longer than 256 characters";
    // A position is checked for its value before its text, which the file carries first.
    QTest::newRow("position value before text")
        << "position_value_first.rtm" << 4
        << "attribute \"value\" of <position>: \"ten\" is not a whole number";
}

void TestTemplate::broken() {
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, fault);
    RecordingPipeline tracks(&m_log);
    TppReport r;
    buildIndexLike(r, &tracks.pipe);
    // Kept to tell an untouched layout from one that was torn down and rebuilt alike: describe()
    // would be equal for both, the address of the band would not be expected to be.
    const TppDetailBand* detail = r.Detail.get();
    const QStringList before = describe(r);
    const QString path = fixturePath(file);
    r.Template.FileName = path;
    try {
        r.Template.LoadFromFile();
        QFAIL("no error raised");
    } catch (const ETemplateReadError& e) {
        // The prefix stops before the column number, so the tests fix the line but leave the exact
        // column open.
        const QString prefix =
            QStringLiteral("Cannot read the template \"%1\": line %2, column ").arg(path).arg(line);
        QVERIFY2(e.text().startsWith(prefix), qPrintable(e.text()));
        QVERIFY2(e.text().contains(fault), qPrintable(e.text()));
    }
    // A failed load must change nothing, even if the fault comes after parts that were already
    // read. The reader therefore cannot fill the live report as it goes along.
    QCOMPARE(describe(r), before);
    QCOMPARE(r.Detail.get(), detail);
}

void TestTemplate::saveRefusesControlCharacters() {
    TppReport r;
    r.Title = std::make_unique<TppTitleBand>();
    // XML 1.0 has no way to carry U+0007, not even as a character reference, so escaping cannot
    // help and the save has to refuse.
    r.Title->add<TppLabel>(QStringLiteral("L"))->Caption = QStringLiteral("bell\x07");
    QTemporaryDir dir;
    r.Template.FileName = dir.filePath(QStringLiteral("x.rtm"));
    QVERIFY_THROWS_EXCEPTION(EppError, r.Template.SaveToFile());
    // The refusal must not leave an empty or half-written file behind.
    QVERIFY(!QFile::exists(r.Template.FileName));
}

// A device type the reader would refuse is not saved either.
void TestTemplate::saveRefusesUnknownDeviceType() {
    TppReport r;
    r.DeviceType = QStringLiteral("Fax");
    QTemporaryDir dir;
    r.Template.FileName = dir.filePath(QStringLiteral("x.rtm"));
    try {
        r.Template.SaveToFile();
        QFAIL("no error raised");
    } catch (const EppError& e) {
        QCOMPARE(e.text(), QStringLiteral("The layout cannot be saved: attribute deviceType is "
                                          "\"Fax\", which templates cannot hold"));
    }
    QVERIFY(!QFile::exists(r.Template.FileName));
    // The same report saves once the value is valid, so the refused attempt has not spoiled it.
    // The value is then read back from the file.
    r.DeviceType = QStringLiteral("ArchiveFile");
    r.Template.SaveToFile();
    TppReport back;
    back.Template.FileName = r.Template.FileName;
    back.Template.LoadFromFile();
    QCOMPARE(back.DeviceType, QStringLiteral("ArchiveFile"));
}

void TestTemplate::oversizedFileIsRefused() {
    TppReport r;
    QByteArray big = "<?xml version=\"1.0\"?><report version=\"1\"><notes>";
    // The filler alone is exactly as long as the limit, and the tags around it push the total
    // over. The text is well formed, so the size is the only thing to refuse.
    big += QByteArray(ppMaxTemplateSize, 'a');
    big += "</notes></report>";
    try {
        // Reads from memory; the name serves for the error message and no such file is needed.
        ppReadTemplate(big, QStringLiteral("big.rtm"), r);
        QFAIL("no error raised");
    } catch (const ETemplateReadError& e) {
        QVERIFY(e.text().contains(QStringLiteral("larger than")));
    }
}

namespace {
// A layout whose only label has `caption` (already escaped for XML where needed).
QByteArray labelLayout(const QByteArray& caption) {
    // Everything is on one line and there is no XML declaration, so a caller can put one in front
    // to try another encoding.
    return "<report version=\"1\"><title height=\"1000\"><label caption=\"" + caption +
           "\"/></title></report>";
}

QByteArray utf16(const QString& text) {
    QByteArray bytes("\xFF\xFE"); // little-endian byte-order mark
    // Goes through the code units one by one, low byte first, so 'a' gives 61 00 and an unpaired
    // U+D800 gives 00 D8. No unit is checked or replaced, which is what lets broken text reach the
    // reader.
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

// Turns the outcome of a read into text that a test can compare: the message of the error, or
// "<loaded>". Any other kind of exception passes through and fails the test. The report is new for
// each call and has no pipelines registered.
QString readFault(const QByteArray& data) {
    TppReport r;
    try {
        ppReadTemplate(data, QStringLiteral("t.rtm"), r);
    } catch (const ETemplateReadError& e) {
        return e.text();
    }
    return QStringLiteral("<loaded>");
}
} // namespace

// What XML cannot carry is refused when read, whichever way the file tries to bring it in,
// so that a loaded layout always saves and loads again.
void TestTemplate::refusesWhatXmlCannotCarry_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("fault");
    const QString lone = QStringLiteral("<report version=\"1\"><title height=\"1000\"><label "
                                        "caption=\"a") +
                         QChar(0xD800) + QStringLiteral("b\"/></title></report>");
    QTest::newRow("UTF-16 with an unpaired surrogate")
        << utf16(lone) << "the file is not UTF-8 text";
    // Here the text is sound and the declaration matches it; the encoding alone is the reason to
    // refuse.
    QTest::newRow("UTF-16 declared")
        << utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") +
                 QString::fromLatin1(labelLayout("x")))
        << "the file is not UTF-8 text";
    // All bytes of this file are ASCII and would pass as UTF-8, so checking the bytes is not
    // enough: the declared encoding has to be looked at too.
    QTest::newRow("UTF-7 declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + labelLayout("+2AA-"))
        << "the encoding \"UTF-7\" is not supported: templates are UTF-8";
    // The three bytes follow the UTF-8 pattern for U+D800, but UTF-8 does not allow surrogates, so
    // a decoder must reject them.
    QTest::newRow("surrogate encoded as UTF-8")
        << labelLayout("a\xED\xA0\x80") << "the file is not UTF-8 text";
    QTest::newRow("surrogate as a character reference") << labelLayout("a&#xD800;b") << "";
    QTest::newRow("control character reference") << labelLayout("a&#x1;b") << "";
    // The bytes are valid UTF-8 this time. It is XML that excludes the character, so the check of
    // the encoding lets it pass and a later one has to catch it.
    QTest::newRow("noncharacter U+FFFF") << labelLayout("a\xEF\xBF\xBF") << "";
}

void TestTemplate::refusesWhatXmlCannotCarry() {
    QFETCH(QByteArray, data);
    QFETCH(QString, fault);
    const QString text = readFault(data);
    QVERIFY2(text.startsWith(QStringLiteral("Cannot read the template \"t.rtm\"")),
             qPrintable(text));
    QVERIFY2(text.contains(fault), qPrintable(text));
    // A good caption in the same layout loads.
    QCOMPARE(readFault(labelLayout("a\xF0\x9F\x8E\xB5 b")), QStringLiteral("<loaded>"));
}

// Lengths are whole numbers and font sizes may have a fraction, so the two kinds get separate
// rows. A row holds a complete attribute that is put into a label as it stands.
void TestTemplate::numbersAreReadStrictly_data() {
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<bool>("good");
    QTest::newRow("whole number") << QByteArray("height=\"1000\"") << true;
    // A position may be negative, while a negative width is refused elsewhere in these tests.
    QTest::newRow("minus sign") << QByteArray("top=\"-5\"") << true;
    QTest::newRow("blank before") << QByteArray("height=\" 1000\"") << false;
    QTest::newRow("blank after") << QByteArray("height=\"1000 \"") << false;
    QTest::newRow("plus sign") << QByteArray("height=\"+1000\"") << false;
    QTest::newRow("decimal point in a length") << QByteArray("height=\"1000.0\"") << false;
    QTest::newRow("point") << QByteArray("fontSize=\"8.5\"") << true;
    // 1e+02 is 100. The plus sign is allowed inside the exponent but not in front of the number,
    // as the next row shows.
    QTest::newRow("exponent") << QByteArray("fontSize=\"1e+02\"") << true;
    QTest::newRow("point with plus sign") << QByteArray("fontSize=\"+8\"") << false;
    QTest::newRow("point with blank") << QByteArray("fontSize=\"8 \"") << false;
    QTest::newRow("hexadecimal") << QByteArray("fontSize=\"0x8\"") << false;
}

void TestTemplate::numbersAreReadStrictly() {
    QFETCH(QByteArray, attribute);
    QFETCH(bool, good);
    const QByteArray data =
        "<report version=\"1\"><title height=\"1000\"><label " + attribute + "/></title></report>";
    const QString text = readFault(data);
    QCOMPARE(text == QStringLiteral("<loaded>"), good);
    // The wording ties the refusal to the number's form. A misspelt attribute in a row would also
    // fail to load, but with another message.
    if (!good)
        QVERIFY2(text.contains(QStringLiteral("is not a")), qPrintable(text));
}

// The picture element and the new attributes: what a layout may say, and what it may not.
void TestTemplate::pictureElementsAreReadStrictly_data() {
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("fault"); // empty: it loads
    // A valid set of attributes that the rows extend by one more, so the added attribute is the
    // one thing that can be at fault.
    const QByteArray good = "name=\"P\" left=\"0\" top=\"0\" width=\"1000\" height=\"1000\" "
                            "dataPipeline=\"Cover\" dataField=\"Picture\"";
    QTest::newRow("every attribute")
        << "<dbImage " + good + " scaling=\"fit\" rotation=\"90\" maxResolution=\"600\"/>"
        << "";
    QTest::newRow("defaults") << QByteArray("<dbImage/>") << "";
    QTest::newRow("unknown scaling") << "<dbImage " + good + " scaling=\"stretch\"/>"
                                     << "attribute \"scaling\" of <dbImage>: \"stretch\" is not "
                                        "one of fill, fit";
    QTest::newRow("turned by 45 degrees")
        << "<dbImage " + good + " rotation=\"45\"/>"
        << "attribute \"rotation\" of <dbImage>: \"45\" is not one of 0, 90, 180, 270";
    QTest::newRow("no resolution") << "<dbImage " + good + " maxResolution=\"0\"/>"
                                   << "attribute \"maxResolution\" of <dbImage>";
    // 1e6 is a readable number, so this row reaches the check of the range and not that of the
    // form.
    QTest::newRow("resolution too high") << "<dbImage " + good + " maxResolution=\"1e6\"/>"
                                         << "attribute \"maxResolution\" of <dbImage>";
    // The width is replaced in a copy, not added: a second width attribute would be a syntax error
    // in XML and hide the fault meant here.
    QTest::newRow("negative width")
        << "<dbImage " + QByteArray(good).replace("width=\"1000\"", "width=\"-1\"") + "/>"
        << "attribute \"width\" of <dbImage>";
    QTest::newRow("text attribute on a picture") << "<dbImage " + good + " fontSize=\"8\"/>"
                                                 << "unknown attribute \"fontSize\" of <dbImage>";
    QTest::newRow("child element") << "<dbImage " + good + "><label/></dbImage>"
                                   << "unknown element <label> in <dbImage>";
    QTest::newRow("unknown pipeline name is empty text")
        << QByteArray("<dbImage dataPipeline=\"Nowhere\"/>") << "";
    QTest::newRow("translucent brush") << QByteArray("<shape brush=\"#80ffffff\"/>") << "";
    // Nine characters, as many as "#80ffffff" has, so a check of the length alone would accept it.
    QTest::newRow("colour of eight digits and no hash")
        << QByteArray("<shape brush=\"80ffffff0\"/>") << "is not a colour of the form";
    QTest::newRow("colour of five digits")
        << QByteArray("<shape brush=\"#80fff\"/>") << "is not a colour of the form";
    QTest::newRow("list in columns") << QByteArray("<dbText listColumns=\"3\"/>") << "";
    QTest::newRow("list in too many columns")
        << QByteArray("<dbText listColumns=\"101\"/>") << "attribute \"listColumns\" of <dbText>";
    QTest::newRow("list of no columns")
        << QByteArray("<dbText listColumns=\"-1\"/>") << "attribute \"listColumns\" of <dbText>";
}

void TestTemplate::pictureElementsAreReadStrictly() {
    QFETCH(QByteArray, element);
    QFETCH(QString, fault);
    const QByteArray data =
        "<report version=\"1\"><pageStyle height=\"1000\">" + element + "</pageStyle></report>";
    TppJITPipeline cover;
    cover.UserName = QStringLiteral("Cover");
    TppReport r;
    // Registered so that the pipeline name in the rows is a known one. readFault() is not used
    // here because the report needs this step and is still wanted after the read.
    r.RegisterPipeline(&cover);
    QString text = QStringLiteral("<loaded>");
    try {
        ppReadTemplate(data, QStringLiteral("t.rtm"), r);
    } catch (const ETemplateReadError& e) {
        text = e.text();
    }
    if (fault.isEmpty()) {
        QCOMPARE(text, QStringLiteral("<loaded>"));
        // What loaded saves and loads to the same layout.
        TppReport again;
        again.RegisterPipeline(&cover);
        // This second read is outside the try block, so a saved text that the reader refuses ends
        // the test with an uncaught exception.
        ppReadTemplate(ppTemplateText(r), QStringLiteral("saved.rtm"), again);
        QCOMPARE(describe(again), describe(r));
    } else {
        QVERIFY2(text.startsWith(QStringLiteral("Cannot read the template \"t.rtm\": line 1")),
                 qPrintable(text));
        QVERIFY2(text.contains(fault), qPrintable(text));
    }
}

void TestTemplate::saveKeepsTheOldFileOnAnUnpairedSurrogate() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.rtm"));
    // A sound layout, so that the test can tell a kept file from one that was overwritten or cut
    // short.
    const QByteArray old = labelLayout("old");
    writeFile(path, old);
    TppReport r;
    r.Title = std::make_unique<TppTitleBand>();
    r.Title->add<TppLabel>(QStringLiteral("L"))->Caption =
        QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b");
    r.Template.FileName = path;
    try {
        r.Template.SaveToFile();
        QFAIL("no error raised");
    } catch (const EppError& e) {
        QCOMPARE(e.text(), QStringLiteral("The layout cannot be saved: the caption of L holds "
                                          "the character U+DC00, which XML cannot carry"));
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    // No other file is listed in the folder, so the refused save leaves no partial copy beside the
    // old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("x.rtm")});
}

// A FIFO in a template's place is refused at once, naming the file, instead of blocking
// the window until something writes to it.
void TestTemplate::fifoIsRefusedWithoutHanging() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Index.rtm"));
    // encodeName gives the path in the bytes the system call expects. Mode 0600 lets the owner
    // read and write, so the refusal comes from the kind of file and not from missing rights.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    TppReport r;
    r.Template.FileName = path;
    try {
        // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the
        // whole test run here.
        r.Template.LoadFromFile();
        QFAIL("no error raised");
    } catch (const ETemplateLoadError& e) {
        QCOMPARE(
            e.text(),
            QStringLiteral("Cannot read the template \"%1\": it is not a regular file").arg(path));
    }
}

// Runs the tests with a core application and no display. The generated file is included below
// because a class with Q_OBJECT in a .cpp file needs its meta-object code compiled where the class
// is visible.
QTEST_GUILESS_MAIN(TestTemplate)
#include "tst_engine_template.moc"
