#include "pathutil.h"

#include "utf8.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <QByteArray>
#include <QFile>
#include <stdlib.h>
#include <unistd.h>

std::string AddTrailingSeparator(const std::string& path) {
    if (path.empty() || path.back() != '/') {
        return path + '/';
    }
    return path;
}

std::string RemoveTrailingSeparator(const std::string& path) {
    if (!path.empty() && path.back() == '/') {
        return path.substr(0, path.size() - 1);
    }
    return path;
}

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
        folder = AddTrailingSeparator(cwd.get()) + folder;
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

QString MakeTempFileName(const QString& prefix) {
    const QByteArray prefixBytes = QFile::encodeName(prefix);
    if (prefixBytes.contains('/') || prefixBytes.contains('\0')) {
        return {};
    }
    const std::string folder = TempFolder();
    if (folder.empty()) {
        return {};
    }
    std::string name = AddTrailingSeparator(folder) + prefixBytes.toStdString() + "XXXXXX";
    if (name.size() >= PATH_MAX) {
        return {};
    }
    // mkostemp creates the file with mode 0600, failing rather than reusing a name.
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    if (close(fd) != 0) {
        unlink(name.c_str());
        return {};
    }
    // The caller names the file by its text: a folder whose bytes do not survive the trip
    // to text and back would leave a file nobody can delete.
    const QByteArray bytes = QByteArray::fromStdString(name);
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) != bytes) {
        unlink(name.c_str());
        return {};
    }
    return text;
}

std::string CutAtCharBoundary(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    const std::string_view view(text);
    std::size_t pos = 0;
    while (pos < view.size()) {
        char32_t codePoint = 0;
        std::size_t length = utf8::SequenceLength(view.substr(pos), codePoint);
        if (length == 0) {
            length = 1;
        }
        if (pos + length > maxBytes) {
            break;
        }
        pos += length;
    }
    return text.substr(0, pos);
}
