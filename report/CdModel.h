// SPDX-License-Identifier: GPL-3.0-or-later
// The CD's data as the booklet, the cover and the tray card print it: what the scan found,
// the CD name, the artist, the album's picture and whether the track lines are numbered.
// The window's list boxes, edit boxes and check box show it and write what the user
// changes back into it.
#pragma once

#include "report/LineText.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

class CdModel : public QObject {
    Q_OBJECT
public:
    explicit CdModel(QObject* parent = nullptr) : QObject(parent) {}

    // The eligible files, one line each, in the order the scan found them.
    const LineListModel& files() const { return m_files; }
    // The folders that hold them, as the cover lists them.
    const LineListModel& folders() const { return m_folders; }
    // The same two as models for the list views that show them.
    LineListModel* filesModel() { return &m_files; }
    LineListModel* foldersModel() { return &m_folders; }
    const QString& cdName() const { return m_cdName; }
    const QString& artist() const { return m_artist; }
    // True when the booklet's track lines carry their sequence numbers.
    bool numbered() const { return m_numbered; }
    // The album's picture as the cover and the tray card print it; null when they print
    // none. Its source names where it came from (an image file, or the track whose tags
    // hold it), for the page that shows it.
    const QImage& picture() const { return m_picture; }
    const QString& pictureSource() const { return m_pictureSource; }

    // Each of the two tells its change even when the lines are the ones it had: a new scan
    // is a new list, and what shows it starts again from its first line.
    void setFiles(Utf8Lines files);
    void setFolders(Utf8Lines folders);
    void setFiles(const QStringList& files);
    void setFolders(const QStringList& folders);
    // The results of a scan: both lists, the files told first.
    void setScanResults(Utf8Lines files, Utf8Lines folders);
    void setScanResults(const QStringList& files, const QStringList& folders);

    void setCdName(const QString& name);
    void setArtist(const QString& artist);
    void setNumbered(bool numbered);
    void setPicture(const QImage& picture, const QString& source);
    void clearPicture();

signals:
    void filesChanged();
    void foldersChanged();
    void cdNameChanged(const QString& name);
    void artistChanged(const QString& artist);
    void numberedChanged(bool numbered);
    void pictureChanged();

private:
    LineListModel m_files;
    LineListModel m_folders;
    QString m_cdName;
    QString m_artist;
    bool m_numbered = true;
    QImage m_picture;
    QString m_pictureSource;
};
