// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/packed.h"

#include <algorithm>
#include <limits>
#include <QCoreApplication>
#include <stdexcept>

void PackedLines::push_back(std::string_view line) {
    if (line.size() > kLengthMask) {
        throw std::length_error(
            QCoreApplication::translate("packed", "A line is too long for a line list")
                .toStdString());
    }
    // A line begins within the first kBlockBytes of its block.
    if (m_blocks.empty() || m_blocks.back().size() >= kBlockBytes ||
        m_blocks.back().capacity() - m_blocks.back().size() < line.size()) {
        if (m_blocks.size() >= kMaxBlocks) {
            throw std::length_error(
                QCoreApplication::translate("packed", "A line list cannot hold this many bytes")
                    .toStdString());
        }
        std::string block;
        block.reserve(std::max(kBlockBytes, line.size()));
        m_blocks.push_back(std::move(block));
    }
    std::string& block = m_blocks.back();
    const std::uint64_t ref = std::uint64_t{m_blocks.size() - 1} << kBlockShift |
                              std::uint64_t{block.size()} << kOffsetShift | line.size();
    m_lines.push_back(ref); // first, so that a failure leaves the list as it was
    block.append(line);     // within the room reserved: cannot fail, moves nothing
    m_textBytes += line.size();
}

void PackedLines::pop_back() {
    const std::uint64_t ref = m_lines.back();
    m_lines.pop_back();
    m_blocks[ref >> kBlockShift].resize(ref >> kOffsetShift & kOffsetMask);
    m_textBytes -= ref & kLengthMask;
}

void PackedLines::clear() {
    m_blocks.clear();
    m_lines.clear();
    m_textBytes = 0;
}
