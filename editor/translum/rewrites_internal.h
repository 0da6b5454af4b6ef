// SPDX-License-Identifier: MIT
#pragma once
// The encoder's letter rewrites as a stream, so that the encoder can scan
// the rewritten line window by window without holding all of it.

#include <array>
#include <cstddef>
#include <string_view>

#include "text/cp1252.h"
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
  // context (K, X and Q in either case) and for NUL, which Step copies.
  static constexpr std::array<char, 256> kPlainBytes = text::PlainBytes([](char typed) {
    const char c = text::UpperWin1252(typed);
    if (c == 'K' || c == 'X' || c == 'Q') return '\0';
    return c == 'W' ? 'V' : c == 'C' ? 'K' : c;
  });

  static constexpr std::size_t kMostPerStep = 2;  // X gives two

  std::size_t Step(std::string_view latin, std::size_t i, char* buffer, std::size_t& filled);

 private:
  text::DroppedRuns<'K', 'H'> ksBeforeH_;
};

using RewrittenLetters = text::LetterRewrites<EncoderLetterRules>;

}  // namespace lumic::editor

// Compiled with the rules' Step (rewrites.cpp).
extern template class lumic::text::LetterRewrites<lumic::editor::EncoderLetterRules>;
