// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-built documents for the device tests, and the checks that read them back.
#pragma once

#include "engine/ppPage.h"
#include "PdfCheck.h"

#include <cmath>
#include <QImage>
#include <QString>
#include <QStringList>

namespace fixture {

constexpr ppLength mm(double v) {
    return ppLength(v * 1000.0 + (v < 0 ? -0.5 : 0.5));
}

struct Paper {
    const char* name;
    ppLength width, height; // as the page lies
    TppOrientation orientation;
};

inline const Paper kA4Landscape{"A4", 297000, 210000, poLandscape};
inline const Paper kA4Portrait{"A4", 210000, 297000, poPortrait};
inline const Paper kLetterPortrait{"Letter", 215900, 279400, poPortrait};
inline const Paper kLetterLandscape{"Letter", 279400, 215900, poLandscape};

// A text placed with its box's top left corner at (x, y), Arial 10 pt, left-aligned.
inline ppDrawText text(ppLength x, ppLength y, const QString& s, double pt = 10) {
    ppDrawText t;
    t.box = QRect(x, y, mm(80), mm(pt * 0.6)); // room for the descenders
    t.text = s;
    t.font->size = pt;
    return t;
}

inline ppDrawLine rule(ppLength x1, ppLength y1, ppLength x2, ppLength y2, double weight = 0.75) {
    ppDrawLine l;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.pen.weight = weight;
    return l;
}

// Where the test page's texts and rules are, relative to the paper as it lies.
struct Marks {
    ppLength leftX = mm(20), topY = mm(15);      // "TopLeft<n>"
    ppLength midX = mm(90.5), midY = mm(101.25); // "Middle<n>"
    ppLength rightInset = mm(70), bottomInset = mm(25);
    ppLength ruleY = mm(60), ruleX1 = mm(30), ruleX2 = mm(130);    // horizontal rule
    ppLength vruleX = mm(150), vruleY1 = mm(30), vruleY2 = mm(90); // vertical rule
};

// A page with four words at known places and two rules; the words carry the page number.
inline ppPage testPage(int no, const Paper& paper, const Marks& m = Marks()) {
    ppPage page;
    page.pageNo = no;
    page.width = paper.width;
    page.height = paper.height;
    page.orientation = paper.orientation;
    page.items.push_back(text(m.leftX, m.topY, QStringLiteral("TopLeft%1").arg(no)));
    page.items.push_back(text(m.midX, m.midY, QStringLiteral("Middle%1").arg(no)));
    page.items.push_back(text(paper.width - m.rightInset, paper.height - m.bottomInset,
                              QStringLiteral("BottomRight%1").arg(no)));
    page.items.push_back(text(m.leftX, m.midY + mm(10), QStringLiteral("Big%1").arg(no), 18));
    page.items.push_back(rule(m.ruleX1, m.ruleY, m.ruleX2, m.ruleY));
    page.items.push_back(rule(m.vruleX, m.vruleY1, m.vruleX, m.vruleY2));
    return page;
}

inline ppDocument testDocument(const Paper& paper, int pages, const QString& name) {
    ppDocument doc;
    doc.documentName = name;
    for (int i = 1; i <= pages; ++i)
        doc.pages.push_back(testPage(i, paper));
    return doc;
}

// The expected top left corner of each word of testPage, in mm, as the page lies.
struct ExpectedWord {
    QString text;
    double xMm, yMm;
};
inline QList<ExpectedWord> expectedWords(int no, const Paper& paper, const Marks& m = Marks()) {
    return {{QStringLiteral("TopLeft%1").arg(no), m.leftX / 1000.0, m.topY / 1000.0},
            {QStringLiteral("Middle%1").arg(no), m.midX / 1000.0, m.midY / 1000.0},
            {QStringLiteral("BottomRight%1").arg(no), (paper.width - m.rightInset) / 1000.0,
             (paper.height - m.bottomInset) / 1000.0},
            {QStringLiteral("Big%1").arg(no), m.leftX / 1000.0, (m.midY + mm(10)) / 1000.0}};
}

// Every word of testPage `no` at its place and both rules at theirs, on page `index`
// (from 1) of `pdf`, to `tolerance` mm; the page's size as it lies, to the same. Returns
// the faults found, none when the page is right.
inline QStringList checkPage(const QString& pdf, const QList<PdfPage>& pages, int index,
                             const Paper& paper, int no, double tolerance = 0.1) {
    QStringList faults;
    if (index < 1 || index > pages.size())
        return {QStringLiteral("no page %1 in %2").arg(index).arg(pdf)};
    const PdfPage& page = pages[index - 1];
    const QSizeF size = page.sizeMm();
    if (std::abs(size.width() - paper.width / 1000.0) > tolerance ||
        std::abs(size.height() - paper.height / 1000.0) > tolerance)
        faults << QStringLiteral("page %1 is %2 x %3 mm, not %4 x %5")
                      .arg(index)
                      .arg(size.width())
                      .arg(size.height())
                      .arg(paper.width / 1000.0)
                      .arg(paper.height / 1000.0);
    for (const ExpectedWord& e : expectedWords(no, paper)) {
        const QList<PdfWord> found = page.find(e.text);
        if (found.size() != 1) {
            faults << QStringLiteral("page %1: \"%2\" found %3 times in \"%4\"")
                          .arg(index)
                          .arg(e.text)
                          .arg(found.size())
                          .arg(page.text());
            continue;
        }
        const QRectF box = found.first().boxMm();
        if (std::abs(box.left() - e.xMm) > tolerance || std::abs(box.top() - e.yMm) > tolerance)
            faults << QStringLiteral("page %1: \"%2\" at %3, %4 mm, not %5, %6")
                          .arg(index)
                          .arg(e.text)
                          .arg(box.left(), 0, 'f', 3)
                          .arg(box.top(), 0, 'f', 3)
                          .arg(e.xMm)
                          .arg(e.yMm);
    }
    const Marks m;
    const int dpi = 1200;
    auto inkAt = [&](const QRectF& region, PdfInk* ink) {
        QImage image;
        QString why;
        if (!pdfRender(pdf, index, region, dpi, &image, &why)) {
            faults << why;
            return false;
        }
        *ink = pdfInk(image, region, dpi);
        if (!ink->any)
            faults << QStringLiteral("page %1: no rule in %2, %3 mm")
                          .arg(index)
                          .arg(region.x())
                          .arg(region.y());
        return ink->any;
    };
    // The horizontal rule: its left end and its centre line.
    PdfInk ink;
    const double ruleY = m.ruleY / 1000.0, ruleX1 = m.ruleX1 / 1000.0;
    if (inkAt(QRectF(ruleX1 - 5, ruleY - 3, 20, 6), &ink)) {
        if (std::abs(ink.boxMm.left() - ruleX1) > tolerance ||
            std::abs(ink.centreMm.y() - ruleY) > tolerance)
            faults << QStringLiteral("page %1: rule starts at %2, %3 mm, not %4, %5")
                          .arg(index)
                          .arg(ink.boxMm.left(), 0, 'f', 3)
                          .arg(ink.centreMm.y(), 0, 'f', 3)
                          .arg(ruleX1)
                          .arg(ruleY);
        const double weightMm = 0.75 * kMmPerPoint;
        if (std::abs(ink.boxMm.height() - weightMm) > tolerance)
            faults << QStringLiteral("page %1: rule %2 mm thick, not %3")
                          .arg(index)
                          .arg(ink.boxMm.height(), 0, 'f', 3)
                          .arg(weightMm, 0, 'f', 3);
    }
    // The vertical rule: its bottom end and its centre line.
    const double vx = m.vruleX / 1000.0, vy2 = m.vruleY2 / 1000.0;
    if (inkAt(QRectF(vx - 3, vy2 - 15, 6, 20), &ink)) {
        if (std::abs(ink.boxMm.bottom() - vy2) > tolerance ||
            std::abs(ink.centreMm.x() - vx) > tolerance)
            faults << QStringLiteral("page %1: vertical rule ends at %2, %3 mm, not %4, %5")
                          .arg(index)
                          .arg(ink.centreMm.x(), 0, 'f', 3)
                          .arg(ink.boxMm.bottom(), 0, 'f', 3)
                          .arg(vx)
                          .arg(vy2);
    }
    return faults;
}

} // namespace fixture

#include "ModalWatch.h"
