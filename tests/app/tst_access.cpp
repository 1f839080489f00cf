// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard user find on the ten pages and in the preview: a
// name for every control that takes the focus, the labels tied to the controls they
// stand beside, the page's texts readable while the page is shown, error boxes as
// alerts, and a focus that shows on every control.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "FakePrinters.h"
#include "widgets/ErrorGuard.h"
#include "widgets/TDirectoryListBox.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The controls that take the focus on each page, besides the four buttons of the frame.
const QList<QStringList> kPageControls = {
    {"DriveComboBox1", "DirectoryListBox1", "ebFileMask"},
    {"FileList"},
    {"cbSeq"},
    {"ddPrinter", "ddPaperNames"},
    {"bPrintFront", "bPreviewFront"},
    {"bPrintBack", "bPreviewBack"},
    {"DirectoryList"},
    {"ebVolName", "ebFurtherText", "bChoosePicture", "cbNoPicture"},
    {"bCoverPrint", "bCoverPreview"},
    {"bPrintSpine", "bPreviewSpine", "bNewCD"},
};
const QStringList kFrameButtons = {"Button1", "bBack", "bNext", "bClose"};

// What each control is called: its caption without the "&", the label beside it, or
// for the lists what they show. The drop-down lists are left out: on Linux a screen
// reader hears a drop-down list by its chosen entry and its label through the
// labelled-by relation (see labelsBesideTheirControls).
const QHash<QString, QString> kNames = {
    {"Button1", "Help"},
    {"bBack", "< Back"},
    {"bNext", "Next >"},
    {"bClose", "Close"},
    {"DirectoryListBox1", "Directory"},
    {"ebFileMask", "File Mask"},
    {"FileList", "Eligible files"},
    {"cbSeq", "Print Sequence Numbers"},
    {"bPrintFront", "Print Jewel Case Insert Booklet Page Fronts"},
    {"bPreviewFront", "Preview Jewel Case Insert Booklet Page Fronts"},
    {"bPrintBack", "Print Jewel Case Insert Booklet Page Backs"},
    {"bPreviewBack", "Preview Jewel Case Insert Booklet Page Backs"},
    {"DirectoryList", "Eligible folders"},
    {"ebVolName", "Name"},
    {"ebFurtherText", "Artist"},
    {"bChoosePicture", "Choose Picture..."},
    {"cbNoPicture", "Print without picture"},
    {"bCoverPrint", "Print Jewel Case Insert Booklet Cover"},
    {"bCoverPreview", "Preview Jewel Case Insert Booklet Cover"},
    {"bPrintSpine", "Print Back and Spine"},
    {"bPreviewSpine", "Preview Back and Spine"},
    {"bNewCD", "New CD"},
};

// The labels the pages show beside a control, and the control each stands for.
struct LabelPair {
    const char* label;
    const char* control;
    bool above; // the label stands above its control; otherwise left of it on its row
};
const QList<LabelPair> kLabelPairs = {
    {"Label1", "DriveComboBox1", true},  {"Label3", "DirectoryListBox1", true},
    {"Label4", "ebFileMask", true},      {"Label25", "ddPrinter", true},
    {"Label26", "ddPaperNames", true},   {"Label11", "ebVolName", false},
    {"Label12", "ebFurtherText", false},
};

QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Every interface reachable from `root` through the accessible tree.
void collect(QAccessibleInterface* root, QList<QAccessibleInterface*>* out) {
    if (!root)
        return;
    out->append(root);
    for (int i = 0; i < root->childCount(); ++i)
        collect(root->child(i), out);
}

// The widgets of `window` that Tab can reach now.
QList<QWidget*> focusable(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            found << w;
    return found;
}

