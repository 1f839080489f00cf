// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 decoding and case folding of file names held as bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// The length (1 to 4) of the valid UTF-8 sequence at the start of `text`, storing its code
// point in `codePoint`; 0 when the bytes there are not a valid sequence (a stray or
// missing continuation byte, an overlong form, a surrogate, a value above U+10FFFF).
std::size_t SequenceLength(std::string_view text, char32_t& codePoint);

// True when every byte of `text` is below 0x80.
bool IsAscii(std::string_view text);

// Code points of `text` with their simple Unicode case folding applied. A byte that is not
// part of a valid sequence becomes the lone surrogate 0xDC00 + byte, which no valid UTF-8
// text can yield, so it stays a character of its own that only equals itself.
std::u32string FoldedCodePoints(std::string_view text);

// A key that orders names without regard to case: the case-folded UTF-8 text, with bytes
// that are not valid UTF-8 kept as they are. Compared bytewise.
std::string FoldedKey(std::string_view text);

} // namespace utf8
