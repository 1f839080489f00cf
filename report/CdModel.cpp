// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CdModel.h"

#include <utility>

// Stores each new value before emitting its signal, so a directly connected slot already reads the
// new state. The lists and the picture signal on every call, while the name, artist and numbering
// setters return early on an equal value, which ends the exchange when a view writes back what it
// was just told.
void CdModel::setFiles(Utf8Lines files) {
    m_files.setLines(std::move(files));
    emit filesChanged();
}

void CdModel::setFolders(Utf8Lines folders) {
    m_folders.setLines(std::move(folders));
    emit foldersChanged();
}

void CdModel::setFiles(const QStringList& files) {
    setFiles(Utf8Lines::fromStringList(files));
}

void CdModel::setFolders(const QStringList& folders) {
    setFolders(Utf8Lines::fromStringList(folders));
}

// During filesChanged the folders are still the previous ones; a slot that needs both lists from
// one scan should act on foldersChanged.
void CdModel::setScanResults(Utf8Lines files, Utf8Lines folders) {
    setFiles(std::move(files));
    setFolders(std::move(folders));
}

void CdModel::setScanResults(const QStringList& files, const QStringList& folders) {
    // Both made before either is told, as a scan gives them.
    setScanResults(Utf8Lines::fromStringList(files), Utf8Lines::fromStringList(folders));
}

void CdModel::setCdName(const QString& name) {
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
    if (numbered == m_numbered)
        return;
    m_numbered = numbered;
    emit numberedChanged(m_numbered);
}

void CdModel::setPicture(const QImage& picture, const QString& source) {
    m_picture = picture;
    // A null picture drops its source, so no source outlives its picture; clearPicture() relies on
    // this path.
    m_pictureSource = picture.isNull() ? QString() : source;
    emit pictureChanged();
}

void CdModel::clearPicture() {
    setPicture(QImage(), QString());
}
