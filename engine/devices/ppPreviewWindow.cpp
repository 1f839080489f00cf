#include "ppPreviewWindow.h"

#include "ppDevices.h"

#include <algorithm>
#include <QButtonGroup>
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
#include <QVBoxLayout>

namespace {
constexpr int kBorder = 12; // grey border around the sheet, in screen pixels
}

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
            painter.drawText(
                QRect(QPoint(0, 0), sheet.size()), Qt::AlignCenter | Qt::TextWordWrap,
                QStringLiteral("This page cannot be shown: %1").arg(QString::fromUtf8(e.what())));
        }
        painter.restore();
        m_window->pagePaintDone();
    }

private:
    ppPreviewWindow* m_window;
};

ppPreviewWindow::ppPreviewWindow(const ppDocument& doc, const ppPrintTarget& target,
                                 QWidget* parent)
    : QDialog(parent), m_doc(doc), m_target(target) {
    setObjectName(QStringLiteral("ppPreviewWindow"));
    setWindowTitle(ppPreviewTitle());
    setModal(true);
    m_current = m_doc.pages.empty() ? 0 : 1;

    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    m_first = button(QStringLiteral("First"), "firstButton");
    m_previous = button(QStringLiteral("Previous"), "previousButton");
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_pageLabel->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("Page 0000 of 0000")));
    m_next = button(QStringLiteral("Next"), "nextButton");
    m_last = button(QStringLiteral("Last"), "lastButton");
    m_wholePage = button(QStringLiteral("Whole Page"), "wholePageButton");
    m_pageWidth = button(QStringLiteral("Page Width"), "pageWidthButton");
    m_actualSize = button(QStringLiteral("100 %"), "actualSizeButton");
    m_print = button(QStringLiteral("Print"), "printButton");
    m_save = button(QStringLiteral("Save as PDF"), "saveButton");
    QPushButton* close = button(QStringLiteral("Close"), "closeButton");

    auto* zoomGroup = new QButtonGroup(this);
    for (QPushButton* b : {m_wholePage, m_pageWidth, m_actualSize}) {
        b->setCheckable(true);
        zoomGroup->addButton(b);
    }
    m_wholePage->setChecked(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(16);
    bar->addWidget(m_wholePage);
    bar->addWidget(m_pageWidth);
    bar->addWidget(m_actualSize);
    bar->addSpacing(16);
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

    QSize size(1000, 800);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
    updateControls();
}

ppPreviewWindow::~ppPreviewWindow() = default;

int ppPreviewWindow::pageCount() const {
    return int(m_doc.pages.size());
}

QString ppPreviewWindow::pageText() const {
    return QStringLiteral("Page %1 of %2").arg(m_current).arg(pageCount());
}

const ppPage* ppPreviewWindow::shownPage() const {
    if (m_current < 1 || m_current > pageCount())
        return nullptr;
    return &m_doc.pages[size_t(m_current - 1)];
}

void ppPreviewWindow::setCurrentPage(int page) {
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 1, pageCount());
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
    if (mode == m_zoom)
        return;
    m_zoom = mode;
    m_wholePage->setChecked(mode == WholePage);
    m_pageWidth->setChecked(mode == PageWidth);
    m_actualSize->setChecked(mode == ActualSize);
    relayout();
    m_view->update();
    emit zoomModeChanged(mode);
}

double ppPreviewWindow::pixelsPerMm() const {
    const ppPage* page = shownPage();
    const double actual = logicalDpiX() / 25.4;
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
        QDialog::keyPressEvent(event); // Esc closes
    }
}

void ppPreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    relayout();
}

void ppPreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    relayout();
}

void ppPreviewWindow::print() {
    try {
        ppPrintDocument(m_doc, m_target);
    } catch (const std::exception& e) {
        ppShowWarning(this, QString::fromUtf8(e.what()));
    }
}

void ppPreviewWindow::saveAsPdf() {
    QString suggested =
        m_doc.documentName.isEmpty() ? QStringLiteral("Report") : m_doc.documentName;
    suggested.replace(QLatin1Char('/'), QLatin1Char('_'));
    QFileDialog dialog(this, QStringLiteral("Save as PDF"), suggested + QStringLiteral(".pdf"),
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("ppSaveAsPdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    try {
        ppWritePdf(m_doc, dialog.selectedFiles().constFirst(), m_doc.documentName);
    } catch (const std::exception& e) {
        ppShowWarning(this, QString::fromUtf8(e.what()));
    }
}
