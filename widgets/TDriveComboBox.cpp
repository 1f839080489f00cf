// SPDX-License-Identifier: GPL-3.0-or-later
// The drive chooser: the mounted volumes, linked to a folder list.
#include "widgets/TDriveComboBox.h"

#include "widgets/ErrorGuard.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/Volumes.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>

// Keeps a combo box of mount points in step with a folder list, in both directions. A change of
// folder in the list arrives at followDirectory, which records the folder under its volume and
// selects that volume. A user's choice goes through chosenByUser to setDrive, which sends the list
// to the recorded folder. Both paths select through selectVolume, which blocks this box's signals.
// Each item's data holds the mount point as given, its text the native form.
TDriveComboBox::TDriveComboBox(QWidget* parent) : TDriveComboBox(parent, MountedVolumes()) {}

TDriveComboBox::TDriveComboBox(QWidget* parent, const QStringList& mountPoints)
    : QComboBox(parent) {
    setEditable(false);
    setVolumes(mountPoints);
    selectVolume(VolumeOf(QDir::currentPath(), volumes()));
    // activated is emitted only on user interaction, so selections made in code do not reach
    // chosenByUser.
    connect(this, &QComboBox::activated, this, &TDriveComboBox::chosenByUser);
}

void TDriveComboBox::setVolumes(const QStringList& mountPoints) {
    // Read before clear(), which drops the current item. A chosen volume missing from the new list
    // is appended again by selectVolume.
    const QString chosen = Drive();
    const QSignalBlocker block(this);
    clear();
    for (const QString& mountPoint : mountPoints)
        addItem(QDir::toNativeSeparators(mountPoint), mountPoint);
    selectVolume(chosen.isEmpty() ? QStringLiteral("/") : chosen);
}

QStringList TDriveComboBox::volumes() const {
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result.append(itemData(i).toString());
    return result;
}

void TDriveComboBox::selectVolume(const QString& mountPoint) {
    int index = findData(mountPoint);
    if (index < 0 && !mountPoint.isEmpty()) {
        // A volume that appeared since the list was made (or one the list leaves out but
        // the folder list stands on): offer it too, so the choice can show it.
        addItem(QDir::toNativeSeparators(mountPoint), mountPoint);
        index = count() - 1;
    }
    const QSignalBlocker block(this);
    // An index of -1, left by an empty mount point that no item holds, clears the choice.
    setCurrentIndex(index);
}

QString TDriveComboBox::Drive() const {
    return currentData().toString();
}

void TDriveComboBox::setDirList(TDirectoryListBox* dirList) {
    // The old list's connections must go first: otherwise its folder changes would still move the
    // choice here.
    if (m_dirList)
        disconnect(m_dirList, nullptr, this, nullptr);
    m_dirList = dirList;
    if (!m_dirList)
        return;
    // The folder is kept as the list's bytes: its text may name no folder.
    TDirectoryListBox* list = m_dirList;
    connect(m_dirList, &TDirectoryListBox::directoryChanged, this,
            [this, list] { followDirectory(list->DirectoryBytes()); });
    connect(m_dirList, &QObject::destroyed, this, [this] { m_dirList = nullptr; });
    followDirectory(m_dirList->DirectoryBytes());
}

void TDriveComboBox::followDirectory(const QByteArray& directory) {
    // With volumes / and /media/usb, the folder /media/usb/Rock is stored under /media/usb, so
    // choosing that volume later returns there.
    const QString volume = VolumeOf(QFile::decodeName(directory), volumes());
    m_currentFolders.insert(volume, directory);
    selectVolume(volume);
}

QString TDriveComboBox::currentFolderOf(const QString& mountPoint) const {
    return QFile::decodeName(currentFolderBytesOf(mountPoint));
}

QByteArray TDriveComboBox::currentFolderBytesOf(const QString& mountPoint) const {
    return m_currentFolders.value(mountPoint, QFile::encodeName(mountPoint));
}

void TDriveComboBox::setDrive(const QString& mountPoint) {
    selectVolume(mountPoint);
    if (m_dirList)
        m_dirList->setDirectory(currentFolderBytesOf(mountPoint));
}

void TDriveComboBox::chosenByUser(int index) {
    const QString mountPoint = itemData(index).toString();
    RunGuarded(window(), [&] { setDrive(mountPoint); });
}

void TDriveComboBox::showPopup() {
    setVolumes(MountedVolumes());
    QComboBox::showPopup();
}
