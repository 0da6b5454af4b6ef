// SPDX-License-Identifier: MIT
#pragma once
// The scan of a working line into its raw glyph line, one window of the
// working line at a time: at each position the first rule that matches
// writes its glyph codes and consumes its characters.

#include <cstddef>

namespace lumic::translator {

// The working line is scanned through a window of this many characters,
// refilled as the scan goes, so that a long line needs no buffer larger
// than the window besides its result.
inline constexpr std::size_t kScanWindow = 4096;

// The scan looks at most this many characters beyond the one it decides.
// After the end of the line they must be NUL, which no pattern contains, so
// that a pattern running past the end does not match.
inline constexpr std::size_t kScanLookahead = 2;

// A digit 5 writes three blanks and its numeral; nothing writes more for
// one character of the working line.
inline constexpr std::size_t kMostGlyphsPerCharacter = 4;

// Room the output needs beyond what is written: the glyphs of a rule are
// stored four bytes at a time.
inline constexpr std::size_t kScanSlack = 4;

// Scans w[0, end), where the kScanLookahead characters after `end` are
// readable, into `raw`, which has room for kMostGlyphsPerCharacter bytes
// per character of w[0, end) and kScanSlack more. Sets `written` to the
// number of bytes written and returns the position reached, which a group
// may have carried past `end`.
std::size_t ScanWindow(const char* w, std::size_t end, char* raw, std::size_t& written);

class FinishingRules;

// ScanWindow with each step's raw glyphs finished by `rules` as it goes,
// in one walk: the same bytes as FinishingRules::Apply over ScanWindow's
// result. Nearly every step is one look-up of a table made from both
// (the state of the finishing rules, and the character and the one after
// it by class); the others are scanned and finished as those two do it.
// Writes from `out`, which it moves past what it wrote: out[-1] must be the
// last byte written before when rules.HoldsR(), and `out` needs room for
// what ScanWindow would write. Returns the position reached.
std::size_t ScanAndFinishWindow(const char* w, std::size_t end, FinishingRules& rules, char*& out);

}  // namespace lumic::translator
