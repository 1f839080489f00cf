// SPDX-License-Identifier: GPL-3.0-or-later
// The cover and the back-and-spine jobs: their geometry, their fields and their errors.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "engine/devices/ppPreviewWindow.h"
#include "FakePrinters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {
// A printer with the two common papers, papers too small for a job, and papers that just
// hold the cover's area or the card's.
void usePrinterWithNarrowPaper() {
    auto fake = std::make_unique<FakePrinters>();
    fake->names = {"Office"};
    fake->defaultName = "Office";
    fake->paperList = {
        {"A4", 210000, 297000},    {"Letter", 215900, 279400}, {"Narrow", 100000, 150000},
        {"Strip", 127000, 330200}, {"Low", 130000, 152900},    {"Card", 130000, 153000},
        {"Cover", 120000, 240000}, {"Tight", 118000, 151000},  {"Thin", 117900, 300000},
        {"Short", 200000, 150900}, {"A3", 297000, 420000},     {"Own size", 300000, 300000}};
    ppSetCatalogue(std::move(fake));
}

// Scans nothing; builds the booklet lists and fills the printer and paper lists.
void prepare(TForm1& f, const QString& paper) {
    f.Nb->setCurrentIndex(2);
    f.UpdateButtons();
    f.bNext->click();
    QCOMPARE(f.Nb->currentIndex(), 3);
    f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(paper));
    QVERIFY(f.ddPaperNames->currentIndex() >= 0);
    f.bNext->click();
}

// Presses a preview button and closes the preview; returns what a box said, if any.
apptest::ModalSeen preview(QPushButton* button) {
    apptest::ModalSeen seen;
    const auto closer = apptest::closeNextModal(&seen);
    button->click();
    return seen;
}

QStringList texts(const ppDocument& doc) {
    QStringList out;
    for (const ppPage& p : doc.pages)
        for (const ppDrawItem& item : p.items)
            if (const auto* t = std::get_if<ppDrawText>(&item))
                out << t->text;
    return out;
}

// Every item that prints `text`, in drawing order.
QList<const ppDrawText*> itemsOf(const ppDocument& doc, const QString& text) {
    QList<const ppDrawText*> out;
    for (const ppPage& p : doc.pages)
        for (const ppDrawItem& item : p.items)
            if (const auto* t = std::get_if<ppDrawText>(&item); t && t->text == text)
                out << t;
    return out;
}

// A 54-character artist.
const QString kArtist = QStringLiteral("Élodie Mørk and the Orchestre de Chambre de Lyonnaises");
const QString kEllipsis = QStringLiteral("\u2026");

const ppDrawText* findText(const ppDocument& doc, const QString& text) {
    for (const ppPage& p : doc.pages)
        for (const ppDrawItem& item : p.items)
            if (const auto* t = std::get_if<ppDrawText>(&item); t && t->text == text)
                return t;
    return nullptr;
}
} // namespace

class TestJobs : public QObject {
    Q_OBJECT
private slots:
    // Every test starts with all templates, also after one that removed one and failed.
    void init() {
        apptest::installTemplates();
        usePrinterWithNarrowPaper();
    }

