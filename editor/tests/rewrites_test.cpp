// SPDX-License-Identifier: MIT
// The single-pass letter rewrites against the loops they replace: chained
// examples, then every line over a small alphabet that is dense in the
// letters the rewrites look at.
#include <gtest/gtest.h>

#include <random>

#include "reference_transcriber.h"
#include "testsupport/case_name.h"
#include "whole_line_rewrites.h"

namespace lumic::editor {
namespace {

using testing::JoinDecodedPairs;
using testing::ReferenceFinalRewrites;
using testing::ReferenceLetterRewrites;
using testing::RewriteLettersForEncoding;

struct RewriteCase {
  std::string in;
  std::string out;
};

// GoogleTest finds this by argument-dependent lookup and shows a parameter as its quoted input.
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << '"' << c.in << '"'; }

class EncoderRewriteTest : public ::testing::TestWithParam<RewriteCase> {};

// Both implementations are held to the expected text written by hand, so an error they share would
// still show.
TEST_P(EncoderRewriteTest, MatchesTheChainedReplacements) {
  EXPECT_EQ(RewriteLettersForEncoding(GetParam().in), GetParam().out);
  EXPECT_EQ(ReferenceLetterRewrites(GetParam().in), GetParam().out);
}

// QKHU becomes QHU: KH shrinks to H first, and then no QU is left to rewrite. XH becomes KSH,
// since the S keeps the new K away from the H. GoogleTest needs unique names within a suite, so
// two inputs must not give the same CaseName.
INSTANTIATE_TEST_SUITE_P(
    Chains, EncoderRewriteTest,
    ::testing::Values(RewriteCase{"", ""}, RewriteCase{"x", "KS"}, RewriteCase{"kh", "H"},
                      RewriteCase{"kkh", "H"},  // KKH -> KH -> H
                      RewriteCase{"kkkkha", "HA"}, RewriteCase{"kakh", "KAH"},
                      RewriteCase{"ch", "KH"},  // C turns into K after the KH rewrite
                      RewriteCase{"ckh", "KH"}, RewriteCase{"kch", "KKH"}, RewriteCase{"xh", "KSH"},
                      RewriteCase{"qu", "KV"}, RewriteCase{"qqu", "QKV"}, RewriteCase{"quu", "KVU"},
                      RewriteCase{"qkhu", "QHU"}, RewriteCase{"q", "Q"},  // no rewrite of a lone Q
                      RewriteCase{"wcw", "VKV"}, RewriteCase{"Calma-wing", "KALMA-VING"},
                      RewriteCase{"\xE9x\xFF", "\xC9KS\x9F"}),
    [](const auto& info) { return testsupport::CaseName(info.param.in); });

class DecoderRewriteTest : public ::testing::TestWithParam<RewriteCase> {};

// JoinDecodedPairs works in place, so it gets a copy and the reference still sees the untouched
// input.
TEST_P(DecoderRewriteTest, MatchesTheChainedReplacements) {
  std::string line = GetParam().in;
  JoinDecodedPairs(line);
  EXPECT_EQ(line, GetParam().out);
  EXPECT_EQ(ReferenceFinalRewrites(GetParam().in), GetParam().out);
}

// In KKS the first K is followed by another K and stays, giving KX. In KVS the K is used up by KV,
// so the S is left alone: QUS.
INSTANTIATE_TEST_SUITE_P(Chains, DecoderRewriteTest,
                         ::testing::Values(RewriteCase{"", ""}, RewriteCase{"K", "K"},
                                           RewriteCase{"KV", "QU"}, RewriteCase{"KS", "X"},
                                           RewriteCase{"KKV", "KQU"}, RewriteCase{"KKS", "KX"},
                                           RewriteCase{"KVS", "QUS"}, RewriteCase{"KSV", "XV"},
                                           RewriteCase{"NKVKSKV", "NQUXQU"},
                                           RewriteCase{"AK", "AK"}),
                         [](const auto& info) { return testsupport::CaseName(info.param.in); });

// Lines over `alphabet`, deterministic.
std::vector<std::string> RandomLines(std::string_view alphabet, std::size_t count,
                                     std::size_t maxLength) {
  // The fixed seed and plain remainders give the same lines with every standard library; the
  // output of the standard distributions may differ between them.
  std::mt19937 random(20240611);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) {
    // Lengths run from 0 to maxLength inclusive, so empty lines come up as well.
    std::string line(random() % (maxLength + 1), ' ');
    for (char& c : line) c = alphabet[random() % alphabet.size()];
    lines.push_back(std::move(line));
  }
  return lines;
}

TEST(EncoderRewrites, EqualTheLoopsOnGeneratedLines) {
  // Both cases of the rewritten letters are present, so upper-casing is tested together with the
  // chains, and \xE9 takes it beyond ASCII.
  for (const std::string& line : RandomLines("kKhHxXqQuUwWcCsSvVa-'\xE9", 20000, 24)) {
    SCOPED_TRACE(line);
    ASSERT_EQ(RewriteLettersForEncoding(line), ReferenceLetterRewrites(line));
  }
}

TEST(DecoderRewrites, EqualTheLoopsOnGeneratedLines) {
  // Q, U and X are in the alphabet although the rewrites produce them: letters already there must
  // pass through unchanged beside newly joined pairs.
  for (const std::string& line : RandomLines("KVSQUXA ", 20000, 24)) {
    SCOPED_TRACE(line);
    std::string joined = line;
    JoinDecodedPairs(joined);
    ASSERT_EQ(joined, ReferenceFinalRewrites(line));
  }
}

}  // namespace
}  // namespace lumic::editor
