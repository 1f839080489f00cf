// SPDX-License-Identifier: GPL-3.0-or-later
// The track list on the tray card's back panel: in columns down to 6 points while the
// panel holds every line, then as many as fit and a line that counts the rest; with the
// album's picture, the band of white under the names reaches just past the list.
#include "engine/ppReport.h"
#include "engine/ppTextFit.h"
#include "report/CardTracks.h"
#include "report/DataSources.h"
#include "report/PictureBands.h"

#include <QtTest>

namespace {
const QString kEllipsis = QStringLiteral("\u2026");

QStringList numbered(int n, const QString& name) {
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1 - %2").arg(i, 4, 10, QLatin1Char('0')).arg(name);
    return out;
}
} // namespace

class TestCardTracks : public QObject {
    Q_OBJECT
    TppJITPipeline spine;
    QString served;

    void load(TppReport& r) {
        r.RegisterPipeline(&spine);
        r.Template.FileName =
            qEnvironmentVariable("LYRANDEL_SOURCE_DIR") + "/report/templates/Spine.rtm";
        r.Template.LoadFromFile();
        r.SetDataPipeline(&spine);
        spine.SetRecordCount(1);
    }

    static TppComponent* pictureBand(TppReport& r) {
        for (const auto& o : r.Detail->objects)
            if (o->UserName == QLatin1String("CardPictureBand"))
                return o.get();
        return nullptr;
    }

    // The list as the card lays it out.
    static const ppDrawText* list(const ppDocument& doc) {
        for (const ppPage& p : doc.pages)
            for (const ppDrawItem& item : p.items)
                if (const auto* t = std::get_if<ppDrawText>(&item);
                    t && t->rotation == 270 && t->font->size <= 8 && !t->font->bold &&
                    t->box.width() == 74000)
                    return t;
        return nullptr;
    }

private slots:
    void initTestCase() {
        DefineSpine(spine);
        spine.OnGetFieldAsString = [this](const QString& field) {
            const QString key = FieldKey(field);
            return key == "TRACKLIST" ? served : key == "DUMMY" ? QStringLiteral(" ") : QString();
        };
    }

