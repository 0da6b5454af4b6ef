// SPDX-License-Identifier: MIT
#include "editor/translum/rewrites_internal.h"

namespace lumic::editor {

std::size_t EncoderLetterRules::Step(std::string_view latin, std::size_t i, char* buffer,
                                     std::size_t& filled) {
  switch (const char c = text::UpperWin1252(latin[i])) {
    case 'K':
      // Replacing the leftmost KH again and again removes every K of a
      // run of Ks that ends in H. Only Ks typed as K form such runs: the K
      // of an X is followed by its S, that of a QU by V, and C becomes K
      // only after this rewrite.
      return ksBeforeH_.Step(latin, i, buffer, filled);
    case 'X':
      buffer[filled++] = 'K';
      buffer[filled++] = 'S';
      return i + 1;
    case 'Q':
      // QU cannot overlap itself and KV forms no new QU, so every QU of
      // the line is one replacement. Dropping Ks never brings a U next
      // to a Q, since the dropped Ks stand before an H.
      if (i + 1 < latin.size() && text::UpperWin1252(latin[i + 1]) == 'U') {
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

}  // namespace lumic::editor

template class lumic::text::LetterRewrites<lumic::editor::EncoderLetterRules>;
