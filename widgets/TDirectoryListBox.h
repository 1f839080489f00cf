// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list: the current folder shown as a tree from its volume's root.
#pragma once

#include "widgets/TListBox.h"
#include <functional>
#include <QByteArray>
#include <QByteArrayList>
#include <QIcon>

#include <QListWidget>
#include <QString>
#include <stdexcept>

// A folder that cannot be opened; what() is UTF-8 text for the error box.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of the folder list. Paths are the file system's bytes, which need not be valid
// UTF-8; only the text shown is decoded.
struct FolderRow {
    QByteArray path; // absolute
    QString text;    // what the row shows
    int depth = 0;   // indentation level; the volume's root is 0
    bool open = false;
};

// The rows for `directory` (absolute and clean) on the volume `volumeRoot` (a leading part
// of `directory`): the root, each folder on the way down to `directory`, then its
// sub-folders (hidden ones left out) sorted by name. Throws FolderError when `directory`
// cannot be read.
QList<FolderRow> FolderRows(const QByteArray& volumeRoot, const QByteArray& directory);

// The names of the sub-folders of `directory`, as the file system's bytes, without hidden
// ones, sorted by their shown text (case folded first), then by their bytes. Throws
// FolderError.
QByteArrayList SubFolders(const QByteArray& directory);

// A folder as the list shows it: the folder, absolute and clean, and its rows.
struct FolderListing {
    QByteArray directory;
    QList<FolderRow> rows;
};

// The listing of `path` on the volume of `volumes` that holds it, as setDirectory() shows
// it. Only the file system is read, so it may run on any thread. Throws FolderError.
FolderListing ListFolder(const QByteArray& path, const QStringList& volumes);
// The listing the list starts with: the working folder's, or the root's where the working
// folder cannot be read.
FolderListing ListStartFolder(const QStringList& volumes);

class TDirectoryListBox : public TItemListBox {
    Q_OBJECT
public:
    // Starts at the process's working folder.
    explicit TDirectoryListBox(QWidget* parent = nullptr);
    // Starts at `start`, read beforehand (ListStartFolder).
    TDirectoryListBox(QWidget* parent, const FolderListing& start);

    // The current folder, an absolute path, as text to show: bytes that are not UTF-8
    // appear as U+FFFD, so this may name no folder. Open or scan DirectoryBytes().
    QString Directory() const;
    // The current folder, an absolute path, exactly as the file system's bytes.
    QByteArray DirectoryBytes() const { return m_directory; }
    // Opens `path` and rebuilds the rows around it. A folder that cannot be read throws
    // FolderError and leaves the list on its previous folder. The text is encoded as the
    // file system's names are (UTF-8); the bytes are taken as they are.
    void setDirectory(const QString& path);
    void setDirectory(const QByteArray& path);
    void setDirectory(const char* path) { setDirectory(QByteArray(path)); }
    // Opens the selected row (throws as setDirectory does).
    void OpenCurrent();
    // The folder a row stands for: as text to show, and as bytes.
    QString rowPath(int row) const;
    QByteArray rowPathBytes(int row) const;

    // Runs after a click or a keyboard move has opened a row.
    std::function<void()> OnClick;

signals:
    void directoryChanged(const QString& directory);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void selectCurrentFolderRow();
    void showCurrentFolder();
    void showListing(const FolderListing& listing);
    void rebuild(const QList<FolderRow>& rows);
    void selectionMoved(int row);

    QIcon m_openIcon;
    QIcon m_closedIcon;
    QByteArray m_directory;
    bool m_rebuilding = false;
};
