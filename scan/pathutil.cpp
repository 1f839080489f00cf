// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/pathutil.h"

#include "scan/utf8.h"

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

std::string CutAtCharBoundary(const std::string& text, std::size_t maxBytes) {
    // Text that already fits is returned whole, without decoding it.
    if (text.size() <= maxBytes) {
        return text;
    }
    const std::string_view view(text);
    std::size_t pos = 0;
    while (pos < view.size()) {
        char32_t codePoint = 0;
        std::size_t length = utf8::SequenceLength(view.substr(pos), codePoint);
        // An invalid byte counts as one byte, so the loop still moves forward.
        if (length == 0) {
            length = 1;
        }
        // With "aé" (3 bytes) and a limit of 2, 'a' brings pos to 1, then 1 + 2 exceeds 2 and only
        // "a" is returned.
        if (pos + length > maxBytes) {
            break;
        }
        pos += length;
    }
    return text.substr(0, pos);
}
