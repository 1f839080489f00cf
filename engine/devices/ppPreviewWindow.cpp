// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/devices/ppPreviewWindow.h"

#include "engine/devices/ppDevices.h"
#include "engine/ppPaint.h"

#include <algorithm>
#include <climits>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kBorder = 12; // grey border around the sheet, in screen pixels
constexpr double kZoomStep = 1.25;
// Zoomed scales, in device pixels per millimetre: a sheet a few centimetres wide up to
// ten times its size on a common screen.
constexpr double kSmallestZoom = 0.3, kLargestZoom = 40;
constexpr int kArrowStep = 40;    // pixels an arrow key moves the page
constexpr int kButtonPadding = 8; // a button's least room on either side of its text
} // namespace

// The sheet on screen: white paper with the page painted on it at the window's zoom.
class ppPreviewPage : public QWidget {
public:
    explicit ppPreviewPage(ppPreviewWindow* window) : QWidget(nullptr), m_window(window) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QSize sheetPixels() const {
        const ppPage* page = m_window->shownPage();
        if (!page)
            return QSize(0, 0);
        const double px = m_window->pixelsPerMm();
        return QSize(int(page->width * px / 1000.0 + 0.5), int(page->height * px / 1000.0 + 0.5));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        const ppPage* page = m_window->shownPage();
        if (!page)
            return;
        const QRect sheet(QPoint(kBorder, kBorder), sheetPixels());
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 80));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        try {
            ppPaintPage(*page, painter, m_window->pixelsPerMm());
        } catch (const std::exception& e) {
            // A paint event cannot raise; the page shows what went wrong instead.
            painter.setPen(Qt::red);
            painter.drawText(QRect(QPoint(0, 0), sheet.size()), Qt::AlignCenter | Qt::TextWordWrap,
                             ppPreviewWindow::tr("This page cannot be shown: %1")
                                 .arg(QString::fromUtf8(e.what())));
        }
        painter.restore();
        m_window->pagePaintDone();
    }

private:
    ppPreviewWindow* m_window;
};

namespace {
// A document that is already whole.
class ppFinishedFeed : public ppPageFeed {
public:
    explicit ppFinishedFeed(const ppDocument& doc) : m_doc(doc) {}
    const ppDocument& document() const override { return m_doc; }
    int expectedPageCount() const override { return int(m_doc.pages.size()); }
    bool more() override { return false; }
    bool done() const override { return true; }
    bool failed() const override { return false; }

private:
    const ppDocument& m_doc;
};
} // namespace

ppPreviewWindow::ppPreviewWindow(const ppDocument& doc, const ppPrintTarget& target,
                                 QWidget* parent)
    : QDialog(parent), m_ownFeed(std::make_unique<ppFinishedFeed>(doc)), m_feed(m_ownFeed.get()),
      m_target(target) {
    build();
}

ppPreviewWindow::ppPreviewWindow(ppPageFeed& feed, const ppPrintTarget& target, QWidget* parent)
    : QDialog(parent), m_feed(&feed), m_target(target) {
    m_feed->layOutTo(1);
    build();
}

