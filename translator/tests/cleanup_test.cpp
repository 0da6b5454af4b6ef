// SPDX-License-Identifier: MIT
#include "translator/translum/cleanup.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testsupport/case_name.h"
#include "testsupport/glyph_notation.h"
#include "translator/translum/byte_sink.h"
#include "translator/translum/cleanup_stages.h"

namespace lumic::translator {
namespace {

using lumic::testsupport::Glyphs;
using lumic::testsupport::Notation;

// FeedAll hands the text to one pass alone, which writes what it keeps into the sink. The sink
// gets the input's size because a pass drops or swaps bytes but adds none.
template <template <typename> class Pass>
std::string RunPass(std::string_view text) {
  stages::ByteSink sink(text.size());
  Pass<stages::ByteSink> pass(sink);
  stages::FeedAll(text, pass);
  return std::move(sink).Take();
}

// One raw line and what each step makes of it, in glyph notation.
struct Steps {
  // The label also makes the test's name through CaseName, so two rows need labels that give
  // different names.
  std::string latin;  // for orientation only
  std::string raw, afterR, afterPass1, afterPass2, result;
  friend void PrintTo(const Steps& s, std::ostream* os) { *os << s.latin; }
};

class CleanUpStepsTest : public ::testing::TestWithParam<Steps> {};

// Each pass is fed the expected column before it, not what the previous pass returned, so a
// failure points at one pass. The last check takes afterR straight to the result in one call.
TEST_P(CleanUpStepsTest, EachPassGivesItsColumn) {
  const Steps& s = GetParam();
  EXPECT_EQ(Notation(ChooseRVariant(Glyphs(s.raw))), s.afterR);
  EXPECT_EQ(Notation(RunPass<stages::CarrierRemover>(Glyphs(s.afterR))), s.afterPass1);
  EXPECT_EQ(Notation(RunPass<stages::LetterFormer>(Glyphs(s.afterPass1))), s.afterPass2);
  EXPECT_EQ(Notation(RunPass<stages::YLetterRemover>(Glyphs(s.afterPass2))), s.result);
  EXPECT_EQ(Notation(CleanUpGlyphLine(Glyphs(s.afterR))), s.result);
}

// In ARTA the 7 stands before 1 and becomes 6. The second 0x60 follows 1 and is dropped, so the C
// behind it turns into E, while the C behind the leading 0x60 stays.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CleanUpStepsTest,
    ::testing::Values(
        Steps{"RA", "7 0x60 C", "7 0x60 C", "7 C", "7 E", "7 E"},
        Steps{"ARTA", "0x60 C 7 1 0x60 C", "0x60 C 6 1 0x60 C", "0x60 C 6 1 C", "0x60 C 6 1 E",
              "0x60 C 6 1 E"},
        Steps{"NAMARIE", "5 0x60 C t 0x60 C 7 0x60 B 0x60 V", "5 0x60 C t 0x60 C 7 0x60 B 0x60 V",
              "5 C t C 7 B 0x60 V", "5 E t E 7 T 0x60 V", "5 E t E 7 T 0x60 V"},
        Steps{"TYA", "1 h 0xCD 0x60 C", "1 h 0xCD 0x60 C", "1 h 0xCD C", "1 h 0xCD E", "1 0xCD E"},
        Steps{"AYA", "0x60 C h 0xCD 0x60 C", "0x60 C h 0xCD 0x60 C", "0x60 C h 0xCD C",
              "0x60 C h 0xCD E", "0x60 C h 0xCD E"},
        Steps{"YA", "h 0xCD 0x60 C", "h 0xCD 0x60 C", "h 0xCD C", "h 0xCD E", "h 0xCD E"},
        Steps{"TTA", "1 ? 0x60 C", "1 ? 0x60 C", "1 ? C", "1 ? E", "1 ? E"},
        Steps{"TA'", "1 ~ C", "1 ~ C", "1 ~ C", "1 ~ C", "1 ~ C"},
        Steps{"A A", "0x60 C 0x20 0x60 C", "0x60 C 0x20 0x60 C", "0x60 C 0x20 0x60 C",
              "0x60 C 0x20 0x60 C", "0x60 C 0x20 0x60 C"},
        Steps{"TAI", "1 0x60 C 0x60 B", "1 0x60 C 0x60 B", "1 C 0x60 B", "1 E 0x60 B",
              "1 E 0x60 B"}),
    [](const auto& info) { return testsupport::CaseName(info.param.latin); });

// The choice looks at the next raw byte, so it must come before the clean-up: in RA the 0x60 that
// keeps the 7 is itself deleted later. A 7 at the end of the line becomes 6.
TEST(ChooseRVariantTest, KeepsSevenOnlyBeforeACarrier) {
  const std::pair<std::string, std::string> cases[] = {
      {"7", "6"},     {"7 0x20", "6 0x20"},     {"7 ~", "7 ~"}, {"7 0x60", "7 0x60"},
      {"7 1", "6 1"}, {"7 7 0x60", "6 7 0x60"}, {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Notation(ChooseRVariant(Glyphs(in))), out) << in;
}

TEST(CleanUpGlyphLineTest, EdgeCases) {
  // In the first case the 0x60 at index 1 goes, the second one slides into index 1 and the walk
  // moves on to index 2, so one 0x60 survives and keeps its C.
  const std::pair<std::string, std::string> cases[] = {
      // The character moving into a deleted place is not tested.
      {"1 0x60 0x60 C", "1 0x60 C"},
      {"1 h h", "1 h"},
      // A short carrier two places behind protects a carrier.
      {"0x60 1 0x60 C", "0x60 1 0x60 C"},
      // Position 1 is never changed.
      {"C", "C"},
      {"h 0xCD", "h 0xCD"},
      {"0x60", "0x60"},
      // h after a vowel sign of either form stays.
      {"C h", "C h"},
      {"1 E h", "1 E h"},
      // The long carrier is never deleted and keeps the carrier form.
      {"1 ~ V", "1 ~ V"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Notation(CleanUpGlyphLine(Glyphs(in))), out) << in;
}

// The index counts from 1 so that 0 can mean "not a carrier form"; its order C V B N M matches E R
// T Y U.
TEST(TehtaIndexTest, IndexesTheCarrierForms) {
  const std::pair<char, int> cases[] = {{'C', 1}, {'V', 2}, {'B', 3}, {'N', 4}, {'M', 5},
                                        {'E', 0}, {'`', 0}, {'c', 0}, {'\0', 0}};
  for (const auto& [code, index] : cases) EXPECT_EQ(TehtaIndex(code), index) << code;
}

// The passes as an index walking over a string it deletes from, the way
// they are described: the model the single sweeps must agree with.
std::string ModelCleanUp(std::string t) {
  auto isForm = [](char c) { return c == 'B' || c == 'C' || c == 'M' || c == 'N' || c == 'V'; };
  auto isSign = [&](char c) {
    return isForm(c) || c == 'E' || c == 'R' || c == 'T' || c == 'U' || c == 'Y';
  };
  // Starting at 1 keeps the first byte and makes t[i - 1] valid. The index advances after an erase
  // too, and both looks back read the already shortened string.
  for (std::size_t i = 1; i < t.size(); ++i) {
    const bool twoBeforeIsCarrier = i >= 2 && t[i - 2] == '`';
    if (t[i] == '`' && t[i - 1] != ' ' && !isForm(t[i - 1]) && !twoBeforeIsCarrier) t.erase(i, 1);
  }
  // This needs the carriers already removed: "1 0x60 C" has become "1 C" and now gives "1 E". Run
  // first, it would see the 0x60 and leave the C.
  for (std::size_t i = 1; i < t.size(); ++i)
    if (t[i - 1] != '`' && t[i - 1] != '~' && TehtaIndex(t[i]) != 0)
      t[i] = "ERTYU"[TehtaIndex(t[i]) - 1];
  // By now most signs may be in letter form, so isSign accepts both forms; with isForm alone the h
  // in "1 E h" would be lost.
  for (std::size_t i = 1; i < t.size(); ++i)
    if (t[i] == 'h' && t[i - 1] != ' ' && !isSign(t[i - 1])) t.erase(i, 1);
  return t;
}

TEST(CleanUpGlyphLineTest, AgreesWithTheIndexModelOnRandomLines) {
  // The q after \xCD ends the hex escape; an a directly behind it would be read as another hex
  // digit.
  const std::string alphabet = "`~CVBNMERTYUh17 ?\xCDqa";
  std::mt19937 random(20261215);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 24);
  for (int round = 0; round < 20000; ++round) {
    std::string line;
    for (std::size_t n = length(random); n > 0; --n) line += alphabet[pick(random)];
    const std::string result = CleanUpGlyphLine(line);
    ASSERT_EQ(Notation(result), Notation(ModelCleanUp(line))) << Notation(line);
    ASSERT_LE(result.size(), line.size());
  }
}

}  // namespace
}  // namespace lumic::translator
