// SPDX-License-Identifier: MIT
#include "whole_line_rewrites.h"

#include "editor/translum/rewrites.h"

namespace lumic::editor::testing {

std::string RewriteLettersForEncoding(std::string_view latin) {
  std::string out(latin.size() * 2, '\0');  // X gives two letters, nothing gives more
  RewrittenLetters letters(latin);
  out.resize(letters.Fill(out.data(), 0, out.size()));
  return out;
}

void JoinDecodedPairs(std::string& latin) {
  // Neither QU nor X can form a new KV or KS, and the two pairs cannot
  // overlap (both begin with K), so one sweep replaces what the two loops
  // would: every KV, then every KS, from left to right.
  const std::size_t size = latin.size();
  std::size_t read = latin.find('K');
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

}  // namespace lumic::editor::testing
