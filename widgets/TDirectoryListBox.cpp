// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list: the current folder shown as a tree from its volume's root.
#include "widgets/TDirectoryListBox.h"

#include "widgets/ErrorGuard.h"
#include "widgets/Volumes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRowHeight = 16;
constexpr int kIndent = 10;
constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

// A path as text to show.
QString shown(const QByteArray& path) {
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

[[noreturn]] void throwFolderError(const QByteArray& path, int error) {
    const QString text =
        QCoreApplication::translate("TDirectoryListBox", "Cannot read the folder \"%1\": %2")
            .arg(shown(path), QString::fromLocal8Bit(std::strerror(error)));
    throw FolderError(text.toStdString());
}

// The process's working folder as the file system's bytes.
QByteArray workingFolder() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            throwFolderError(QByteArrayLiteral("."), errno);
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
}

// `path` made absolute against the working folder and cleaned: no empty or "." parts, each
// ".." taking away the part before it, no trailing '/' but for the root. Works on the
// bytes, so every name stays exactly as the file system holds it.
QByteArray cleanAbsolute(const QByteArray& path) {
    if (path.isEmpty()) // names no folder, rather than the working one
        throwFolderError(path, ENOENT);
    const QByteArray full = path.startsWith('/') ? path : workingFolder() + '/' + path;
    QByteArrayList parts;
    for (const QByteArray& part : full.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return '/' + parts.join('/');
}

QByteArray withSlash(const QByteArray& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

// Each row indented by its depth, with the folder icon before the name.
class FolderRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(size.width() + index.data(kDepthRole).toInt() * kIndent);
        size.setHeight(kRowHeight);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented = option;
        indented.rect.setLeft(option.rect.left() + index.data(kDepthRole).toInt() * kIndent);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// Small folder pictures, closed, and open with its front flap tilted forward, drawn as
// shapes at whatever size and density they are asked for, so they stay sharp at every
// screen scale.
constexpr int kIconSize = 14;

void drawFolder(QPainter& p, const QRectF& box, bool open) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / kIconSize, box.height() / kIconSize);
    const QColor outline(150, 112, 24);
    const QColor back(232, 190, 72);
    const QColor front(250, 218, 116);
    p.setPen(QPen(outline, 1.0));
    p.setBrush(back);
    // Back of the folder with its tab.
    QPolygonF body;
    body << QPointF(0.5, 2.5) << QPointF(5.0, 2.5) << QPointF(6.5, 4.0) << QPointF(12.5, 4.0)
         << QPointF(12.5, 12.5) << QPointF(0.5, 12.5);
    p.drawPolygon(body);
    p.setBrush(front);
    if (open) {
        QPolygonF flap;
        flap << QPointF(2.5, 6.5) << QPointF(13.5, 6.5) << QPointF(11.5, 12.5)
             << QPointF(0.5, 12.5);
        p.drawPolygon(flap);
    } else {
        p.drawRect(QRectF(0.5, 5.5, 12.0, 7.0));
    }
    p.restore();
}

class FolderIconEngine : public QIconEngine {
public:
    explicit FolderIconEngine(bool open) : m_open(open) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        drawFolder(*painter, rect, m_open);
    }
    // Qt asks for the pixmap in device pixels (the size times the density) and sets the
    // density on it itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        drawFolder(p, QRectF(QPointF(0, 0), QSizeF(size)), m_open);
        return pixmap;
    }
    QIconEngine* clone() const override { return new FolderIconEngine(m_open); }
    QString key() const override { return QStringLiteral("LyrandelFolder"); }

private:
    bool m_open;
};

QIcon folderIcon(bool open) {
    return QIcon(new FolderIconEngine(open));
}

} // namespace

QByteArrayList SubFolders(const QByteArray& directory) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.constData()), &::closedir);
    if (!dir)
        throwFolderError(directory, errno);
    struct Named {
        QString text;
        QByteArray name;
    };
    std::vector<Named> found;
    const QByteArray prefix = withSlash(directory);
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const char* name = entry->d_name;
        if (name[0] == '.') // ".", ".." and hidden folders
            continue;
        const QByteArray full = prefix + name;
        struct stat st {};
        if (::stat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            found.push_back({QFile::decodeName(name), QByteArray(name)});
        errno = 0;
    }
    if (errno != 0)
        throwFolderError(directory, errno);
    // Names that are not UTF-8 may show alike; their bytes still give them an order.
    std::sort(found.begin(), found.end(), [](const Named& a, const Named& b) {
        const int folded = a.text.compare(b.text, Qt::CaseInsensitive);
        if (folded != 0)
            return folded < 0;
        if (a.text != b.text)
            return a.text < b.text;
        return a.name < b.name;
    });
    QByteArrayList names;
    names.reserve(static_cast<qsizetype>(found.size()));
    for (const Named& n : found)
        names.append(n.name);
    return names;
}

