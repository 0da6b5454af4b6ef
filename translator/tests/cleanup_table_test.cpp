// The clean-up table that TranscribeLine walks against the readable rules
// it is built from: in every state the table reaches, every byte is dropped
// or written as the rules do it, and the state the table goes to behaves
// as the rules do after that byte, on every byte that may come next.
#include <gtest/gtest.h>

#include "testsupport/glyph_notation.h"
#include "translator/translum/finishing_table.h"

namespace lumic::translator::stages {
namespace {

struct Step {
  bool kept = false;
  char out = 0;
  bool operator==(const Step&) const = default;
};

Step RulesStep(CleanUpRules& rules, char c) {
  Step step;
  step.kept = rules.Step(c, step.out);
  if (!step.kept) step.out = 0;
  return step;
}

Step TableStep(std::size_t state, char c) {
  const Transition t = kCleanUpTable.transitions[state][kClassOf[Index(c)]];
  if (t.write == Write::kNothing) return {};
  return {true, Written(t.write, c)};
}

TEST(CleanUpTableTest, AgreesWithTheRulesInEveryStateOnEveryByte) {
  ASSERT_GT(kCleanUpTable.states, 1u);
  for (std::size_t state = 0; state < kCleanUpTable.states; ++state) {
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      CleanUpRules rules = kCleanUpTable.rules[state];
      ASSERT_EQ(TableStep(state, c), RulesStep(rules, c)) << "state " << state << ", byte " << b;
      const std::size_t next = kCleanUpTable.transitions[state][kClassOf[Index(c)]].next;
      for (int b2 = 0; b2 < 256; ++b2) {
        CleanUpRules after = rules;
        ASSERT_EQ(TableStep(next, static_cast<char>(b2)), RulesStep(after, static_cast<char>(b2)))
            << "state " << state << ", bytes " << b << " " << b2;
      }
    }
  }
}

TEST(CleanUpTableTest, ClassesAreThoseTheRulesTellApart) {
  EXPECT_EQ(kClassOf[' '], kBlankByte);
  EXPECT_EQ(kClassOf['h'], kYLetterByte);
  EXPECT_EQ(kClassOf['`'], kShortCarrierByte);
  EXPECT_EQ(kClassOf['~'], kLongCarrierByte);
  for (const char carrierForm : std::string_view("CVBNM")) EXPECT_EQ(kClassOf[Index(carrierForm)], kCarrierFormByte);
  for (const char letterForm : std::string_view("ERTYU")) EXPECT_EQ(kClassOf[Index(letterForm)], kLetterFormByte);
  for (const char other : std::string_view("6712aj?\xCD")) EXPECT_EQ(kClassOf[Index(other)], kOtherByte) << other;
}

}  // namespace
}  // namespace lumic::translator::stages
