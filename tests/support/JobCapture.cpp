// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobCapture.h"

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Takes print jobs from a loopback socket and keeps each as a file. listen() opens the socket and
// starts the thread, where run() accepts one connection at a time and receive() reads it until the
// sender closes. m_stop ends both loops, and m_mutex guards m_files, which the test's thread reads
// through count() and files().
JobCapture::JobCapture(const QString& folder) : m_folder(folder) {}

JobCapture::~JobCapture() {
    stop();
}

bool JobCapture::listen(QString* why) {
    QDir().mkpath(m_folder);
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        *why = QStringLiteral("socket: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below writes the chosen one back into
    // addr for m_port.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_fd, 8) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        *why = QStringLiteral("loopback listener: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { run(); });
    return true;
}

void JobCapture::stop() {
    m_stop = true;
    // The thread is joined before the socket is closed, so it cannot poll a closed descriptor. A
    // second call, as from the destructor, finds nothing left to do.
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

int JobCapture::count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_files.size());
}

QStringList JobCapture::files() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_files;
}

void JobCapture::run() {
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        // The 100 ms limit brings the loop back to m_stop even when no job arrives.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        receive(client);
        ::close(client);
    }
}

// Reads one job to the end of its connection; a job cut off by stop() is not kept.
void JobCapture::receive(int client) {
    QByteArray data;
    char buffer[65536];
    for (;;) {
        if (m_stop)
            return;
        pollfd p{client, POLLIN, 0};
        int r = ::poll(&p, 1, 100);
        if (r < 0 && errno != EINTR)
            return;
        if (r <= 0)
            continue;
        ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;
        }
        // Zero bytes mean that the sender closed its side, which marks the end of the job.
        if (n == 0)
            break;
        data.append(buffer, qsizetype(n));
    }
    // The lock is held until the name is listed, so the number fits the list: after two kept jobs
    // comes job-003.bin.
    std::lock_guard<std::mutex> lock(m_mutex);
    const QString name =
        QStringLiteral("%1/job-%2.bin").arg(m_folder).arg(m_files.size() + 1, 3, 10, QChar('0'));
    QFile f(name + QStringLiteral(".part"));
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return;
    f.close();
    // QFile::rename does not overwrite, so a file left from an earlier run has to go first. The
    // final name appears only once the data is written.
    QFile::remove(name);
    if (!QFile::rename(name + QStringLiteral(".part"), name))
        return;
    m_files << name;
}
