// SPDX-License-Identifier: MIT
// The scan that finishes as it goes against the scan and the finishing
// walk one after the other: in every state of the finishing rules, one
// step at every character with every character after it (and, after two
// capitals, every third that may complete a group) writes the same bytes,
// moves the same way and leaves the rules in the same state.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "testsupport/glyph_notation.h"
#include "translator/translum/finishing_rules.h"
#include "translator/translum/scan.h"

namespace lumic::translator {
namespace {

using testsupport::Notation;

struct Outcome {
  std::size_t reached = 0;
  std::string written;  // from the byte before the step's first, a `7`
  std::size_t state = 0;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Outcome& o) {
  return stream << "{reached " << o.reached << ", " << Notation(o.written) << ", state " << o.state
                << "}";
}

using Window = std::array<char, 1 + 2 + 3>;  // a character, its lookahead, room to spare

Outcome OneAfterTheOther(const Window& w, std::size_t state) {
  std::array<char, 1 + kMostGlyphsPerCharacter + kScanSlack> raw{};
  std::size_t written = 0;
  Outcome o;
  o.reached = ScanWindow(w.data(), 1, raw.data(), written);
  std::array<char, 1 + kMostGlyphsPerCharacter + kScanSlack + 1> out{'7'};
  FinishingRules rules(state);
  char* const end = rules.Apply(raw.data(), written, out.data() + 1);
  o.written.assign(out.data(), end);
  o.state = rules.State();
  return o;
}

Outcome InOneWalk(const Window& w, std::size_t state) {
  std::array<char, 1 + kMostGlyphsPerCharacter + kScanSlack + 1> out{'7'};
  FinishingRules rules(state);
  char* at = out.data() + 1;
  Outcome o;
  o.reached = ScanAndFinishWindow(w.data(), 1, rules, at);
  o.written.assign(out.data(), at);
  o.state = rules.State();
  return o;
}

TEST(ScanAndFinishTest, EveryStepInEveryStateIsTheScanThenTheFinishingWalk) {
  constexpr std::string_view kThirds = "ABCDEFGHIJKLMNOPQRSTUVWXYZ'\x01";
  for (std::size_t state = 0; state < stages::kFinishingStates; ++state) {
    for (int a = 0; a < 256; ++a) {
      for (int b = 0; b < 256; ++b) {
        Window w{static_cast<char>(a), static_cast<char>(b)};
        const bool capitals = a >= 'A' && a <= 'Z' && b >= 'A' && b <= 'Z';
        for (const char c : capitals ? kThirds : std::string_view("\0", 1)) {
          w[2] = c;
          ASSERT_EQ(InOneWalk(w, state), OneAfterTheOther(w, state))
              << "state " << state << ", " << Notation(std::string(w.data(), 3));
        }
      }
    }
  }
}

// Whole windows: the walk goes two steps a round and then the last
// character alone, so every length, every end of a window (with real
// characters after it) and steps that consume two or hand over to the
// rules at either step of a round are tried, from every state.
struct WindowRun {
  std::size_t reached = 0;
  std::string written;  // from the byte before the first, a `7`
  std::size_t state = 0;
  bool operator==(const WindowRun&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const WindowRun& r) {
  return stream << "{reached " << r.reached << ", " << Notation(r.written) << ", state " << r.state
                << "}";
}

WindowRun WindowOneAfterTheOther(const std::string& w, std::size_t end, std::size_t state) {
  std::string raw(w.size() * kMostGlyphsPerCharacter + kScanSlack, '\0');
  std::size_t written = 0;
  WindowRun r;
  r.reached = ScanWindow(w.data(), end, raw.data(), written);
  std::string out(1 + written + 2, '7');
  FinishingRules rules(state);
  char* const at = rules.Apply(raw.data(), written, out.data() + 1);
  r.written.assign(out.data(), at);
  r.state = rules.State();
  return r;
}

WindowRun WindowInOneWalk(const std::string& w, std::size_t end, std::size_t state) {
  std::string out(1 + w.size() * kMostGlyphsPerCharacter + kScanSlack, '7');
  FinishingRules rules(state);
  char* at = out.data() + 1;
  WindowRun r;
  r.reached = ScanAndFinishWindow(w.data(), end, rules, at);
  r.written.assign(out.data(), at);
  r.state = rules.State();
  return r;
}

TEST(ScanAndFinishTest, WindowsOfEveryLengthAreTheScanThenTheFinishingWalk) {
  // Vowels (long ones too), pairs, groups, doubled consonants, R, Y,
  // numerals and separators, the working line's characters.
  constexpr std::string_view kCharacters = "AEIOU'NNGKTHRRLLSSYPMDV 7,.5a\x01";
  std::mt19937 random(20261218);
  std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
  for (int run = 0; run < 20000; ++run) {
    std::string w(static_cast<std::size_t>(run % 24) + kScanLookahead, '\0');
    for (char& c : w) c = kCharacters[pick(random)];
    const std::size_t end = w.size() - kScanLookahead;
    const std::size_t state = static_cast<std::size_t>(run) % stages::kFinishingStates;
    ASSERT_EQ(WindowInOneWalk(w, end, state), WindowOneAfterTheOther(w, end, state))
        << "state " << state << ", " << Notation(w) << ", end " << end;
  }
}

}  // namespace
}  // namespace lumic::translator
