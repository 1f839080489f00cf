// SPDX-License-Identifier: GPL-3.0-or-later
// Matching file names against a name mask.
#pragma once

#include <string>
#include <string_view>

// A name mask as the user types it: "*" matches any run of characters (also none), "?"
// exactly one character, and every other character itself without regard to case. A
// character is a whole UTF-8 sequence, case-folded the Unicode way; a byte outside any
// valid sequence is a character of its own, folded only when it is an ASCII letter. "[",
// "]" and "\" are ordinary characters. The mask "*.*" matches every name, with or without
// a dot. The empty mask matches nothing.
class NameMask {
public:
    explicit NameMask(std::string_view mask);

    bool Matches(std::string_view name) const;

private:
    bool m_matchesAll = false;
    bool m_ascii = false;
    std::string m_asciiMask;     // folded bytes, when the mask is ASCII
    std::u32string m_foldedMask; // folded code points
};
