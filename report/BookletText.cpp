// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/BookletText.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

QString RemoveExtension(const QString& text) {
    for (qsizetype k = text.size() - 1; k >= 0; --k) {
        const QChar c = text.at(k);
        if (c == u'.') {
            return text.left(k);
        }
        if (c == u':' || c == u'/') {
            break;
        }
    }
    return text;
}

namespace {

// The path followed by a '/' unless it already ends in one.
std::string withSeparator(const std::string& path) {
    if (path.empty() || path.back() != '/') {
        return path + '/';
    }
    return path;
}

// The temporary folder as bytes, absolute, without trailing '/' (except for "/" itself);
// empty when it cannot be told.
std::string TempFolder() {
    const char* env = std::getenv("TMPDIR");
    std::string folder = (env != nullptr && *env != '\0') ? std::string(env) : std::string("/tmp");
    if (folder.front() != '/') {
        std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
        if (!cwd) {
            return {};
        }
        folder = withSeparator(cwd.get()) + folder;
    }
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

} // namespace

QString TempFolderPath() {
    const std::string folder = TempFolder();
    return QFile::decodeName(
        QByteArray::fromStdString(folder.empty() ? std::string("/tmp") : folder));
}

TempFileHandle OpenTempFile(const QString& prefix) {
    TempFileHandle result;
    const auto refuse = [&result](const QString& why) {
        result.error = why;
        return result;
    };
    const QString cannot = QCoreApplication::translate(
                               "BookletText", "Cannot create a temporary file in the folder \"%1\"")
                               .arg(TempFolderPath());
    const QByteArray prefixBytes = QFile::encodeName(prefix);
    if (prefixBytes.contains('/') || prefixBytes.contains('\0')) {
        return refuse(cannot);
    }
    const std::string folder = TempFolder();
    if (folder.empty()) {
        return refuse(cannot);
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return refuse(cannot);
    }
    if ((info.st_mode & S_IWOTH) != 0 && (info.st_mode & S_ISVTX) == 0) {
        return refuse(QCoreApplication::translate(
                          "BookletText",
                          "The temporary folder \"%1\" may be written to by every user "
                          "and has no sticky bit: another user could replace the "
                          "temporary file there. Set TMPDIR to a folder of your own.")
                          .arg(TempFolderPath()));
    }
    std::string name = withSeparator(folder) + prefixBytes.toStdString() + "XXXXXX";
    if (name.size() >= PATH_MAX) {
        return refuse(cannot);
    }
    // The caller names the file by its text: a folder whose bytes do not survive the trip
    // to text and back would leave a file nobody can delete.
    const QByteArray folderBytes = QByteArray::fromStdString(folder);
    if (QFile::encodeName(QFile::decodeName(folderBytes)) != folderBytes) {
        return refuse(cannot);
    }
    // mkostemp creates the file with mode 0600, failing rather than reusing a name.
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return refuse(cannot);
    }
    result.name = QFile::decodeName(QByteArray::fromStdString(name));
    result.fd = fd;
    return result;
}

QString MakeTempFileName(const QString& prefix) {
    const TempFileHandle file = OpenTempFile(prefix);
    if (file.fd < 0) {
        return {};
    }
    if (close(file.fd) != 0) {
        QFile::remove(file.name);
        return {};
    }
    return file.name;
}