QStringList names(const QList<QWidget*>& widgets) {
    QStringList out;
    for (QWidget* w : widgets)
        out << w->objectName();
    out.sort();
    return out;
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT

    QTemporaryDir music;
    std::unique_ptr<TForm1> form;

    QWidget* find(const QString& name) { return form->findChild<QWidget*>(name); }

    void showPage(int index) {
        form->Nb->setCurrentIndex(index);
        form->UpdateButtons();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        QAccessible::setActive(true);
        apptest::installTemplates();
        auto fake = std::make_unique<FakePrinters>();
        fake->names = {"Office"};
        fake->defaultName = "Office";
        fake->paperList = {{"A4", 210000, 297000}, {"Letter", 215900, 279400}};
        ppSetCatalogue(std::move(fake));

        QVERIFY(music.isValid());
        QDir(music.path()).mkpath("Album/Disc 2");
        for (const char* f : {"Album/one.mp3", "Album/two.mp3", "Album/Disc 2/three.mp3"})
            QVERIFY(QFile(music.filePath(f)).open(QIODevice::WriteOnly));

        form = std::make_unique<TForm1>();
        form->DirectoryListBox1->setDirectory(music.path());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get(), testWaitMs()));
        // Through the whole wizard once, so that every list and drop-down list is filled.
        for (int page = 0; page < 9; ++page) {
            form->bNext->click();
            QCOMPARE(form->Nb->currentIndex(), page + 1);
        }
        form->ebVolName->setText("Live");
        QCOMPARE(form->FileList->model()->rowCount(), 3);
        QCOMPARE(form->DirectoryList->model()->rowCount(), 2);
    }
    void cleanupTestCase() { form.reset(); }

    void everyFocusableControlHasAName_data() {
        QTest::addColumn<int>("page");
        for (int i = 0; i < 10; ++i)
            QTest::addRow("page %d", i) << i;
    }
    void everyFocusableControlHasAName() {
        QFETCH(int, page);
        showPage(page);
        const QList<QWidget*> widgets = focusable(form.get());
        QStringList expected = kFrameButtons + kPageControls[page];
        expected.sort();
        QCOMPARE(names(widgets), expected);
        for (QWidget* w : widgets) {
            const QString name = accessibleName(w);
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
            if (kNames.contains(w->objectName()))
                QCOMPARE(name, kNames.value(w->objectName()));
        }
    }

    void labelsBesideTheirControls_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < kLabelPairs.size(); ++i)
            QTest::newRow(kLabelPairs[i].label) << i;
    }
    void labelsBesideTheirControls() {
        QFETCH(int, index);
        const LabelPair& pair = kLabelPairs[index];
        auto* label = qobject_cast<QLabel*>(find(pair.label));
        QWidget* control = find(pair.control);
        QVERIFY(label && control);
        // The pair is the one the page shows: same page, the label just above the
        // control at its left edge, or to its left on the same row.
        QCOMPARE(label->parentWidget(), control->parentWidget());
        const QRect l = label->geometry();
        const QRect c = control->geometry();
        if (pair.above) {
            QCOMPARE(l.left(), c.left());
            QVERIFY(l.bottom() < c.top() && c.top() - l.bottom() <= 8);
        } else {
            QVERIFY(l.right() < c.left());
            QVERIFY(l.center().y() >= c.top() && l.center().y() <= c.bottom());
        }
        // What the screen reader is told: the label labels the control. Qt gives a list
        // no relations; the folder list carries its label's text as its name instead.
        showPage(form->Nb->indexOf(control->parentWidget()));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(iface);
        if (qobject_cast<QAbstractItemView*>(control)) {
            QCOMPARE(iface->text(QAccessible::Name), label->text());
            return;
        }
        const auto relations = iface->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), label);
        QCOMPARE(relations.first().first->text(QAccessible::Name), label->text());
    }

    void noOtherLabelNamesAControl() {
        QSet<QString> paired;
        for (const LabelPair& p : kLabelPairs)
            paired.insert(QString::fromLatin1(p.label));
        for (QLabel* label : form->findChildren<QLabel*>())
            if (!paired.contains(label->objectName()))
                QVERIFY2(!label->buddy(), qPrintable(label->objectName()));
    }

    void pageTextsReadableWhenShown_data() {
        QTest::addColumn<int>("page");
        for (int i = 0; i < 10; ++i)
            QTest::addRow("page %d", i) << i;
    }
    void pageTextsReadableWhenShown() {
        QFETCH(int, page);
        showPage(page);
        QList<QAccessibleInterface*> tree;
        collect(QAccessible::queryAccessibleInterface(form.get()), &tree);
        QHash<QObject*, QAccessibleInterface*> byObject;
        for (QAccessibleInterface* i : tree)
            byObject.insert(i->object(), i);
        int shown = 0;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
            QVERIFY(iface);
            const bool onPage = label->parentWidget() == form->Nb->widget(page);
            QCOMPARE(iface->state().invisible, !onPage);
            if (!onPage)
                continue;
            ++shown;
            QVERIFY2(byObject.contains(label), qPrintable(label->objectName()));
            QCOMPARE(iface->role(), QAccessible::StaticText);
            QCOMPARE(iface->text(QAccessible::Name), label->text());
        }
        QVERIFY(shown >= 1);
    }

    void errorBoxIsAnAlert() {
        apptest::ModalSeen seen;
        QAccessible::Role role = QAccessible::NoRole;
        bool focusShown = false;
        const auto closer = apptest::closeNextModal(&seen, [&](QWidget* modal) {
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(modal))
                role = iface->role();
            focusShown = modal->testAttribute(Qt::WA_KeyboardFocusChange);
        });
        RunGuarded(form.get(), [] { throw std::runtime_error("Broken on purpose"); });
        QVERIFY(seen.seen);
        QCOMPARE(role, QAccessible::AlertMessage);
        QVERIFY(focusShown); // its OK button shows the focus it has
    }

    void previewIsNamed() {
        showPage(4);
        apptest::ModalSeen seen;
        QStringList unnamed;
        QStringList named;
        QString pageCount;
        const auto closer = apptest::closeNextModal(&seen, [&](QWidget* modal) {
            for (QWidget* w : focusable(modal)) {
                const QString name = accessibleName(w);
                (name.isEmpty() ? unnamed : named) << w->objectName();
            }
            if (auto* label = modal->findChild<QLabel*>("pageLabel"))
                pageCount = accessibleName(label);
        });
        form->bPreviewFront->click();
        QVERIFY(seen.seen);
        QCOMPARE(seen.className, QStringLiteral("ppPreviewWindow"));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        QVERIFY(named.contains("pageArea"));
        QVERIFY(named.contains("printButton"));
        QCOMPARE(pageCount, QStringLiteral("Page 1 of 1"));
    }

    void focusShows_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        for (int page = 0; page < 10; ++page)
            for (const QString& name : kPageControls[page])
                QTest::addRow("%s", qPrintable(name)) << page << name;
        for (const QString& name : kFrameButtons)
            if (name != "bBack")
                QTest::addRow("%s", qPrintable(name)) << 4 << name;
    }
    void focusShows() {
        QFETCH(int, page);
        QFETCH(QString, name);
        showPage(page);
        QWidget* w = find(name);
        QVERIFY(w);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get(), testWaitMs()));
        // A control given the focus by a click or by the program, not by Tab, shows it.
        w->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(w->hasFocus(), testWaitMs());
        QCoreApplication::processEvents();
        const QImage focused = w->grab().toImage();
        w->clearFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!w->hasFocus(), testWaitMs());
        QCoreApplication::processEvents();
        const QImage unfocused = w->grab().toImage();
        QVERIFY2(focused != unfocused, qPrintable(name + " looks the same with the focus"));
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
