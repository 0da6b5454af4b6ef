// SPDX-License-Identifier: MIT
#include "editor/translum/rewrites.h"

#include <array>

#include "editor/translum/rewrites_internal.h"
#include "text/cp1252.h"

namespace lumic::editor {

using text::UpperWin1252;

namespace {

// The upper-case characters that a letter rewrite looks at; every other
// character is copied as it is.
constexpr std::array<bool, 256> MakeRewriteStarts() {
  std::array<bool, 256> table{};
  for (const char c : std::string_view("KXQWC")) table[static_cast<unsigned char>(c)] = true;
  return table;
}
constexpr std::array<bool, 256> kStartsRewrite = MakeRewriteStarts();

}  // namespace

std::size_t RewrittenLetters::Fill(char* buffer, std::size_t filled, std::size_t capacity) {
  const std::size_t size = latin_.size();
  std::size_t i = next_;
  while (i < size && filled + 2 <= capacity) {
    const char c = UpperWin1252(latin_[i]);
    if (!kStartsRewrite[static_cast<unsigned char>(c)]) {
      buffer[filled++] = c;
      ++i;
      continue;
    }
    switch (c) {
      case 'K':
        // Replacing the leftmost KH again and again removes every K of a
        // run of Ks that ends in H. Only Ks typed as K form such runs: the K
        // of an X is followed by its S, that of a QU by V, and C becomes K
        // only after this rewrite. Each run is looked through once.
        if (i >= plainKsUntil_) {
          std::size_t end = i + 1;
          while (end < size && UpperWin1252(latin_[end]) == 'K') ++end;
          if (end < size && UpperWin1252(latin_[end]) == 'H') {
            i = end;  // the H comes next, alone
            continue;
          }
          plainKsUntil_ = end;
        }
        buffer[filled++] = 'K';
        break;
      case 'X':
        buffer[filled++] = 'K';
        buffer[filled++] = 'S';
        break;
      case 'Q':
        // QU cannot overlap itself and KV forms no new QU, so every QU of
        // the line is one replacement. Dropping Ks never brings a U next
        // to a Q, since the dropped Ks stand before an H.
        if (i + 1 < size && UpperWin1252(latin_[i + 1]) == 'U') {
          buffer[filled++] = 'K';
          buffer[filled++] = 'V';
          ++i;
        } else {
          buffer[filled++] = 'Q';
        }
        break;
      case 'W': buffer[filled++] = 'V'; break;
      case 'C': buffer[filled++] = 'K'; break;
      default: buffer[filled++] = c; break;
    }
    ++i;
  }
  next_ = i;
  return filled;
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
