// SPDX-License-Identifier: GPL-3.0-or-later
// Page CoverTemplate after a scan, in the real window: the names the tracks' tags suggest
// fill the empty Name and Artist boxes and never replace typed text; the picture found is
// shown and put in the CD model, can be left off or replaced by an image file the user
// chooses, and a file that is no picture is refused with a message naming it.
#include "AlbumFixtures.h"
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "widgets/PictureThumbnail.h"
#include "widgets/TDirectoryListBox.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using albumfixture::Track;

namespace {

constexpr int kCoverTemplate = 7;

// A folder of tracks, one for each entry of `tags`, in a sub-folder of its own.
bool makeAlbum(const QString& folder, const QList<Track>& tags) {
    if (!QDir().mkpath(folder + "/Disc"))
        return false;
    for (int i = 0; i < tags.size(); ++i)
        if (!albumfixture::writeTrack(QString("%1/Disc/%2.mp3").arg(folder).arg(i + 1), tags[i]))
            return false;
    return true;
}

// Picks `path` in a file dialog and accepts it, as a user would by typing its name.
void pick(QFileDialog* dialog, const QString& path) {
    dialog->setDirectory(QFileInfo(path).path());
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();
}

// The scan of `folder` as Next on the first page starts it, the lookup after it waited for,
// and page CoverTemplate shown as Next shows it.
bool scanAndShowCoverTemplate(TForm1& f, const QString& folder) {
    f.Nb->setCurrentIndex(0);
    f.UpdateButtons();
    f.DirectoryListBox1->setDirectory(folder);
    f.bNext->click();
    if (!QTest::qWaitFor([&] { return !f.albumLookupRunning(); }, testWaitMs()))
        return false;
    f.Nb->setCurrentIndex(kCoverTemplate - 1);
    f.bNext->click();
    return f.Nb->currentIndex() == kCoverTemplate;
}

} // namespace

