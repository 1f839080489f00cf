// SPDX-License-Identifier: GPL-3.0-or-later
// Many short byte strings held with little room around them: the text in large blocks that
// never move, the lines as references into them. It grows without copying what it holds,
// so that its peak is what it holds, not twice that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

class PackedLines {
public:
    void push_back(std::string_view line);
    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    // Valid as long as the list is; the bytes never move.
    std::string_view operator[](std::size_t i) const {
        const std::uint64_t ref = m_lines[i];
        return std::string_view(m_blocks[ref >> kBlockShift])
            .substr(ref >> kOffsetShift & kOffsetMask, ref & kLengthMask);
    }
    // The bytes of every line together.
    std::size_t textBytes() const { return m_textBytes; }
    // Removes the last line.
    void pop_back();
    void clear();

private:
    // A line is one 64-bit reference: its block, where it begins in the block and its length.
    // A line longer than a block has a block of its own and begins at its start.
    static constexpr unsigned kLengthBits = 24;
    static constexpr unsigned kOffsetBits = 16;
    static constexpr unsigned kOffsetShift = kLengthBits;
    static constexpr unsigned kBlockShift = kLengthBits + kOffsetBits;
    static constexpr std::uint64_t kLengthMask = (std::uint64_t{1} << kLengthBits) - 1;
    static constexpr std::uint64_t kOffsetMask = (std::uint64_t{1} << kOffsetBits) - 1;
    static constexpr std::size_t kBlockBytes = std::size_t{1} << kOffsetBits;
    static constexpr std::size_t kMaxBlocks = std::size_t{1} << (64 - kBlockShift);

    std::deque<std::string> m_blocks; // each filled only within its reserved room
    std::deque<std::uint64_t> m_lines;
    std::size_t m_textBytes = 0;
};
