// SPDX-License-Identifier: GPL-3.0-or-later
// The printer and paper choice: the printer page's lists show it and write the user's pick
// into it, and the paper the booklet takes is the one it holds.
#include "app/TForm1.h"
#include "AppTestSupport.h"
#include "FakePrinters.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

class TestPrintChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        apptest::installTemplates();
        auto fake = std::make_unique<FakePrinters>();
        fake->names = {"Office", "Hall"};
        fake->defaultName = "Office";
        fake->paperList = {{"Letter", 215900, 279400}, {"a4", 210000, 297000}};
        ppSetCatalogue(std::move(fake));
    }

    void listsShowTheChoice() {
        TForm1 f;
        const PrintChoice& choice = f.printChoice();
        QCOMPARE(choice.printer(), QString());
        f.Nb->setCurrentIndex(2);
        f.UpdateButtons();
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), 3);
        // Filled once: "Default" and the two printers; the layout's A4 found as "a4".
        QCOMPARE(choice.printers(), QStringList({"Default", "Office", "Hall"}));
        QCOMPARE(choice.printer(), QString("Default"));
        QCOMPARE(choice.paper(), QString("a4"));
        QCOMPARE(f.ddPrinter->count(), 3);
        QCOMPARE(f.ddPaperNames->currentText(), QString("a4"));

        // The user's pick reaches the choice, and a choice made elsewhere shows in the list.
        f.ddPrinter->setCurrentIndex(2);
        QCOMPARE(choice.printer(), QString("Hall"));
        f.printChoice().choosePaper(0);
        QCOMPARE(f.ddPaperNames->currentText(), QString("Letter"));
        f.printChoice().choosePaper(7);
        QCOMPARE(f.ddPaperNames->currentIndex(), -1);
        QCOMPARE(choice.paper(), QString());
        f.ddPaperNames->setCurrentIndex(0);

        // Next applies what the choice holds.
        f.bNext->click();
        QCOMPARE(f.Nb->currentIndex(), 4);
        QCOMPARE(f.Report.PrinterSetup.PrinterName(), QString("Hall"));
        QCOMPARE(f.Report.PrinterSetup.PaperName(), QString("Letter"));
    }
};

QTEST_MAIN(TestPrintChoice)
#include "tst_print_choice.moc"