QList<FolderRow> FolderRows(const QByteArray& volumeRoot, const QByteArray& directory) {
    const QByteArrayList children = SubFolders(directory);

    QList<FolderRow> rows;
    rows.append({volumeRoot, shown(volumeRoot), 0, true});
    // The folders between the root and the current folder, the current one included.
    const QByteArray rest =
        directory.startsWith(volumeRoot) ? directory.mid(volumeRoot.size()) : directory;
    QByteArray path = volumeRoot;
    int depth = 0;
    for (const QByteArray& part : rest.split('/')) {
        if (part.isEmpty())
            continue;
        path = withSlash(path) + part;
        rows.append({path, QFile::decodeName(part), ++depth, true});
    }
    const QByteArray prefix = withSlash(directory);
    for (const QByteArray& child : children)
        rows.append({prefix + child, QFile::decodeName(child), depth + 1, false});
    return rows;
}

FolderListing ListFolder(const QByteArray& path, const QStringList& volumes) {
    const QByteArray directory = cleanAbsolute(path);
    // The mount points are text; one whose own name is not UTF-8 does not give back the
    // bytes the path starts with, and then the tree starts at "/".
    QByteArray volume = QFile::encodeName(VolumeOf(QFile::decodeName(directory), volumes));
    if (!directory.startsWith(withSlash(volume)) && directory != volume)
        volume = QByteArrayLiteral("/");
    return {directory, FolderRows(volume, directory)};
}

FolderListing ListStartFolder(const QStringList& volumes) {
    // The working folder should always be readable; if it is not, fall back to the root so
    // the list is never empty.
    try {
        return ListFolder(workingFolder(), volumes);
    } catch (const FolderError&) {
        return ListFolder(QByteArrayLiteral("/"), volumes);
    }
}

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : TDirectoryListBox(parent, ListStartFolder(MountedVolumes())) {}

TDirectoryListBox::TDirectoryListBox(QWidget* parent, const FolderListing& start)
    : TItemListBox(parent), m_openIcon(folderIcon(true)), m_closedIcon(folderIcon(false)) {
    setItemDelegate(new FolderRowDelegate(this));
    setUniformItemSizes(true);
    setIconSize(QSize(kIconSize, kIconSize));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QListWidget::currentRowChanged, this, &TDirectoryListBox::selectionMoved);
    showListing(start);
}

QString TDirectoryListBox::Directory() const {
    return QFile::decodeName(m_directory);
}

void TDirectoryListBox::setDirectory(const QString& path) {
    setDirectory(QFile::encodeName(path));
}

void TDirectoryListBox::setDirectory(const QByteArray& path) {
    showListing(ListFolder(path, MountedVolumes()));
}

void TDirectoryListBox::showListing(const FolderListing& listing) {
    m_directory = listing.directory;
    rebuild(listing.rows);
    emit directoryChanged(Directory());
}

void TDirectoryListBox::rebuild(const QList<FolderRow>& rows) {
    m_rebuilding = true;
    clear();
    int currentRow = 0;
    for (const FolderRow& row : rows) {
        auto* item = new QListWidgetItem(row.open ? m_openIcon : m_closedIcon, row.text);
        item->setData(kPathRole, row.path);
        item->setData(kDepthRole, row.depth);
        item->setToolTip(shown(row.path));
        addItem(item);
        if (row.open)
            currentRow = count() - 1; // the last open row is the current folder
    }
    setCurrentRow(currentRow);
    showCurrentFolder();
    m_rebuilding = false;
}

void TDirectoryListBox::showCurrentFolder() {
    // As much of the path above as fits, and the current folder's row always.
    scrollToTop();
    if (QListWidgetItem* current = currentItem())
        scrollToItem(current, QAbstractItemView::EnsureVisible);
}

void TDirectoryListBox::resizeEvent(QResizeEvent* event) {
    TItemListBox::resizeEvent(event);
    showCurrentFolder();
}

QString TDirectoryListBox::rowPath(int row) const {
    return QFile::decodeName(rowPathBytes(row));
}

QByteArray TDirectoryListBox::rowPathBytes(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->data(kPathRole).toByteArray() : QByteArray();
}

void TDirectoryListBox::OpenCurrent() {
    const QByteArray target = rowPathBytes(currentRow());
    if (target.isEmpty() || target == m_directory)
        return;
    setDirectory(target);
}

void TDirectoryListBox::selectCurrentFolderRow() {
    for (int row = 0; row < count(); ++row) {
        if (rowPathBytes(row) == m_directory) {
            m_rebuilding = true;
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            m_rebuilding = false;
            return;
        }
    }
}

void TDirectoryListBox::selectionMoved(int row) {
    if (m_rebuilding || row < 0)
        return;
    // setDirectory throws before it touches the rows, so after a failure only the
    // selection has to go back to the folder that stays current.
    const bool opened = RunGuarded(window(), [this] {
        try {
            OpenCurrent();
        } catch (...) {
            selectCurrentFolderRow();
            throw;
        }
    });
    if (opened && OnClick)
        OnClick();
}

void TDirectoryListBox::mousePressEvent(QMouseEvent* event) {
    TItemListBox::mousePressEvent(event);
    // A press that opened a folder rebuilt the rows under the mouse; the view's own
    // selection step afterwards aimed at the old rows.
    selectCurrentFolderRow();
}

void TDirectoryListBox::mouseMoveEvent(QMouseEvent* event) {
    // No drag selection: moving with the button held would open every folder passed over.
    if (event->buttons() != Qt::NoButton)
        return;
    TItemListBox::mouseMoveEvent(event);
}
