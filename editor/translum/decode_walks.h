// SPDX-License-Identifier: MIT
#pragma once
// The decoder's two walks over a line of glyph text (decode.cpp): one code
// at a time through the table of single codes, and two at a time through
// the pair table where it has an entry, one code alone elsewhere. The
// decoder takes the second; the tests and the fuzz target hold it to the
// first. Apart from decode_tables.h, whose tables take a while to build.
#include <cstddef>
#include <string_view>

namespace lumic::editor::decoding {

inline constexpr std::size_t kMaxBytesPerCode = 3;  // the longest reading

// Room each walk may write beyond kMaxBytesPerCode bytes per code: it
// stores whole table entries and counts only their bytes.
inline constexpr std::size_t kCopySlack = 8;

// Each writes the Latin text of `glyphs` to `out`, which has room for
// kMaxBytesPerCode bytes per code and kCopySlack more, and returns the
// count written.
std::size_t DecodeByCodes(std::string_view glyphs, char* out);
std::size_t DecodeByPairs(std::string_view glyphs, char* out);

}  // namespace lumic::editor::decoding
