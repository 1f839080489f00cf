// SPDX-License-Identifier: GPL-3.0-or-later
// Lets a test see permission errors also when it runs as root, where permissions deny
// nothing: the effective user becomes "nobody" for the lifetime of the object.
#pragma once

#include <cstring>
#include <QFile>
#include <QString>
#include <sys/types.h>
#include <unistd.h>

// The C library's text for the error number `error` in the current locale, as the program
// words a folder it cannot read; a translated C library words it otherwise.
inline QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// True when the effective user may list `path` and pass through it.
inline bool CanEnter(const QString& path) {
    return ::euidaccess(QFile::encodeName(path).constData(), R_OK | X_OK) == 0;
}

class AsUnprivilegedUser {
public:
    AsUnprivilegedUser() {
        if (::geteuid() != 0) {
            m_ok = true; // permissions already apply
            return;
        }
        m_dropped = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        if (!m_dropped)
            (void)::setegid(0);
        m_ok = m_dropped;
    }
    ~AsUnprivilegedUser() {
        if (m_dropped) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

    // False when the privileges could not be dropped; the test then cannot run.
    bool ok() const { return m_ok; }

private:
    static constexpr uid_t kNobody = 65534;
    bool m_ok = false;
    bool m_dropped = false;
};
