// SPDX-License-Identifier: MIT
// The encoder's scan by its pair table against its rules one by one: one
// step at every character before every character (and, where a
// three-letter group may start, before every third) writes the same codes
// and moves as far. And the encoder in one pass over the typed line
// against the two passes it is built from (the letter rewrites, then the
// scan): on every line of two bytes, of three where the first two are
// letters, and on generated lines dense in the letters rewritten in
// context and in long runs that the one pass hands to the two.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "testsupport/glyph_notation.h"

#include "editor/translum/latin_scan.h"

namespace lumic::editor {
namespace {

using namespace std::string_view_literals;

struct Outcome {
  std::size_t reached = 0;
  std::string written;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Outcome& o) {
  stream << "{reached " << o.reached << ",";
  for (const char c : o.written) stream << ' ' << int{static_cast<unsigned char>(c)};
  return stream << "}";
}

Outcome OneStep(const std::array<char, 4>& w, bool byPairTable) {
  std::array<char, 8> out{};
  std::size_t written = 0;
  Outcome o;
  o.reached = ScanLatinWindow(w.data(), 1, out.data(), written, byPairTable);
  o.written.assign(out.data(), written);
  return o;
}

TEST(LatinScanTest, ThePairTableStepsAsTheRulesAtEveryTwoCharacters) {
  constexpr std::string_view kThirds = "ABCDEFGHIJKLMNOPQRSTUVWXYZ'\x01";
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      std::array<char, 4> w{static_cast<char>(a), static_cast<char>(b)};
      const bool capitals = a >= 'A' && a <= 'Z' && b >= 'A' && b <= 'Z';
      for (const char c : capitals ? kThirds : std::string_view("\0", 1)) {
        w[2] = c;
        ASSERT_EQ(OneStep(w, true), OneStep(w, false)) << a << ' ' << b << ' ' << int{c};
      }
    }
  }
}

std::string Encoded(std::string_view latin, bool inOnePass) {
  std::string out = "5";  // appended to what is there
  EncodeLatinLineInto(latin, out, inOnePass);
  return out;
}

void ExpectOnePassAsTwo(std::string_view latin) {
  ASSERT_EQ(testsupport::Notation(Encoded(latin, true)),
            testsupport::Notation(Encoded(latin, false)))
      << testsupport::Notation(std::string(latin));
}

bool IsLetterOrMark(int b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '\''; }

TEST(OnePassTest, EncodesAsTheTwoPassesEveryTwoBytesAndEveryThirdAfterLetters) {
  constexpr std::string_view kThirds = "AaCcDEeGgHhIKkLMNOoPQqRSsTUuVvWwXxYZ' -?\xE9\x01\0"sv;
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::string pair{static_cast<char>(a), static_cast<char>(b)};
      ExpectOnePassAsTwo(pair);
      if (!IsLetterOrMark(a) || !IsLetterOrMark(b)) continue;
      for (const char c : kThirds) {
        ExpectOnePassAsTwo(pair + c);
        ExpectOnePassAsTwo(pair + c + 'a');
      }
    }
  }
}

// Lines of pieces chosen to meet every way of the one pass: groups of
// two and three, QU, runs of K before H or not, X, doubled letters, and
// runs of letters longer than it rewrites in context before it hands the
// rest of the line to the two passes; short lines and long ones.
TEST(OnePassTest, EncodesAsTheTwoPassesOnGeneratedLines) {
  static constexpr std::array<std::string_view, 28> kPieces = {
      "a", "e", "o'", "U", "n", "N", "g", "c",  "k",   "K",  "h", "q", "Qu", "x",
      "v", "w", "s",  "t", "l", "r", "d", "nc", "ngw", "ss", " ", "-", "'",  "?",
  };
  static constexpr std::string_view kAnyByte = "\0\xE9\xFF\x9Fm1b"sv;
  std::mt19937 random(11);
  std::string joined;
  for (int i = 0; i < 100000; ++i) {
    std::string line;
    const std::uint32_t pieces = random() % 24;
    for (std::uint32_t j = 0; j < pieces; ++j) {
      if (random() % 12 == 0) {
        line += kAnyByte[random() % kAnyByte.size()];
      } else if (random() % 40 == 0) {
        line += std::string(20 + random() % 30, "knhtl"[random() % 5]);
      } else {
        line += kPieces[random() % kPieces.size()];
      }
    }
    ExpectOnePassAsTwo(line);
    // And lines longer than those encoded on the stack.
    joined += line;
    if (joined.size() > 600) {
      ExpectOnePassAsTwo(joined);
      joined.clear();
    }
  }
}

}  // namespace
}  // namespace lumic::editor
