// SPDX-License-Identifier: MIT
// ChooseRVariant and CleanUpGlyphLine on any glyph text. The clean-up never
// lengthens a line and keeps its length when the line holds no short
// carrier and no `h` (only those two are ever deleted). Both routines are
// also compared with a literal index-and-erase reading of their rules,
// which shares nothing with the streaming stages they are built from.
#include <string>

#include "fuzz/fuzz_check.h"
#include "translator/translum/cleanup.h"

namespace {

using lumic::fuzz::Check;

constexpr char kShortCarrier = '`';
constexpr char kLongCarrier = '~';

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }
bool IsCarrier(char c) { return c == kShortCarrier || c == kLongCarrier; }

std::string LiteralChooseRVariant(std::string s) {
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == '7' && (i + 1 == s.size() || !IsCarrier(s[i + 1]))) s[i] = '6';
  return s;
}

// Each pass walks an index that moves on by one after every step, also
// after a deletion, so the character that slides into the freed place is
// not tested in that pass.
std::string LiteralCleanUp(std::string s) {
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i] == kShortCarrier && !IsOneOf(s[i - 1], " BCMNV") &&
        !(i >= 2 && s[i - 2] == kShortCarrier))
      s.erase(i, 1);
  constexpr std::string_view kCarrierForms = "CVBNM";
  constexpr std::string_view kLetterForms = "ERTYU";
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!IsCarrier(s[i - 1]))
      if (const std::size_t k = kCarrierForms.find(s[i]); k != std::string_view::npos)
        s[i] = kLetterForms[k];
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i] == 'h' && !IsOneOf(s[i - 1], " BCEMNRTUVY")) s.erase(i, 1);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = lumic::fuzz::AsLine(data, size);

  const std::string r = lumic::translator::ChooseRVariant(line);
  Check(r.size() == line.size(), "ChooseRVariant keeps the length",
        {{"line", line}, {"result", r}});
  const std::string literalR = LiteralChooseRVariant(std::string(line));
  Check(r == literalR, "ChooseRVariant: 7 stays 7 only before a carrier",
        {{"line", line}, {"result", r}, {"expected", literalR}});

  const std::string cleaned = lumic::translator::CleanUpGlyphLine(line);
  Check(cleaned.size() <= line.size(), "the clean-up never lengthens a line",
        {{"line", line}, {"result", cleaned}});
  if (!IsOneOf(kShortCarrier, line) && !IsOneOf('h', line))
    Check(cleaned.size() == line.size(),
          "without a short carrier and without h the clean-up keeps the length",
          {{"line", line}, {"result", cleaned}});
  const std::string literal = LiteralCleanUp(std::string(line));
  Check(cleaned == literal, "the clean-up agrees with its rules read literally",
        {{"line", line}, {"result", cleaned}, {"expected", literal}});
  return 0;
}
