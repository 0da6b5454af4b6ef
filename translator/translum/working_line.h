// SPDX-License-Identifier: MIT
#pragma once
// The working line of TranscribeLine made piece by piece: the upper-casing,
// the letter rewrites and the base-12 numbers in one sweep over the Latin
// line. The scan reads it through a small window, so a long line is never
// copied whole and no large buffer is written only to be read once.

#include "text/letter_rewrites.h"
#include "translator/translum/number_runs.h"

namespace lumic::translator {

// Upper-cases the line and rewrites X as KS, every run of Ks that ends in H
// dropped (KH and KKH are H), QU and Q as KV, W as V, C as K, and each
// number in base 12.
class WorkingLineRules {
 public:
  // Each typed byte as the working line has it, where that depends on the
  // byte alone: upper-cased, W as V and C as K (W and C become V and K only
  // after the rewrites that read pairs, so they neither form nor end one).
  // NUL for the bytes that start a rewrite read in context (K, X and Q in
  // either case, and the decimal digits of numbers) and for NUL. (No byte
  // upper-cases to a digit, so the digits of the working line are those of
  // the Latin line.)
  static constexpr std::array<char, 256> kPlainBytes = text::PlainBytes(
      "KXQ0123456789", [](char c) { return c == 'W' ? 'V' : (c == 'C' ? 'K' : c); });

  // The most characters one step writes: a number's base-12 digits (X and
  // Q give two).
  static constexpr std::size_t kMostPerStep = kMostDuodecimalDigits;

  // Throws ConversionError for a number over 2,147,483,647.
  std::size_t Step(std::string_view latin, std::size_t i, char* buffer, std::size_t& filled) {
    using text::Rewritten;
    const char c = text::UpperWin1252(latin[i]);
    if (c >= '0' && c <= '9') {  // a number: the whole run at once
      std::size_t runEnd = i;
      filled += WriteRunInBase12(latin, i, buffer + filled, runEnd);
      return runEnd;
    }
    switch (c) {
      case 'K':
        // Replacing the leftmost KH again and again removes every K of a run
        // of Ks that ends in H. Only Ks typed as K form such runs: the K of an
        // X is followed by its S, those of Q and C come after this rewrite.
        return ksBeforeH_.Step(latin, i, buffer, filled);
      case 'X': return Rewritten("KS", i + 1, buffer, filled);
      default: {  // Q
        // QU and Q alone are both KV. Dropping Ks never brings a U next to a
        // Q, since the dropped Ks stand before an H.
        const bool qu = i + 1 < latin.size() && text::UpperWin1252(latin[i + 1]) == 'U';
        return Rewritten("KV", qu ? i + 2 : i + 1, buffer, filled);
      }
    }
  }

 private:
  text::DroppedRuns<'K', 'H'> ksBeforeH_;
};

// Fill throws ConversionError for a number over 2,147,483,647.
using WorkingLineReader = text::LetterRewrites<WorkingLineRules>;

}  // namespace lumic::translator

// Fill is compiled once, in working_line.cpp.
extern template class lumic::text::LetterRewrites<lumic::translator::WorkingLineRules>;
