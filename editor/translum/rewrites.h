// SPDX-License-Identifier: MIT
#pragma once
// The encoder's letter rewrites as a stream, so that the encoder can scan
// the rewritten line window by window without holding all of it.

#include "text/letter_rewrites.h"

namespace lumic::editor {

// Upper-cases the line and rewrites X as KS, every run of Ks that ends in H
// dropped (KH and KKH are H), QU as KV, W as V and C as K, in order.
class EncoderLetterRules {
 public:
  // Each typed byte as the rewritten line has it, where that depends on the
  // byte alone: upper-cased, W as V and C as K (neither forms or ends a
  // pair that another rewrite reads: W and C become V and K only after the
  // QU and KH rewrites). NUL for the bytes that the other rewrites read in
  // context (K, X and Q in either case) and for NUL.
  static constexpr std::array<char, 256> kPlainBytes =
      text::PlainBytes("KXQ", [](char c) { return c == 'W' ? 'V' : (c == 'C' ? 'K' : c); });

  static constexpr std::size_t kMostPerStep = 2;  // X gives two

  // A Q before a U (either case) is written, with the U, as these two
  // letters; before anything else it stays Q.
  static constexpr std::string_view kQuAs = "KV";
  static constexpr bool ReadsAsU(char typed) { return text::UpperWin1252(typed) == 'U'; }

  std::size_t Step(std::string_view latin, std::size_t i, char* buffer, std::size_t& filled) {
    using text::Rewritten;
    switch (text::UpperWin1252(latin[i])) {
      case 'K':
        // Replacing the leftmost KH again and again removes every K of a
        // run of Ks that ends in H. Only Ks typed as K form such runs: the K
        // of an X is followed by its S, that of a QU by V, and C becomes K
        // only after this rewrite.
        return ksBeforeH_.Step(latin, i, buffer, filled);
      case 'X': return Rewritten("KS", i + 1, buffer, filled);
      default:  // Q
        // QU cannot overlap itself and KV forms no new QU, so every QU of
        // the line is one replacement. Dropping Ks never brings a U next
        // to a Q, since the dropped Ks stand before an H.
        if (i + 1 < latin.size() && ReadsAsU(latin[i + 1])) {
          return Rewritten(kQuAs, i + 2, buffer, filled);
        }
        return Rewritten("Q", i + 1, buffer, filled);
    }
  }

 private:
  text::DroppedRuns<'K', 'H'> ksBeforeH_;
};

using RewrittenLetters = text::LetterRewrites<EncoderLetterRules>;

}  // namespace lumic::editor

// Fill is compiled once, in rewrites.cpp.
extern template class lumic::text::LetterRewrites<lumic::editor::EncoderLetterRules>;
