// The folder list: the current folder shown as a tree from its volume's root.
#include "TDirectoryListBox.h"

#include "ErrorGuard.h"
#include "Volumes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <sys/stat.h>

namespace {

constexpr int kRowHeight = 16;
constexpr int kIndent = 10;
constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

[[noreturn]] void throwFolderError(const QString& path, int error) {
    const QString text =
        QStringLiteral("Cannot read the folder \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
    throw FolderError(text.toStdString());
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

// Small folder pictures: closed, and open with its front flap tilted forward.
QIcon folderIcon(bool open) {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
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
    p.end();
    return QIcon(pixmap);
}

} // namespace

QStringList SubFolders(const QString& directory) {
    const QByteArray encoded = QFile::encodeName(directory);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(encoded.constData()), &::closedir);
    if (!dir)
        throwFolderError(directory, errno);
    QStringList names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const char* name = entry->d_name;
        if (name[0] == '.') // ".", ".." and hidden folders
            continue;
        QByteArray full = encoded;
        if (!full.endsWith('/'))
            full += '/';
        full += name;
        struct stat st {};
        if (::stat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            names.append(QFile::decodeName(name));
        errno = 0;
    }
    if (errno != 0)
        throwFolderError(directory, errno);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QList<FolderRow> FolderRows(const QString& volumeRoot, const QString& directory) {
    const QStringList children = SubFolders(directory);

    QList<FolderRow> rows;
    rows.append({volumeRoot, QDir::toNativeSeparators(volumeRoot), 0, true});
    // The folders between the root and the current folder, the current one included.
    const QString rest = directory.mid(volumeRoot.size());
    QString path = volumeRoot;
    int depth = 0;
    for (const QString& part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += part;
        rows.append({path, part, ++depth, true});
    }
    const QString prefix =
        directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    for (const QString& child : children)
        rows.append({prefix + child, child, depth + 1, false});
    return rows;
}

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : QListWidget(parent), m_openIcon(folderIcon(true)), m_closedIcon(folderIcon(false)) {
    setItemDelegate(new FolderRowDelegate(this));
    setUniformItemSizes(true);
    setIconSize(QSize(14, 14));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QListWidget::currentRowChanged, this, &TDirectoryListBox::selectionMoved);

    // The working folder should always be readable; if it is not, fall back to the root so
    // the list is never empty.
    try {
        setDirectory(QDir::currentPath());
    } catch (const FolderError&) {
        setDirectory(QStringLiteral("/"));
    }
}

void TDirectoryListBox::setDirectory(const QString& path) {
    const QString directory = cleanAbsolute(path);
    const QList<FolderRow> rows = FolderRows(VolumeOf(directory), directory);
    m_directory = directory;
    rebuild(rows);
    emit directoryChanged(m_directory);
}

void TDirectoryListBox::rebuild(const QList<FolderRow>& rows) {
    m_rebuilding = true;
    clear();
    int currentRow = 0;
    for (const FolderRow& row : rows) {
        auto* item = new QListWidgetItem(row.open ? m_openIcon : m_closedIcon, row.text);
        item->setData(kPathRole, row.path);
        item->setData(kDepthRole, row.depth);
        item->setToolTip(QDir::toNativeSeparators(row.path));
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
    QListWidget::resizeEvent(event);
    showCurrentFolder();
}

QString TDirectoryListBox::rowPath(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->data(kPathRole).toString() : QString();
}

void TDirectoryListBox::OpenCurrent() {
    const QString target = rowPath(currentRow());
    if (target.isEmpty() || target == m_directory)
        return;
    setDirectory(target);
}

void TDirectoryListBox::selectCurrentFolderRow() {
    for (int row = 0; row < count(); ++row) {
        if (rowPath(row) == m_directory) {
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
    QListWidget::mousePressEvent(event);
    // A press that opened a folder rebuilt the rows under the mouse; the view's own
    // selection step afterwards aimed at the old rows.
    selectCurrentFolderRow();
}

void TDirectoryListBox::mouseMoveEvent(QMouseEvent* event) {
    // No drag selection: moving with the button held would open every folder passed over.
    if (event->buttons() != Qt::NoButton)
        return;
    QListWidget::mouseMoveEvent(event);
}