    // Each job's paper margins and orientation: its area centred on the paper.
    void jobMargins_data() {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<QStringList>("shown"); // texts the page shows at least `copies` times
        QTest::addColumn<int>("copies");
        const QStringList cover{"Kind of Blue", "Miles Davis", "Disc 1", "Disc 2/Bonus"};
        const QStringList card{"Kind of Blue", "Miles Davis"};
        // The cover's bottom margin follows its centred top: the layout ends the list 3 mm
        // above the area's bottom on its own A4 (210 - 45 - 120 = 45 mm below the area, 48 in
        // the layout), so 47.95 + 3 on Letter. The card's equals its top.
        QTest::newRow("cover A4") << "cover"
                                  << "A4" << 28500 << 45000 << 48000 << cover << 1;
        QTest::newRow("cover Letter") << "cover"
                                      << "Letter" << 19700 << 47950 << 50950 << cover << 1;
        // A3 and a size of the user's own: far more room below the area than the layout's.
        QTest::newRow("cover A3") << "cover"
                                  << "A3" << 90000 << 88500 << 91500 << cover << 1;
        QTest::newRow("cover own size") << "cover"
                                        << "Own size" << 30000 << 90000 << 93000 << cover << 1;
        // The panel and both spines each show the name and the artist.
        QTest::newRow("card A4") << "card"
                                 << "A4" << 40000 << 72000 << 72000 << card << 3;
        QTest::newRow("card Letter") << "card"
                                     << "Letter" << 42950 << 63200 << 63200 << card << 3;
    }
    void jobMargins() {
        QFETCH(QString, job);
        QFETCH(QString, paper);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(QStringList, shown);
        QFETCH(int, copies);
        const bool isCover = job == "cover";
        TForm1 f;
        prepare(f, paper);
        f.ebVolName->setText("Kind of Blue");
        f.ebFurtherText->setText("Miles Davis");
        f.cdModel().setFolders({"Disc 1", "Disc 2/Bonus"});
        const apptest::ModalSeen seen = preview(isCover ? f.bCoverPreview : f.bPreviewSpine);
        QVERIFY(seen.seen);
        QCOMPARE(f.printJob(), isCover ? TForm1::CoverJob : TForm1::SpineJob);
        const TppPrinterSetup& s = f.Report.PrinterSetup;
        QCOMPARE(s.Orientation(), isCover ? poLandscape : poPortrait);
        QCOMPARE(s.mmMarginLeft, left);
        QCOMPARE(s.mmMarginRight, 0);
        QCOMPARE(s.mmMarginTop, top);
        QCOMPARE(s.mmMarginBottom, bottom);
        QCOMPARE(f.Report.LastDocument().pages.size(), size_t(1));
        const QStringList texts = ::texts(f.Report.LastDocument());
        for (const QString& t : shown)
            QVERIFY2(texts.count(t) >= copies, qPrintable(t));
    }