void ppPreviewWindow::build() {
    setObjectName(QStringLiteral("ppPreviewWindow"));
    setWindowTitle(ppPreviewTitle());
    setModal(true);
    m_current = pageCount() == 0 ? 0 : 1;
    m_feedTimer = new QTimer(this);
    m_feedTimer->setInterval(0);
    connect(m_feedTimer, &QTimer::timeout, this, &ppPreviewWindow::layOutInBackground);

    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    m_first = button(tr("First"), "firstButton");
    m_previous = button(tr("Previous"), "previousButton");
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_pageLabel->setMinimumWidth(fontMetrics().horizontalAdvance(
        tr("Page %1 of %2").arg(QStringLiteral("0000"), QStringLiteral("0000"))));
    m_next = button(tr("Next"), "nextButton");
    m_last = button(tr("Last"), "lastButton");
    m_wholePage = button(tr("Whole Page"), "wholePageButton");
    m_pageWidth = button(tr("Page Width"), "pageWidthButton");
    m_actualSize = button(QStringLiteral("100 %"), "actualSizeButton");
    m_print = button(tr("Print"), "printButton");
    m_save = button(tr("Save as PDF"), "saveButton");
    QPushButton* close = button(tr("Close"), "closeButton");

    // The zoom buttons show the mode in use; setZoomMode keeps one of them down. They are
    // no button group: Tab would then stop only at the button that is down, and the arrow
    // keys that move within a group scroll the page here.
    for (QPushButton* b : {m_wholePage, m_pageWidth, m_actualSize})
        b->setCheckable(true);
    m_wholePage->setChecked(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(8);
    bar->addWidget(m_wholePage);
    bar->addWidget(m_pageWidth);
    bar->addWidget(m_actualSize);
    bar->addSpacing(8);
    bar->addWidget(m_print);
    bar->addWidget(m_save);
    bar->addStretch();
    bar->addWidget(close);

    m_view = new ppPreviewPage(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pageArea"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_view);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QPushButton::clicked, this, &ppPreviewWindow::firstPage);
    connect(m_previous, &QPushButton::clicked, this, &ppPreviewWindow::previousPage);
    connect(m_next, &QPushButton::clicked, this, &ppPreviewWindow::nextPage);
    connect(m_last, &QPushButton::clicked, this, &ppPreviewWindow::lastPage);
    connect(m_wholePage, &QPushButton::clicked, this, [this] { setZoomMode(WholePage); });
    connect(m_pageWidth, &QPushButton::clicked, this, [this] { setZoomMode(PageWidth); });
    connect(m_actualSize, &QPushButton::clicked, this, [this] { setZoomMode(ActualSize); });
    connect(m_print, &QPushButton::clicked, this, &ppPreviewWindow::print);
    connect(m_save, &QPushButton::clicked, this, &ppPreviewWindow::saveAsPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The page keys work wherever the focus is, also on a button or the scroll area.
    auto key = [this](Qt::Key k, void (ppPreviewWindow::*slot)()) {
        auto* s = new QShortcut(QKeySequence(k), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    key(Qt::Key_PageDown, &ppPreviewWindow::nextPage);
    key(Qt::Key_PageUp, &ppPreviewWindow::previousPage);
    key(Qt::Key_Home, &ppPreviewWindow::firstPage);
    key(Qt::Key_End, &ppPreviewWindow::lastPage);
    installViewKeys();

    // For screen readers: the buttons go by their captions and the page count by its
    // text; the page itself has neither.
    m_scroll->setAccessibleName(tr("Page view"));
    m_view->setAccessibleName(tr("Page"));
    m_actualSize->setAccessibleName(tr("Actual size"));

    sizeForScreen();
    updateControls();
}

// The window opens within the screen, with room for its frame and its close box, down to
// a screen of 1024 x 768.
void ppPreviewWindow::sizeForScreen() {
    QSize size(1000, 800);
    const QScreen* screen =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    // On a narrow screen a button may give up its spare width down to its text's.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        const int text = b->fontMetrics().horizontalAdvance(b->text());
        b->setMinimumWidth(std::min(b->sizeHint().width(), text + 2 * kButtonPadding));
    }
    setMinimumSize(minimumSizeHint().boundedTo(size));
    // Wider than nine tenths of the screen where the buttons need it and the screen has the
    // room; on a screen narrower still they wrap once the window is shown (fitToScreen).
    if (screen)
        size = size.expandedTo(minimumSizeHint()).boundedTo(screen->availableGeometry().size());
    resize(size);
}

// Zoom keys and arrow keys, wherever the focus is.
void ppPreviewWindow::installViewKeys() {
    const auto bind = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_Plus), &ppPreviewWindow::zoomIn);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ppPreviewWindow::zoomIn);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Minus), &ppPreviewWindow::zoomOut);
    bind(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { setZoomMode(WholePage); });
    bind(QKeySequence(Qt::Key_Left), [this] { scrollBy(-kArrowStep, 0); });
    bind(QKeySequence(Qt::Key_Right), [this] { scrollBy(kArrowStep, 0); });
    bind(QKeySequence(Qt::Key_Up), [this] { scrollBy(0, -kArrowStep); });
    bind(QKeySequence(Qt::Key_Down), [this] { scrollBy(0, kArrowStep); });
}

