// SPDX-License-Identifier: GPL-3.0-or-later
// A loopback "printer": accepts one connection per job on 127.0.0.1, reads it to the end
// and writes it to a file of its own. Runs on a thread of its own so that the test's
// thread can block in a print call while CUPS delivers.
#pragma once

#include <atomic>
#include <mutex>
#include <QString>
#include <QStringList>
#include <thread>

class JobCapture {
public:
    // Jobs are written to `folder` as job-001.bin, job-002.bin, ...
    explicit JobCapture(const QString& folder);
    ~JobCapture();

    JobCapture(const JobCapture&) = delete;
    JobCapture& operator=(const JobCapture&) = delete;

    // Binds a free loopback port and starts accepting. False with the reason.
    bool listen(QString* why);
    quint16 port() const { return m_port; }
    void stop();

    int count() const;
    QStringList files() const;

private:
    void run();
    void receive(int client);

    QString m_folder;
    int m_fd = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QStringList m_files;
};
