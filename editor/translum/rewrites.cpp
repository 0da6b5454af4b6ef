// SPDX-License-Identifier: MIT
#include "editor/translum/rewrites.h"

#include <algorithm>
#include <array>

#include "editor/translum/rewrites_internal.h"
#include "text/cp1252.h"

namespace lumic::editor {

using text::UpperWin1252;

namespace {

// Each typed byte as the rewritten line has it, where that depends on the
// byte alone: upper-cased, W as V and C as K (neither forms or ends a
// pair that another rewrite reads: W and C become V and K only after the
// QU and KH rewrites). 0 for the bytes that the other rewrites read in
// context (K, X and Q in either case) and for NUL, which the slow path
// copies.
constexpr std::array<char, 256> MakePlainBytes() {
  std::array<char, 256> table{};
  for (std::size_t typed = 0; typed < table.size(); ++typed) {
    const char c = UpperWin1252(static_cast<char>(typed));
    table[typed] = c == 'W' ? 'V' : c == 'C' ? 'K' : c;
    if (c == 'K' || c == 'X' || c == 'Q') table[typed] = '\0';
  }
  return table;
}
constexpr std::array<char, 256> kPlainBytes = MakePlainBytes();

}  // namespace

std::size_t RewrittenLetters::Fill(char* buffer, std::size_t filled, std::size_t capacity) {
  const char* const text = latin_.data();  // not reloaded after each byte stored
  const std::size_t size = latin_.size();
  std::size_t i = next_;
  while (i < size && filled + 2 <= capacity) {
    // A byte writes at most two: up to `stop` no step needs a room check.
    const std::size_t stop = i + std::min(size - i, (capacity - filled - 2) / 2 + 1);
    while (i < stop) {
      if (const char plain = kPlainBytes[static_cast<unsigned char>(text[i])]; plain != '\0') {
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

std::size_t RewrittenLetters::Step(std::size_t i, char* buffer, std::size_t& filled) {
  const std::size_t size = latin_.size();
  switch (const char c = UpperWin1252(latin_[i])) {
    case 'K':
      // Replacing the leftmost KH again and again removes every K of a
      // run of Ks that ends in H. Only Ks typed as K form such runs: the K
      // of an X is followed by its S, that of a QU by V, and C becomes K
      // only after this rewrite. Each run is looked through once.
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
      // QU cannot overlap itself and KV forms no new QU, so every QU of
      // the line is one replacement. Dropping Ks never brings a U next
      // to a Q, since the dropped Ks stand before an H.
      if (i + 1 < size && UpperWin1252(latin_[i + 1]) == 'U') {
        buffer[filled++] = 'K';
        buffer[filled++] = 'V';
        return i + 2;
      }
      buffer[filled++] = 'Q';
      return i + 1;
    default:  // NUL
      buffer[filled++] = c;
      return i + 1;
  }
}

std::string RewriteLettersForEncoding(std::string_view latin) {
  std::string out(latin.size() * 2, '\0');  // X gives two letters, nothing gives more
  RewrittenLetters letters(latin);
  out.resize(letters.Fill(out.data(), 0, out.size()));
  return out;
}

void JoinDecodedPairs(std::string& latin) { JoinDecodedPairs(latin, 0); }

void JoinDecodedPairs(std::string& latin, std::size_t from) {
  // Neither QU nor X can form a new KV or KS, and the two pairs cannot
  // overlap (both begin with K), so one sweep replaces what the two loops
  // would: every KV, then every KS, from left to right.
  const std::size_t size = latin.size();
  std::size_t read = latin.find('K', from);
  if (read == std::string::npos) return;
  char* const d = latin.data();
  std::size_t write = read;
  while (read < size) {
    const char c = d[read];
    if (c == 'K' && read + 1 < size) {
      if (d[read + 1] == 'V') {
        d[write++] = 'Q';
        d[write++] = 'U';
        read += 2;
        continue;
      }
      if (d[read + 1] == 'S') {
        d[write++] = 'X';
        read += 2;
        continue;
      }
    }
    d[write++] = c;
    ++read;
  }
  latin.resize(write);
}

}  // namespace lumic::editor
