// SPDX-License-Identifier: GPL-3.0-or-later
// The system printer catalogue read from a private CUPS: printer names in CUPS's order,
// the default printer, and each printer's papers as its driver names and sizes them.
#include "engine/devices/ppDevices.h"
#include "PrivateCups.h"

#include <QPrinterInfo>
#include <QTest>

class TestDevicesCatalogue : public QObject {
    Q_OBJECT

    PrivateCups m_cups;
    std::unique_ptr<ppPrinterCatalogue> m_catalogue;

    const ppPaperSize* paper(const QList<ppPaperSize>& papers, const QString& name) {
        for (const ppPaperSize& p : papers)
            if (p.name == name)
                return &p;
        return nullptr;
    }

private slots:
    void initTestCase() {
        LYRANDEL_START_PRIVATE_CUPS(m_cups);
        m_catalogue = ppMakeSystemCatalogue();
    }

    // No queue yet: no printers, no default, no papers.
    void noPrinters() {
        QCOMPARE(m_catalogue->printers(), QStringList());
        QCOMPARE(m_catalogue->defaultPrinter(), QString());
        QCOMPARE(m_catalogue->papers(QStringLiteral("Nothing")).size(), 0);
    }

    void printersAndDefault() {
        QString why;
        for (const char* q : {"Zeta", "Alpha", "Mid"})
            QVERIFY2(m_cups.addQueue(QLatin1String(q), {}, &why), qPrintable(why));
        QVERIFY2(m_cups.setDefaultQueue(QStringLiteral("Mid"), &why), qPrintable(why));
        const QStringList printers = m_catalogue->printers();
        QCOMPARE(printers, QPrinterInfo::availablePrinterNames());
        QStringList sorted = printers;
        sorted.sort();
        QCOMPARE(sorted, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Mid"),
                                      QStringLiteral("Zeta")}));
        QCOMPARE(m_catalogue->defaultPrinter(), QStringLiteral("Mid"));

        // A queue that goes away leaves the list.
        QVERIFY2(m_cups.deleteQueue(QStringLiteral("Zeta"), &why), qPrintable(why));
        QVERIFY(!m_catalogue->printers().contains(QStringLiteral("Zeta")));
        QCOMPARE(m_catalogue->papers(QStringLiteral("Zeta")).size(), 0);
    }

    void papers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Standard sizes at Qt's exact size, not the driver's rounded points.
        QTest::newRow("A4") << QStringLiteral("A4") << 210000 << 297000;
        QTest::newRow("Letter") << QStringLiteral("Letter") << 215900 << 279400;
        QTest::newRow("Legal") << QStringLiteral("Legal") << 215900 << 355600;
        QTest::newRow("A5") << QStringLiteral("A5") << 148000 << 210000;
        QTest::newRow("Executive") << QStringLiteral("Executive") << 184200 << 266700;
        // A size Qt does not know, from the driver's 195 x 270 points.
        QTest::newRow("16K") << QStringLiteral("16K") << 68800 << 95300;
    }

    void papers() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const QList<ppPaperSize> papers = m_catalogue->papers(QStringLiteral("Alpha"));
        QStringList names;
        for (const ppPaperSize& p : papers)
            names << QStringLiteral("%1 %2x%3").arg(p.name).arg(p.width).arg(p.height);
        const ppPaperSize* p = paper(papers, name);
        QVERIFY2(p, qPrintable(names.join(QLatin1String(", "))));
        QCOMPARE(p->width, width);
        QCOMPARE(p->height, height);
    }

    // The driver's order and names, every size portrait and in whole tenths of a mm, and
    // no "Custom" (the engine adds its own).
    void paperList() {
        const QList<ppPaperSize> papers = m_catalogue->papers(QStringLiteral("Alpha"));
        QVERIFY(papers.size() >= 10);
        QStringList names;
        for (const ppPaperSize& p : papers)
            names << QStringLiteral("%1 %2x%3").arg(p.name).arg(p.width).arg(p.height);
        qInfo("%s", qPrintable(names.join(QLatin1String("; "))));
        QCOMPARE(papers.first().name, QStringLiteral("Letter"));
        int a4 = -1, a5 = -1;
        for (int i = 0; i < papers.size(); ++i) {
            const ppPaperSize& p = papers[i];
            QVERIFY2(p.name != QLatin1String("Custom"), qPrintable(p.name));
            QVERIFY2(p.width > 0 && p.width <= p.height, qPrintable(p.name));
            QVERIFY2(p.width % 100 == 0 && p.height % 100 == 0, qPrintable(p.name));
            if (p.name == QLatin1String("A4") && a4 < 0)
                a4 = i;
            if (p.name == QLatin1String("A5") && a5 < 0)
                a5 = i;
        }
        QVERIFY(a4 > 0 && a5 > a4);
    }
};

QTEST_MAIN(TestDevicesCatalogue)
#include "tst_devices_catalogue.moc"
