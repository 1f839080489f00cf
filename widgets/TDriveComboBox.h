// SPDX-License-Identifier: GPL-3.0-or-later
// The drive chooser: the mounted volumes, linked to a folder list.
#pragma once

#include <QByteArray>
#include <QComboBox>
#include <QHash>
#include <QString>
#include <QStringList>

class TDirectoryListBox;

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    // Lists the mounted volumes (see MountedVolumes).
    explicit TDriveComboBox(QWidget* parent = nullptr);
    // Offers `mountPoints`, read beforehand (MountedVolumes).
    TDriveComboBox(QWidget* parent, const QStringList& mountPoints);

    // Links the folder list: the chooser then shows the volume of the list's folder, and
    // choosing a volume moves the list to that volume's current folder.
    void setDirList(TDirectoryListBox* dirList);
    TDirectoryListBox* dirList() const { return m_dirList; }

    // The mount point of the chosen volume.
    QString Drive() const;
    // Chooses the volume mounted at `mountPoint` and moves the linked folder list to its
    // current folder: the folder last opened on it, else its root. When that folder cannot
    // be read, throws FolderError; the chooser still shows the chosen volume and the folder
    // list keeps its previous folder.
    void setDrive(const QString& mountPoint);
    // The folder the list moves to when `mountPoint` is chosen: as text to show, and as the
    // file system's bytes, which need not be UTF-8.
    QString currentFolderOf(const QString& mountPoint) const;
    QByteArray currentFolderBytesOf(const QString& mountPoint) const;

    // Replaces the offered volumes (the test's and the popup's entry); keeps the choice
    // when it is still among them.
    void setVolumes(const QStringList& mountPoints);
    QStringList volumes() const;

    void showPopup() override;

private:
    void followDirectory(const QByteArray& directory);
    void chosenByUser(int index);
    void selectVolume(const QString& mountPoint);

    TDirectoryListBox* m_dirList = nullptr;
    QHash<QString, QByteArray> m_currentFolders; // mount point -> folder last opened on it
};
