// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's modal preview window. It paints only the page it shows, when it shows it,
// through the same paint function as the printer, so a long report opens at once.
#pragma once

#include "engine/devices/ppDevices.h"

#include <memory>
#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class ppPreviewPage;

class ppPreviewWindow : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(ZoomMode zoomMode READ zoomMode WRITE setZoomMode NOTIFY zoomModeChanged)
    Q_PROPERTY(QString pageText READ pageText NOTIFY currentPageChanged)
    Q_PROPERTY(int paintCount READ paintCount)
    Q_PROPERTY(bool laidOut READ isLaidOut NOTIFY laidOutChanged)

public:
    // Zoomed: a scale of its own, reached with the zoom keys.
    enum ZoomMode { WholePage, PageWidth, ActualSize, Zoomed };
    Q_ENUM(ZoomMode)

    // The document and the target must outlive the window.
    ppPreviewWindow(const ppDocument& doc, const ppPrintTarget& target, QWidget* parent);
    // The pages of a run still being laid out: the window shows the first page at once and
    // lays the rest out while it waits for the user. A page asked for before it is laid out
    // is laid out then. A fault of the run closes the window (its owner raises it). The
    // feed and the target must outlive the window.
    ppPreviewWindow(ppPageFeed& feed, const ppPrintTarget& target, QWidget* parent);
    ~ppPreviewWindow() override;

    // The pages the run counted; once it is laid out to its end, the pages it has.
    int pageCount() const;
    // The page shown, from 1; 0 when the document has no pages.
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);
    ZoomMode zoomMode() const { return m_zoom; }
    void setZoomMode(ZoomMode mode);
    // "Page n of m".
    QString pageText() const;
    // True once the run is laid out to its end (at once for a finished document).
    bool isLaidOut() const;
    // How many times a page has been painted since the window was made.
    int paintCount() const { return m_paintCount; }
    // Device pixels per millimetre at which the current page is drawn.
    double pixelsPerMm() const;
    // The file Save as PDF offers: the document's title (its name when it has none) as a
    // file name, ".pdf", in the user's documents folder.
    QString suggestedPdfPath() const;

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    // One step larger or smaller than the page is shown now (Ctrl++ and Ctrl+-); Ctrl+0
    // shows the whole page again.
    void zoomIn();
    void zoomOut();
    // Prints the document to the target's printer without a dialog, as the printer device.
    void print();
    // Asks for a file name and writes the document as PDF.
    void saveAsPdf();

signals:
    void currentPageChanged(int page);
    // The run ended with another number of pages than its first pass counted.
    void pageCountChanged(int pages);
    // The run has been laid out to its end.
    void laidOutChanged(bool laidOut);
    void zoomModeChanged(ZoomMode mode);
    // A page has been painted (page number from 1).
    void pagePainted(int page);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class ppPreviewPage;
    void build();
    const ppDocument& document() const { return m_feed->document(); }
    // One step of the run, while the window waits for the user.
    void layOutInBackground();
    // Lays out up to `page`; false when the run failed and the window closes.
    bool layOutTo(int page);
    void checkPageCount(int before);
    void updateControls();
    void relayout();
    // Keeps the window, frame included, within the free area of the screen it opens on.
    void fitToScreen();
    // Lays the buttons out on rows no wider than `width`.
    void wrapButtonRow(int width);
    const ppPage* shownPage() const;
    void pagePaintDone();
    // Size, keys and moving around a page larger than the window.
    void sizeForScreen();
    void installViewKeys();
    void zoomBy(double factor);
    void scrollBy(int dx, int dy);

    std::unique_ptr<ppPageFeed> m_ownFeed; // a finished document's
    ppPageFeed* m_feed = nullptr;
    QTimer* m_feedTimer = nullptr;
    bool m_toldLaidOut = false;
    const ppPrintTarget& m_target;
    int m_current = 0;
    ZoomMode m_zoom = WholePage;
    double m_zoomedPixelsPerMm = 1; // with Zoomed
    int m_paintCount = 0;

    QLabel* m_pageLabel = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
    QPushButton* m_wholePage = nullptr;
    QPushButton* m_pageWidth = nullptr;
    QPushButton* m_actualSize = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
    QScrollArea* m_scroll = nullptr;
    ppPreviewPage* m_view = nullptr;
};
