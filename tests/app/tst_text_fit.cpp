// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the program ships, in the window's fixed layout: each page of the wizard,
// every message box and the preview with its printed products (booklet, cover, card) are
// made with the language's translation installed, and no text may be cut or run out of
// its control or box. Built twice, at the offscreen screen's own scale and at twice it.
#include "app/Startup.h"
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "engine/devices/ppPreviewWindow.h"
#include "engine/ppTextFit.h"
#include "FakePrinters.h"
#include "report/CoverFolders.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>
#include <QXmlStreamReader>

namespace {

// English is the program's own; the others as translations/ holds them.
const QStringList kLanguages = {"en", "de", "fr", "es", "it", "pt_BR", "ja", "zh_CN"};

struct Message {
    QString context;
    QString source;
    QString translation; // empty: not translated yet
};

// The texts of one language's Linguist file.
QList<Message> messagesOf(const QString& language) {
    QList<Message> out;
    QFile file(qEnvironmentVariable("LYRANDEL_SOURCE_DIR") +
               QStringLiteral("/translations/lyrandel_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            m = {context, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            m.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            m.translation = xml.readElementText();
            out << m;
        }
    }
    return out;
}

QSet<QString> placeholders(const QString& text) {
    QSet<QString> out;
    static const QRegularExpression mark(QStringLiteral("%\\d+"));
    for (const QRegularExpressionMatch& m : mark.globalMatch(text))
        out.insert(m.captured());
    return out;
}

// A text as a box shows it: every %n filled with a value of a usual length.
QString filled(QString text) {
    static const QRegularExpression mark(QStringLiteral("%\\d+"));
    return text.replace(mark, QStringLiteral("/home/user/Music/Album"));
}

// The accelerator letter of a caption ("&Next >": "n"), empty for none.
QString accelerator(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption.mid(i + 1, 1).toLower();
            ++i;
        }
    return {};
}

// The room a button's style leaves for its caption, and the caption's width.
std::pair<int, int> captionAndRoom(const QAbstractButton* button) {
    QString caption = button->text();
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const int width = QFontMetrics(button->font()).horizontalAdvance(caption);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    const QRect room = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    return {width, room.width()};
}

QString clipped(const QWidget* w, const QString& text, int need, int have) {
    return QStringLiteral("%1 cuts \"%2\": %3 > %4").arg(w->objectName(), text).arg(need).arg(have);
}

// Every button's caption fits the room its style leaves inside it, at its own height.
void checkButtons(const QWidget* parent) {
    for (const QAbstractButton* b : parent->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(parent->window()) || b->text().isEmpty())
            continue;
        const auto [need, have] = captionAndRoom(b);
        QVERIFY2(need <= have, qPrintable(clipped(b, b->text(), need, have)));
        QVERIFY2(QFontMetrics(b->font()).height() <= b->contentsRect().height(),
                 qPrintable(b->objectName()));
    }
}

// A label holds each of its lines whole, wrapped or not, and lies within its parent.
void checkLabel(const QLabel* label, const QRect& within) {
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        const QRect need =
            metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(need.height() <= room.height() && need.width() <= room.width(),
                 qPrintable(clipped(label, label->text(), need.height(), room.height())));
    } else {
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (QString line : lines) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1); // spaces at a line's end show nothing
            const int need = metrics.horizontalAdvance(line);
            QVERIFY2(need <= room.width(), qPrintable(clipped(label, line, need, room.width())));
        }
        // The lines' height as they are laid out, in the fonts that draw them (a CJK
        // fallback's lines are taller than the window font's), but for a pixel of the
        // fractional line heights rounded up.
        const int height =
            metrics
                .boundingRect(QRect(QPoint(0, 0), QSize(room.width(), QWIDGETSIZE_MAX)),
                              int(label->alignment()), label->text())
                .height();
        QVERIFY2(height <= room.height() + 1,
                 qPrintable(clipped(label, label->text(), height, room.height())));
    }
    QVERIFY2(within.contains(label->geometry()),
             qPrintable(QStringLiteral("%1 runs out of its page").arg(label->objectName())));
}

