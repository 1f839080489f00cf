// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's scan and the CD's data: the first page's search fills the CD model,
// and the window's lists, edit boxes and check box show the model.
#include "app/TForm1.h"
#include "scan/general.h"
#include "widgets/BusyCursor.h"
#include "widgets/InputBlocker.h"
#include "widgets/ResponsiveWait.h"
#include "widgets/TDirectoryListBox.h"

#include <exception>
#include <QByteArray>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStringList>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Lines reach a list box in batches, each one insertion of many rows.
constexpr qsizetype kBatchLines = 4096;

// The file system's bytes of each line as display text.
QStringList displayLines(const LineList& lines) {
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) // as QFile::decodeName, without a copy first
        text << QString::fromLocal8Bit(QByteArrayView(line.data(), qsizetype(line.size())));
    return text;
}

// The display text of both lists, the folders' made on a thread of its own beside the
// files'.
std::pair<QStringList, QStringList> displayLinesOfBoth(const LineList& files,
                                                       const LineList& folders) {
    QStringList folderText;
    std::exception_ptr error;
    std::thread beside;
    try {
        beside = std::thread([&] {
            try {
                folderText = displayLines(folders);
            } catch (...) {
                error = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        folderText = displayLines(folders); // no thread to spare: one after the other
    }
    struct Join {
        std::thread& thread;
        ~Join() {
            if (thread.joinable())
                thread.join();
        }
    } join{beside};
    QStringList fileText = displayLines(files);
    if (beside.joinable())
        beside.join();
    if (error)
        std::rethrow_exception(error);
    return {std::move(fileText), std::move(folderText)};
}

// Moves the lines a scan found into the CD model. If the scan ends with an error, the
// lines found so far still reach the model when this goes out of scope.
class ScanResultsFill {
public:
    ScanResultsFill(CdModel& model, const LineList& files, const LineList& folders)
        : m_model(model), m_files(files), m_folders(folders) {}
    ScanResultsFill(const ScanResultsFill&) = delete;
    ScanResultsFill& operator=(const ScanResultsFill&) = delete;
    ~ScanResultsFill() {
        if (m_done) {
            return;
        }
        try {
            Flush();
        } catch (...) {
            // The error that ended the scan is already on its way to the error box; a
            // second one while showing its partial results must not replace it.
        }
    }

    void Flush() {
        m_done = true;
        m_model.setScanResults(displayLines(m_files), displayLines(m_folders));
    }
    // The whole results, their text made already.
    void Flush(QStringList files, QStringList folders) {
        m_done = true;
        m_model.setScanResults(std::move(files), std::move(folders));
    }

private:
    CdModel& m_model;
    const LineList& m_files;
    const LineList& m_folders;
    bool m_done = false;
};

// Shows the lines in a list box in place of what it showed.
void showLines(QListWidget* box, const QStringList& lines) {
    box->clear();
    for (qsizetype from = 0; from < lines.size(); from += kBatchLines)
        box->addItems(lines.mid(from, kBatchLines));
    // A new list opens at its first line, whatever the last one showed.
    box->scrollToTop();
    box->horizontalScrollBar()->setValue(0);
}

} // namespace

void TForm1::ConnectCdModel() {
    connect(&m_cd, &CdModel::filesChanged, FileList, [this] { showLines(FileList, m_cd.files()); });
    connect(&m_cd, &CdModel::foldersChanged, DirectoryList,
            [this] { showLines(DirectoryList, m_cd.folders()); });

    // The edit boxes and the check box write what the user changes into the model, and
    // show what the model is given.
    m_cd.setCdName(ebVolName->text());
    m_cd.setArtist(ebFurtherText->text());
    m_cd.setNumbered(cbSeq->isChecked());
    connect(ebVolName, &QLineEdit::textChanged, &m_cd, &CdModel::setCdName);
    connect(ebFurtherText, &QLineEdit::textChanged, &m_cd, &CdModel::setArtist);
    connect(cbSeq, &QCheckBox::toggled, &m_cd, &CdModel::setNumbered);
    connect(&m_cd, &CdModel::cdNameChanged, ebVolName, [this](const QString& name) {
        if (ebVolName->text() != name)
            ebVolName->setText(name);
    });
    connect(&m_cd, &CdModel::artistChanged, ebFurtherText, [this](const QString& artist) {
        if (ebFurtherText->text() != artist)
            ebFurtherText->setText(artist);
    });
    connect(&m_cd, &CdModel::numberedChanged, cbSeq, &QCheckBox::setChecked);
}

void TForm1::ScanFolders() {
    const BusyCursor busy;
    m_cd.setScanResults({}, {});
    const QString mask = ebFileMask->text(); // exactly as typed
    // The folder's bytes, not its text: a name that is not UTF-8 shows as U+FFFD, and that
    // text names no folder.
    ListFolders(DirectoryListBox1->DirectoryBytes(), mask);
}

void TForm1::ListFolders(const QByteArray& startFolder, const QString& mask) {
    LineList files;
    LineList folderLines;
    ScanResultsFill fill(m_cd, files, folderLines);
    const std::string start = startFolder.toStdString();
    const std::string maskBytes = QFile::encodeName(mask).toStdString();
    // The search runs beside the window, which goes on painting and answering the desktop
    // but takes no input until it is done; no second action starts meanwhile, whoever
    // called. The two lists are the search's alone until it has ended.
    const QScopedValueRollback busy(m_busy, true);
    const InputBlocker blocker(this);
    std::pair<QStringList, QStringList> text;
    RunWhileResponsive([&] {
        ScanFolderTree(start, maskBytes, files, folderLines);
        text = displayLinesOfBoth(files, folderLines);
    });
    fill.Flush(std::move(text.first), std::move(text.second));
    // The close box pressed meanwhile closes the window once this action has ended, as it
    // would have had the window done the search itself, the request waiting its turn.
    if (InputBlocker::TakeHeldBackClose(this))
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
}