    // The panel's list box is 74 mm across the lines and 126 mm along them. Liberation Sans
    // spaces its lines 2355 / 2048 of an em: 3.245 mm at 8 pt (22 lines in 74 mm), 2.434 mm
    // at 6 pt (30 lines); three columns hold 66 at 8 pt and 90 at 6 pt. 80 lines need 27 a
    // column, lines 2.741 mm apart at most: 6.75 pt, so 6.7.
    // The picture's band starts 9 mm across the layout, 3 mm inside the panel, and ends 2 mm
    // past the list's last line (the list starts 46 mm across), but never more than 3 mm
    // inside the panel's far side (121 mm): 5 lines at 8 pt end it at 46 + 16.225 + 2 mm.
    void trackList_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("shown");    // track lines listed before the count of the rest
        QTest::addColumn<QString>("last"); // the last line printed
        QTest::addColumn<double>("size");  // 0: 6 pt or more
        QTest::addColumn<int>("columns");  // 0: up to three
        QTest::addColumn<int>("bandEnd");  // thousandths of a mm across; 0: not weighed
        const QString song = QStringLiteral("Song");
        QTest::newRow("one track") << numbered(1, song) << 1 << "0001 - Song" << 8.0 << 1 << 51245;
        QTest::newRow("few tracks") << numbered(5, song) << 5 << "0005 - Song" << 8.0 << 1 << 64225;
        QTest::newRow("three columns")
            << numbered(60, song) << 60 << "0060 - Song" << 8.0 << 3 << 112900;
        QTest::newRow("smaller type")
            << numbered(80, song) << 80 << "0080 - Song" << 6.7 << 3 << 121000;
        QTest::newRow("as many as fit")
            << numbered(90, song) << 90 << "0090 - Song" << 6.0 << 3 << 121000;
        QTest::newRow("one more than fit")
            << numbered(91, song) << 89 << kEllipsis + " and 2 more tracks" << 6.0 << 3 << 121000;
        QTest::newRow("many tracks") << numbered(500, song) << 89
                                     << kEllipsis + " and 411 more tracks" << 6.0 << 3 << 121000;
        QTest::newRow("ten thousand tracks")
            << numbered(10000, song) << 89 << kEllipsis + " and 9911 more tracks" << 6.0 << 3
            << 121000;
        const QString longName = QString("A Very Long Title of a Song ").repeated(6).trimmed();
        QTest::newRow("long names") << numbered(10, longName) << 10 << "" << 8.0 << 1 << 80450;
        QStringList mixed = numbered(40, QStringLiteral("夜に駆ける 🎵"));
        QTest::newRow("Japanese and emoji") << mixed << 40 << mixed.last() << 0.0 << 0 << 0;
        QTest::newRow("a line break in a name") << QStringList{"0001 - Two\nLines", "0002 - Song"}
                                                << 2 << "0002 - Song" << 8.0 << 1 << 54490;
    }
    void trackList() {
        QFETCH(QStringList, lines);
        QFETCH(int, shown);
        QFETCH(QString, last);
        QFETCH(double, size);
        QFETCH(int, columns);
        TppReport r;
        load(r);
        served = FitCardTracks(r, lines);
        const QStringList fitted = served.split('\n');
        QCOMPARE(fitted.size(), shown < lines.size() ? shown + 1 : shown);
        for (int i = 0; i < shown; ++i)
            QCOMPARE(fitted[i], QString(lines[i]).replace('\n', ' '));
        if (shown < lines.size())
            QCOMPARE(fitted.last(), last);

        // The card lays out every line it is served, at the size and in the columns named,
        // each within its column.
        r.Generate();
        const ppDrawText* t = list(r.LastDocument());
        QVERIFY(t);
        QCOMPARE(t->text, served);
        QCOMPARE(int(t->lines.size()), int(fitted.size()));
        if (size > 0)
            QCOMPARE(t->font->size, size);
        QVERIFY(t->font->size >= 6 && t->font->size <= 8);
        if (columns > 0)
            QCOMPARE(int(t->columns), columns);
        QVERIFY(t->columns >= 1 && t->columns <= 3);
        const ppTextMeasure m(*t->font);
        const double column =
            (126000 - (t->columns - 1) * ppListColumnGap(t->font->size)) / t->columns;
        for (const QString& line : t->lines)
            QVERIFY2(m.width(line, t->font->size) <= column, qPrintable(line));
        if (!last.isEmpty())
            QCOMPARE(t->lines.last(), last);
        else
            QVERIFY(t->lines.last().endsWith(kEllipsis)); // a long name gives up its end
        // How tall the lines are, in the fonts that draw them, and that they fit the box.
        double height = 0;
        for (const QString& line : t->lines)
            height = std::max(height, m.lineHeight(line, t->font->size));
        const qsizetype perColumn = (t->lines.size() + t->columns - 1) / t->columns;
        QVERIFY(perColumn * height <= 74000 + 1);

        // Without the picture the band stays hidden as authored, over the whole panel 3 mm
        // inside it; with the picture it ends past the list, always holding all of its lines.
        QFETCH(int, bandEnd);
        TppComponent* band = pictureBand(r);
        QVERIFY(band);
        const QRect authored(9000, 10500, 112000, 132000);
        LayPictureBands(r, false);
        FitCardPictureBand(r, served);
        QVERIFY(!band->Visible);
        QCOMPARE(QRect(band->mmLeft, band->mmTop, band->mmWidth, band->mmHeight), authored);
        LayPictureBands(r, true);
        FitCardPictureBand(r, served);
        QVERIFY(band->Visible);
        QCOMPARE(QList<int>({band->mmLeft, band->mmTop, band->mmHeight}),
                 QList<int>({9000, 10500, 132000}));
        const int end = band->mmLeft + band->mmWidth;
        if (bandEnd > 0)
            QVERIFY2(qAbs(end - bandEnd) <= 150, qPrintable(QString::number(end)));
        QVERIFY(end >= std::min(121000, 46000 + int(perColumn * height) + 1000));
    }

    void noTracks() {
        TppReport r;
        load(r);
        QCOMPARE(FitCardTracks(r, {}), QString());
    }
};

QTEST_MAIN(TestCardTracks)
#include "tst_card_tracks.moc"
