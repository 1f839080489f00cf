// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: creation, shut-down, navigation and the wiring of every handler.
#include "app/TForm1.h"

#include "app/AlbumLookup.h"

#include "engine/devices/ppDevices.h"
#include "report/TemplateFiles.h"
#include "widgets/ErrorGuard.h"
#include "widgets/InputBlocker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QWindow>

QString HelpFilePath;

namespace {
constexpr int kPageCount = 10;
} // namespace

TForm1::TForm1(QWidget* parent, LabelSizing sizing)
    : QWidget(parent), m_sizeLabelsAfterFirstPaint(sizing == LabelSizing::FirstPageFirst) {
    // The engine prints and previews through the system's devices (a test may have put its
    // own in their place first).
    ppUseSystemDevices();
    CreateControls();
    CreateReport();
    ConnectHandlers();
    FormCreate(this);
}

TForm1::~TForm1() {
    m_albumLookup->stop();
    FormDestroy(this);
}

void TForm1::FormCreate(QObject*) {
    HelpFilePath = QFile::decodeName(ExecutableFolder()) + QStringLiteral("/lyrandel.chm");
    FixWindowSize();
    Nb->setCurrentIndex(0);
    UpdateButtons();
}

void TForm1::FormDestroy(QObject*) {
    Plan = BookletPlan();
}

void TForm1::FixWindowSize() {
    const QSize laidOut = size();
    setMaximumHeight(laidOut.height());
    setMaximumWidth(laidOut.width());
    setMinimumHeight(laidOut.height());
    setMinimumWidth(laidOut.width());
}

void TForm1::bCloseClick(QObject*) {
    close();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window's first expose is watched for; the labels of the pages not shown are
    // sized once it has been painted.
    if (m_sizeLabelsAfterFirstPaint && windowHandle()) {
        m_sizeLabelsAfterFirstPaint = false;
        windowHandle()->installEventFilter(this);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    QWindow* window = windowHandle();
    if (window && watched == window && event->type() == QEvent::Expose && window->isExposed()) {
        window->removeEventFilter(this);
        // Queued: it runs once this expose has been handled, that is painted.
        QMetaObject::invokeMethod(this, &TForm1::SizeRemainingLabels, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    RunGuarded(this, [this] { FormClose(this); });
    event->accept();
}

void TForm1::RunAction(ClickHandler handler, QObject* sender) {
    if (m_busy)
        return; // one action at a time
    // While it runs the window keeps painting but takes no input.
    const InputBlocker blocker(this);
    m_busy = true;
    RunGuarded(this, [&] { (this->*handler)(sender); });
    m_busy = false;
}

QPushButton* TForm1::OnClick(QPushButton* button, ClickHandler onClick) {
    connect(button, &QPushButton::clicked, this,
            [this, button, onClick] { RunAction(onClick, button); });
    return button;
}

void TForm1::ConnectHandlers() {
    ConnectCdModel();
    ConnectAlbum();
    ConnectPrintChoice();
}

// ------------------------------------------------------------------ navigation

void TForm1::UpdateButtons() {
    const int page = Nb->currentIndex();
    bBack->setEnabled(page != 0);
    bNext->setEnabled(page != kPageCount - 1);
}

bool TForm1::LeavePage(int pageIndex, bool forwards) {
    if (!forwards)
        return true;
    switch (pageIndex) {
    case 0: // Directory
        ScanFolders();
        break;
    case 2: // SequenceReport
        BuildTrackLines();
        FillPrinters();
        FillPaperNames();
        break;
    case 3: // SelectPrinter
        // After a cover or card job the report holds that job's layout, which has no
        // booklet columns to place: the booklet's own layout takes the paper instead.
        if (!m_indexLayoutLoaded)
            LoadIndexTemplate();
        ApplyPrinter();
        ApplyPaperLayout();
        break;
    default:
        break;
    }
    return true;
}

void TForm1::bNextClick(QObject*) {
    if (LeavePage(Nb->currentIndex(), true)) {
        Nb->setCurrentIndex(Nb->currentIndex() + 1);
        UpdateButtons();
    }
}

void TForm1::bBackClick(QObject*) {
    if (LeavePage(Nb->currentIndex(), false)) {
        Nb->setCurrentIndex(Nb->currentIndex() - 1);
        UpdateButtons();
    }
}

void TForm1::bNewCDClick(QObject*) {
    Nb->setCurrentIndex(0);
    UpdateButtons();
}
