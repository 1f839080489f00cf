// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and reading a file that may be anything a folder holds: a FIFO, a device or a
// huge file under an innocent name. Nothing here waits on a writer that never comes or
// reads more than it was allowed to.
#pragma once

#include <QByteArray>
#include <QString>

class ReadFile {
public:
    // Opens `path` (the file system's bytes) for reading without blocking, and keeps it
    // open only when it is a regular file; error() says why not otherwise.
    explicit ReadFile(const QByteArray& path);
    ~ReadFile();
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    qint64 size() const { return m_size; }
    // Why the file is not open: it is missing, unreadable, not a regular file.
    const QString& error() const { return m_error; }

    // The whole file when it holds at least one byte and at most `maxBytes`; otherwise
    // empty, with error() saying why.
    QByteArray readAll(qint64 maxBytes);

private:
    int m_fd = -1;
    qint64 m_size = 0;
    QString m_error;
};
