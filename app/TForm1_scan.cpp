// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's scan and the CD's data: the first page's search fills the CD model,
// and the window's lists, edit boxes and check box show the model.
#include "app/AlbumLookup.h"
#include "app/TForm1.h"
#include "scan/general.h"
#include "widgets/BusyCursor.h"
#include "widgets/InputBlocker.h"
#include "widgets/ResponsiveWait.h"
#include "widgets/TDirectoryListBox.h"

#include <exception>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <QByteArray>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// The file system's bytes of each line as display text (as QFile::decodeName reads them).
Utf8Lines displayLines(const LineList& lines) {
    std::size_t bytes = 0;
    for (const std::string& line : lines)
        bytes += line.size();
    Utf8Lines text;
    text.reserve(static_cast<qsizetype>(lines.size()), static_cast<qsizetype>(bytes));
    for (const std::string& line : lines)
        text.appendLocal8Bit(QByteArrayView(line.data(), qsizetype(line.size())));
    return text;
}

// The display text of both lists, the folders' made on a thread of its own beside the
// files'.
std::pair<Utf8Lines, Utf8Lines> displayLinesOfBoth(const LineList& files, const LineList& folders) {
    Utf8Lines folderText;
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
    Utf8Lines fileText = displayLines(files);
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
    void Flush(Utf8Lines files, Utf8Lines folders) {
        m_done = true;
        m_model.setScanResults(std::move(files), std::move(folders));
    }

private:
    CdModel& m_model;
    const LineList& m_files;
    const LineList& m_folders;
    bool m_done = false;
};

// The lines of one search as it found them, as the file system's bytes.
struct SearchLists {
    LineList files;
    LineList folderLines;
};

// Frees the lines of a finished search on a thread of its own while the window shows the
// list, and gives the memory the search took (on the threads that read the folders and
// on the one beside the window) back to the system instead of leaving it with the
// allocator: what the window keeps is its two lists.
class SearchListsRelease {
public:
    SearchListsRelease() = default;
    SearchListsRelease(const SearchListsRelease&) = delete;
    SearchListsRelease& operator=(const SearchListsRelease&) = delete;
    ~SearchListsRelease() { join(); }

    void release(std::unique_ptr<SearchLists> lists) {
        join(); // the one before is done first
        const auto work = [](std::unique_ptr<SearchLists>& found) {
            found.reset();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        };
        try {
            m_thread = std::thread([work, found = std::move(lists)]() mutable { work(found); });
        } catch (const std::system_error&) {
            work(lists); // no thread to spare: all of it here
        }
    }

private:
    void join() {
        if (m_thread.joinable())
            m_thread.join();
    }
    std::thread m_thread;
};

SearchListsRelease& searchListsRelease() {
    static SearchListsRelease release;
    return release;
}

// A list box shows a new list from its first line, whatever the last one showed.
void showFromStart(QListView* box) {
    box->scrollToTop();
    box->horizontalScrollBar()->setValue(0);
}

} // namespace

void TForm1::ConnectCdModel() {
    // The two list boxes show the model's lines themselves, a row a line.
    FileList->setModel(m_cd.filesModel());
    DirectoryList->setModel(m_cd.foldersModel());
    connect(&m_cd, &CdModel::filesChanged, FileList, [this] { showFromStart(FileList); });
    connect(&m_cd, &CdModel::foldersChanged, DirectoryList,
            [this] { showFromStart(DirectoryList); });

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
    m_cd.setScanResults(Utf8Lines(), Utf8Lines());
    const QString mask = ebFileMask->text(); // exactly as typed
    // The folder's bytes, not its text: a name that is not UTF-8 shows as U+FFFD, and that
    // text names no folder.
    ListFolders(DirectoryListBox1->DirectoryBytes(), mask);
}

void TForm1::ListFolders(const QByteArray& startFolder, const QString& mask) {
    auto found = std::make_unique<SearchLists>();
    LineList& files = found->files;
    LineList& folderLines = found->folderLines;
    ScanResultsFill fill(m_cd, files, folderLines);
    const std::string start = startFolder.toStdString();
    const std::string maskBytes = QFile::encodeName(mask).toStdString();
    // The search runs beside the window, which goes on painting and answering the desktop
    // but takes no input until it is done; no second action starts meanwhile, whoever
    // called. The two lists are the search's alone until it has ended.
    const QScopedValueRollback busy(m_busy, true);
    const InputBlocker blocker(this);
    std::pair<Utf8Lines, Utf8Lines> text;
    RunWhileResponsive([&] {
        ScanFolderTree(start, maskBytes, files, folderLines);
        text = displayLinesOfBoth(files, folderLines);
    });
    fill.Flush(std::move(text.first), std::move(text.second));
    StartAlbumLookup(AlbumLookupRequest::forScan(start, maskBytes, folderLines));
    searchListsRelease().release(std::move(found));
    // The close box pressed meanwhile closes the window once this action has ended, as it
    // would have had the window done the search itself, the request waiting its turn.
    if (InputBlocker::TakeHeldBackClose(this))
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
}