void ppPreviewWindow::zoomIn() {
    zoomBy(kZoomStep);
}
void ppPreviewWindow::zoomOut() {
    zoomBy(1 / kZoomStep);
}

void ppPreviewWindow::zoomBy(double factor) {
    if (!shownPage())
        return;
    // The point in the middle of the view stays in the middle.
    QScrollBar* h = m_scroll->horizontalScrollBar();
    QScrollBar* v = m_scroll->verticalScrollBar();
    const QSize viewport = m_scroll->viewport()->size();
    const QSize before = m_view->size();
    const double fx =
        before.width() > 0 ? (h->value() + viewport.width() / 2.0) / before.width() : 0.5;
    const double fy =
        before.height() > 0 ? (v->value() + viewport.height() / 2.0) / before.height() : 0.5;
    m_zoomedPixelsPerMm = std::clamp(pixelsPerMm() * factor, kSmallestZoom, kLargestZoom);
    if (m_zoom == Zoomed) {
        relayout();
        m_view->update();
    } else {
        setZoomMode(Zoomed);
    }
    h->setValue(int(fx * m_view->width() - viewport.width() / 2.0));
    v->setValue(int(fy * m_view->height() - viewport.height() / 2.0));
}

void ppPreviewWindow::scrollBy(int dx, int dy) {
    QScrollBar* h = m_scroll->horizontalScrollBar();
    QScrollBar* v = m_scroll->verticalScrollBar();
    h->setValue(h->value() + dx);
    v->setValue(v->value() + dy);
}

QString ppPreviewWindow::suggestedPdfPath() const {
    const ppDocument& doc = document();
    QString name = !doc.title.isEmpty()          ? doc.title
                   : !doc.documentName.isEmpty() ? doc.documentName
                                                 : QStringLiteral("Report");
    // A title may hold characters no file name can.
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    // A file name holds 255 bytes at most (in UTF-8, as the file system stores it): a long
    // title gives up its end, never part of a character, so that ".pdf" still fits.
    constexpr qsizetype kMaxNameBytes = 255;
    const qsizetype room = kMaxNameBytes - qsizetype(sizeof(".pdf") - 1);
    if (name.toUtf8().size() > room) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
        qsizetype cut = 0;
        for (qsizetype at = characters.toNextBoundary(); at > 0 && at <= name.size();
             at = characters.toNextBoundary()) {
            if (QStringView(name).left(at).toUtf8().size() > room)
                break;
            cut = at;
        }
        name.truncate(cut);
    }
    // The documents folder; the home folder where there is none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

ppPreviewWindow::~ppPreviewWindow() = default;

int ppPreviewWindow::pageCount() const {
    const int laidOut = int(document().pages.size());
    if (m_feed->done())
        return laidOut;
    return std::max(laidOut, m_feed->expectedPageCount());
}

bool ppPreviewWindow::isLaidOut() const {
    return m_feed->done() && !m_feed->failed();
}

bool ppPreviewWindow::layOutTo(int page) {
    // A run that failed has only some of its pages: none of them is printed or saved.
    if (m_feed->failed())
        return false;
    if (m_feed->done() || int(document().pages.size()) > page)
        return true;
    const int before = pageCount();
    m_feed->layOutTo(page);
    if (m_feed->failed()) {
        m_feedTimer->stop();
        // The run's owner tells the user what went wrong once the window is closed.
        QTimer::singleShot(0, this, &QDialog::reject);
        return false;
    }
    checkPageCount(before);
    return true;
}

