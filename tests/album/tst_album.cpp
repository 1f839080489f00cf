// SPDX-License-Identifier: GPL-3.0-or-later
// The album's picture and names: which file names are pictures of the album, the tags and
// the embedded picture of each format as TagLib wrote them, the picture's sources taken
// in their order after a scan, and the names the tags suggest.
#include "album/AlbumPicture.h"
#include "album/AlbumTags.h"
#include "AlbumFixtures.h"
#include "app/AlbumLookup.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using albumfixture::Track;

namespace {

// Checks how an album gets its picture and its names, using files made on the spot in temporary
// folders. One test ranks bare file names, one writes a track per format and reads it back through
// AlbumTags and AlbumPicture, one lays out a small music folder and runs AlbumLookup over it, and
// one feeds tag lists to AlbumTags::suggest without touching the disk. Each test takes its rows
// from the function of the same name ending in _data, so a new case is usually just a new row.
TrackTags tags(const QString& album, const QString& artist, const QString& albumArtist = {}) {
    TrackTags t;
    t.album = album;
    t.artist = artist;
    t.albumArtist = albumArtist;
    return t;
}

} // namespace

class TestAlbum : public QObject {
    Q_OBJECT

private slots:
    void pictureNames_data() {
        QTest::addColumn<QByteArray>("name");
        // A lower rank is the better candidate, and -1 means the name is no album picture.
        QTest::addColumn<int>("rank");
        QTest::newRow("cover") << QByteArray("cover.jpg") << 0;
        QTest::newRow("upper case") << QByteArray("COVER.JPEG") << 0;
        QTest::newRow("folder") << QByteArray("Folder.png") << 1;
        QTest::newRow("front") << QByteArray("front.jpg") << 2;
        // For this stem a matching beginning is enough, while "covers.jpg" below shows that
        // "cover" has to match whole.
        QTest::newRow("albumart") << QByteArray("AlbumArtSmall.jpg") << 3;
        QTest::newRow("albumart guid") << QByteArray("AlbumArt_{1234}_Large.jpg") << 3;
        QTest::newRow("other stem") << QByteArray("covers.jpg") << -1;
        QTest::newRow("other picture") << QByteArray("back.jpg") << -1;
        QTest::newRow("not a picture") << QByteArray("cover.txt") << -1;
        QTest::newRow("no extension") << QByteArray("cover") << -1;
        QTest::newRow("extension only") << QByteArray(".jpg") << -1;
        // Only the last extension counts, so this is a track and not a picture.
        QTest::newRow("two extensions") << QByteArray("cover.jpg.mp3") << -1;
    }
    void pictureNames() {
        QFETCH(QByteArray, name);
        QFETCH(int, rank);
        QCOMPARE(AlbumPicture::nameRank(name), rank);
    }

