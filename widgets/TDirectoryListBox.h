// The folder list: the current folder shown as a tree from its volume's root.
#pragma once

#include <functional>
#include <QIcon>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <stdexcept>

// A folder that cannot be opened; what() is UTF-8 text for the error box.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of the folder list.
struct FolderRow {
    QString path;  // absolute
    QString text;  // what the row shows
    int depth = 0; // indentation level; the volume's root is 0
    bool open = false;
};

// The rows for `directory` (absolute and clean) on the volume `volumeRoot`: the root, each
// folder on the way down to `directory`, then its sub-folders (hidden ones left out)
// sorted by name. Throws FolderError when `directory` cannot be read.
QList<FolderRow> FolderRows(const QString& volumeRoot, const QString& directory);

// The sub-folders of `directory`, sorted by name, without hidden ones. Throws FolderError.
QStringList SubFolders(const QString& directory);

class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    // Starts at the process's working folder.
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    // The current folder, an absolute path.
    QString Directory() const { return m_directory; }
    // Opens `path` and rebuilds the rows around it. A folder that cannot be read throws
    // FolderError and leaves the list on its previous folder.
    void setDirectory(const QString& path);
    // Opens the selected row (throws as setDirectory does).
    void OpenCurrent();
    // The folder a row stands for.
    QString rowPath(int row) const;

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
    void rebuild(const QList<FolderRow>& rows);
    void selectionMoved(int row);

    QIcon m_openIcon;
    QIcon m_closedIcon;
    QString m_directory;
    bool m_rebuilding = false;
};
