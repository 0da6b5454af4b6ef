// SPDX-License-Identifier: MIT
#pragma once
// Letter rewrites made in one pass over a line and yielded piece by piece,
// so that a scan can read the rewritten line through a small window
// (windowed_scan.h) without its whole being held. Nearly every byte's
// rewrite depends on the byte alone and costs one table look-up; the rest
// are read in context by a step of the unit's own rules.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "text/cp1252.h"
#include "text/plain_letters.h"

namespace lumic::text {

// The rewrites of one unit, streamed. `Rules` has
//  - `static constexpr std::array<char, 256> kPlainBytes`: each byte as the
//    rewritten line has it where that depends on the byte alone, else NUL
//    (NUL itself is copied as it is);
//  - `static constexpr std::size_t kMostPerStep`: the most characters one
//    step writes;
//  - `std::size_t Step(std::string_view latin, std::size_t i, char* buffer,
//    std::size_t& filled)`: rewrites what starts at latin[i], a byte other
//    than NUL whose plain entry is NUL, appending to buffer[filled...];
//    returns where to go on. A step writes at most two characters for each
//    one it reads.
//
// Each unit compiles Fill once, in a source file of its own
// (`template class LetterRewrites<Rules>;`, declared `extern template` in
// its header), with the step inlined into the loop; the scan that reads the
// rewrites calls it once per window.
template <typename Rules>
class LetterRewrites {
 public:
  explicit LetterRewrites(std::string_view latin) : latin_(latin) {}

  // Appends the next characters to buffer[filled...] while there is room
  // for kMostPerStep more and input is left; returns the new fill. What
  // the rules' Step throws goes through.
  std::size_t Fill(char* buffer, std::size_t filled, std::size_t capacity);

  bool AtEnd() const { return next_ >= latin_.size(); }

 private:
  std::string_view latin_;
  std::size_t next_ = 0;
  Rules rules_;
};

// Fewer bytes than this at the end of a line cost less byte by byte than
// copied into a block.
inline constexpr std::size_t kShortestCopiedEnd = 4;

// Copies `size` bytes, 4 to 16, as two copies of a fixed size that overlap
// (no call of memcpy for a size it learns only then).
inline void CopyShort(const char* from, std::size_t size, char* to) {
  if (size >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + size - 8, from + size - 8, 8);
  } else {
    std::memcpy(to, from, 4);
    std::memcpy(to + size - 4, from + size - 4, 4);
  }
}

template <typename Rules>
std::size_t LetterRewrites<Rules>::Fill(char* buffer, std::size_t filled, std::size_t capacity) {
  constexpr std::size_t kMost = Rules::kMostPerStep;
  const char* const text = latin_.data();  // not reloaded after each byte stored
  const std::size_t size = latin_.size();
  std::size_t i = next_;
  while (i < size && filled + kMost <= capacity) {
    // A step writes at most two characters for each one it reads, the last
    // one at most kMost: up to `stop` no step needs a room check.
    const std::size_t stop = i + std::min(size - i, (capacity - filled - kMost) / 2 + 1);
    while (i < stop) {
      if constexpr (kPlainLettersFit<Rules>) {
        // Sixteen bytes at a time while they are plain letters and signs;
        // the first byte that is not goes the way below. (The sixteen
        // bytes written fit: `stop` leaves room for two per byte read.)
        if (i + kPlainLetterBlock <= stop) {
          const std::size_t plain =
              PlainLetters<kDigitsReadInContext<Rules>>(text + i, buffer + filled);
          filled += plain;
          i += plain;
          if (plain == kPlainLetterBlock) continue;
        } else if (stop - i >= kShortestCopiedEnd && filled + kPlainLetterBlock <= capacity) {
          // The last bytes, fewer than sixteen: copied into a block whose
          // NULs after them end the run there.
          std::array<char, kPlainLetterBlock> end{};
          CopyShort(text + i, stop - i, end.data());
          const std::size_t plain =
              PlainLetters<kDigitsReadInContext<Rules>>(end.data(), buffer + filled);
          filled += plain;
          i += plain;
          if (i == stop) break;
        }
      }
      if (const char plain = Rules::kPlainBytes[static_cast<unsigned char>(text[i])];
          plain != '\0') {
        buffer[filled++] = plain;
        ++i;
      } else if (latin_[i] != '\0') {  // read again: no register holds the byte on the common way
        i = rules_.Step(latin_, i, buffer, filled);
      } else {
        buffer[filled++] = '\0';
        ++i;
      }
    }
  }
  next_ = i;
  return filled;
}

// The end of a step: appends `letters` to buffer[filled...] and returns
// `next`, where the rewrites go on.
inline std::size_t Rewritten(std::string_view letters, std::size_t next, char* buffer,
                             std::size_t& filled) {
  for (const char c : letters) buffer[filled++] = c;
  return next;
}

// A unit's kPlainBytes: each byte upper-cased (as UpperWin1252 has it) and
// then rewritten by `rewrite`, a constexpr function of the upper-cased
// byte; NUL where the upper-cased byte is one of `readInContext`.
template <typename Rewrite>
constexpr std::array<char, 256> PlainBytes(std::string_view readInContext, Rewrite rewrite) {
  std::array<char, 256> table{};
  for (std::size_t typed = 0; typed < table.size(); ++typed) {
    const char upper = UpperWin1252(static_cast<char>(typed));
    if (readInContext.find(upper) == std::string_view::npos) table[typed] = rewrite(upper);
  }
  return table;
}

// For a rewrite that drops every run of `Letter` standing right before
// `Before` (as replacing the leftmost "KH" by "H" again and again drops
// every K of "KKKH"): remembers where a run known not to stand before that
// letter ends, so that each run is looked through once, however long.
template <char Letter, char Before>
class DroppedRuns {
 public:
  // A step at latin[i], which is `Letter` as UpperWin1252 has it: writes
  // `Letter` and returns i + 1, unless the run of `Letter` from latin[i]
  // stands right before `Before`; then writes nothing and returns where
  // `Before` stands.
  std::size_t Step(std::string_view latin, std::size_t i, char* buffer, std::size_t& filled) {
    if (i >= plainUntil_) {
      std::size_t end = i + 1;
      while (end < latin.size() && UpperWin1252(latin[end]) == Letter) ++end;
      if (end < latin.size() && UpperWin1252(latin[end]) == Before) return end;
      plainUntil_ = end;
    }
    buffer[filled++] = Letter;
    return i + 1;
  }

 private:
  std::size_t plainUntil_ = 0;  // the end of a run known not to stand before `Before`
};

}  // namespace lumic::text
