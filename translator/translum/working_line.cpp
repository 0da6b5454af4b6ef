// SPDX-License-Identifier: MIT
#include "translator/translum/working_line.h"

#include <array>

#include "text/cp1252.h"

namespace lumic::translator {

namespace {

using text::UpperWin1252;

constexpr std::size_t Index(char c) { return static_cast<unsigned char>(c); }

// Each typed byte as the working line has it, where that depends on the
// byte alone: upper-cased, W as V and C as K (W and C become V and K only
// after the rewrites that read pairs, so they neither form nor end one).
// 0 for the bytes that start a rewrite read in context (K, X and Q in
// either case, and the decimal digits of numbers) and for NUL, which the
// slow path copies. (No byte upper-cases to a digit, so the digits of the
// working line are those of the Latin line.)
constexpr std::array<char, 256> MakePlainBytes() {
  std::array<char, 256> table{};
  for (std::size_t typed = 0; typed < table.size(); ++typed) {
    const char c = UpperWin1252(static_cast<char>(typed));
    table[typed] = c == 'W' ? 'V' : c == 'C' ? 'K' : c;
    if (std::string_view("KXQ0123456789").find(c) != std::string_view::npos) table[typed] = '\0';
  }
  return table;
}
constexpr std::array<char, 256> kPlainBytes = MakePlainBytes();

}  // namespace

std::size_t WorkingLineReader::Fill(char* buffer, std::size_t filled, std::size_t capacity) {
  const char* const text = latin_.data();  // not reloaded after each byte stored
  const std::size_t size = latin_.size();
  std::size_t i = next_;
  while (i < size && filled + kMostPerStep <= capacity) {
    // A step writes at most two characters for each one it reads, the last
    // one at most kMostPerStep: up to `stop` no step needs a room check.
    const std::size_t stop = i + std::min(size - i, (capacity - filled - kMostPerStep) / 2 + 1);
    while (i < stop) {
      if (const char plain = kPlainBytes[Index(text[i])]; plain != '\0') {
        buffer[filled++] = plain;
        ++i;
      } else {
        i = Step(i, buffer, filled);
      }
    }
  }
  next_ = i;
  return filled;
}

std::size_t WorkingLineReader::Step(std::size_t i, char* buffer, std::size_t& filled) {
  const std::size_t size = latin_.size();
  switch (const char c = UpperWin1252(latin_[i])) {
    case 'K':
      // Replacing the leftmost KH again and again removes every K of a run
      // of Ks that ends in H. Only Ks typed as K form such runs: the K of an
      // X is followed by its S, those of Q and C come after this rewrite.
      // Each run is looked through once, however long.
      if (i >= plainKsUntil_) {
        std::size_t end = i + 1;
        while (end < size && UpperWin1252(latin_[end]) == 'K') ++end;
        if (end < size && UpperWin1252(latin_[end]) == 'H') return end;  // the H comes next, alone
        plainKsUntil_ = end;
      }
      buffer[filled++] = 'K';
      return i + 1;
    case 'X':
      buffer[filled++] = 'K';
      buffer[filled++] = 'S';
      return i + 1;
    case 'Q':
      // QU and Q alone are both KV. Dropping Ks never brings a U next to a
      // Q, since the dropped Ks stand before an H.
      buffer[filled++] = 'K';
      buffer[filled++] = 'V';
      return i + 1 < size && UpperWin1252(latin_[i + 1]) == 'U' ? i + 2 : i + 1;
    case '\0': buffer[filled++] = c; return i + 1;
    default: {  // a decimal digit: the whole run at once
      std::size_t runEnd = i;
      filled += WriteRunInBase12(latin_, i, buffer + filled, runEnd);
      return runEnd;
    }
  }
}

}  // namespace lumic::translator
