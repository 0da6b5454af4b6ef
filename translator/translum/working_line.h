// SPDX-License-Identifier: MIT
#pragma once
// The working line of TranscribeLine made piece by piece: the upper-casing,
// the letter rewrites and the base-12 numbers in one sweep over the Latin
// line. The scan reads it through a small window, so a long line is never
// copied whole and no large buffer is written only to be read once.

#include <array>
#include <cstddef>
#include <string_view>

#include "text/cp1252.h"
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
  // either case, and the decimal digits of numbers) and for NUL, which Step
  // copies. (No byte upper-cases to a digit, so the digits of the working
  // line are those of the Latin line.)
  static constexpr std::array<char, 256> kPlainBytes = text::PlainBytes([](char typed) {
    const char c = text::UpperWin1252(typed);
    if (std::string_view("KXQ0123456789").find(c) != std::string_view::npos) return '\0';
    return c == 'W' ? 'V' : c == 'C' ? 'K' : c;
  });

  // The most characters one step writes: a number's base-12 digits (X and
  // Q give two).
  static constexpr std::size_t kMostPerStep = kMostDuodecimalDigits;

  // Throws ConversionError for a number over 2,147,483,647.
  std::size_t Step(std::string_view latin, std::size_t i, char* buffer, std::size_t& filled);

 private:
  text::DroppedRuns<'K', 'H'> ksBeforeH_;
};

// Fill throws ConversionError for a number over 2,147,483,647.
using WorkingLineReader = text::LetterRewrites<WorkingLineRules>;

}  // namespace lumic::translator

// Compiled with the rules' Step (working_line.cpp).
extern template class lumic::text::LetterRewrites<lumic::translator::WorkingLineRules>;
