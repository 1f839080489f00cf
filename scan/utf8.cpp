// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/utf8.h"

#include <QChar>

namespace utf8 {

// Writes `codePoint` only on success; when 0 is returned the caller's value is left as it was.
std::size_t SequenceLength(std::string_view text, char32_t& codePoint) {
    if (text.empty()) {
        return 0;
    }
    // Where char is signed, bytes from 0x80 up would be negative and the range tests below would
    // fail without this cast.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, so two-byte leads start at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, since indexing a string_view is not bounds-checked.
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Catches what the byte patterns let through: E0 80 80 looks well formed but decodes to 0,
    // below the three-byte minimum of 0x800.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

namespace {

char AsciiFold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The reverse of SequenceLength, without its validity checks: 0xE9 is written as C3 A9. FoldedKey
// passes it only folded values of sequences that decoded.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::u32string FoldedCodePoints(std::string_view text) {
    std::u32string out;
    // Each step consumes at least one byte and adds one element, so the byte count is an upper
    // bound.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const std::size_t length = SequenceLength(text.substr(pos), cp);
        if (length == 0) {
            // ASCII bytes always decode, so only 0x80 to 0xFF get here, giving 0xDC80 to 0xDCFF.
            out += static_cast<char32_t>(0xDC00 + static_cast<unsigned char>(text[pos]));
            ++pos;
        } else {
            out += cp < 0x80 ? static_cast<char32_t>(AsciiFold(static_cast<char>(cp)))
                             : QChar::toCaseFolded(cp);
            pos += length;
        }
    }
    return out;
}

std::string FoldedKey(std::string_view text) {
    std::string out(text);
    // ASCII folding keeps the length, so the copy is changed in place. Other foldings may not: the
    // three-byte Kelvin sign U+212A folds to the single byte 'k', so the text is rebuilt below.
    if (IsAscii(text)) {
        for (char& c : out) {
            c = AsciiFold(c);
        }
        return out;
    }
    out.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const std::size_t length = SequenceLength(text.substr(pos), cp);
        if (length == 0) {
            // The raw byte goes in unchanged, unlike in FoldedCodePoints, because the key is a
            // byte string.
            out += text[pos];
            ++pos;
        } else {
            AppendUtf8(out, cp < 0x80 ? static_cast<char32_t>(AsciiFold(static_cast<char>(cp)))
                                      : QChar::toCaseFolded(cp));
            pos += length;
        }
    }
    return out;
}

} // namespace utf8
