// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanfixture.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <QDir>
#include <stdlib.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

// Counts the entries of /proc/self/fd. QDir::System keeps those whose link leads to no ordinary
// file, such as pipes and sockets. Reading the folder takes a descriptor too, so compare two
// counts rather than trusting a single one.
int OpenDescriptorCount() {
    return static_cast<int>(QDir("/proc/self/fd")
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                                .size());
}

TempTree::TempTree() {
    // mkdtemp writes the final name over the X characters in place. If it fails, m_root stays
    // empty, isValid() is false and the destructor removes nothing.
    std::string pattern = QDir::tempPath().toStdString() + "/lyrandel-scan-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) {
        m_root = pattern;
    }
}

TempTree::~TempTree() {
    if (!m_root.empty()) {
        RemoveTree(m_root);
    }
}

std::string TempTree::path(const QByteArray& relative) const {
    return relative.isEmpty() ? m_root : m_root + '/' + relative.toStdString();
}

// Stops at the first line that fails and leaves what was already made to the destructor. Each call
// makes a single level, so a folder's line has to come before the lines of its contents.
QByteArray TempTree::build(const QByteArrayList& lines) const {
    std::vector<std::pair<mode_t, std::string>> modes;
    for (const QByteArray& line : lines) {
        if (line.size() < 3 || line.at(1) != ' ') {
            return "bad line: " + line;
        }
        const char kind = line.at(0);
        const QByteArray rest = line.mid(2);
        const std::string target = path(rest);
        int rc = 0;
        switch (kind) {
        case 'd':
            rc = mkdir(target.c_str(), 0755);
            break;
        case 'f':
        case 'r': {
            // O_EXCL makes a name given twice an error. The mode 0444 binds later opens only, so
            // creating the file for writing still works.
            const int fd = open(target.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC,
                                kind == 'r' ? 0444 : 0644);
            rc = fd < 0 ? -1 : close(fd);
            break;
        }
        case 'p':
            rc = mkfifo(target.c_str(), 0644);
            break;
        case 's': {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The path must leave room for the closing zero byte, which the copy below takes along
            // with size() + 1.
            if (target.size() >= sizeof(address.sun_path)) {
                return "socket path too long: " + line;
            }
            std::memcpy(address.sun_path, target.c_str(), target.size() + 1);
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            rc = fd < 0 ? -1
                        : bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
            // Closing the descriptor leaves the socket's entry in the folder, which is all the
            // tests need.
            if (fd >= 0) {
                close(fd);
            }
            break;
        }
        case 'l': {
            // Splits at the first " -> ", so a link's name can't contain that text. The target
            // isn't checked and may lead nowhere or back to the link itself.
            const qsizetype arrow = rest.indexOf(" -> ");
            if (arrow < 0) {
                return "bad link: " + line;
            }
            rc = symlink(rest.mid(arrow + 4).constData(), path(rest.left(arrow)).c_str());
            break;
        }
        case 'm': {
            const qsizetype space = rest.indexOf(' ');
            if (space < 0) {
                return "bad mode: " + line;
            }
            // Only noted here and applied after the loop: a folder made 0555 or 0000 at once could
            // refuse the entries that later lines put into it.
            modes.emplace_back(
                static_cast<mode_t>(std::strtol(rest.left(space).constData(), nullptr, 8)),
                path(rest.mid(space + 1)));
            break;
        }
        default:
            return "bad kind: " + line;
        }
        if (rc != 0) {
            return "cannot make " + line + ": " + std::strerror(errno);
        }
    }
    for (const auto& [mode, target] : modes) {
        if (chmod(target.c_str(), mode) != 0) {
            return QByteArray("cannot change mode of ") + target.c_str() + ": " +
                   std::strerror(errno);
        }
    }
    return {};
}