void ppPreviewWindow::layOutInBackground() {
    const int before = pageCount();
    if (!m_feed->more()) {
        m_feedTimer->stop();
        if (m_feed->failed()) {
            // A dialog the window opened (Save as PDF) closes with it.
            for (QDialog* d : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
                if (d->isVisible())
                    d->reject();
            reject();
            return;
        }
    }
    checkPageCount(before);
}

void ppPreviewWindow::checkPageCount(int before) {
    if (isLaidOut() && !m_toldLaidOut) {
        m_toldLaidOut = true;
        emit laidOutChanged(true);
    }
    const int now = pageCount();
    if (now == before)
        return;
    // The last pass may end with fewer or more pages than the first one counted.
    if (m_current > now) {
        m_current = now;
        relayout();
        m_view->update();
        emit currentPageChanged(m_current);
    }
    updateControls();
    emit pageCountChanged(now);
}

QString ppPreviewWindow::pageText() const {
    return tr("Page %1 of %2").arg(m_current).arg(pageCount());
}

const ppPage* ppPreviewWindow::shownPage() const {
    const ppDocument& doc = document();
    if (m_current < 1 || m_current > int(doc.pages.size()))
        return nullptr;
    return &doc.pages[size_t(m_current - 1)];
}

void ppPreviewWindow::setCurrentPage(int page) {
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 1, pageCount());
    if (page == m_current)
        return;
    // A page not laid out yet is laid out now (the last one may take a moment).
    if (!layOutTo(page))
        return;
    page = std::clamp(page, 1, std::max(1, pageCount()));
    if (page == m_current)
        return;
    m_current = page;
    updateControls();
    relayout();
    m_view->update();
    emit currentPageChanged(m_current);
}

void ppPreviewWindow::firstPage() {
    setCurrentPage(1);
}
void ppPreviewWindow::previousPage() {
    setCurrentPage(m_current - 1);
}
void ppPreviewWindow::nextPage() {
    setCurrentPage(m_current + 1);
}
void ppPreviewWindow::lastPage() {
    setCurrentPage(pageCount());
}

void ppPreviewWindow::setZoomMode(ZoomMode mode) {
    // With Zoomed none of the three buttons is down; a press on the button that is down
    // leaves it down.
    m_wholePage->setChecked(mode == WholePage);
    m_pageWidth->setChecked(mode == PageWidth);
    m_actualSize->setChecked(mode == ActualSize);
    if (mode == m_zoom)
        return;
    m_zoom = mode;
    relayout();
    m_view->update();
    emit zoomModeChanged(mode);
}

double ppPreviewWindow::pixelsPerMm() const {
    const ppPage* page = shownPage();
    const double actual = logicalDpiX() / 25.4;
    if (m_zoom == Zoomed)
        return m_zoomedPixelsPerMm;
    if (!page || page->width <= 0 || page->height <= 0 || m_zoom == ActualSize)
        return actual;
    const QSize area = m_scroll->maximumViewportSize();
    const double widthMm = page->width / 1000.0;
    const double heightMm = page->height / 1000.0;
    const double byWidth =
        (area.width() - 2 * kBorder - m_scroll->verticalScrollBar()->sizeHint().width()) / widthMm;
    if (m_zoom == PageWidth)
        return std::max(byWidth, 0.1);
    const double byHeight = (area.height() - 2 * kBorder) / heightMm;
    const double whole = std::min((area.width() - 2 * kBorder) / widthMm, byHeight);
    return std::max(whole, 0.1);
}

void ppPreviewWindow::relayout() {
    const QSize sheet = m_view->sheetPixels();
    m_view->resize(sheet + QSize(2 * kBorder, 2 * kBorder));
}

void ppPreviewWindow::updateControls() {
    m_pageLabel->setText(pageText());
    const bool any = pageCount() > 0;
    m_first->setEnabled(any && m_current > 1);
    m_previous->setEnabled(any && m_current > 1);
    m_next->setEnabled(any && m_current < pageCount());
    m_last->setEnabled(any && m_current < pageCount());
    m_print->setEnabled(any);
    m_save->setEnabled(any);
}

void ppPreviewWindow::pagePaintDone() {
    ++m_paintCount;
    // The rest of the run is laid out once the first page is on the screen.
    if (m_paintCount == 1 && !m_feed->done())
        m_feedTimer->start();
    emit pagePainted(m_current);
}

void ppPreviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        nextPage();
        return;
    case Qt::Key_PageUp:
        previousPage();
        return;
    case Qt::Key_Home:
        firstPage();
        return;
    case Qt::Key_End:
        lastPage();
        return;
    default:
        break;
    }
    // The view keys also when the window's shortcuts are not in play.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (ctrl)
            return zoomIn();
        break;
    case Qt::Key_Minus:
        if (ctrl)
            return zoomOut();
        break;
    case Qt::Key_0:
        if (ctrl)
            return setZoomMode(WholePage);
        break;
    case Qt::Key_Left:
        return scrollBy(-kArrowStep, 0);
    case Qt::Key_Right:
        return scrollBy(kArrowStep, 0);
    case Qt::Key_Up:
        return scrollBy(0, -kArrowStep);
    case Qt::Key_Down:
        return scrollBy(0, kArrowStep);
    default:
        break;
    }
    QDialog::keyPressEvent(event); // Esc closes
}

void ppPreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    relayout();
}

void ppPreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing cleared the mark by which the focus shows before Tab has been pressed.
    setAttribute(Qt::WA_KeyboardFocusChange);
    fitToScreen();
    relayout();
}

void ppPreviewWindow::fitToScreen() {
    const QScreen* shownOn = screen();
    if (!shownOn)
        return;
    // The whole window, its frame included, within the screen's free area, at any scale:
    // sizes and the area are both in the screen's device-independent pixels.
    const QRect area = shownOn->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    if (minimumSizeHint().width() > area.width() - frame.width())
        wrapButtonRow(area.width() - frame.width());
    const QSize room = (area.size() - frame).expandedTo(minimumSizeHint());
    if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room));
    QRect placed = frameGeometry();
    placed.moveLeft(std::clamp(placed.left(), area.left(),
                               std::max(area.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), area.top(),
                              std::max(area.top(), area.bottom() + 1 - placed.height())));
    if (placed.topLeft() != frameGeometry().topLeft())
        move(placed.topLeft());
}

void ppPreviewWindow::wrapButtonRow(int width) {
    // The row of buttons is the first row of the window's layout; on a screen too narrow
    // for it, its buttons go on as many rows as they need, in their order.
    auto* top = qobject_cast<QBoxLayout*>(layout());
    QBoxLayout* row = top ? qobject_cast<QHBoxLayout*>(top->itemAt(0)->layout()) : nullptr;
    if (!row)
        return;
    const int spacing = row->spacing() >= 0
                            ? row->spacing()
                            : style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    QList<QWidget*> widgets;
    while (QLayoutItem* item = row->takeAt(0)) {
        if (QWidget* w = item->widget())
            widgets << w;
        delete item;
    }
    top->removeItem(row);
    delete row;
    auto* rows = new QVBoxLayout;
    const QMargins margins = top->contentsMargins();
    const int room = width - margins.left() - margins.right();
    QHBoxLayout* current = nullptr;
    int used = 0;
    for (QWidget* w : widgets) {
        const int wanted = std::max(w->sizeHint().width(), w->minimumWidth());
        if (!current || used + spacing + wanted > room) {
            if (current)
                current->addStretch();
            current = new QHBoxLayout;
            rows->addLayout(current);
            used = -spacing;
        }
        current->addWidget(w);
        used += spacing + wanted;
    }
    if (current)
        current->addStretch();
    top->insertLayout(0, rows);
    top->activate();
}

void ppPreviewWindow::print() {
    if (!layOutTo(INT_MAX))
        return;
    try {
        // The warning goes where the printer's would have gone before the preview showed it.
        ppShowRefusal(ppPrintDocument(document(), m_target));
    } catch (const std::exception& e) {
        ppShowWarning(this, QString::fromUtf8(e.what()));
    }
}

void ppPreviewWindow::saveAsPdf() {
    QFileDialog dialog(this, tr("Save as PDF"), suggestedPdfPath(), tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("ppSaveAsPdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    if (!layOutTo(INT_MAX))
        return;
    const ppDocument& doc = document();
    try {
        ppWritePdf(doc, dialog.selectedFiles().constFirst(),
                   doc.title.isEmpty() ? doc.documentName : doc.title);
    } catch (const std::exception& e) {
        ppShowWarning(this, QString::fromUtf8(e.what()));
    }
}
