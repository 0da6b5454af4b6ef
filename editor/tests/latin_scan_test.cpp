// SPDX-License-Identifier: MIT
// The encoder's scan by its pair table against its rules one by one: one
// step at every character before every character (and, where a
// three-letter group may start, before every third) writes the same codes
// and moves as far.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "editor/translum/latin_scan.h"

namespace lumic::editor {
namespace {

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

}  // namespace
}  // namespace lumic::editor