// The preview: its buttons' captions and the page number whole.
void checkPreview(QWidget* preview) {
    QVERIFY(qobject_cast<ppPreviewWindow*>(preview));
    checkButtons(preview);
    if (QTest::currentTestFailed())
        return;
    for (const QLabel* l : preview->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            checkLabel(l, preview->rect());
}

// Every text the layout fitted lies in its box: each line as wide as the box at most, the
// lines as high as it together, and none given up (elided).
void checkPrinted(const ppDocument& doc, const QString& mustShow) {
    QVERIFY(!doc.pages.empty());
    bool shown = mustShow.isEmpty();
    for (const ppPage& page : doc.pages)
        for (const ppDrawItem& item : page.items) {
            const auto* t = std::get_if<ppDrawText>(&item);
            if (!t)
                continue;
            shown = shown || t->text == mustShow;
            if (t->lines.isEmpty())
                continue;
            const bool across = t->rotation == 90 || t->rotation == 270;
            const double width = across ? t->box.height() : t->box.width();
            const double height = across ? t->box.width() : t->box.height();
            const ppTextMeasure measure(*t->font);
            for (const QString& line : t->lines) {
                const double need = measure.width(line, t->font->size);
                QVERIFY2(need <= width + 1,
                         qPrintable(
                             QStringLiteral("\"%1\": %2 > %3 µm").arg(line).arg(need).arg(width)));
            }
            // Lines below the first must lie in the box with their line spacing; a single
            // line stands at the box's top, and the leading under it may reach past the
            // box (CJK fallbacks have a larger one than the layouts' fonts).
            if (t->lines.size() > 1) {
                const double need = measure.lineHeight(t->text, t->font->size) * t->lines.size();
                QVERIFY2(
                    need <= height + 1,
                    qPrintable(
                        QStringLiteral("\"%1\": %2 > %3 µm").arg(t->text).arg(need).arg(height)));
            }
            if (t->text == mustShow)
                QCOMPARE(t->lines.join(QLatin1Char(' ')), t->text);
        }
    QVERIFY2(shown, qPrintable(mustShow + QStringLiteral(" is not printed")));
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    std::vector<std::unique_ptr<QTranslator>> m_translators;

    // Installs the language's translations as the program does at start: Qt's own and the
    // program's. English installs none.
    void useLanguage(const QString& language) {
        for (const auto& t : m_translators)
            QCoreApplication::removeTranslator(t.get());
        m_translators.clear();
        if (language == QLatin1String("en"))
            return;
        const QLocale locale(language);
        const QList<std::pair<QString, QString>> files = {
            {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
            {QStringLiteral("lyrandel"),
             qEnvironmentVariable("LYRANDEL_BUILD_DIR") + QStringLiteral("/translations")}};
        for (const auto& [name, folder] : files) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(locale, name, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(t.get());
                m_translators.push_back(std::move(t));
            } else {
                // The program's own file is built for every language; Qt's may be missing.
                QVERIFY2(name == QLatin1String("qtbase"), qPrintable(name + "_" + language));
            }
        }
    }

    static void languages() {
        QTest::addColumn<QString>("language");
        for (const QString& l : kLanguages)
            QTest::newRow(qPrintable(l)) << l;
    }

private slots:
    void initTestCase() {
        apptest::installTemplates();
        useNoPrinters();
    }
    void cleanup() { useLanguage(QStringLiteral("en")); }

    void startUpLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("next");   // the caption of Next
        QTest::addColumn<QString>("cancel"); // Qt's own Cancel
        QTest::newRow("C") << "C"
                           << "&Next >"
                           << "Cancel";
        QTest::newRow("en_US") << "en_US"
                               << "&Next >"
                               << "Cancel";
        QTest::newRow("de_DE") << "de_DE"
                               << "&Weiter >"
                               << "Abbrechen";
        QTest::newRow("ja_JP") << "ja_JP" << QString::fromUtf8("次へ(&N) >")
                               << QString::fromUtf8("キャンセル");
    }
    // What the program installs at start for a desktop's locale, from translations/ beside
    // it (here the build's, linked beside the test): English word for word under C and
    // English, the translation and Qt's own words otherwise.
    void startUpLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, next);
        QFETCH(QString, cancel);
        const QString beside = QCoreApplication::applicationDirPath() + "/translations";
        QFile::remove(beside);
        QVERIFY(QFile::link(qEnvironmentVariable("LYRANDEL_BUILD_DIR") + "/translations", beside));
        const QList<QTranslator*> before =
            QCoreApplication::instance()->findChildren<QTranslator*>();
        installTranslations(QLocale(locale));
        const auto removeThem = qScopeGuard([&] {
            for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
                if (!before.contains(t)) {
                    QCoreApplication::removeTranslator(t);
                    delete t;
                }
        });
        QCOMPARE(QCoreApplication::translate("TForm1", "&Next >"), next);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    void translationsKeepTheirMarks_data() { languages(); }
    // A translation keeps the %1 … of its English text and a caption's accelerator.
    void translationsKeepTheirMarks() {
        QFETCH(QString, language);
        if (language == QLatin1String("en"))
            return;
        const QList<Message> messages = messagesOf(language);
        QVERIFY(!messages.isEmpty());
        for (const Message& m : messages) {
            if (m.translation.isEmpty())
                continue;
            QVERIFY2(placeholders(m.translation) == placeholders(m.source),
                     qPrintable(m.source + QStringLiteral(" / ") + m.translation));
            QVERIFY2(accelerator(m.translation).isEmpty() == accelerator(m.source).isEmpty(),
                     qPrintable(m.translation));
        }
    }

    void pages_data() { languages(); }
    // Every page as it is shown: its labels, buttons and check box hold their texts, no
    // label runs into another control, and the accelerators of the page and the frame are
    // each a different key.
    void pages() {
        QFETCH(QString, language);
        useLanguage(language);
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int i = 0; i < f.Nb->count(); ++i) {
            f.Nb->setCurrentIndex(i);
            QWidget* page = f.Nb->widget(i);
            QCoreApplication::sendPostedEvents();
            if (qEnvironmentVariableIsSet("LYRANDEL_SHOTS"))
                f.grab().save(qEnvironmentVariable("LYRANDEL_SHOTS") +
                              QStringLiteral("/%1-page-%2.png").arg(language).arg(i));
            checkButtons(f.bNext->parentWidget()); // the frame
            checkButtons(page);
            for (const QLabel* l : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                checkLabel(l, f.Nb->rect());
                for (const QWidget* other :
                     page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    QVERIFY2(other == l || !other->geometry().intersects(l->geometry()),
                             qPrintable(l->objectName() + " runs into " + other->objectName()));
            }
            QStringList keys;
            for (const QAbstractButton* b : f.findChildren<QAbstractButton*>())
                if (b->isVisibleTo(&f))
                    keys << accelerator(b->text());
            for (const QLabel* l : page->findChildren<QLabel*>())
                if (l->buddy())
                    keys << accelerator(l->text());
            keys.removeAll(QString());
            QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size());
            if (QTest::currentTestFailed())
                return;
        }
        if (language == QLatin1String("en"))
            QCOMPARE(f.bNext->text(), QStringLiteral("&Next >")); // English word for word
        else if (language == QLatin1String("de"))
            QCOMPARE(f.bNext->text(), QStringLiteral("&Weiter >"));
    }

    void messageBoxes_data() { languages(); }
    // Every text that can reach a box, as the error box and the engine's warning show it:
    // the box stays on the screen and its label holds the text whole.
    void messageBoxes() {
        QFETCH(QString, language);
        useLanguage(language);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        int boxes = 0;
        for (const Message& m : messagesOf(QStringLiteral("de"))) {
            // The pages' and the preview's own texts are checked where they are shown.
            if (m.context == QLatin1String("ppPreviewWindow") ||
                (m.context == QLatin1String("TForm1") && !m.source.contains(QLatin1Char('.'))) ||
                m.source.contains(QLatin1Char('\n')))
                continue;
            const QString text = filled(
                QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8()));
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Lyrandel"), text,
                            QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QVERIFY2(screen.contains(box.geometry()), qPrintable(text));
            if (qEnvironmentVariableIsSet("LYRANDEL_SHOTS"))
                box.grab().save(qEnvironmentVariable("LYRANDEL_SHOTS") +
                                QStringLiteral("/%1-box-%2.png").arg(language).arg(boxes));
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            checkLabel(label, box.rect());
            checkButtons(&box);
            if (QTest::currentTestFailed())
                return;
            ++boxes;
        }
        QVERIFY(boxes > 0);
    }

    void printedProducts_data() { languages(); }
    // The booklet, the cover (with more folders than it holds, so that its last line counts
    // the rest) and the card, each in the preview: the preview's controls and every text the
    // layout fitted hold their texts.
    void printedProducts() {
        QFETCH(QString, language);
        useLanguage(language);
        TForm1 f;
        f.ebVolName->setText(QStringLiteral("Kind of Blue"));
        f.ebFurtherText->setText(QStringLiteral("Miles Davis"));
        QStringList folders;
        for (int i = 1; i <= 200; ++i)
            folders
                << QStringLiteral("Élodie Mørk/2019 - Café Nocturne (Complete Box)/CD%1").arg(i);
        f.cdModel().setFolders(folders);
        f.cdModel().setFiles(QStringList{"01 So What.mp3", "02 Freddie Freeloader.mp3"});
        f.Nb->setCurrentIndex(2);
        f.bNext->click(); // the track lines, the printers and papers
        f.bNext->click(); // the booklet's paper
        QCOMPARE(f.Nb->currentIndex(), 4);
        const QList<std::pair<QPushButton*, bool>> jobs = {
            {f.bPreviewFront, false}, {f.bCoverPreview, true}, {f.bPreviewSpine, false}};
        for (const auto& job : jobs) {
            QPushButton* const button = job.first;
            const bool cover = job.second;
            apptest::ModalSeen seen;
            ppDocument doc;
            {
                const auto closer = apptest::closeNextModal(&seen, [&](QWidget* w) {
                    // The later pages may still be coming while the first one is shown.
                    QVERIFY(QTest::qWaitFor([w] { return w->property("laidOut").toBool(); },
                                            testWaitMs()));
                    doc = f.Report.LastDocument();
                    if (qEnvironmentVariableIsSet("LYRANDEL_SHOTS"))
                        w->grab().save(
                            qEnvironmentVariable("LYRANDEL_SHOTS") +
                            QStringLiteral("/%1-%2.png").arg(language, button->objectName()));
                    checkPreview(w);
                });
                button->click();
            }
            QVERIFY2(seen.seen, qPrintable(button->objectName()));
            if (QTest::currentTestFailed())
                return;
            // The cover's last line counts the folders it has no room for.
            QString more;
            if (cover) {
                QStringList texts;
                for (const ppDrawItem& item : doc.pages.at(0).items)
                    if (const auto* t = std::get_if<ppDrawText>(&item))
                        texts << t->text;
                for (int left = 1; left <= folders.size() && more.isEmpty(); ++left)
                    if (texts.contains(MoreFoldersLine(left)))
                        more = MoreFoldersLine(left);
                QVERIFY2(!more.isEmpty(), qPrintable(texts.join(QLatin1Char('\n'))));
            }
            checkPrinted(doc, more);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