    void eachFormat_data() {
        QTest::addColumn<QString>("format");
        // The rows come from the fixture's own list, so a format added there is tested here
        // without a change.
        for (const QString& f : albumfixture::formats())
            QTest::newRow(qPrintable(f)) << f;
    }
    void eachFormat() {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString path = dir.filePath("track." + format);
        QVERIFY(albumfixture::writeTrack(
            path, {"Blue Album", "Ann Artist", "The Band", albumfixture::picture(Qt::blue)}));
        // The path is passed as the file system's bytes; `true` asks for the embedded picture as
        // well as the names.
        const TrackTags read = AlbumTags::read(QFile::encodeName(path), true);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.album, QStringLiteral("Blue Album"));
        QCOMPARE(read.artist, QStringLiteral("Ann Artist"));
        QCOMPARE(read.albumArtist, QStringLiteral("The Band"));
        const PictureLoad picture = AlbumPicture::decode(read.picture, path);
        QVERIFY2(picture.ok(), qPrintable(picture.error));
        QVERIFY(albumfixture::looksLike(picture.image, Qt::blue));
        // Without the picture asked for, none is kept.
        QVERIFY(AlbumTags::read(QFile::encodeName(path), false).picture.isEmpty());
        // A file without tags: no names, no picture.
        const QString bare = dir.filePath("bare." + format);
        // Empty fields still go through TagLib and a save, so this also covers a file whose tags
        // were written with nothing in them.
        QVERIFY(albumfixture::writeTrack(bare, {}));
        const TrackTags none = AlbumTags::read(QFile::encodeName(bare), true);
        QVERIFY(!none.hasNames());
        QVERIFY(none.picture.isEmpty());
    }

    // Each source of the picture, taken in its order: an image file in the start folder,
    // then one in the first eligible folder, then the first track that carries one.
    void pictureOrder_data() {
        QTest::addColumn<QStringList>("files"); // "path=colour": a picture; tracks: colour or -
        QTest::addColumn<QString>("expected");  // the colour found, or "" for none
        QTest::addColumn<QString>("from");      // the file it came from
        // These tracks are added to several rows: the first has no picture, so the tags can give
        // cyan at the earliest, and magenta would mean that the order was wrong.
        const QStringList tracks = {"A/1.mp3=-", "A/2.mp3=cyan", "B/3.mp3=magenta"};
        QTest::newRow("start folder first")
            << QStringList{"cover.jpg=red", "A/folder.png=green", "1.mp3=blue"} + tracks << "red"
            << "cover.jpg";
        // Folder order comes before name rank: A's folder.png has rank 1 and B's cover.png rank 0,
        // yet A wins because it is the first eligible folder.
        QTest::newRow("then the first eligible folder")
            << QStringList{"A/folder.png=green", "B/cover.png=yellow"} + tracks << "green"
            << "A/folder.png";
        // A has tracks but no image file, so the search goes on to the tracks and not to B:
        // A/1.mp3 has no picture and A/2.mp3 gives cyan.
        QTest::newRow("a later folder's file is not looked at")
            << QStringList{"B/cover.png=yellow"} + tracks << "cyan"
            << "A/2.mp3";
        QTest::newRow("the start folder's tracks come first")
            << QStringList{"0.mp3=blue"} + tracks << "blue"
            << "0.mp3";
        // folder.png is created first, so a result that followed the order of creation would come
        // out green.
        QTest::newRow("cover before folder")
            << QStringList{"folder.png=green", "cover.png=red"} << "red"
            << "cover.png";
        // cover.png ranks first by name but cannot be decoded, so the next candidate, front.png
        // with rank 2, has to be tried.
        QTest::newRow("a damaged candidate is passed over")
            << QStringList{"cover.png=damaged", "front.png=green"} << "green"
            << "front.png";
        // back.png is not an album picture by name, and B holds no track, so it is not an eligible
        // folder either.
        QTest::newRow("none") << QStringList{"A/1.mp3=-", "B/back.png=red"} << ""
                              << "";
    }
    void pictureOrder() {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QFETCH(QString, from);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QStringList folders;
        for (const QString& entry : files) {
            const QString path = entry.section('=', 0, 0);
            const QString colour = entry.section('=', 1);
            const QString folder = QFileInfo(path).path();
            QVERIFY(root.mkpath(folder));
            // Only folders that hold a track count as eligible, each listed once. Files in the
            // start folder have the folder "." and are left out, because that folder is given to
            // the lookup separately.
            if (folder != "." && path.endsWith(".mp3") && !folders.contains(folder))
                folders << folder;
            const QString full = root.filePath(path);
            if (path.endsWith(".mp3")) {
                Track t{"Album", "Artist", {}, {}};
                if (colour != "-")
                    t.picture = albumfixture::picture(QColor(colour));
                QVERIFY(albumfixture::writeTrack(full, t));
            } else if (colour == "damaged") {
                // The bytes open with the PNG signature, so the file looks like a picture until it
                // is decoded.
                QVERIFY(albumfixture::writeFile(full, "\x89PNG\r\n\x1a\nnot a picture at all"));
            } else {
                QVERIFY(albumfixture::writeFile(
                    full,
                    albumfixture::picture(QColor(colour), path.endsWith(".jpg") ? "JPEG" : "PNG")));
            }
        }
        // The first line is the first eligible folder, so the order must not depend on how a row
        // lists its files.
        folders.sort();
        std::vector<std::string> lines;
        for (const QString& f : folders)
            lines.push_back(QFile::encodeName(f).toStdString());
        // Stays false, so the lookup runs to its end.
        const std::atomic<bool> cancelled{false};
        const AlbumFindings found =
            AlbumLookup::run(AlbumLookupRequest::forScan(
                                 QFile::encodeName(dir.path()).toStdString(), "*.mp3", lines),
                             cancelled);
        // With no picture there is no source file to compare, so the checks below are skipped.
        if (expected.isEmpty()) {
            QVERIFY(found.picture.isNull());
            return;
        }
        // The colours used in the rows differ by far more than looksLike allows in at least one
        // channel, so a picture from the wrong source fails here.
        QVERIFY(albumfixture::looksLike(found.picture, QColor(expected)));
        QCOMPARE(QFile::decodeName(found.pictureFrom), root.filePath(from));
        // A source ending in .mp3 means that the picture was embedded in a track; otherwise it was
        // an image file.
        QCOMPARE(found.fromTags, from.endsWith(".mp3"));
    }

    void suggestedNames_data() {
        QTest::addColumn<QList<TrackTags>>("tracks");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("artist");
        QTest::newRow("agreeing") << QList<TrackTags>{tags("Blue", "Ann"), tags("Blue", "Ann")}
                                  << "Blue"
                                  << "Ann";
        // Blue has 2 of 3 albums and Ann 2 of 3 artists, so a single different track changes
        // neither.
        QTest::newRow("most tracks")
            << QList<TrackTags>{tags("Blue", "Ann"), tags("Red", "Ann"), tags("Blue", "Bob")}
            << "Blue"
            << "Ann";
        QTest::newRow("no artist shared by most")
            << QList<TrackTags>{tags("Mix", "Ann"), tags("Mix", "Bob"), tags("Mix", "Cy")} << "Mix"
            << "Various Artists";
        // An artist needs more than half of the tracks: 1 of 2 is not enough.
        QTest::newRow("half is not most")
            << QList<TrackTags>{tags("Mix", "Ann"), tags("Mix", "Bob")} << "Mix"
            << "Various Artists";
        // No artist is shared by most tracks here, but the album artist is the same on all three
        // and takes its place.
        QTest::newRow("album artist before artist")
            << QList<TrackTags>{tags("Mix", "Ann", "DJ"), tags("Mix", "Bob", "DJ"),
                                tags("Mix", "Cy", "DJ")}
            << "Mix"
            << "DJ";
        // Ann has 1 of the 1 tagged tracks; counted against all three she would miss the majority.
        QTest::newRow("tracks without tags do not count")
            << QList<TrackTags>{tags("Blue", "Ann"), tags({}, {}), tags({}, {})} << "Blue"
            << "Ann";
        // The album name needs no majority: Red and Blue have one track each, and the one met
        // first is taken.
        QTest::newRow("the first of equals")
            << QList<TrackTags>{tags("Red", "Ann"), tags("Blue", "Ann")} << "Red"
            << "Ann";
        // Without any names the artist stays empty too, and does not become "Various Artists".
        QTest::newRow("no tags") << QList<TrackTags>{tags({}, {}), tags({}, {})} << ""
                                 << "";
        QTest::newRow("no tracks") << QList<TrackTags>{} << ""
                                   << "";
    }
    void suggestedNames() {
        QFETCH(QList<TrackTags>, tracks);
        QFETCH(QString, name);
        QFETCH(QString, artist);
        const AlbumTags::Names names = AlbumTags::suggest(tracks);
        QCOMPARE(names.name, name);
        QCOMPARE(names.artist, artist);
    }
};

// Supplies main() and runs the private slots in the order they are declared. The moc output has to
// be included after the class because the class is defined in this source file.
QTEST_MAIN(TestAlbum)
#include "tst_album.moc"
