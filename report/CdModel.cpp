// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CdModel.h"

// Stores each new value before emitting its signal, so a directly connected slot that reads the
// model back sees the new state.
void CdModel::setFiles(QStringList files) {
    m_files = std::move(files);
    emit filesChanged();
}

void CdModel::setFolders(QStringList folders) {
    m_folders = std::move(folders);
    emit foldersChanged();
}

void CdModel::setScanResults(QStringList files, QStringList folders) {
    // Slots run directly by filesChanged still see the previous scan's folders.
    setFiles(std::move(files));
    setFolders(std::move(folders));
}

void CdModel::setCdName(const QString& name) {
    // Ends the echo when a listener writes the same name back.
    if (name == m_cdName)
        return;
    m_cdName = name;
    emit cdNameChanged(m_cdName);
}

void CdModel::setArtist(const QString& artist) {
    if (artist == m_artist)
        return;
    m_artist = artist;
    emit artistChanged(m_artist);
}

void CdModel::setNumbered(bool numbered) {
    // The flag starts true, so a first setNumbered(true) emits nothing.
    if (numbered == m_numbered)
        return;
    m_numbered = numbered;
    emit numberedChanged(m_numbered);
}
