// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/ReadFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QCoreApplication>
#include <sys/stat.h>
#include <unistd.h>

// Opens a path, keeps the descriptor only if it belongs to a regular file, and reads it whole
// within a limit. The object owns the descriptor and closes it when destroyed; each failure leaves
// its reason in the error text.
ReadFile::ReadFile(const QByteArray& path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it does nothing to a regular
    // file, which is all this keeps open.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file checked is the one read later,
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        // The error is taken before close(), which may change errno.
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        m_error = QCoreApplication::translate("ReadFile", "it is not a regular file");
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = st.st_size;
}

ReadFile::~ReadFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray ReadFile::readAll(qint64 maxBytes) {
    // The constructor's error stays in place.
    if (m_fd < 0)
        return {};
    if (m_size == 0) {
        m_error = QCoreApplication::translate("ReadFile", "the file is empty");
        return {};
    }
    if (m_size > maxBytes) {
        m_error = QCoreApplication::translate("ReadFile", "it is larger than %1 MB")
                      .arg(maxBytes / (1024 * 1024));
        return {};
    }
    // Left uninitialised because the loop fills it; the truncation below drops what was not
    // filled.
    QByteArray data(static_cast<qsizetype>(m_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < m_size) {
        const ssize_t n = ::pread(m_fd, data.data() + done, static_cast<size_t>(m_size - done),
                                  static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        if (n == 0)
            break; // it shrank meanwhile: what there is
        done += n;
    }
    data.truncate(static_cast<qsizetype>(done));
    // Reached when the file shrank to nothing after its size was taken.
    if (data.isEmpty())
        m_error = QCoreApplication::translate("ReadFile", "the file is empty");
    return data;
}
