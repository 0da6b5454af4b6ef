#include "editor/translum/rewrites.h"

#include "editor/translum/rewrites_internal.h"
#include "text/cp1252.h"

namespace lumic::editor {

using text::UpperWin1252;

std::size_t RewriteLettersInto(std::string_view latin, char* out) {
  // Replacing the leftmost KH again and again removes every K of a run of
  // Ks that ends in H. Only a K typed as K can be part of such a run: the K
  // of an X is followed by its S, that of a QU by V, and C turns into K
  // only after this rule has run. So the Ks typed directly before the
  // current point are counted and taken back when an H arrives.
  std::size_t n = 0;
  std::size_t typedKsAtEnd = 0;
  const std::size_t size = latin.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = UpperWin1252(latin[i]);
    switch (c) {
      case 'K':
        out[n++] = 'K';
        ++typedKsAtEnd;
        continue;
      case 'H':
        n -= typedKsAtEnd;
        out[n++] = 'H';
        break;
      case 'X':
        out[n++] = 'K';
        out[n++] = 'S';
        break;
      case 'Q':
        // QU cannot overlap itself and KV never forms a new QU, so every
        // QU of the line is one replacement.
        if (i + 1 < size && UpperWin1252(latin[i + 1]) == 'U') {
          out[n++] = 'K';
          out[n++] = 'V';
          ++i;
        } else {
          out[n++] = 'Q';
        }
        break;
      case 'W': out[n++] = 'V'; break;
      case 'C': out[n++] = 'K'; break;
      default: out[n++] = c; break;
    }
    typedKsAtEnd = 0;
  }
  return n;
}

std::string RewriteLettersForEncoding(std::string_view latin) {
  std::string out(latin.size() * kMaxRewriteGrowth, '\0');
  out.resize(RewriteLettersInto(latin, out.data()));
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

}  // namespace lumic::editor
