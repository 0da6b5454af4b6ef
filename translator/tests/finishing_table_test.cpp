// SPDX-License-Identifier: MIT
// The finishing table that TranscribeLine walks against the readable rules
// it is built from (RVariantOf and the three clean-up rules): in every state
// the table reaches, every byte turns the `7` before it into `6` or not,
// is dropped or written as the rules do it, and the state the table goes to
// behaves as the rules do after that byte, on every byte that may come next.
#include <gtest/gtest.h>

#include <random>
#include <string_view>

#include "translator/translum/finishing_table.h"

namespace lumic::translator::stages {
namespace {

struct Step {
  bool turnsR = false;  // the `7` before becomes `6`
  bool kept = false;
  char out = 0;
  bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Step& step) {
  return stream << "{turnsR " << step.turnsR << ", kept " << step.kept << ", out " << int{step.out}
                << "}";
}

// The readable rules on `c`, stepped in place.
Step RulesStep(FinishingState& rules, char c) {
  Step step;
  step.turnsR = rules.holdsR && RVariantOf('7', c) == '6';
  rules.holdsR = c == '7';
  char out = 0;
  if (rules.carriers.Keeps(c)) {
    out = rules.letterForms.Form(c);
    step.kept = rules.yLetters.Keeps(out);
  }
  if (step.kept) step.out = out;
  return step;
}

const FinishingEntry& Entry(std::size_t state, char c) {
  return kFinishingTable.entries[state * 256 + static_cast<unsigned char>(c)];
}

Step TableStep(std::size_t state, char c) {
  const FinishingEntry& entry = Entry(state, c);
  Step step;
  step.turnsR = entry.back == 1;
  std::size_t at = 0;
  if (step.turnsR) {
    EXPECT_EQ(entry.bytes[at], '6');
    ++at;
  }
  step.kept = entry.size > at;
  if (step.kept) step.out = entry.bytes[at];
  EXPECT_LE(entry.size, at + 1);
  return step;
}

TEST(FinishingTableTest, AgreesWithTheRulesInEveryStateOnEveryByte) {
  ASSERT_GT(kFinishingTable.states, 1u);
  for (std::size_t state = 0; state < kFinishingTable.states; ++state) {
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      FinishingState rules = kFinishingTable.rules[state];
      ASSERT_EQ(TableStep(state, c), RulesStep(rules, c)) << "state " << state << ", byte " << b;
      const std::size_t next = Entry(state, c).next;
      ASSERT_EQ(next % 256, 0u);
      ASSERT_LT(next / 256, kFinishingTable.states);
      for (int b2 = 0; b2 < 256; ++b2) {
        FinishingState after = rules;
        ASSERT_EQ(TableStep(next / 256, static_cast<char>(b2)),
                  RulesStep(after, static_cast<char>(b2)))
            << "state " << state << ", bytes " << b << " " << b2;
      }
      EXPECT_EQ(kFinishingTable.rules[next / 256].holdsR, rules.holdsR);
    }
  }
}

TEST(FinishingTableTest, RunsOfTheRulesAgreeWithTheTableOnRandomGlyphs) {
  // The merged states must behave alike over any number of bytes, not only
  // the next one: long random runs of glyphs of every class.
  std::mt19937 random(1216);
  const std::string_view glyphs = " `~CVBNMERTYUh761a?\xCD";
  std::uniform_int_distribution<std::size_t> pick(0, glyphs.size() - 1);
  FinishingState rules;
  std::size_t state = 0;
  for (int i = 0; i < 200000; ++i) {
    const char c = glyphs[pick(random)];
    ASSERT_EQ(TableStep(state, c), RulesStep(rules, c)) << "byte " << i;
    state = Entry(state, c).next / 256;
  }
}

TEST(FinishingTableTest, TheLikelyNextStatesAreStatesOfTheTable) {
  for (const std::uint16_t next : kFinishingTable.likelyNext) {
    EXPECT_EQ(next % 256, 0u);
    EXPECT_LT(next / 256, kFinishingTable.states);
  }
}

TEST(FinishingTableTest, ClassesAreThoseTheRulesTellApart) {
  EXPECT_EQ(ClassOf(' '), kBlankByte);
  EXPECT_EQ(ClassOf('h'), kYLetterByte);
  EXPECT_EQ(ClassOf('`'), kShortCarrierByte);
  EXPECT_EQ(ClassOf('~'), kLongCarrierByte);
  EXPECT_EQ(ClassOf('7'), kRByte);
  for (const char carrierForm : std::string_view("CVBNM"))
    EXPECT_EQ(ClassOf(carrierForm), kCarrierFormByte);
  for (const char letterForm : std::string_view("ERTYU"))
    EXPECT_EQ(ClassOf(letterForm), kLetterFormByte);
  for (const char other : std::string_view("612aj?\xCD"))
    EXPECT_EQ(ClassOf(other), kOtherByte) << other;
}

}  // namespace
}  // namespace lumic::translator::stages
