// SPDX-License-Identifier: MIT
#include "translator/translum/working_line.h"

namespace lumic::translator {

std::size_t WorkingLineRules::Step(std::string_view latin, std::size_t i, char* buffer,
                                   std::size_t& filled) {
  switch (const char c = text::UpperWin1252(latin[i])) {
    case 'K':
      // Replacing the leftmost KH again and again removes every K of a run
      // of Ks that ends in H. Only Ks typed as K form such runs: the K of an
      // X is followed by its S, those of Q and C come after this rewrite.
      return ksBeforeH_.Step(latin, i, buffer, filled);
    case 'X':
      buffer[filled++] = 'K';
      buffer[filled++] = 'S';
      return i + 1;
    case 'Q':
      // QU and Q alone are both KV. Dropping Ks never brings a U next to a
      // Q, since the dropped Ks stand before an H.
      buffer[filled++] = 'K';
      buffer[filled++] = 'V';
      return i + 1 < latin.size() && text::UpperWin1252(latin[i + 1]) == 'U' ? i + 2 : i + 1;
    case '\0': buffer[filled++] = c; return i + 1;
    default: {  // a decimal digit: the whole run at once
      std::size_t runEnd = i;
      filled += WriteRunInBase12(latin, i, buffer + filled, runEnd);
      return runEnd;
    }
  }
}

}  // namespace lumic::translator

template class lumic::text::LetterRewrites<lumic::translator::WorkingLineRules>;
