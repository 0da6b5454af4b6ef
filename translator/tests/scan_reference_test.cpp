// SPDX-License-Identifier: MIT
// The scan against its rules tried literally, in order, at every position
// of the working line: the first rule whose text matches there writes its
// glyphs and consumes its characters. Every line of up to three characters
// over the characters the rules tell apart, and long random lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "testsupport/glyph_notation.h"
#include "translator/tests/stepwise_transcription.h"
#include "translator/translum/glyphs.h"
#include "translator/translum/transcribe.h"

namespace lumic::translator {
namespace {

using testsupport::Notation;

bool At(std::string_view w, std::size_t i, std::string_view text) {
  return w.substr(i).starts_with(text);
}

std::string LiteralScan(std::string_view w) {
  std::string raw;
  for (std::size_t i = 0; i < w.size();) {
    const char c = w[i];
    const auto matchesFirst = [&](const auto& texts, std::size_t& k) {
      for (k = 0; k < texts.size(); ++k)
        if (At(w, i, texts[k])) return true;
      return false;
    };
    std::size_t k = 0;
    if (matchesFirst(kLongVowels, k)) {
      raw += kLongCarrierSigns[k];
      i += 2;
    } else if (const std::size_t v = kVowelLetters.find(c); v != std::string_view::npos) {
      raw += kShortCarrierSigns[v];
      i += 1;
    } else if (const char group =
                   [&] {
                     for (const char code : kThreeLetterCodes)
                       if (At(w, i, GlyphValue(static_cast<unsigned char>(code)))) return code;
                     for (const char code : kTwoLetterCodes)
                       if (At(w, i, GlyphValue(static_cast<unsigned char>(code)))) return code;
                     return '\0';
                   }();
               group != '\0') {
      raw += group;
      i += GlyphValue(static_cast<unsigned char>(group)).size();
    } else if (i + 1 < w.size() && w[i + 1] == c &&
               kDoublingLetters.find(c) != std::string_view::npos) {
      raw += TranscribeLine(std::string_view(&c, 1)) + kDoublingSign;
      i += 2;
    } else {
      // One character: Y, a numeral, a one-letter code, a separator, or
      // nothing (the numeral codes of the working line among them).
      if (c == 'Y') {
        raw += kYGlyphs;
      } else if (const auto numeral = std::find_if(kNumerals.begin(), kNumerals.end(),
                                                   [c](const Numeral& n) { return n.digit == c; });
                 numeral != kNumerals.end()) {
        raw += std::string(static_cast<std::size_t>(numeral->blanksBefore), ' ') +
               static_cast<char>(numeral->code);
      } else if (const auto code = std::find_if(kOneLetterCodes.begin(), kOneLetterCodes.end(),
                                                [c](char code) {
                                                  return GlyphValue(static_cast<unsigned char>(
                                                             code)) == std::string_view(&c, 1);
                                                });
                 code != kOneLetterCodes.end()) {
        raw += *code;
      } else if (kSeparators.find(c) != std::string_view::npos) {
        raw += ' ';
      }
      i += 1;
    }
  }
  return raw;
}

// The characters the rules tell apart: every capital, the apostrophe, the
// base-12 digits, a numeral code, the separators and some bytes no rule reads.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ'0123456789ab\x8C\xC2 +-!,.=*\x01\xFA\xE9";

TEST(ScanReferenceTest, EveryLineOfUpToThreeCharactersScansAsTheRulesSay) {
  std::string line;
  for (const char a : kAlphabet) {
    for (const char b : kAlphabet) {
      for (const char c : kAlphabet) {
        line = {a, b, c};
        ASSERT_EQ(Notation(ScanWorkingLine(line)), Notation(LiteralScan(line))) << Notation(line);
      }
      line = {a, b};
      ASSERT_EQ(Notation(ScanWorkingLine(line)), Notation(LiteralScan(line))) << Notation(line);
    }
    line = {a};
    ASSERT_EQ(Notation(ScanWorkingLine(line)), Notation(LiteralScan(line))) << Notation(line);
  }
}

TEST(ScanReferenceTest, LongRandomLinesScanAsTheRulesSay) {
  std::mt19937 random(20261216);
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 9000);  // up to three windows
  for (int round = 0; round < 40; ++round) {
    std::string line(length(random), ' ');
    for (char& c : line) c = kAlphabet[pick(random)];
    ASSERT_EQ(ScanWorkingLine(line), LiteralScan(line)) << "round " << round;
  }
}

}  // namespace
}  // namespace lumic::translator
