// SPDX-License-Identifier: MIT
// The shared letter-rewrite loop and windowed scan, run with small rules of
// their own: a line rewritten whole, in pieces of every small room and
// scanned through windows of a few characters gives the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "testsupport/case_name.h"
#include "text/letter_rewrites.h"
#include "text/windowed_scan.h"

namespace lumic::text {
namespace {

// Upper-cases; Z is Y; B is BB; every run of As right before a B is dropped.
class SmallRules {
 public:
  static constexpr std::array<char, 256> kPlainBytes =
      PlainBytes("AB", [](char c) { return c == 'Z' ? 'Y' : c; });
  static constexpr std::size_t kMostPerStep = 2;

  std::size_t Step(std::string_view latin, std::size_t i, char* buffer, std::size_t& filled) {
    if (UpperWin1252(latin[i]) == 'A') return asBeforeB_.Step(latin, i, buffer, filled);
    return Rewritten("BB", i + 1, buffer, filled);
  }

 private:
  DroppedRuns<'A', 'B'> asBeforeB_;
};

// The rewritten line, taken `room` characters at a time at most.
std::string Rewrite(std::string_view line, std::size_t room) {
  LetterRewrites<SmallRules> letters(line);
  std::string out;
  std::string piece(room, '\0');
  while (!letters.AtEnd()) {
    const std::size_t filled = letters.Fill(piece.data(), 0, room);
    EXPECT_GT(filled, 0u) << "no progress";
    EXPECT_LE(filled, room) << "past the room given";
    if (filled == 0 || filled > room) break;
    out.append(piece, 0, filled);
  }
  return out;
}

struct RewriteCase {
  std::string line;
  std::string rewritten;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class LetterRewritesTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(LetterRewritesTest, GiveTheSameBytesWholeAndInPieces) {
  for (std::size_t room = SmallRules::kMostPerStep; room <= 9; ++room)
    EXPECT_EQ(Rewrite(GetParam().line, room), GetParam().rewritten) << "room " << room;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LetterRewritesTest,
    ::testing::Values(RewriteCase{"", ""}, RewriteCase{"xyz", "XYY"}, RewriteCase{"b", "BB"},
                      RewriteCase{"ab", "BB"}, RewriteCase{"aaab", "BB"},
                      RewriteCase{"aaa", "AAA"},  // no B after the run
                      RewriteCase{"aacab", "AACBB"}, RewriteCase{"baab", "BBBB"},
                      RewriteCase{"bbbbb", "BBBBBBBBBB"},
                      RewriteCase{std::string("a\0b", 3), std::string("A\0BB", 4)},  // NUL copied
                      RewriteCase{std::string("\0\0", 2), std::string("\0\0", 2)},
                      RewriteCase{"\xE0z\xFF", "\xC0Y\x9F"}),
    [](const auto& info) { return testsupport::CaseName(info.param.line); });

// A scan with one character of lookahead: each pair "AA" is one "2" (so a
// pair can run past a window's end), every other character as it is, and
// a character before the line's end marked with '.'.
std::size_t ScanPairs(const char* s, std::size_t end, std::string& out) {
  std::size_t p = 0;
  while (p < end) {
    if (s[p] == 'A' && s[p + 1] == 'A') {
      out += '2';
      p += 2;
      continue;
    }
    out += s[p];
    if (s[p + 1] == '\0') out += '.';
    ++p;
  }
  return p;
}

std::string ScanWhole(std::string_view line) {
  std::string rewritten = Rewrite(line, line.size() * 2 + 2);
  const std::size_t size = rewritten.size();
  rewritten.append(2, '\0');
  std::string out;
  ScanPairs(rewritten.data(), size, out);
  return out;
}

template <std::size_t Window>
std::string ScanThroughWindows(std::string_view line) {
  LetterRewrites<SmallRules> letters(line);
  std::string out;
  ScanInWindows<Window, 1>(letters, [&](const char* window, std::size_t end, bool) {
    return ScanPairs(window, end, out);
  });
  return out;
}

TEST(WindowedScan, GivesTheWholeLinesScanAtEveryWindowEdge) {
  std::string line;
  for (int length = 0; length < 40; ++length) {
    line += "aAzAb"[length % 5];
    if (length % 7 == 3) line += "aa";
    const std::string whole = ScanWhole(line);
    EXPECT_EQ(ScanThroughWindows<4>(line), whole) << line;
    EXPECT_EQ(ScanThroughWindows<5>(line), whole) << line;
    EXPECT_EQ(ScanThroughWindows<8>(line), whole) << line;
  }
}

}  // namespace
}  // namespace lumic::text