class TestAlbumPage : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() {
        apptest::installTemplates();
        QVERIFY(dir.isValid());
    }

    void suggestedNames_data() {
        QTest::addColumn<QList<Track>>("tracks");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("typedArtist");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("artist");
        const QList<Track> agreeing = {{"Blue", "Ann", {}, {}}, {"Blue", "Ann", {}, {}}};
        QTest::newRow("agreeing") << agreeing << ""
                                  << ""
                                  << "Blue"
                                  << "Ann";
        QTest::newRow("disagreeing")
            << QList<Track>{{"Mix", "Ann", {}, {}}, {"Mix", "Bob", {}, {}}, {"Mix", "Cy", {}, {}}}
            << ""
            << ""
            << "Mix"
            << "Various Artists";
        QTest::newRow("album artist")
            << QList<Track>{{"Mix", "Ann", "DJ", {}}, {"Mix", "Bob", "DJ", {}}} << ""
            << ""
            << "Mix"
            << "DJ";
        QTest::newRow("missing tags") << QList<Track>{{}, {}} << ""
                                      << ""
                                      << ""
                                      << "";
        QTest::newRow("typed name kept") << agreeing << "Mine"
                                         << ""
                                         << "Mine"
                                         << "";
        QTest::newRow("typed artist kept") << agreeing << ""
                                           << "Me"
                                           << ""
                                           << "Me";
    }
    void suggestedNames() {
        QFETCH(QList<Track>, tracks);
        QFETCH(QString, typedName);
        QFETCH(QString, typedArtist);
        QFETCH(QString, name);
        QFETCH(QString, artist);
        const QString folder = dir.filePath(QTest::currentDataTag());
        QVERIFY(makeAlbum(folder, tracks));
        TForm1 f;
        f.ebVolName->setText(typedName);
        f.ebFurtherText->setText(typedArtist);
        QVERIFY(scanAndShowCoverTemplate(f, folder));
        QCOMPARE(f.ebVolName->text(), name);
        QCOMPARE(f.ebFurtherText->text(), artist);
        QCOMPARE(f.cdModel().cdName(), name);
        QCOMPARE(f.cdModel().artist(), artist);
    }

    void newCdKeepsTheNames() {
        const QString first = dir.filePath("first");
        const QString second = dir.filePath("second");
        QVERIFY(makeAlbum(first, {{"One", "Ann", {}, {}}}));
        QVERIFY(makeAlbum(second, {{"Two", "Bob", {}, {}}}));
        TForm1 f;
        QVERIFY(scanAndShowCoverTemplate(f, first));
        QCOMPARE(f.ebVolName->text(), QStringLiteral("One"));
        f.Nb->setCurrentIndex(9);
        f.UpdateButtons();
        f.bNewCD->click();
        QVERIFY(scanAndShowCoverTemplate(f, second));
        QCOMPARE(f.ebVolName->text(), QStringLiteral("One"));
        QCOMPARE(f.ebFurtherText->text(), QStringLiteral("Ann"));
        // Emptied by the user after they were offered: the boxes stay empty on the page.
        f.ebVolName->clear();
        f.ebFurtherText->clear();
        f.bBack->click();
        f.bNext->click();
        QVERIFY(f.ebVolName->text().isEmpty());
    }

    void picture() {
        const QString folder = dir.filePath("picture");
        QVERIFY(makeAlbum(folder, {{"Red", "Ann", {}, albumfixture::picture(Qt::blue)}}));
        QVERIFY(albumfixture::writeFile(folder + "/cover.png", albumfixture::picture(Qt::red)));
        const QString chosen = dir.filePath("chosen.jpg");
        QVERIFY(albumfixture::writeFile(chosen, albumfixture::picture(Qt::green, "JPEG")));
        TForm1 f;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f, testWaitMs()));
        QVERIFY(scanAndShowCoverTemplate(f, folder));
        const CdModel& cd = f.cdModel();
        QVERIFY(albumfixture::looksLike(cd.picture(), Qt::red));
        QCOMPARE(cd.pictureSource(), folder + "/cover.png");
        QVERIFY(albumfixture::looksLike(f.imPicture->image(), Qt::red));
        QCOMPARE(f.Label29->text(), QStringLiteral("From the file\ncover.png"));
        QCOMPARE(f.imPicture->accessibleName(), QStringLiteral("Album picture"));

        // On the screen: the thumbnail's middle is the picture, the page around it white.
        const QImage shot = f.grab().toImage();
        if (!qEnvironmentVariableIsEmpty("LYRANDEL_KEEP_SHOTS"))
            shot.save(qEnvironmentVariable("LYRANDEL_KEEP_SHOTS") + "/cover-template-1.png");
        const QPoint thumbnail = f.imPicture->mapTo(&f, f.imPicture->rect().center());
        QCOMPARE(shot.pixelColor(thumbnail), QColor(Qt::red));

        // Left off: the model holds none; taken back: the same again.
        // Alt with the underlined letter: a click shown on screen, which lands a moment later.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_W,
                        Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return f.cbNoPicture->isChecked(); }, testWaitMs()));
        QVERIFY(cd.picture().isNull());
        QCOMPARE(f.Label29->text(), QStringLiteral("Printed without it"));
        f.cbNoPicture->click();
        QVERIFY(albumfixture::looksLike(cd.picture(), Qt::red));

        // Another file chosen through the dialog, which shows pictures only.
        QString filter;
        {
            ModalWatcher dialogs([&](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog)
                    return CloseModal(w);
                filter = dialog->selectedNameFilter();
                pick(dialog, chosen);
            });
            f.bChoosePicture->click();
            QCOMPARE(dialogs.seen.size(), 1);
        }
        QVERIFY2(filter.contains("*.jpg") && filter.contains("*.png"), qPrintable(filter));
        QVERIFY(albumfixture::looksLike(cd.picture(), Qt::green));
        QCOMPARE(cd.pictureSource(), chosen);
        // Kept when the same folder is scanned again.
        QVERIFY(scanAndShowCoverTemplate(f, folder));
        QVERIFY(albumfixture::looksLike(cd.picture(), Qt::green));

        // A file that is no picture: refused with a message naming it, the picture kept.
        const QString bad = dir.filePath("bad.jpg");
        QVERIFY(albumfixture::writeFile(bad, "not a picture"));
        ModalWatcher modals([&](QWidget* w) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                pick(dialog, bad);
            } else {
                CloseModal(w);
            }
        });
        f.bChoosePicture->click();
        QVERIFY(QTest::qWaitFor([&] { return modals.boxes().size() == 1; }, testWaitMs()));
        QVERIFY2(modals.boxes().constFirst().text.contains(bad),
                 qPrintable(modals.boxes().constFirst().text));
        QVERIFY(albumfixture::looksLike(cd.picture(), Qt::green));
    }

    void noPictureFound() {
        const QString folder = dir.filePath("none");
        QVERIFY(makeAlbum(folder, {{"Red", "Ann", {}, {}}}));
        TForm1 f;
        QVERIFY(scanAndShowCoverTemplate(f, folder));
        QVERIFY(f.cdModel().picture().isNull());
        QCOMPARE(f.Label29->text(), QStringLiteral("None found"));
    }
};

QTEST_MAIN(TestAlbumPage)
#include "tst_album_page.moc"
