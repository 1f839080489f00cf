// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/mask.h"

#include "scan/utf8.h"

namespace {

char AsciiFold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Glob matching with '*' and '?' only, by the usual single backtracking point: on a
// mismatch, let the last '*' swallow one more character. Linear in the common cases,
// never worse than mask length times name length. `fold` is applied to the name's
// characters; the mask comes folded.
template <typename Char, typename Fold>
bool GlobMatch(std::basic_string_view<Char> mask, std::basic_string_view<Char> name, Fold fold) {
    constexpr auto npos = std::basic_string_view<Char>::npos;
    const Char star = static_cast<Char>('*');
    const Char any = static_cast<Char>('?');
    std::size_t m = 0;
    std::size_t n = 0;
    std::size_t starMask = npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == star) {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == any || mask[m] == fold(name[n]))) {
            ++m;
            ++n;
        } else if (starMask != npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == star) {
        ++m;
    }
    return m == mask.size();
}

} // namespace

NameMask::NameMask(std::string_view mask) {
    m_matchesAll =
        mask == "*.*" || (!mask.empty() && mask.find_first_not_of('*') == std::string_view::npos);
    m_ascii = utf8::IsAscii(mask);
    if (m_ascii) {
        m_asciiMask = utf8::FoldedKey(mask);
    }
    m_foldedMask = utf8::FoldedCodePoints(mask);
}

bool NameMask::Matches(std::string_view name) const {
    if (name.empty()) {
        return false;
    }
    if (m_matchesAll) {
        return true;
    }
    if (m_ascii && utf8::IsAscii(name)) {
        return GlobMatch<char>(m_asciiMask, name, AsciiFold);
    }
    const std::u32string folded = utf8::FoldedCodePoints(name);
    return GlobMatch<char32_t>(m_foldedMask, folded, [](char32_t c) { return c; });
}