    // A paper the job's area does not fit is refused with its size and the area's; nothing
    // is printed or previewed. The choice reaches the job from the printer page.
    void paperTooSmallForTheJob_data() {
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("text");
        QTest::newRow("cover on Narrow")
            << false << "Narrow"
            << "The paper \"Narrow\" (150 x 100 mm) is too small for the booklet cover "
               "(240 x 120 mm).";
        // The card needs only its printed extent, 118 x 151 mm (the frame around it).
        QTest::newRow("card on Narrow")
            << true << "Narrow"
            << "The paper \"Narrow\" (100 x 150 mm) is too small for the tray card "
               "(118 x 151 mm).";
        QTest::newRow("card, a hair too narrow")
            << true << "Thin"
            << "The paper \"Thin\" (117.9 x 300 mm) is too small for the tray card "
               "(118 x 151 mm).";
        QTest::newRow("card, a hair too low")
            << true << "Short"
            << "The paper \"Short\" (200 x 150.9 mm) is too small for the tray card "
               "(118 x 151 mm).";
    }
    void paperTooSmallForTheJob() {
        QFETCH(bool, card);
        QFETCH(QString, paper);
        QFETCH(QString, text);
        TForm1 f;
        prepare(f, "A4");
        f.cdModel().setFolders({"Disc 1"});
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(paper));
        QCOMPARE(f.ddPaperNames->currentText(), paper);
        const apptest::ModalSeen box = preview(card ? f.bPreviewSpine : f.bCoverPreview);
        QCOMPARE(box.className, QString("QMessageBox"));
        QCOMPARE(box.title, QString("Lyrandel"));
        QCOMPARE(box.text, text);
        QVERIFY(f.Report.LastDocument().pages.empty());
        // The areas that just fit are taken.
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(card ? "Card" : "Cover"));
        const apptest::ModalSeen shown = preview(card ? f.bPreviewSpine : f.bCoverPreview);
        QCOMPARE(shown.className, QString("ppPreviewWindow"));
        QCOMPARE(f.Report.PrinterSetup.mmMarginLeft, 0);
        QCOMPARE(f.Report.PrinterSetup.mmMarginTop, 0);
    }

    // The card prints on any paper that holds the card itself, centred, every object on the
    // sheet: where the sheet is narrower or lower than the 130 x 153 mm the layout is placed
    // in, the card moves instead of the margin going below zero. The frame is the card.
    void cardOnSmallPapers_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("just the card") << "Tight" << 118000 << 151000;
        QTest::newRow("5 x 13 inches") << "Strip" << 127000 << 330200;
        QTest::newRow("a hair low for the area") << "Low" << 130000 << 152900;
        QTest::newRow("A4") << "A4" << 210000 << 297000;
    }
    void cardOnSmallPapers() {
        QFETCH(QString, paper);
        QFETCH(int, width);
        QFETCH(int, height);
        TForm1 f;
        prepare(f, "A4");
        f.ebVolName->setText("Kind of Blue");
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText(paper));
        const apptest::ModalSeen shown = preview(f.bPreviewSpine);
        QCOMPARE(shown.className, QString("ppPreviewWindow"));
        const ppDocument& doc = f.Report.LastDocument();
        QCOMPARE(doc.pages.size(), size_t(1));
        QCOMPARE(doc.pages.front().width, width);
        QCOMPARE(doc.pages.front().height, height);
        QRect frame;
        const QRect sheet(0, 0, width, height);
        for (const ppDrawItem& item : doc.pages.front().items) {
            if (const auto* r = std::get_if<ppDrawRect>(&item))
                frame = r->box;
            if (const auto* l = std::get_if<ppDrawLine>(&item)) {
                for (const QPoint end : {QPoint(l->x1, l->y1), QPoint(l->x2, l->y2)})
                    QVERIFY(end.x() >= 0 && end.y() >= 0 && end.x() <= width && end.y() <= height);
            } else {
                const QRect box = std::visit(
                    [](const auto& i) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(i)>, ppDrawLine>)
                            return QRect();
                        else
                            return i.box;
                    },
                    item);
                QVERIFY2(sheet.contains(box), qPrintable(QString("%1,%2 %3x%4")
                                                             .arg(box.left())
                                                             .arg(box.top())
                                                             .arg(box.width())
                                                             .arg(box.height())));
            }
        }
        QCOMPARE(frame.size(), QSize(118000, 151000));
        // Centred within a thousandth (the margins are whole thousandths).
        QVERIFY2(qAbs(frame.left() - (width - 118000) / 2) <= 1,
                 qPrintable(QString::number(frame.left())));
        QVERIFY2(qAbs(frame.top() - (height - 151000) / 2) <= 1,
                 qPrintable(QString::number(frame.top())));
    }

    // The folder list lands at the same place inside the cover area on any paper.
    void folderColumnFollowsTheArea() {
        QList<QPoint> places;
        for (const QString paper : {"A4", "Letter"}) {
            TForm1 f;
            prepare(f, paper);
            f.cdModel().setFolders({"Disc 1"});
            preview(f.bCoverPreview);
            const ppDrawText* t = findText(f.Report.LastDocument(), "Disc 1");
            QVERIFY(t);
            const TppPrinterSetup& s = f.Report.PrinterSetup;
            places << QPoint(t->box.left() - s.mmMarginLeft, t->box.top() - s.mmMarginTop);
        }
        QCOMPARE(places[0], places[1]);
        QVERIFY(places[0].x() >= 0 && places[0].x() < 120000);
    }

    // 45 folders take the same columns, rows and type on every paper that holds the cover,
    // also on one much taller than the area (A3) and on a size of the user's own; every
    // folder line ends inside the area.
    void folderListSameOnEveryPaper() {
        QStringList folders;
        for (int i = 1; i <= 45; ++i)
            folders << QString("Box/CD%1").arg(i);
        QList<QPair<QRect, double>> a4;
        for (const QString paper : {"A4", "Letter", "A3", "Own size"}) {
            TForm1 f;
            prepare(f, paper);
            f.cdModel().setFolders(folders);
            preview(f.bCoverPreview);
            QCOMPARE(f.Report.Columns, 3);
            const TppPrinterSetup& s = f.Report.PrinterSetup;
            const QRect area(s.mmMarginLeft, s.mmMarginTop, 240000, 120000);
            QList<QPair<QRect, double>> lines;
            for (const QString& folder : folders) {
                const ppDrawText* t = findText(f.Report.LastDocument(), folder);
                QVERIFY2(t, qPrintable(paper + ": " + folder));
                QVERIFY2(area.contains(t->box), qPrintable(paper + ": " + folder));
                lines << qMakePair(t->box.translated(-area.topLeft()), t->font->size);
            }
            if (a4.isEmpty())
                a4 = lines;
            QCOMPARE(lines, a4);
        }
        QCOMPARE(a4.first().second, 8.0);
    }

    void coverWithoutFolders() {
        TForm1 f;
        prepare(f, "A4");
        f.ebVolName->setText("Empty");
        preview(f.bCoverPreview);
        QCOMPARE(f.Cover.RecordCount(), 0);
        QCOMPARE(f.Report.LastDocument().pages.size(), size_t(1));
        QVERIFY(texts(f.Report.LastDocument()).contains("Empty"));
    }

    // The CD name on the cover's front, the card's panel and its spines: two lines before
    // it gets smaller, never below the smallest sizes, an ellipsis only when even that
    // cannot hold it, and always larger than the artist.
    void namesOnFrontsAndSpines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("frontLines");
        QTest::addColumn<double>("frontSize"); // 0: between 14 and 26 points
        QTest::addColumn<bool>("frontElided");
        QTest::addColumn<bool>("spineElided");
        const QString name59 = "Café Nocturne: The Complete Studio Recordings 1998 to 2019!";
        const QString name142 = name59 + " " + name59 + " (Deluxe Edition 22 CD)";
        QCOMPARE(name59.size(), 59);
        QCOMPARE(name142.size(), 142);
        QTest::newRow("short") << "Blue Train" << 1 << 26.0 << false << false;
        QTest::newRow("59 characters") << name59 << 2 << 0.0 << false << true;
        QTest::newRow("142 characters") << name142 << 2 << 10.0 << true << true;
    }
    void namesOnFrontsAndSpines() {
        QFETCH(QString, name);
        QFETCH(int, frontLines);
        QFETCH(double, frontSize);
        QFETCH(bool, frontElided);
        QFETCH(bool, spineElided);
        TForm1 f;
        prepare(f, "A4");
        f.ebVolName->setText(name);
        f.ebFurtherText->setText(kArtist);

        preview(f.bCoverPreview);
        const ppDocument& cover = f.Report.LastDocument();
        const ppLength frontLeft = f.Report.PrinterSetup.mmMarginLeft + 120000;
        const ppDrawText *front = nullptr, *artist = nullptr;
        for (const ppDrawText* t : itemsOf(cover, name))
            if (t->box.left() >= frontLeft)
                front = t;
        for (const ppDrawText* t : itemsOf(cover, kArtist))
            artist = t;
        QVERIFY(front && artist);
        QCOMPARE(front->lines.size(), frontLines);
        if (frontSize > 0)
            QCOMPARE(front->font->size, frontSize);
        else
            QVERIFY2(front->font->size >= 14 && front->font->size < 26,
                     qPrintable(QString::number(front->font->size)));
        QCOMPARE(front->lines.last().endsWith(kEllipsis), frontElided);
        QVERIFY(artist->lines.size() <= 2);
        QVERIFY(artist->font->size >= 9);
        QVERIFY(front->font->size > artist->font->size);

        preview(f.bPreviewSpine);
        const ppDocument& card = f.Report.LastDocument();
        const QList<const ppDrawText*> names = itemsOf(card, name);
        const QList<const ppDrawText*> artists = itemsOf(card, kArtist);
        QCOMPARE(names.size(), 3);
        QCOMPARE(artists.size(), 3);
        int spines = 0;
        for (int i = 0; i < 3; ++i) {
            const ppDrawText* n = names[i];
            const ppDrawText* a = artists[i];
            if (n->rotation == 270) { // the panel
                QCOMPARE(n->lines.size(), frontLines);
                QCOMPARE(n->lines.last().endsWith(kEllipsis), frontElided);
                QVERIFY(n->font->size >= 10 && a->font->size >= 9);
                QVERIFY(n->font->size > a->font->size);
                continue;
            }
            ++spines;
            QCOMPARE(n->lines.size(), 1);
            QCOMPARE(n->lines[0].endsWith(kEllipsis), spineElided);
            QVERIFY(n->font->size >= 6.5 && a->font->size >= 6);
            QVERIFY(n->font->size > a->font->size);
            if (spineElided)
                QCOMPARE(n->font->size, 6.5); // the ellipsis only at the smallest size
            else
                QCOMPARE(n->font->size, 9.0);
        }
        QCOMPARE(spines, 2);
    }

    // Both spines read from top to bottom when the case stands with its front cover to the
    // right. The card lies in the case turned a quarter clockwise from the sheet (the
    // sheet's left edge at the card's top), so on the sheet both spine texts run left to
    // right unturned, the CD name first, and the panel's texts run upwards.
    void spinesReadTopToBottom() {
        TForm1 f;
        prepare(f, "A4");
        f.ebVolName->setText("Giant Steps");
        f.ebFurtherText->setText("John Coltrane");
        preview(f.bPreviewSpine);
        const ppDocument& card = f.Report.LastDocument();
        const QList<const ppDrawText*> names = itemsOf(card, "Giant Steps");
        const QList<const ppDrawText*> artists = itemsOf(card, "John Coltrane");
        QCOMPARE(names.size(), 3);
        QList<int> spineTops;
        for (int i = 0; i < 3; ++i) {
            if (names[i]->rotation == 270) {
                QCOMPARE(artists[i]->rotation, 270);
                continue;
            }
            QCOMPARE(names[i]->rotation, 0);
            QCOMPARE(artists[i]->rotation, 0);
            QVERIFY(names[i]->box.right() <= artists[i]->box.left()); // read first
            QCOMPARE(names[i]->box.top(), artists[i]->box.top());
            spineTops << names[i]->box.top();
        }
        QCOMPARE(spineTops.size(), 2);
        QVERIFY(spineTops[0] != spineTops[1]); // one on each strip
    }

    // Save as PDF offers the product in view, with the CD name in front where there is one;
    // the print job keeps its name.
    void savedNames_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("cdName");
        QTest::addColumn<QString>("file");
        QTest::newRow("fronts") << "bPreviewFront"
                                << ""
                                << "Booklet fronts.pdf";
        QTest::newRow("backs") << "bPreviewBack"
                               << ""
                               << "Booklet backs.pdf";
        QTest::newRow("cover") << "bCoverPreview"
                               << ""
                               << "Cover.pdf";
        QTest::newRow("card") << "bPreviewSpine"
                              << ""
                              << "Tray card.pdf";
        QTest::newRow("fronts, named") << "bPreviewFront"
                                       << "Kind of Blue"
                                       << "Kind of Blue - Booklet fronts.pdf";
        QTest::newRow("cover, named") << "bCoverPreview"
                                      << "Kind of Blue"
                                      << "Kind of Blue - Cover.pdf";
        QTest::newRow("card, named") << "bPreviewSpine"
                                     << " Kind of Blue "
                                     << "Kind of Blue - Tray card.pdf";
        QTest::newRow("a slash in the name") << "bCoverPreview"
                                             << "AC/DC"
                                             << "AC-DC - Cover.pdf";
    }
    void savedNames() {
        QFETCH(QString, button);
        QFETCH(QString, cdName);
        QFETCH(QString, file);
        TForm1 f;
        f.cdModel().setFiles({"a.mp3", "b.mp3"});
        prepare(f, "A4");
        f.ebVolName->setText(cdName);
        QString offered, jobName, title;
        apptest::ModalSeen seen;
        const auto closer = apptest::closeNextModal(&seen, [&](QWidget* w) {
            if (auto* p = qobject_cast<ppPreviewWindow*>(w))
                offered = QFileInfo(p->suggestedPdfPath()).fileName();
            if (qEnvironmentVariableIsSet("LYRANDEL_SHOTS"))
                w->grab().save(qEnvironmentVariable("LYRANDEL_SHOTS") + "/preview-" +
                               QFileInfo(file).completeBaseName() + ".png");
            jobName = f.Report.LastDocument().documentName;
            title = f.Report.LastDocument().title;
        });
        f.findChild<QPushButton*>(button)->click();
        QVERIFY(seen.seen);
        QCOMPARE(offered, file);
        QCOMPARE(title + ".pdf", file.replace("AC-DC", "AC/DC"));
        QCOMPARE(jobName, QString("Report"));
    }

    void fieldNamesInAnyCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("spine");
        QTest::newRow("VolumeName") << "VolumeName"
                                    << "CD"
                                    << "CD";
        QTest::newRow("volumename") << "volumename"
                                    << "CD"
                                    << "CD";
        QTest::newRow("FURTHERTEXT") << "FURTHERTEXT"
                                     << "Artist"
                                     << "Artist";
        QTest::newRow("dummy") << "dummy"
                               << ""
                               << " ";
        QTest::newRow("unknown") << "Tracks"
                                 << ""
                                 << "";
    }
    void fieldNamesInAnyCase() {
        QFETCH(QString, name);
        QFETCH(QString, cover);
        QFETCH(QString, spine);
        TForm1 f;
        f.ebVolName->setText("CD");
        f.ebFurtherText->setText("Artist");
        QCOMPARE(f.CoverGetFieldAsString(name), cover);
        QCOMPARE(f.CoverGetFieldValue(name).toString(), cover);
        QCOMPARE(f.SpineGetFieldAsString(name), spine);
        QCOMPARE(f.SpineGetFieldValue(name).toString(), spine);
    }

    void missingTemplateStopsOnlyThatJob_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("cover") << "Cover.rtm";
        QTest::newRow("card") << "Spine.rtm";
    }
    void missingTemplateStopsOnlyThatJob() {
        QFETCH(QString, file);
        TForm1 f;
        prepare(f, "A4");
        f.cdModel().setFolders({"Disc 1"});
        apptest::removeTemplate(file);
        QPushButton* broken = file == "Cover.rtm" ? f.bCoverPreview : f.bPreviewSpine;
        QPushButton* other = file == "Cover.rtm" ? f.bPreviewSpine : f.bCoverPreview;
        const apptest::ModalSeen box = preview(broken);
        QCOMPARE(box.className, QString("QMessageBox"));
        QCOMPARE(box.text,
                 "File not found: " + QCoreApplication::applicationDirPath() + "/" + file + ".");
        // The other job and the booklet still open their preview.
        QCOMPARE(preview(other).className, QString("ppPreviewWindow"));
        QCOMPARE(preview(f.bPreviewFront).className, QString("ppPreviewWindow"));
    }

    // Back to the printer page after a cover job: another paper is taken without an error
    // and the booklet lands on it.
    void paperChangedAfterCover() {
        TForm1 f;
        f.cdModel().setFiles({"a.mp3", "b.mp3"});
        prepare(f, "A4");
        preview(f.bCoverPreview);
        f.Nb->setCurrentIndex(3);
        f.UpdateButtons();
        f.ddPaperNames->setCurrentIndex(f.ddPaperNames->findText("Letter"));
        apptest::ModalSeen box;
        const auto closer = apptest::closeNextModal(&box);
        f.bNext->click(); // an error box would show and close inside the click
        QVERIFY2(!box.seen, qPrintable(box.text));
        QCOMPARE(f.Nb->currentIndex(), 4);
        QCOMPARE(f.Report.ColumnPositions().value(0).trimmed(), QString("19700.00"));
        QCOMPARE(f.Report.PrinterSetup.mmMarginTop, 47950);
    }

    // After a cover or card job, the booklet prints with its own layout again.
    void bookletAfterCover() {
        TForm1 f;
        f.cdModel().setFiles({"a.mp3", "b.mp3"});
        prepare(f, "Letter");
        preview(f.bPreviewSpine);
        size_t pages = 0;
        bool found = false;
        apptest::ModalSeen seen;
        const auto closer = apptest::closeNextModal(&seen, [&](QWidget*) {
            // The run resets the report when the preview closes: look while it is open.
            const ppDocument& doc = f.Report.LastDocument();
            pages = doc.pages.size();
            found = findText(doc, "0001 - a") != nullptr;
        });
        f.bPreviewFront->click();
        QVERIFY(seen.seen);
        QCOMPARE(pages, size_t(1));
        QVERIFY(found);
        QCOMPARE(f.Report.PrinterSetup.Orientation(), poLandscape);
        QCOMPARE(f.Report.ColumnPositions().value(0).trimmed(), QString("19700.00"));
    }

    // The album's picture on the cover's front and the card's panel. Without one the
    // cover is as it always was: on A4 its page style draws the cut frame round the area
    // (28.5 mm in, 45 mm down, 240 x 120 mm) and the fold 120 mm in, and nothing else, and
    // the CD name stands where the layout puts it (128 mm and 27 mm into the area). With
    // one the picture fills the front's square, a band of white at 191 / 255 lies over its
    // lowest 40 mm, and the name (in 8 mm at the sides, 2 mm below the band's top, 54 % of
    // the 36 mm within) and the artist below it move onto the band.
    void pictureOnCoverAndCard_data() {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("without a picture") << false;
        QTest::newRow("with a picture") << true;
    }
    void pictureOnCoverAndCard() {
        QFETCH(bool, withPicture);
        TForm1 f;
        prepare(f, "A4");
        f.ebVolName->setText("Kind of Blue");
        f.ebFurtherText->setText("Miles Davis");
        f.cdModel().setFiles(QStringList{"So What.mp3", "Blue in Green.flac", "Mr. PC"});
        QImage picture(1500, 1000, QImage::Format_RGB32);
        picture.fill(QColor(0x20, 0x40, 0x80));
        if (withPicture)
            f.cdModel().setPicture(picture, "cover.jpg");

        preview(f.bCoverPreview);
        const ppPage& cover = f.Report.LastDocument().pages.at(0);
        QList<QRect> images, fills;
        for (const ppDrawItem& item : cover.items) {
            if (const auto* i = std::get_if<ppDrawImage>(&item)) {
                images << i->box;
                QCOMPARE(i->image.size(), QSize(1000, 1000)); // the middle of 1500 x 1000
            }
            if (const auto* r = std::get_if<ppDrawRect>(&item); r && r->filled) {
                fills << r->box;
                QCOMPARE(r->fill, QColor(255, 255, 255, 191));
            }
        }
        const auto* frame = std::get_if<ppDrawRect>(&cover.items.at(withPicture ? 2 : 0));
        QVERIFY(frame);
        QCOMPARE(frame->box, QRect(28500, 45000, 240000, 120000));
        const auto* fold = std::get_if<ppDrawLine>(&cover.items.at(withPicture ? 3 : 1));
        QVERIFY(fold);
        QCOMPARE(QList<int>({fold->x1, fold->y1, fold->x2, fold->y2}),
                 QList<int>({148500, 45000, 148500, 165000}));
        const ppDrawText* name = itemsOf(f.Report.LastDocument(), "Kind of Blue").first();
        const ppDrawText* artist = findText(f.Report.LastDocument(), "Miles Davis");
        if (withPicture) {
            QCOMPARE(images, QList<QRect>({QRect(148500, 45000, 120000, 120000)}));
            QCOMPARE(fills, QList<QRect>({QRect(148500, 125000, 120000, 40000)}));
            QCOMPARE(name->box, QRect(156500, 127000, 104000, 19440));
            QCOMPARE(artist->box, QRect(156500, 146440, 104000, 16560));
        } else {
            QCOMPARE(cover.items.size() - texts(f.Report.LastDocument()).size(), std::size_t(3));
            QVERIFY(images.isEmpty() && fills.isEmpty());
            QCOMPARE(name->box, QRect(156500, 72000, 104000, 25000));
            QCOMPARE(artist->box, QRect(156500, 101000, 104000, 16000));
        }

        // The card: the picture over the panel between the folds (46 mm in, 79.5 mm down on
        // A4, 118 x 138 mm), turned so that it stands upright in the case; its band 3 mm
        // inside the panel from its left, along its length, ends 2 mm past the track list's
        // last line: the list starts 86 mm in, its three lines at 8 pt 1.15 em apart in
        // Arial's metrics (3.245 mm), so the band ends at 97.735 mm. The panel lists the
        // tracks as the booklet numbers them, without their extensions.
        preview(f.bPreviewSpine);
        const ppPage& card = f.Report.LastDocument().pages.at(0);
        images.clear();
        fills.clear();
        for (const ppDrawItem& item : card.items) {
            if (const auto* i = std::get_if<ppDrawImage>(&item)) {
                images << i->box;
                QCOMPARE(int(i->rotation), 270);
                QCOMPARE(i->image.size(), QSize(1169, 1000)); // 138 : 118 of its middle
            }
            if (const auto* r = std::get_if<ppDrawRect>(&item); r && r->filled)
                fills << r->box;
        }
        QCOMPARE(images, withPicture ? QList<QRect>({QRect(46000, 79500, 118000, 138000)})
                                     : QList<QRect>());
        QCOMPARE(fills.size(), withPicture ? 1 : 0);
        if (withPicture) {
            const QRect band = fills.first();
            QCOMPARE(QList<int>({band.left(), band.top(), band.height()}),
                     QList<int>({49000, 82500, 132000}));
            QVERIFY2(qAbs(band.left() + band.width() - 97735) <= 150,
                     qPrintable(QString::number(band.width())));
        }
        QVERIFY(
            findText(f.Report.LastDocument(), "0001 - So What\n0002 - Blue in Green\n0003 - Mr"));
        f.cdModel().setNumbered(false);
        preview(f.bPreviewSpine);
        QVERIFY(findText(f.Report.LastDocument(), "So What\nBlue in Green\nMr"));
    }
};

QTEST_MAIN(TestJobs)
#include "tst_jobs.moc"
