// The main window's scan: the first page's search and its two result lists.
#include "BusyCursor.h"
#include "general.h"
#include "TDirectoryListBox.h"
#include "TForm1.h"

#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStringList>

namespace {

// Lines reach a list box in batches, each one insertion of many rows.
constexpr std::size_t kBatchLines = 4096;

// Moves the lines a scan found into a list box, turning the file system's bytes into
// display text. If the scan ends with an error, the lines found so far still reach the
// box when this goes out of scope.
class ListBoxFill {
public:
    ListBoxFill(QListWidget* box, const LineList& lines) : m_box(box), m_lines(lines) {}
    ListBoxFill(const ListBoxFill&) = delete;
    ListBoxFill& operator=(const ListBoxFill&) = delete;
    ~ListBoxFill() {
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
        for (std::size_t from = 0; from < m_lines.size(); from += kBatchLines) {
            const std::size_t to = std::min(m_lines.size(), from + kBatchLines);
            QStringList batch;
            batch.reserve(static_cast<qsizetype>(to - from));
            for (std::size_t i = from; i < to; ++i) {
                batch << QFile::decodeName(QByteArray::fromStdString(m_lines[i]));
            }
            m_box->addItems(batch);
        }
        // A new list opens at its first line, whatever the last one showed.
        m_box->scrollToTop();
        m_box->horizontalScrollBar()->setValue(0);
    }

private:
    QListWidget* m_box;
    const LineList& m_lines;
    bool m_done = false;
};

// Scans below `startFolder`, the file system's bytes, and fills the two list boxes.
void ListFoldersInto(QListWidget* fileBox, QListWidget* folderBox, const QByteArray& startFolder,
                     const QString& mask) {
    LineList files;
    LineList folderLines;
    ListBoxFill fileFill(fileBox, files);
    ListBoxFill folderFill(folderBox, folderLines);
    ScanFolderTree(startFolder.toStdString(), QFile::encodeName(mask).toStdString(), files,
                   folderLines);
    fileFill.Flush();
    folderFill.Flush();
}

} // namespace

void TForm1::ScanFolders() {
    const BusyCursor busy;
    FileList->clear();
    DirectoryList->clear();
    const QString mask = ebFileMask->text(); // exactly as typed
    // The folder's bytes, not its text: a name that is not UTF-8 shows as U+FFFD, and that
    // text names no folder.
    ListFolders(DirectoryListBox1->DirectoryBytes(), mask);
}

void TForm1::ListFolders(const QByteArray& startFolder, const QString& mask) {
    ListFoldersInto(FileList, DirectoryList, startFolder, mask);
}
