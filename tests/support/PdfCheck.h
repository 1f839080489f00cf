// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back a PDF with poppler's tools: pdftotext -bbox for every word with its box,
// pdfinfo for the pages and their sizes, qpdf to turn pages.
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

constexpr double kMmPerPoint = 25.4 / 72.0;

struct PdfWord {
    QString text;
    QRectF box; // points, from the page's top left corner, as pdftotext gives it
    QRectF boxMm() const {
        return QRectF(box.x() * kMmPerPoint, box.y() * kMmPerPoint, box.width() * kMmPerPoint,
                      box.height() * kMmPerPoint);
    }
};

struct PdfPage {
    QSizeF sizePt; // as the page is shown, its /Rotate applied
    QList<PdfWord> words;
    QSizeF sizeMm() const { return sizePt * kMmPerPoint; }
    // The words with this text, in reading order.
    QList<PdfWord> find(const QString& text) const;
    // All words joined by single spaces, in pdftotext's order.
    QString text() const;
};

// Every page's words with their boxes (pdftotext -bbox). False with the reason.
bool pdfWords(const QString& pdf, QList<PdfPage>* pages, QString* why);

struct PdfInfo {
    int pages = 0;
    QList<QSizeF> sizesPt; // per page, as stored in the page's box
    QList<int> rotations;  // per page, /Rotate in degrees
    QString title;
};

// Page count, sizes and rotations (pdfinfo). False with the reason.
bool pdfInfo(const QString& pdf, PdfInfo* info, QString* why);

// Writes a copy of `pdf` with every page turned by `degrees` (qpdf --rotate=+90 etc.).
// CUPS puts a landscape page onto portrait media with its content turned; turning the
// captured job by +90 gives the landscape page back, coordinates and all.
bool pdfTurnPages(const QString& pdf, const QString& out, int degrees, QString* why);

// The PDF with its pages as they were printed: when the first page lies the other way than
// `landscape` says, a copy turned by +90 degrees (beside the file, "-upright.pdf"),
// otherwise the file itself. Empty with the reason on failure.
QString pdfUpright(const QString& pdf, bool landscape, QString* why);

// Renders a region of one page (from 1), given in mm from the page's top left corner as
// shown, at `dpi` in grey (pdftoppm).
bool pdfRender(const QString& pdf, int page, const QRectF& regionMm, int dpi, QImage* image,
               QString* why);

// Renders a whole page (from 1) in colour at `dpi` (pdftoppm).
bool pdfRenderPage(const QString& pdf, int page, int dpi, QImage* image, QString* why);

// The ink in a rendered region: the box of the pixels darker than mid-grey and the centre
// of all darkness, in mm from the page's top left corner.
struct PdfInk {
    bool any = false;
    QRectF boxMm;
    QPointF centreMm;
};
PdfInk pdfInk(const QImage& image, const QRectF& regionMm, int dpi);
